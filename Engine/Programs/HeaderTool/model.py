"""Declarations read from reflected headers."""

from dataclasses import dataclass, field
from typing import List, Optional


@dataclass
class Specifier:
	name: str                     # as written
	value: object = None          # None, a string, or a list of strings / (key, value) pairs
	line: int = 0

	@property
	def key(self):
		return self.name.lower()


@dataclass
class TypeRef:
	"""A C++ type as written: name, template arguments, const, pointers and references."""
	name: str                     # qualified base name, e.g. "TArray", "EFoo::Type", "int32"
	args: List["TypeRef"] = field(default_factory=list)
	const: bool = False           # const on the base type
	pointers: int = 0
	const_pointer: bool = False   # "T* const"
	reference: str = ""           # "", "&" or "&&"

	def base_text(self):
		text = self.name
		if self.args:
			text += "<" + ", ".join(arg.text() for arg in self.args) + ">"
		return text

	def text(self):
		"""The type as C++ text, normalised."""
		text = ("const " if self.const else "") + self.base_text() + "*" * self.pointers
		if self.const_pointer:
			text += " const"
		return text + self.reference

	def decayed(self):
		"""The type without top-level reference and const: the type of a parameter record member."""
		copy = TypeRef(self.name, self.args, self.const, self.pointers, False, "")
		if not self.pointers:
			copy.const = False
		return copy

	@property
	def is_const_ref(self):
		return self.reference == "&" and self.const and not self.pointers

	@property
	def is_out_ref(self):
		"""A non-const lvalue reference: an out parameter."""
		return self.reference == "&" and not (self.const and not self.pointers)


@dataclass
class Property:
	name: str
	type: TypeRef
	line: int
	specifiers: List[Specifier] = field(default_factory=list)
	meta: list = field(default_factory=list)           # [(key, value)]
	access: str = "public"
	array_dim: Optional[str] = None
	bitfield: bool = False
	default: Optional[str] = None                      # parameter default value text
	ref_specified: bool = False                        # UPARAM(ref)


@dataclass
class Function:
	name: str
	return_type: Optional[TypeRef]
	params: List[Property]
	line: int
	specifiers: List[Specifier] = field(default_factory=list)
	meta: list = field(default_factory=list)
	access: str = "public"
	is_static: bool = False
	is_const: bool = False
	is_virtual: bool = False
	has_body: bool = False
	is_pure: bool = False
	# Filled in by the checker.
	flags: List[str] = field(default_factory=list)
	kind: str = "native"          # "native", "nativeevent", "event"


@dataclass
class Delegate:
	cpp_name: str                 # FOnCut
	multicast: bool
	params: List[Property]
	return_type: Optional[TypeRef]
	line: int
	outer: Optional[str] = None   # C++ name of the class it is declared in

	@property
	def name(self):
		return self.cpp_name[1:] if self.cpp_name.startswith("F") else self.cpp_name

	@property
	def signature_name(self):
		return self.name + "__DelegateSignature"


@dataclass
class Enumerator:
	name: str
	line: int
	meta: list = field(default_factory=list)


@dataclass
class Enum:
	cpp_name: str                 # EGrip, or EFoo for "namespace EFoo { enum Type }"
	form: str                     # "enumclass", "namespaced", "regular"
	underlying: Optional[str]
	enumerators: List[Enumerator]
	line: int
	specifiers: List[Specifier] = field(default_factory=list)
	meta: list = field(default_factory=list)

	@property
	def cpp_type(self):
		return self.cpp_name + "::Type" if self.form == "namespaced" else self.cpp_name

	def qualified(self, enumerator):
		return enumerator if self.form == "regular" else self.cpp_name + "::" + enumerator


@dataclass
class Class:
	"""A UCLASS, a USTRUCT, a UINTERFACE or the native I-class beside it."""
	kind: str                     # "class", "struct", "interface", "nativeinterface"
	cpp_name: str
	keyword: str                  # "class" or "struct"
	line: int
	specifiers: List[Specifier] = field(default_factory=list)
	meta: list = field(default_factory=list)
	api: Optional[str] = None
	bases: List[str] = field(default_factory=list)
	properties: List[Property] = field(default_factory=list)
	functions: List[Function] = field(default_factory=list)
	delegates: List[Delegate] = field(default_factory=list)
	body_line: Optional[int] = None
	body_macro: Optional[str] = None
	body_access: str = "private"
	member_functions: set = field(default_factory=set)   # names of every declared member function
	final: bool = False
	# Filled in by the checker.
	super_name: Optional[str] = None
	interfaces: List[str] = field(default_factory=list)  # I-class names implemented directly
	native_interface: Optional["Class"] = None           # for "interface": its I-class

	@property
	def name(self):
		"""The reflected name: the C++ name without its type prefix."""
		return self.cpp_name[1:]


@dataclass
class Header:
	path: str                     # as given on the command line
	include_path: str             # relative to its include root, e.g. "Actors/PaperActor.h"
	classes: List[Class] = field(default_factory=list)
	enums: List[Enum] = field(default_factory=list)
	delegates: List[Delegate] = field(default_factory=list)   # file scope ones

	def all_delegates(self):
		result = list(self.delegates)
		for cls in self.classes:
			result.extend(cls.delegates)
		return result
