"""Tokens of a C++ header, with comments removed and preprocessor conditionals applied."""

import re

from errors import HeaderError


class Token:
	__slots__ = ("kind", "text", "line")

	def __init__(self, kind, text, line):
		self.kind = kind
		self.text = text
		self.line = line

	def __repr__(self):
		return "Token(%s, %r, %d)" % (self.kind, self.text, self.line)


IDENT = "ident"
NUMBER = "number"
STRING = "string"
CHAR = "char"
PUNCT = "punct"
DIRECTIVE = "directive"

_TOKEN_RE = re.compile(r"""
	(?P<ws>[ \t\r\f\v]+)
	| (?P<newline>\n)
	| (?P<linecomment>//[^\n]*)
	| (?P<blockcomment>/\*.*?\*/)
	| (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
	| (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
	| (?P<ident>[A-Za-z_][A-Za-z0-9_]*)
	| (?P<number>\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.'])*)
	| (?P<punct>::|->|\.\.\.|&&|\|\||==|!=|\+\+|--|[^\sA-Za-z0-9_])
""", re.VERBOSE | re.DOTALL)


def tokenize(text, path):
	"""Splits text into tokens; preprocessor lines become single DIRECTIVE tokens."""
	tokens = []
	line = 1
	pos = 0
	at_line_start = True
	length = len(text)
	while pos < length:
		if at_line_start:
			match = re.match(r"[ \t]*#", text[pos:pos + 256])
			if match:
				start_line = line
				end = pos
				# A directive runs to the end of the line, continued lines included.
				while True:
					newline = text.find("\n", end)
					if newline < 0:
						newline = length
					if newline > 0 and text[newline - 1] == "\\":
						end = newline + 1
						continue
					break
				directive = text[pos:newline]
				line += directive.count("\n")
				directive = re.sub(r"/\*.*?\*/", " ", directive.replace("\\\n", " "), flags=re.DOTALL)
				directive = re.sub(r"//.*", "", directive).strip()
				tokens.append(Token(DIRECTIVE, directive, start_line))
				pos = newline
				continue
		match = _TOKEN_RE.match(text, pos)
		if not match:
			raise HeaderError(path, line, "unexpected character %r" % text[pos])
		kind = match.lastgroup
		value = match.group(kind)
		pos = match.end()
		if kind == "newline":
			line += 1
			at_line_start = True
			continue
		if kind == "ws":
			continue
		if kind == "linecomment":
			continue
		if kind == "blockcomment":
			line += value.count("\n")
			continue
		at_line_start = False
		if kind == "string" and value.startswith(("R\"", "LR\"", "uR\"", "UR\"", "u8R\"")):
			raise HeaderError(path, line, "raw string literals are not supported in reflected headers")
		tokens.append(Token(kind, value, line))
	return tokens


# Conditions the tool decides itself: the header tool is not the C++ compiler (CPP is 0 for it),
# and there is no editor build.
_KNOWN_CONDITIONS = {
	"0": False,
	"1": True,
	"CPP": False,
	"!CPP": True,
	"WITH_EDITOR": False,
	"WITH_EDITORONLY_DATA": False,
	"!WITH_EDITOR": True,
	"!WITH_EDITORONLY_DATA": True,
}


def apply_conditionals(tokens, path):
	"""Drops directives and the code of branches the tool knows to be inactive.

	Unknown conditions count as true for their first branch (include guards, platform switches)."""
	result = []
	# Each entry: [this branch active, some branch already taken, parent active]
	stack = []
	active = True
	for token in tokens:
		if token.kind != DIRECTIVE:
			if active:
				result.append(token)
			continue
		match = re.match(r"#\s*(\w*)\s*(.*)", token.text)
		name, rest = match.group(1), match.group(2).strip()
		if name in ("if", "ifdef", "ifndef"):
			if name == "if":
				condition = _KNOWN_CONDITIONS.get(rest.replace(" ", ""), True)
			else:
				condition = True
			stack.append([condition, condition, active])
			active = active and condition
		elif name in ("elif", "else"):
			if not stack:
				raise HeaderError(path, token.line, "#%s without #if" % name)
			entry = stack[-1]
			if name == "elif":
				condition = _KNOWN_CONDITIONS.get(rest.replace(" ", ""), False)
			else:
				condition = True
			condition = condition and not entry[1]
			entry[0] = condition
			entry[1] = entry[1] or condition
			active = entry[2] and condition
		elif name == "endif":
			if not stack:
				raise HeaderError(path, token.line, "#endif without #if")
			active = stack.pop()[2]
	if stack:
		raise HeaderError(path, tokens[-1].line if tokens else 1, "unterminated #if")
	return result


def lex(text, path):
	return apply_conditionals(tokenize(text, path), path)
