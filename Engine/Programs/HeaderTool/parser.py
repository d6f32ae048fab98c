"""Reads the reflected declarations of one header from its tokens."""

import re

from errors import HeaderError
from lexer import IDENT, NUMBER, STRING, lex
from model import Class, Delegate, Enum, Enumerator, Function, Header, Property, Specifier, TypeRef

BODY_MACROS = ("GENERATED_BODY", "GENERATED_UCLASS_BODY", "GENERATED_USTRUCT_BODY")
TYPE_MARKUP = ("UCLASS", "USTRUCT", "UENUM", "UINTERFACE")
MEMBER_MARKUP = ("UPROPERTY", "UFUNCTION") + BODY_MACROS
ACCESS = ("public", "protected", "private")
_DELEGATE_RE = re.compile(
	r"^DECLARE_DYNAMIC_(MULTICAST_)?DELEGATE(_RetVal)?(?:_(One|Two|Three|Four|Five|Six|Seven|Eight)Params?)?$")
_COUNTS = {None: 0, "One": 1, "Two": 2, "Three": 3, "Four": 4, "Five": 5, "Six": 6, "Seven": 7, "Eight": 8}
_FUNCTION_PREFIXES = ("virtual", "static", "inline", "FORCEINLINE", "FORCENOINLINE", "explicit", "constexpr")


def is_api_macro(text):
	return text.endswith("_API")


def join_tokens(tokens):
	"""C++ text of tokens, with spaces only where needed."""
	out = ""
	previous = None
	for token in tokens:
		text = token.text
		if previous is not None:
			word_before = previous.kind in (IDENT, NUMBER) or previous.text in (")", ">") and token.kind == IDENT
			if word_before and token.kind in (IDENT, NUMBER, STRING):
				out += " "
			elif previous.text == "," or token.text in ("=",) or previous.text == "=":
				out += " "
		out += text
		previous = token
	return out


class Stream:
	def __init__(self, tokens, path):
		self.tokens = tokens
		self.pos = 0
		self.path = path

	def peek(self, offset=0):
		index = self.pos + offset
		return self.tokens[index] if index < len(self.tokens) else None

	def at(self, text, offset=0):
		token = self.peek(offset)
		return token is not None and token.text == text

	def next(self):
		token = self.peek()
		if token is None:
			last = self.tokens[-1].line if self.tokens else 1
			raise HeaderError(self.path, last, "unexpected end of file")
		self.pos += 1
		return token

	def line(self):
		token = self.peek()
		if token is not None:
			return token.line
		return self.tokens[-1].line if self.tokens else 1

	def error(self, message, line=None):
		return HeaderError(self.path, self.line() if line is None else line, message)

	def expect(self, text, what=None):
		token = self.peek()
		if token is None or token.text != text:
			found = token.text if token is not None else "end of file"
			raise self.error("expected '%s'%s, found '%s'" % (text, " " + what if what else "", found))
		return self.next()

	def expect_ident(self, what):
		token = self.peek()
		if token is None or token.kind != IDENT:
			found = token.text if token is not None else "end of file"
			raise self.error("expected %s, found '%s'" % (what, found))
		return self.next()

	def balanced(self, open_text, close_text):
		"""Consumes a bracketed group starting at the current token; returns the tokens inside."""
		start = self.expect(open_text)
		depth = 1
		inside = []
		while True:
			token = self.peek()
			if token is None:
				raise HeaderError(self.path, start.line, "unmatched '%s'" % open_text)
			self.pos += 1
			if token.text == open_text:
				depth += 1
			elif token.text == close_text:
				depth -= 1
				if depth == 0:
					return inside
			inside.append(token)


def split_top_level(tokens, separator=",", angles=False):
	"""Splits tokens at separators outside brackets (and outside <> when angles is set)."""
	parts = [[]]
	depth = 0
	for token in tokens:
		text = token.text
		if text in ("(", "[", "{") or angles and text == "<":
			depth += 1
		elif text in (")", "]", "}") or angles and text == ">":
			depth -= 1
		if text == separator and depth == 0:
			parts.append([])
		else:
			parts[-1].append(token)
	if parts == [[]]:
		return []
	return parts


# --- Specifiers -------------------------------------------------------------------------------

