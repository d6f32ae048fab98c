"""The specifiers each kind of markup accepts, and the flags and meta data they give."""

from errors import HeaderError

# Property edit specifiers: at most one per property.
EDIT_SPECIFIERS = {
	"editanywhere": ["CPF_Edit"],
	"editdefaultsonly": ["CPF_Edit", "CPF_DisableEditOnInstance"],
	"editinstanceonly": ["CPF_Edit", "CPF_DisableEditOnTemplate"],
	"visibleanywhere": ["CPF_Edit", "CPF_EditConst"],
	"visibledefaultsonly": ["CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"],
	"visibleinstanceonly": ["CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"],
}

# Property script access specifiers: at most one per property.
SCRIPT_ACCESS_SPECIFIERS = {
	"blueprintreadwrite": ["CPF_BlueprintVisible"],
	"blueprintreadonly": ["CPF_BlueprintVisible", "CPF_BlueprintReadOnly"],
}

PROPERTY_FLAG_SPECIFIERS = {
	"blueprintassignable": ["CPF_BlueprintAssignable"],
	"blueprintcallable": ["CPF_BlueprintCallable"],
	"transient": ["CPF_Transient"],
	"instanced": ["CPF_PersistentInstance", "CPF_ExportObject", "CPF_InstancedReference"],
	"export": ["CPF_ExportObject"],
	"config": ["CPF_Config"],
	"globalconfig": ["CPF_GlobalConfig", "CPF_Config"],
	"editfixedsize": ["CPF_EditFixedSize"],
	"noclear": ["CPF_NoClear"],
	"advanceddisplay": ["CPF_AdvancedDisplay"],
	"simpledisplay": ["CPF_SimpleDisplay"],
	"savegame": ["CPF_SaveGame"],
	"interp": ["CPF_Edit", "CPF_BlueprintVisible", "CPF_Interp"],
	"duplicatetransient": ["CPF_DuplicateTransient"],
	"nontransactional": ["CPF_NonTransactional"],
	"assetregistrysearchable": ["CPF_AssetRegistrySearchable"],
}

FUNCTION_FLAG_SPECIFIERS = {
	"blueprintcallable": ["FUNC_BlueprintCallable"],
	"blueprintcosmetic": ["FUNC_BlueprintCosmetic"],
	"blueprintauthorityonly": ["FUNC_BlueprintAuthorityOnly"],
	"exec": ["FUNC_Exec"],
}

# Class specifiers: flags set, flags cleared (after inheritance from the super class) and meta data.
CLASS_FLAG_SPECIFIERS = {
	"abstract": ["CLASS_Abstract"],
	"notplaceable": ["CLASS_NotPlaceable"],
	"transient": ["CLASS_Transient"],
	"defaultconfig": ["CLASS_DefaultConfig"],
	"perobjectconfig": ["CLASS_PerObjectConfig"],
	"minimalapi": ["CLASS_MinimalAPI"],
	"defaulttoinstanced": ["CLASS_DefaultToInstanced"],
	"editinlinenew": ["CLASS_EditInlineNew"],
	"collapsecategories": ["CLASS_CollapseCategories"],
	"hidedropdown": ["CLASS_HideDropDown"],
	"const": ["CLASS_Const"],
	"deprecated": ["CLASS_Deprecated"],
	"intrinsic": ["CLASS_Intrinsic"],
}
CLASS_CLEAR_SPECIFIERS = {
	"placeable": ("CLASS_NotPlaceable", "notplaceable"),
	"nontransient": ("CLASS_Transient", "transient"),
	"noteditinlinenew": ("CLASS_EditInlineNew", "editinlinenew"),
	"dontcollapsecategories": ("CLASS_CollapseCategories", "collapsecategories"),
}
CLASS_META_SPECIFIERS = {
	"blueprintable": ("IsBlueprintBase", "true"),
	"notblueprintable": ("IsBlueprintBase", "false"),
	"blueprinttype": ("BlueprintType", "true"),
	"notblueprinttype": ("NotBlueprintType", "true"),
}
CLASS_LIST_SPECIFIERS = {
	"classgroup": "ClassGroupNames",
	"hidecategories": "HideCategories",
	"showcategories": "ShowCategories",
	"autoexpandcategories": "AutoExpandCategories",
	"autocollapsecategories": "AutoCollapseCategories",
}
INTERFACE_SPECIFIERS = ("minimalapi", "blueprintable", "notblueprintable", "blueprinttype", "notblueprinttype")

STRUCT_FLAG_SPECIFIERS = {
	"atomic": ["STRUCT_Atomic"],
	"immutable": ["STRUCT_Immutable", "STRUCT_Atomic"],
	"noexport": ["STRUCT_NoExport"],
}


def add_flags(target, flags):
	for flag in flags:
		if flag not in target:
			target.append(flag)


def unknown(path, specifier, what):
	return HeaderError(path, specifier.line, "unknown %s specifier '%s'" % (what, specifier.name))


def no_value(path, specifier):
	if specifier.value is not None:
		raise HeaderError(path, specifier.line, "specifier '%s' takes no value" % specifier.name)


def single_value(path, specifier):
	if specifier.value is None or isinstance(specifier.value, list) and len(specifier.value) != 1:
		raise HeaderError(path, specifier.line, "specifier '%s' needs one value" % specifier.name)
	return specifier.value[0] if isinstance(specifier.value, list) else specifier.value


