"""Checks the declarations of a module and works out their reflected names, kinds and flags."""

from classifier import Classifier, PropertyType, check_bitfield
from errors import HeaderError
from model import Property
import specifiers

ROOT_CLASS = "UObject"
ROOT_INTERFACE = "UInterface"


def construct_symbol(kind, cpp_name, module, outer=None, name=None):
	"""The function of the defining module that returns the reflected object of a type."""
	if kind in ("class", "interface"):
		return "Z_Construct_UClass_%s_NoRegister" % cpp_name
	if kind == "struct":
		return "Z_Construct_UScriptStruct_%s" % cpp_name
	if kind == "enum":
		return "Z_Construct_UEnum_%s_%s" % (module, cpp_name)
	if kind == "delegate":
		return "Z_Construct_UDelegateFunction_%s_%s__DelegateSignature" % (outer or module, name)
	raise ValueError(kind)


def register_header(registry, header, module, api):
	"""Adds the reflected types declared in a header to the registry."""
	def add(cpp_name, info, line):
		if registry.get(cpp_name) is not None:
			raise HeaderError(header.path, line, "%s is already declared as a reflected type (%s)"
				% (cpp_name, registry.get(cpp_name)["header"]))
		info.update(module=module, api=api, header=header.include_path)
		registry.add(cpp_name, info)

	for cls in header.classes:
		info = {"kind": cls.kind, "keyword": cls.keyword}
		if cls.kind == "interface":
			info["native"] = cls.native_interface.cpp_name
		if cls.kind == "struct":
			info["noexport"] = any(s.key == "noexport" for s in cls.specifiers)
		add(cls.cpp_name, info, cls.line)
		if cls.kind == "interface":
			add(cls.native_interface.cpp_name, {"kind": "nativeinterface", "keyword": cls.native_interface.keyword,
				"uclass": cls.cpp_name}, cls.native_interface.line)
	for enum in header.enums:
		add(enum.cpp_name, {"kind": "enum", "form": enum.form, "underlying": enum.underlying}, enum.line)
	for delegate in header.all_delegates():
		key = delegate.cpp_name if delegate.outer is None else delegate.outer + "::" + delegate.cpp_name
		add(key, {"kind": "delegate", "multicast": delegate.multicast, "outer": delegate.outer,
			"name": delegate.name}, delegate.line)
	for key, info in registry.types.items():
		if info.get("module") == module and "construct" not in info and info["kind"] != "nativeinterface":
			outer = info.get("outer")
			info["construct"] = construct_symbol(info["kind"], key, module, outer, info.get("name"))