def _specifier_value(tokens, path, line):
	if not tokens:
		raise HeaderError(path, line, "missing specifier value")
	if tokens[0].text == "(":
		if tokens[-1].text != ")":
			raise HeaderError(path, line, "malformed specifier value")
		items = []
		for part in split_top_level(tokens[1:-1]):
			if not part:
				raise HeaderError(path, line, "empty item in specifier list")
			items.append(_unquote(join_tokens(part)))
		return items
	return _unquote(join_tokens(tokens))


def _unquote(text):
	if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
		return text[1:-1]
	return text


def parse_meta(tokens, path, line):
	"""key, key=value pairs of a meta=(...) group or a UMETA(...)."""
	pairs = []
	for part in split_top_level(tokens):
		if not part or part[0].kind != IDENT:
			raise HeaderError(path, line, "malformed meta data")
		if len(part) == 1:
			pairs.append((part[0].text, ""))
		elif part[1].text == "=" and len(part) > 2:
			pairs.append((part[0].text, _unquote(join_tokens(part[2:]))))
		else:
			raise HeaderError(path, line, "malformed meta data '%s'" % join_tokens(part))
	return pairs


def parse_specifiers(stream, macro_token):
	"""The specifiers of UCLASS(...) and friends: (specifiers, meta pairs)."""
	if not stream.at("("):
		raise stream.error("expected '(' after %s" % macro_token.text)
	inside = stream.balanced("(", ")")
	specifiers = []
	meta = []
	for part in split_top_level(inside):
		if not part:
			raise HeaderError(stream.path, macro_token.line, "empty specifier in %s" % macro_token.text)
		name = part[0]
		if name.kind != IDENT:
			raise HeaderError(stream.path, name.line, "malformed specifier '%s'" % join_tokens(part))
		if len(part) == 1:
			specifiers.append(Specifier(name.text, None, name.line))
			continue
		if part[1].text != "=":
			raise HeaderError(stream.path, name.line, "malformed specifier '%s'" % join_tokens(part))
		if name.text.lower() == "meta":
			value = part[2:]
			if len(value) < 2 or value[0].text != "(" or value[-1].text != ")":
				raise HeaderError(stream.path, name.line, "meta needs a parenthesised list")
			meta.extend(parse_meta(value[1:-1], stream.path, name.line))
			continue
		specifiers.append(Specifier(name.text, _specifier_value(part[2:], stream.path, name.line), name.line))
	return specifiers, meta


# --- Types ------------------------------------------------------------------------------------

_BUILTIN_WORDS = ("unsigned", "signed", "short", "long", "int", "char")


def parse_type(tokens, path, line):
	"""A TypeRef from the tokens of a type."""
	stream = Stream(list(tokens), path)
	result = _parse_type(stream, line)
	if stream.peek() is not None:
		raise HeaderError(path, line, "cannot read type '%s'" % join_tokens(tokens))
	return result


def _parse_type(stream, line):
	const = False
	while stream.peek() is not None and stream.peek().text in ("const", "class", "struct", "enum", "typename"):
		if stream.next().text == "const":
			const = True
	token = stream.peek()
	if token is None or token.kind != IDENT:
		raise HeaderError(stream.path, line, "expected a type")
	if token.text in _BUILTIN_WORDS:
		words = []
		while stream.peek() is not None and stream.peek().text in _BUILTIN_WORDS:
			words.append(stream.next().text)
		name = " ".join(words)
	else:
		name = stream.next().text
		while stream.at("::"):
			stream.next()
			name += "::" + stream.expect_ident("a name after '::'").text
	args = []
	if stream.at("<"):
		stream.next()
		while True:
			args.append(_parse_type(stream, line))
			if stream.at(","):
				stream.next()
				continue
			stream.expect(">", "closing the template arguments")
			break
	ref = TypeRef(name, args, const)
	while stream.peek() is not None:
		text = stream.peek().text
		if text == "const":
			stream.next()
			if ref.pointers:
				ref.const_pointer = True
			else:
				ref.const = True
		elif text == "*":
			stream.next()
			if ref.reference:
				raise HeaderError(stream.path, line, "pointer to a reference")
			ref.pointers += 1
		elif text in ("&", "&&"):
			stream.next()
			if ref.reference:
				raise HeaderError(stream.path, line, "reference to a reference")
			ref.reference = text
		else:
			break
	return ref