def list_value(path, specifier):
	if specifier.value is None:
		raise HeaderError(path, specifier.line, "specifier '%s' needs a value" % specifier.name)
	return specifier.value if isinstance(specifier.value, list) else [specifier.value]


def bool_value(path, specifier):
	if specifier.value is None:
		return True
	value = single_value(path, specifier).lower()
	if value not in ("true", "false"):
		raise HeaderError(path, specifier.line, "specifier '%s' takes true or false" % specifier.name)
	return value == "true"


def class_specifiers(cls, path):
	"""(flags, cleared flags, config name, within, meta) of a UCLASS or UINTERFACE."""
	flags = []
	cleared = []
	meta = []
	config = None
	within = None
	seen = set()
	for specifier in cls.specifiers:
		key = specifier.key
		if cls.kind == "interface" and key not in INTERFACE_SPECIFIERS:
			raise unknown(path, specifier, "interface")
		if key in CLASS_FLAG_SPECIFIERS:
			no_value(path, specifier)
			add_flags(flags, CLASS_FLAG_SPECIFIERS[key])
		elif key in CLASS_CLEAR_SPECIFIERS:
			no_value(path, specifier)
			flag, opposite = CLASS_CLEAR_SPECIFIERS[key]
			if opposite in seen:
				raise HeaderError(path, specifier.line, "'%s' contradicts '%s'" % (specifier.name, opposite))
			add_flags(cleared, [flag])
		elif key in CLASS_META_SPECIFIERS:
			no_value(path, specifier)
			meta.append(CLASS_META_SPECIFIERS[key])
		elif key in CLASS_LIST_SPECIFIERS:
			meta.append((CLASS_LIST_SPECIFIERS[key], " ".join(list_value(path, specifier))))
		elif key == "config":
			config = single_value(path, specifier)
			add_flags(flags, ["CLASS_Config"])
		elif key == "within":
			within = single_value(path, specifier)
		elif key == "customconstructor":
			no_value(path, specifier)
		else:
			raise unknown(path, specifier, "class")
		for flag_key, (flag, opposite) in CLASS_CLEAR_SPECIFIERS.items():
			if key == opposite and flag_key in seen:
				raise HeaderError(path, specifier.line, "'%s' contradicts '%s'" % (specifier.name, flag_key))
		seen.add(key)
	return flags, cleared, config, within, meta


def struct_specifiers(struct, path):
	flags = []
	meta = []
	for specifier in struct.specifiers:
		key = specifier.key
		no_value(path, specifier)
		if key in STRUCT_FLAG_SPECIFIERS:
			add_flags(flags, STRUCT_FLAG_SPECIFIERS[key])
		elif key == "blueprinttype":
			meta.append(("BlueprintType", "true"))
		else:
			raise unknown(path, specifier, "struct")
	return flags, meta


def enum_specifiers(enum, path):
	meta = []
	for specifier in enum.specifiers:
		no_value(path, specifier)
		if specifier.key == "blueprinttype":
			meta.append(("BlueprintType", "true"))
		else:
			raise unknown(path, specifier, "enum")
	return meta


def property_specifiers(prop, path):
	"""(flags, meta, the specifier keys seen) of a UPROPERTY."""
	flags = []
	meta = []
	edit = None
	access = None
	seen = set()
	for specifier in prop.specifiers:
		key = specifier.key
		if key in seen:
			raise HeaderError(path, specifier.line, "specifier '%s' given twice" % specifier.name)
		seen.add(key)
		if key in EDIT_SPECIFIERS:
			no_value(path, specifier)
			if edit is not None:
				raise HeaderError(path, specifier.line, "found more than one edit specifier ('%s' and '%s')"
					% (edit, specifier.name))
			edit = specifier.name
			add_flags(flags, EDIT_SPECIFIERS[key])
		elif key in SCRIPT_ACCESS_SPECIFIERS:
			no_value(path, specifier)
			if access is not None:
				raise HeaderError(path, specifier.line, "'%s' contradicts '%s'" % (specifier.name, access))
			access = specifier.name
			add_flags(flags, SCRIPT_ACCESS_SPECIFIERS[key])
		elif key in PROPERTY_FLAG_SPECIFIERS:
			no_value(path, specifier)
			add_flags(flags, PROPERTY_FLAG_SPECIFIERS[key])
		elif key == "category":
			meta.append(("Category", single_value(path, specifier)))
		else:
			raise unknown(path, specifier, "property")
	return flags, meta, seen


def function_specifiers(function, path):
	"""(flags, kind, meta, explicit pure or None) of a UFUNCTION."""
	flags = []
	meta = []
	kind = "native"
	pure = None
	for specifier in function.specifiers:
		key = specifier.key
		if key in FUNCTION_FLAG_SPECIFIERS:
			no_value(path, specifier)
			add_flags(flags, FUNCTION_FLAG_SPECIFIERS[key])
		elif key == "blueprintpure":
			pure = bool_value(path, specifier)
		elif key in ("blueprintnativeevent", "blueprintimplementableevent"):
			no_value(path, specifier)
			wanted = "nativeevent" if key == "blueprintnativeevent" else "event"
			if kind != "native" and kind != wanted:
				raise HeaderError(path, specifier.line,
					"a function cannot be both BlueprintNativeEvent and BlueprintImplementableEvent")
			kind = wanted
		elif key == "callineditor":
			no_value(path, specifier)
			meta.append(("CallInEditor", "true"))
		elif key == "category":
			meta.append(("Category", single_value(path, specifier)))
		else:
			raise unknown(path, specifier, "function")
	return flags, kind, meta, pure
