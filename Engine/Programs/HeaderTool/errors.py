"""The one kind of failure the header tool reports: a message at a place in a header."""


class HeaderError(Exception):
	def __init__(self, path, line, message):
		super().__init__(message)
		self.path = path
		self.line = line
		self.message = message

	def __str__(self):
		return "%s:%d: error: %s" % (self.path, self.line, self.message)
