"""Decides the reflected property kind of a C++ type from its text and the known reflected types."""

from dataclasses import dataclass, field
from typing import Optional

from errors import HeaderError

# C++ type -> property kind of the numeric and text types.
BUILTIN_KINDS = {
	"bool": "Bool",
	"int8": "Int8",
	"uint8": "Byte",
	"int16": "Int16",
	"uint16": "UInt16",
	"int32": "Int",
	"int": "Int",
	"uint32": "UInt32",
	"int64": "Int64",
	"uint64": "UInt64",
	"float": "Float",
	"double": "Double",
	"FString": "Str",
	"FName": "Name",
	"FText": "Text",
}

_BITFIELD_TYPES = ("uint8", "uint16", "uint32", "uint64", "bool")


@dataclass
class PropertyType:
	kind: str
	cpp: str                                  # C++ type of the value
	class_ref: Optional[str] = None           # Object, WeakObject, Class (UClass), Interface: a class
	meta_class_ref: Optional[str] = None      # Class: the meta class
	struct_ref: Optional[str] = None
	enum_ref: Optional[str] = None
	delegate_ref: Optional[str] = None        # C++ name of the delegate type
	inner: Optional["PropertyType"] = None    # Array, Set, Map key, Enum underlying
	value: Optional["PropertyType"] = None    # Map value
	flags: list = field(default_factory=list)

	def referenced(self):
		"""Every reflected type this one depends on."""
		names = [name for name in (self.class_ref, self.meta_class_ref, self.struct_ref, self.enum_ref,
			self.delegate_ref) if name]
		for child in (self.inner, self.value):
			if child is not None:
				names.extend(child.referenced())
		return names

	def is_object_reference(self):
		return self.kind in ("Object", "Class", "WeakObject", "Interface")


class TypeRegistry:
	"""The reflected types of this module and of the modules it depends on."""

	def __init__(self):
		self.types = {}

	def add(self, cpp_name, info):
		self.types[cpp_name] = info

	def get(self, cpp_name):
		return self.types.get(cpp_name)

	def kind_of(self, cpp_name):
		info = self.types.get(cpp_name)
		return info["kind"] if info else None


