"""Small helpers for writing C++ text."""

import re


def cstring(text):
	"""A C string literal."""
	escaped = text.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n")
	return "\"%s\"" % escaped


def flags_expression(flags, none):
	return " | ".join(flags) if flags else none


def identifier(text):
	return re.sub(r"[^A-Za-z0-9_]", "_", text)


class Writer:
	"""Collects lines; indentation is by tabs."""

	def __init__(self):
		self.lines = []
		self.depth = 0

	def line(self, text=""):
		self.lines.append("\t" * self.depth + text if text else "")

	def open(self, text=None):
		if text is not None:
			self.line(text)
		self.line("{")
		self.depth += 1

	def close(self, suffix=""):
		self.depth -= 1
		self.line("}" + suffix)

	def text(self):
		return "\n".join(self.lines) + "\n"


def write_if_changed(path, text):
	"""Writes a file only when its content differs, so that builds stay incremental."""
	try:
		with open(path, "r", encoding="utf-8") as handle:
			if handle.read() == text:
				return False
	except FileNotFoundError:
		pass
	with open(path, "w", encoding="utf-8") as handle:
		handle.write(text)
	return True