# --- Declarations -----------------------------------------------------------------------------

class HeaderParser:
	def __init__(self, path, include_path, text):
		self.path = path
		self.stream = Stream(lex(text, path), path)
		self.header = Header(path, include_path)
		self.pending_interface = None

	def error(self, message, line=None):
		return self.stream.error(message, line)

	def parse(self):
		stream = self.stream
		while stream.peek() is not None:
			token = stream.peek()
			text = token.text
			if token.kind != IDENT:
				stream.next()
				continue
			if text == "UCLASS":
				self.header.classes.append(self.parse_class(stream.next(), "class"))
			elif text == "UINTERFACE":
				interface = self.parse_class(stream.next(), "interface")
				self.header.classes.append(interface)
				self.pending_interface = interface
			elif text == "USTRUCT":
				self.header.classes.append(self.parse_class(stream.next(), "struct"))
			elif text == "UENUM":
				self.header.enums.append(self.parse_enum(stream.next()))
			elif _DELEGATE_RE.match(text):
				self.header.delegates.append(self.parse_delegate(None))
			elif text in MEMBER_MARKUP or text in ("UPARAM", "UMETA"):
				raise self.error("%s outside a reflected class or struct" % text)
			elif text in ("class", "struct") and self.pending_interface is not None and self._at_native_interface():
				native = self.parse_class(None, "nativeinterface")
				self.pending_interface.native_interface = native
				self.pending_interface = None
			else:
				stream.next()
		if self.pending_interface is not None:
			interface = self.pending_interface
			raise self.error("interface %s has no native interface class I%s in this header"
				% (interface.cpp_name, interface.cpp_name[1:]), interface.line)
		return self.header

	def _at_native_interface(self):
		offset = 1
		while self.stream.peek(offset) is not None and is_api_macro(self.stream.peek(offset).text):
			offset += 1
		name = self.stream.peek(offset)
		expected = "I" + self.pending_interface.cpp_name[1:]
		follow = self.stream.peek(offset + 1)
		return name is not None and name.text == expected and follow is not None and follow.text in ("{", ":", "final")

	# Classes and structs.

	def parse_class(self, macro, kind):
		stream = self.stream
		specifiers, meta = ([], []) if macro is None else parse_specifiers(stream, macro)
		keyword_token = stream.peek()
		if keyword_token is None or keyword_token.text not in ("class", "struct"):
			raise self.error("%s must be followed by a class or struct declaration" % (macro.text if macro else "class"))
		stream.next()
		api = None
		while stream.peek() is not None and is_api_macro(stream.peek().text):
			api = stream.next().text
		name = stream.expect_ident("a class name")
		cls = Class(kind, name.text, keyword_token.text, name.line, specifiers, meta, api)
		cls.body_access = "private" if keyword_token.text == "class" else "public"
		if stream.at("final"):
			stream.next()
			cls.final = True
		if stream.at(":"):
			stream.next()
			base_tokens = []
			while stream.peek() is not None and not stream.at("{"):
				base_tokens.append(stream.next())
			for part in split_top_level(base_tokens, angles=True):
				words = [token for token in part if token.text not in ("public", "protected", "private", "virtual")]
				if not words:
					raise self.error("malformed base class list", name.line)
				cls.bases.append(join_tokens(words))
		if not stream.at("{"):
			raise self.error("expected the body of %s" % cls.cpp_name)
		self.parse_body(cls)
		return cls

	def parse_body(self, cls):
		stream = self.stream
		stream.expect("{")
		access = cls.body_access
		while True:
			token = stream.peek()
			if token is None:
				raise self.error("unterminated body of %s" % cls.cpp_name, cls.line)
			text = token.text
			if text == "}":
				stream.next()
				break
			if text in ACCESS and stream.at(":", 1):
				stream.next()
				stream.next()
				access = text
			elif text == "UPROPERTY":
				cls.properties.append(self.parse_property(stream.next(), access))
			elif text == "UFUNCTION":
				function = self.parse_function(stream.next(), access)
				cls.functions.append(function)
				cls.member_functions.add(function.name)
			elif text in BODY_MACROS:
				stream.next()
				if cls.body_line is not None:
					raise self.error("%s appears twice in %s" % (text, cls.cpp_name))
				stream.balanced("(", ")")
				cls.body_line = token.line
				cls.body_macro = text
				cls.body_access = access
				if text == "GENERATED_UCLASS_BODY":
					access = "public"
				if stream.at(";"):
					stream.next()
			elif _DELEGATE_RE.match(text):
				cls.delegates.append(self.parse_delegate(cls.cpp_name))
			elif text in TYPE_MARKUP:
				raise self.error("%s cannot be nested inside %s" % (text, cls.cpp_name))
			elif text in ("UPARAM", "UMETA"):
				raise self.error("%s outside a parameter or an enumerator" % text)
			elif text == ";":
				stream.next()
			else:
				name = self.skip_member()
				if name:
					cls.member_functions.add(name)
		if stream.at(";"):
			stream.next()

	def skip_member(self):
		"""Skips a member that carries no markup; returns its name when it is a function."""
		stream = self.stream
		function_name = None
		previous = None
		seen_assign = False
		depth = 0
		while True:
			token = stream.peek()
			if token is None:
				raise self.error("unterminated declaration")
			text = token.text
			if depth == 0 and text in ("UPROPERTY", "UFUNCTION", "}") or depth == 0 and text in BODY_MACROS:
				return function_name
			if text == "(":
				if depth == 0 and function_name is None and previous is not None and previous.kind == IDENT:
					function_name = previous.text
				depth += 1
			elif text == ")":
				depth -= 1
			elif text == "=" and depth == 0:
				seen_assign = True
			elif text == ";" and depth == 0:
				stream.next()
				return function_name
			elif text == "{" and depth == 0:
				stream.balanced("{", "}")
				if stream.at(";"):
					stream.next()
					return function_name
				if not seen_assign:
					return function_name
				previous = None
				continue
			previous = token
			stream.next()

	def declaration_tokens(self, what):
		"""Tokens up to the ';' ending a declaration (not included)."""
		stream = self.stream
		tokens = []
		depth = 0
		while True:
			token = stream.peek()
			if token is None or depth == 0 and token.text == "}":
				raise self.error("%s declaration is not terminated by ';'" % what)
			if depth == 0 and token.text in ("UPROPERTY", "UFUNCTION") + BODY_MACROS:
				raise self.error("%s declaration is not terminated by ';'" % what)
			stream.next()
			if token.text in ("(", "[", "{"):
				depth += 1
			elif token.text in (")", "]", "}"):
				depth -= 1
			elif token.text == ";" and depth == 0:
				return tokens
			tokens.append(token)

	def parse_property(self, macro, access):
		specifiers, meta = parse_specifiers(self.stream, macro)
		line = self.stream.line()
		tokens = self.declaration_tokens("UPROPERTY")
		prop = self.property_from_tokens(tokens, line, allow_default=False)
		prop.specifiers = specifiers
		prop.meta = meta
		prop.access = access
		return prop

	def property_from_tokens(self, tokens, line, allow_default):
		"""Type, name, array size, bit field and default of one variable or parameter declaration."""
		path = self.path
		words = list(tokens)
		while words and words[0].text in ("mutable",):
			words.pop(0)
		if words and words[0].text == "static":
			raise HeaderError(path, line, "static members cannot be reflected properties")
		# Find where the declarator ends: an initializer, an array size or a bit field.
		depth = 0
		end = len(words)
		for index, token in enumerate(words):
			if token.text in ("(", "[", "{", "<"):
				if depth == 0 and token.text in ("[", "{"):
					end = index
					break
				depth += 1
			elif token.text in (")", "]", "}", ">"):
				depth -= 1
			elif depth == 0 and token.text in ("=", ":"):
				end = index
				break
			elif depth == 0 and token.text == ",":
				raise HeaderError(path, line, "declare one reflected property per declaration")
		declarator = words[:end]
		rest = words[end:]
		if len(declarator) < 2 or declarator[-1].kind != IDENT:
			raise HeaderError(path, line, "cannot read the declaration '%s'" % join_tokens(tokens))
		name = declarator[-1].text
		prop = Property(name, parse_type(declarator[:-1], path, line), line)
		while rest:
			head = rest[0].text
			if head == "[":
				closing = next((i for i, t in enumerate(rest) if t.text == "]"), None)
				if closing is None or closing == 1:
					raise HeaderError(path, line, "malformed array size of %s" % name)
				prop.array_dim = join_tokens(rest[1:closing])
				rest = rest[closing + 1:]
			elif head == ":":
				if len(rest) < 2 or rest[1].text != "1":
					raise HeaderError(path, line, "bit field %s must be one bit wide (uint8 %s : 1)" % (name, name))
				prop.bitfield = True
				rest = rest[2:]
			elif head == "=" or head == "{":
				if allow_default and head == "=":
					prop.default = join_tokens(rest[1:])
					if not prop.default:
						raise HeaderError(path, line, "missing default value of %s" % name)
				rest = []
			else:
				raise HeaderError(path, line, "cannot read the declaration '%s'" % join_tokens(tokens))
		return prop

	def parse_function(self, macro, access):
		stream = self.stream
		specifiers, meta = parse_specifiers(stream, macro)
		line = stream.line()
		head = []
		while True:
			token = stream.peek()
			if token is None or token.text in (";", "{", "}") or token.text in MEMBER_MARKUP:
				raise self.error("UFUNCTION must be followed by a function declaration", macro.line)
			if token.text == "(":
				break
			head.append(stream.next())
		function_tokens = [token for token in head if not is_api_macro(token.text)]
		is_static = is_virtual = False
		while function_tokens and function_tokens[0].text in _FUNCTION_PREFIXES:
			word = function_tokens.pop(0).text
			is_static = is_static or word == "static"
			is_virtual = is_virtual or word == "virtual"
		if len(function_tokens) < 2 or function_tokens[-1].kind != IDENT:
			raise self.error("UFUNCTION must be followed by a function declaration", macro.line)
		name = function_tokens[-1].text
		return_type = parse_type(function_tokens[:-1], self.path, line)
		if return_type.name == "void" and not return_type.pointers:
			return_type = None
		params = self.parse_params(stream.balanced("(", ")"), line)
		function = Function(name, return_type, params, line, specifiers, meta, access, is_static, False, is_virtual)
		while True:
			token = stream.peek()
			if token is None:
				raise self.error("unterminated declaration of %s" % name)
			text = token.text
			if text == "const":
				function.is_const = True
				stream.next()
			elif text in ("override", "final", "noexcept"):
				stream.next()
			elif text == "=":
				stream.next()
				value = stream.next().text
				if value != "0":
					raise self.error("unsupported '= %s' on %s" % (value, name))
				function.is_pure = True
			elif text == "PURE_VIRTUAL":
				stream.next()
				stream.balanced("(", ")")
				function.has_body = True
			elif text == ";":
				stream.next()
				break
			elif text == "{":
				stream.balanced("{", "}")
				function.has_body = True
				if stream.at(";"):
					stream.next()
				break
			else:
				raise self.error("unexpected '%s' after the parameters of %s" % (text, name))
		return function

	def parse_params(self, tokens, line):
		params = []
		if len(tokens) == 1 and tokens[0].text == "void":
			return params
		for part in split_top_level(tokens, angles=True):
			if not part:
				raise HeaderError(self.path, line, "empty parameter")
			specifiers = []
			meta = []
			if part[0].text == "UPARAM":
				inner = Stream(part, self.path)
				macro = inner.next()
				specifiers, meta = parse_specifiers(inner, macro)
				part = part[inner.pos:]
			# Defaults may hold template arguments: split them off before reading the type.
			depth = 0
			split = len(part)
			for index, token in enumerate(part):
				if token.text in ("(", "<", "[", "{"):
					depth += 1
				elif token.text in (")", ">", "]", "}"):
					depth -= 1
				elif token.text == "=" and depth == 0:
					split = index
					break
			declaration = part[:split]
			if len(declaration) < 2 or declaration[-1].kind != IDENT or declaration[-2].text == "::":
				raise HeaderError(self.path, part[0].line, "parameters of reflected functions need names ('%s')"
					% join_tokens(part))
			param = self.property_from_tokens(declaration, part[0].line, allow_default=True)
			if split < len(part):
				param.default = join_tokens(part[split + 1:])
			for specifier in specifiers:
				if specifier.key == "ref":
					param.ref_specified = True
				elif specifier.key == "displayname":
					meta.append(("DisplayName", specifier.value))
				else:
					raise HeaderError(self.path, specifier.line, "unknown UPARAM specifier '%s'" % specifier.name)
			param.meta = meta
			params.append(param)
		return params

	# Enums.

	def parse_enum(self, macro):
		stream = self.stream
		specifiers, meta = parse_specifiers(stream, macro)
		line = stream.line()
		if stream.at("namespace"):
			stream.next()
			name = stream.expect_ident("a namespace name").text
			stream.expect("{")
			stream.expect("enum")
			inner = stream.expect_ident("the enum name Type")
			if inner.text != "Type":
				raise self.error("a namespaced enum is declared as 'namespace %s { enum Type { ... }; }'" % name)
			underlying = self.enum_underlying()
			enumerators = self.parse_enumerators()
			stream.expect(";")
			stream.expect("}")
			return Enum(name, "namespaced", underlying, enumerators, line, specifiers, meta)
		stream.expect("enum", "after UENUM")
		form = "regular"
		if stream.at("class") or stream.at("struct"):
			stream.next()
			form = "enumclass"
		name = stream.expect_ident("an enum name").text
		underlying = self.enum_underlying()
		enumerators = self.parse_enumerators()
		stream.expect(";", "after the enum %s" % name)
		return Enum(name, form, underlying, enumerators, line, specifiers, meta)

	def enum_underlying(self):
		if not self.stream.at(":"):
			return None
		self.stream.next()
		tokens = []
		while self.stream.peek() is not None and not self.stream.at("{"):
			tokens.append(self.stream.next())
		return parse_type(tokens, self.path, self.stream.line()).text()

	def parse_enumerators(self):
		stream = self.stream
		inside = stream.balanced("{", "}")
		enumerators = []
		for part in split_top_level(inside):
			if not part:
				continue
			if part[0].kind != IDENT:
				raise HeaderError(self.path, part[0].line, "malformed enumerator '%s'" % join_tokens(part))
			enumerator = Enumerator(part[0].text, part[0].line)
			for index, token in enumerate(part):
				if token.text == "UMETA":
					group = part[index + 1:]
					if not group or group[0].text != "(" or group[-1].text != ")":
						raise HeaderError(self.path, token.line, "malformed UMETA")
					enumerator.meta = parse_meta(group[1:-1], self.path, token.line)
					break
			enumerators.append(enumerator)
		if not enumerators:
			raise self.error("an enum needs at least one enumerator")
		return enumerators

	# Delegates.

	def parse_delegate(self, outer):
		stream = self.stream
		macro = stream.next()
		match = _DELEGATE_RE.match(macro.text)
		multicast = bool(match.group(1))
		ret_val = bool(match.group(2))
		count = _COUNTS[match.group(3)]
		if multicast and ret_val:
			raise HeaderError(self.path, macro.line, "multicast delegates cannot return a value")
		args = split_top_level(stream.balanced("(", ")"))
		expected = count * 2 + 1 + (1 if ret_val else 0)
		if len(args) != expected or any(not arg for arg in args):
			raise HeaderError(self.path, macro.line, "%s takes %d arguments" % (macro.text, expected))
		return_type = None
		if ret_val:
			return_type = parse_type(args.pop(0), self.path, macro.line)
		name_tokens = args.pop(0)
		if len(name_tokens) != 1 or name_tokens[0].kind != IDENT or not name_tokens[0].text.startswith("F"):
			raise HeaderError(self.path, macro.line, "delegate names start with F ('%s')" % join_tokens(name_tokens))
		params = []
		for index in range(count):
			type_tokens, name = args[index * 2], args[index * 2 + 1]
			if len(name) != 1 or name[0].kind != IDENT:
				raise HeaderError(self.path, macro.line, "malformed parameter name '%s'" % join_tokens(name))
			params.append(Property(name[0].text, parse_type(type_tokens, self.path, macro.line), macro.line))
		if stream.at(";"):
			stream.next()
		return Delegate(name_tokens[0].text, multicast, params, return_type, macro.line, outer)


def parse_header(path, include_path, text):
	return HeaderParser(path, include_path, text).parse()