class Classifier:
	def __init__(self, registry, path):
		self.registry = registry
		self.path = path

	def error(self, line, message):
		return HeaderError(self.path, line, message)

	def lookup(self, name, scope):
		"""A registered type by name, trying the enclosing class for nested delegates."""
		if scope and self.registry.get(scope + "::" + name):
			return scope + "::" + name, self.registry.get(scope + "::" + name)
		return name, self.registry.get(name)

	def classify(self, ref, line, context, scope=None):
		"""context: "property", "param", "return" or "inner"."""
		if ref.reference == "&&":
			raise self.error(line, "rvalue references cannot be reflected ('%s')" % ref.text())
		if ref.reference and context in ("property", "inner"):
			raise self.error(line, "references cannot be reflected properties ('%s')" % ref.text())
		name = ref.name
		base = ref.decayed()
		if ref.pointers > 1:
			raise self.error(line, "pointers to pointers cannot be reflected ('%s')" % ref.text())
		if ref.pointers == 1:
			return self.classify_pointer(ref, line, base)
		if ref.args and name in ("TArray", "TSet", "TMap", "TSubclassOf", "TWeakObjectPtr", "TScriptInterface",
				"TEnumAsByte"):
			return self.classify_template(ref, line, context, scope, base)
		if ref.args:
			raise self.error(line, "cannot reflect the template type '%s'" % ref.text())
		if name in BUILTIN_KINDS:
			return PropertyType(BUILTIN_KINDS[name], base.text())
		registered_name, info = self.lookup(name, scope)
		if info is None and name.endswith("::Type"):
			registered_name, info = self.lookup(name[:-len("::Type")], scope)
			if info is not None and not (info["kind"] == "enum" and info["form"] == "namespaced"):
				info = None
		if info is None:
			raise self.error(line, "unknown type '%s': not a reflected struct, enum, delegate or supported type"
				% ref.text())
		kind = info["kind"]
		if kind == "struct":
			return PropertyType("Struct", base.text(), struct_ref=registered_name)
		if kind == "enum":
			return self.classify_enum(ref, line, context, registered_name, info, base)
		if kind == "delegate":
			return PropertyType("MulticastDelegate" if info["multicast"] else "Delegate", base.text(),
				delegate_ref=registered_name)
		if kind in ("class", "interface"):
			raise self.error(line, "objects are referenced by pointer ('%s*')" % name)
		if kind == "nativeinterface":
			raise self.error(line, "interfaces are referenced as TScriptInterface<%s>" % name)
		raise self.error(line, "cannot reflect '%s'" % ref.text())

	def classify_enum(self, ref, line, context, name, info, base):
		if info["form"] == "namespaced" and not ref.name.endswith("::Type"):
			raise self.error(line, "the namespaced enum %s is used as %s::Type" % (name, name))
		if info["underlying"] is None and context in ("property", "inner"):
			raise self.error(line, "the raw enum %s needs TEnumAsByte<%s> or an underlying type (enum class %s : uint8)"
				% (name, base.text(), name))
		underlying = info["underlying"] or "int32"
		if underlying not in BUILTIN_KINDS or BUILTIN_KINDS[underlying] in ("Bool", "Float", "Double", "Str",
				"Name", "Text"):
			raise self.error(line, "unsupported underlying type '%s' of enum %s" % (underlying, name))
		inner = PropertyType(BUILTIN_KINDS[underlying], "std::underlying_type_t<%s>" % base.text())
		return PropertyType("Enum", base.text(), enum_ref=name, inner=inner)

	def classify_pointer(self, ref, line, base):
		name = ref.name
		kind = self.registry.kind_of(name)
		if kind in ("class", "interface"):
			if name == "UClass":
				return PropertyType("Class", base.text(), class_ref="UClass", meta_class_ref="UObject")
			return PropertyType("Object", base.text(), class_ref=name)
		if kind == "nativeinterface":
			raise self.error(line, "interfaces are referenced as TScriptInterface<%s>, not '%s'" % (name, ref.text()))
		if kind in ("struct", "enum", "delegate") or name in BUILTIN_KINDS:
			raise self.error(line, "pointers to '%s' cannot be reflected" % name)
		raise self.error(line, "unknown class '%s': not a reflected class" % name)

	def class_argument(self, ref, line, what):
		if len(ref.args) != 1:
			raise self.error(line, "%s takes one class" % what)
		arg = ref.args[0]
		if arg.pointers or arg.args or arg.reference or self.registry.kind_of(arg.name) not in ("class", "interface"):
			raise self.error(line, "%s<%s>: not a reflected class" % (what, arg.text()))
		return arg.name

	def classify_template(self, ref, line, context, scope, base):
		name = ref.name
		if name == "TSubclassOf":
			meta = self.class_argument(ref, line, name)
			return PropertyType("Class", base.text(), class_ref="UClass", meta_class_ref=meta, flags=["CPF_UObjectWrapper"])
		if name == "TWeakObjectPtr":
			return PropertyType("WeakObject", base.text(), class_ref=self.class_argument(ref, line, name))
		if name == "TScriptInterface":
			if len(ref.args) != 1 or self.registry.kind_of(ref.args[0].name) != "nativeinterface" or ref.args[0].pointers:
				raise self.error(line, "TScriptInterface takes a native interface class ('%s')" % ref.text())
			uclass = self.registry.get(ref.args[0].name)["uclass"]
			return PropertyType("Interface", base.text(), class_ref=uclass, flags=["CPF_UObjectWrapper"])
		if name == "TEnumAsByte":
			if len(ref.args) != 1:
				raise self.error(line, "TEnumAsByte takes one enum")
			arg = ref.args[0]
			enum_name = arg.name[:-len("::Type")] if arg.name.endswith("::Type") else arg.name
			info = self.registry.get(enum_name)
			if info is None or info["kind"] != "enum" or arg.pointers or arg.reference:
				raise self.error(line, "TEnumAsByte<%s>: not a reflected enum" % arg.text())
			if info["form"] == "namespaced" and not arg.name.endswith("::Type"):
				raise self.error(line, "the namespaced enum %s is used as %s::Type" % (enum_name, enum_name))
			return PropertyType("Byte", base.text(), enum_ref=enum_name)
		# Containers.
		counts = {"TArray": 1, "TSet": 1, "TMap": 2}
		if len(ref.args) != counts[name]:
			raise self.error(line, "%s takes %d type arguments ('%s')" % (name, counts[name], ref.text()))
		inner = self.classify(ref.args[0], line, "inner", scope)
		value = self.classify(ref.args[1], line, "inner", scope) if name == "TMap" else None
		for element in (inner, value):
			if element is not None and element.kind in ("Delegate", "MulticastDelegate"):
				raise self.error(line, "containers of delegates cannot be reflected ('%s')" % ref.text())
		if name in ("TSet", "TMap") and inner.kind in ("Bool", "Text", "Array", "Set", "Map"):
			raise self.error(line, "'%s' cannot be a key of %s" % (inner.cpp, name))
		kind = {"TArray": "Array", "TSet": "Set", "TMap": "Map"}[name]
		return PropertyType(kind, base.text(), inner=inner, value=value)


def check_bitfield(prop, path):
	if prop.type.text() not in _BITFIELD_TYPES:
		raise HeaderError(path, prop.line, "bit field %s must be an unsigned integer or bool ('uint8 %s : 1')"
			% (prop.name, prop.name))