class Analyzer:
	def __init__(self, registry, header):
		self.registry = registry
		self.header = header
		self.path = header.path
		self.classifier = Classifier(registry, header.path)

	def error(self, line, message):
		return HeaderError(self.path, line, message)

	def run(self):
		for cls in self.header.classes:
			if cls.kind == "struct":
				self.struct(cls)
			else:
				self.uclass(cls)
		for enum in self.header.enums:
			self.enum(enum)
		for delegate in self.header.all_delegates():
			self.delegate(delegate)

	# Classes.

	def require_body(self, cls):
		if cls.body_line is None:
			raise self.error(cls.line, "%s has no GENERATED_BODY()" % cls.cpp_name)

	def uclass(self, cls):
		self.require_body(cls)
		prefixes = ("U",) if cls.kind == "interface" else ("U", "A")
		if not cls.cpp_name.startswith(prefixes) or len(cls.cpp_name) < 2:
			raise self.error(cls.line, "reflected class names start with %s ('%s')" % (" or ".join(prefixes), cls.cpp_name))
		flags, cleared, config, within, meta = specifiers.class_specifiers(cls, self.path)
		cls.class_flags = ["CLASS_Native"] + flags
		cls.cleared_flags = cleared
		cls.config_name = config
		cls.class_meta = meta + cls.meta
		if cls.api:
			cls.class_flags.append("CLASS_RequiredAPI")
		if cls.kind == "interface" or cls.cpp_name == ROOT_INTERFACE:
			specifiers.add_flags(cls.class_flags, ["CLASS_Interface"] + (["CLASS_Abstract"] if cls.kind == "interface" else []))
		cls.within = None
		if within is not None:
			if self.registry.kind_of(within) != "class":
				raise self.error(cls.line, "Within=%s: not a reflected class" % within)
			cls.within = within
		self.resolve_bases(cls)
		seen = set()
		for prop in cls.properties:
			self.property(prop, cls, seen)
		functions = cls.functions
		if cls.kind == "interface":
			native = cls.native_interface
			if native.body_line is None:
				raise self.error(native.line, "%s has no GENERATED_BODY()" % native.cpp_name)
			if native.properties:
				raise self.error(native.properties[0].line, "interfaces cannot have reflected properties")
			if cls.functions or cls.properties:
				raise self.error(cls.line, "the functions of %s are declared in %s" % (cls.cpp_name, native.cpp_name))
			functions = native.functions
			cls.functions = functions
		names = set()
		for function in functions:
			if function.name in names:
				raise self.error(function.line, "%s declares the reflected function %s twice" % (cls.cpp_name, function.name))
			names.add(function.name)
			self.function(function, cls)

	def resolve_bases(self, cls):
		bases = list(cls.bases)
		if cls.cpp_name == ROOT_CLASS:
			cls.super_name = None
			return
		if not bases:
			raise self.error(cls.line, "%s needs a reflected super class" % cls.cpp_name)
		super_name = bases.pop(0)
		super_kind = self.registry.kind_of(super_name)
		if cls.kind == "interface":
			if super_name != ROOT_INTERFACE and super_kind != "interface":
				raise self.error(cls.line, "the interface %s must derive from UInterface or another interface" % cls.cpp_name)
		elif super_kind != "class":
			raise self.error(cls.line, "the super class %s of %s is not a reflected class" % (super_name, cls.cpp_name))
		cls.super_name = super_name
		cls.interfaces = []
		for base in bases:
			if self.registry.kind_of(base) == "nativeinterface":
				cls.interfaces.append(base)
			elif self.registry.kind_of(base) in ("class", "interface"):
				raise self.error(cls.line, "%s can derive from only one reflected class" % cls.cpp_name)

	def struct(self, cls):
		noexport = any(specifier.key == "noexport" for specifier in cls.specifiers)
		if not noexport:
			self.require_body(cls)
		if not cls.cpp_name.startswith("F"):
			raise self.error(cls.line, "reflected struct names start with F ('%s')" % cls.cpp_name)
		flags, meta = specifiers.struct_specifiers(cls, self.path)
		cls.struct_flags = ["STRUCT_Native"] + flags
		cls.struct_meta = meta + cls.meta
		cls.noexport = "STRUCT_NoExport" in flags
		cls.super_name = None
		if cls.bases:
			if len(cls.bases) > 1 or self.registry.kind_of(cls.bases[0]) != "struct":
				raise self.error(cls.line, "the base of %s is not a reflected struct" % cls.cpp_name)
			cls.super_name = cls.bases[0]
		if cls.functions:
			raise self.error(cls.functions[0].line, "structs cannot have reflected functions")
		seen = set()
		for prop in cls.properties:
			self.property(prop, cls, seen)

	def property(self, prop, cls, seen):
		if prop.name in seen:
			raise self.error(prop.line, "%s declares the property %s twice" % (cls.cpp_name, prop.name))
		seen.add(prop.name)
		flags, meta, keys = specifiers.property_specifiers(prop, self.path)
		if prop.bitfield:
			check_bitfield(prop, self.path)
			ptype = PropertyType("Bool", prop.type.text())
		else:
			ptype = self.classifier.classify(prop.type, prop.line, "property", cls.cpp_name)
		if prop.type.const and not prop.type.pointers:
			raise self.error(prop.line, "const members cannot be reflected properties ('%s')" % prop.name)
		if keys & {"blueprintassignable", "blueprintcallable"} and ptype.kind != "MulticastDelegate":
			raise self.error(prop.line, "BlueprintAssignable and BlueprintCallable are for multicast delegates ('%s')"
				% prop.name)
		if "editfixedsize" in keys and ptype.kind != "Array":
			raise self.error(prop.line, "EditFixedSize is for arrays ('%s')" % prop.name)
		if prop.access == "private" and keys & {"blueprintreadwrite", "blueprintreadonly"} and \
				not any(key == "AllowPrivateAccess" for key, _ in prop.meta):
			raise self.error(prop.line, "private property %s cannot be BlueprintReadWrite or BlueprintReadOnly "
				"without meta=(AllowPrivateAccess=\"true\")" % prop.name)
		if "instanced" in keys:
			target = ptype.inner if ptype.kind in ("Array", "Set") else ptype.value if ptype.kind == "Map" else ptype
			if target is None or target.kind != "Object":
				raise self.error(prop.line, "Instanced is for object references ('%s')" % prop.name)
			if target is not ptype:
				instanced = specifiers.PROPERTY_FLAG_SPECIFIERS["instanced"]
				flags = [flag for flag in flags if flag not in instanced]
				flags.append("CPF_ContainsInstancedReference")
				specifiers.add_flags(target.flags, instanced)
		if prop.array_dim is not None and ptype.kind in ("Array", "Set", "Map", "Bool"):
			raise self.error(prop.line, "fixed-size arrays of %s cannot be reflected" % ptype.kind)
		specifiers.add_flags(flags, ptype.flags)
		flags.append({"public": "CPF_NativeAccessSpecifierPublic", "protected": "CPF_NativeAccessSpecifierProtected",
			"private": "CPF_NativeAccessSpecifierPrivate"}[prop.access])
		prop.ptype = ptype
		prop.flags = flags
		prop.all_meta = meta + prop.meta

	# Functions.

	def function(self, function, cls):
		flags, kind, meta, pure = specifiers.function_specifiers(function, self.path)
		function.kind = kind
		native_interface = cls.kind == "interface"
		is_event = kind != "native"
		if is_event:
			if function.is_static:
				raise self.error(function.line, "events cannot be static ('%s')" % function.name)
			if function.is_virtual:
				raise self.error(function.line, "events are not virtual; override %s_Implementation instead ('%s')"
					% (function.name, function.name))
			if function.has_body or function.is_pure:
				raise self.error(function.line, "events have no body of their own: the header tool writes it ('%s')"
					% function.name)
			if function.return_type is not None and function.return_type.reference:
				raise self.error(function.line, "events cannot return references ('%s')" % function.name)
			specifiers.add_flags(flags, ["FUNC_Event", "FUNC_BlueprintEvent"])
			if kind == "nativeevent":
				specifiers.add_flags(flags, ["FUNC_Native"])
		else:
			flags.insert(0, "FUNC_Native")
			if native_interface:
				allowed = any(key == "CannotImplementInterfaceInBlueprint" for key, _ in cls.class_meta)
				if not allowed or not function.is_virtual:
					raise self.error(function.line, "interface functions are events, or virtual functions of an "
						"interface with meta=(CannotImplementInterfaceInBlueprint) ('%s')" % function.name)
		if function.is_const:
			flags.append("FUNC_Const")
		if function.is_static:
			if native_interface:
				raise self.error(function.line, "interface functions cannot be static ('%s')" % function.name)
			flags.append("FUNC_Static")
		names = set()
		has_out = False
		for param in function.params:
			if param.name in names or param.name == "ReturnValue":
				raise self.error(function.line, "parameter name %s is used twice in %s" % (param.name, function.name))
			names.add(param.name)
			param.ptype = self.classifier.classify(param.type, function.line, "param", cls.cpp_name)
			param_flags = ["CPF_Parm"]
			if param.type.is_out_ref:
				param_flags += ["CPF_OutParm", "CPF_ReferenceParm"]
				has_out = True
			elif param.ref_specified:
				raise self.error(function.line, "UPARAM(ref) is for non-const reference parameters ('%s')" % param.name)
			if param.type.const:
				param_flags.append("CPF_ConstParm")
			specifiers.add_flags(param_flags, param.ptype.flags)
			param.flags = param_flags
			param.all_meta = list(param.meta)
			if param.default is not None:
				meta.append(("CPP_Default_" + param.name, param.default))
		function.return_prop = None
		if function.return_type is not None:
			ret = Property("ReturnValue", function.return_type, function.line)
			ret.ptype = self.classifier.classify(function.return_type, function.line, "return", cls.cpp_name)
			ret.flags = ["CPF_Parm", "CPF_OutParm", "CPF_ReturnParm"] + ret.ptype.flags
			ret.all_meta = []
			function.return_prop = ret
		if pure is True and function.return_prop is None and not has_out:
			raise self.error(function.line, "BlueprintPure function %s returns nothing" % function.name)
		implicit_pure = pure is None and function.is_const and "FUNC_BlueprintCallable" in flags and \
			(function.return_prop is not None or has_out)
		if pure is True or implicit_pure:
			specifiers.add_flags(flags, ["FUNC_BlueprintCallable", "FUNC_BlueprintPure"])
		if has_out:
			flags.append("FUNC_HasOutParms")
		if any(param.default is not None for param in function.params):
			flags.append("FUNC_HasDefaults")
		flags.append({"public": "FUNC_Public", "protected": "FUNC_Protected", "private": "FUNC_Private"}[function.access])
		function.flags = flags
		function.all_meta = meta + function.meta

	# Enums and delegates.

	def enum(self, enum):
		enum.all_meta = specifiers.enum_specifiers(enum, self.path) + enum.meta
		names = set()
		for enumerator in enum.enumerators:
			if enumerator.name in names:
				raise self.error(enumerator.line, "enumerator %s appears twice in %s" % (enumerator.name, enum.cpp_name))
			names.add(enumerator.name)

	def delegate(self, delegate):
		names = set()
		for param in delegate.params:
			if param.name in names:
				raise self.error(delegate.line, "parameter name %s is used twice in %s" % (param.name, delegate.cpp_name))
			names.add(param.name)
			param.ptype = self.classifier.classify(param.type, delegate.line, "param", delegate.outer)
			param.flags = ["CPF_Parm"]
			if param.type.is_out_ref:
				param.flags += ["CPF_OutParm", "CPF_ReferenceParm"]
			if param.type.const:
				param.flags.append("CPF_ConstParm")
			param.all_meta = []
		delegate.return_prop = None
		if delegate.return_type is not None:
			ret = Property("ReturnValue", delegate.return_type, delegate.line)
			ret.ptype = self.classifier.classify(delegate.return_type, delegate.line, "return", delegate.outer)
			ret.flags = ["CPF_Parm", "CPF_OutParm", "CPF_ReturnParm"]
			ret.all_meta = []
			delegate.return_prop = ret
		flags = ["FUNC_Public", "FUNC_Delegate"]
		if delegate.multicast:
			flags.append("FUNC_MulticastDelegate")
		if any(param.type.is_out_ref for param in delegate.params):
			flags.append("FUNC_HasOutParms")
		delegate.flags = flags


def analyze(registry, header):
	Analyzer(registry, header).run()
