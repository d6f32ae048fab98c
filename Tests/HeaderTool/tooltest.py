"""Runs the header tool on headers written into a temporary folder."""

import json
import os
import sys
import tempfile
import textwrap
import unittest

TOOL_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Engine", "Programs", "HeaderTool")
sys.path.insert(0, os.path.abspath(TOOL_DIR))

import HeaderTool  # noqa: E402

# The reflected types of the modules below a game module, as their manifests list them.
BASE_TYPES = {
	"UObject": {"kind": "class", "keyword": "class", "module": "CoreUObject", "api": "COREUOBJECT_API",
		"header": "UObject/Object.h", "construct": "Z_Construct_UClass_UObject_NoRegister"},
	"UClass": {"kind": "class", "keyword": "class", "module": "CoreUObject", "api": "COREUOBJECT_API",
		"header": "UObject/Class.h", "construct": "Z_Construct_UClass_UClass_NoRegister"},
	"UInterface": {"kind": "class", "keyword": "class", "module": "CoreUObject", "api": "COREUOBJECT_API",
		"header": "UObject/Interface.h", "construct": "Z_Construct_UClass_UInterface_NoRegister"},
	"AActor": {"kind": "class", "keyword": "class", "module": "Engine", "api": "ENGINE_API",
		"header": "GameFramework/Actor.h", "construct": "Z_Construct_UClass_AActor_NoRegister"},
	"FVector": {"kind": "struct", "keyword": "struct", "module": "CoreUObject", "api": "COREUOBJECT_API",
		"header": "UObject/NoExportTypes.h", "construct": "Z_Construct_UScriptStruct_FVector", "noexport": True},
}


class ToolTestCase(unittest.TestCase):
	def setUp(self):
		self.directory = tempfile.TemporaryDirectory()
		self.root = self.directory.name
		self.source = os.path.join(self.root, "Source")
		self.output = os.path.join(self.root, "Generated")
		os.makedirs(self.source)
		self.deps = os.path.join(self.root, "Base.types.json")
		with open(self.deps, "w", encoding="utf-8") as handle:
			json.dump({"module": "Base", "package": "/Script/Base", "api": "BASE_API", "types": BASE_TYPES}, handle)

	def tearDown(self):
		self.directory.cleanup()

	def write(self, name, text):
		path = os.path.join(self.source, name)
		os.makedirs(os.path.dirname(path), exist_ok=True)
		with open(path, "w", encoding="utf-8") as handle:
			handle.write(textwrap.dedent(text))
		return path

	def run_tool(self, *headers):
		"""(exit code, the error text) of one run over the given headers."""
		arguments = ["--module", "Game", "--package", "/Script/Game", "--api", "GAME_API", "--output", self.output,
			"--manifest", os.path.join(self.output, "Game.types.json"), "--deps", self.deps, "--roots", self.source]
		arguments += list(headers)
		errors = []
		original = sys.stderr

		class Capture:
			def write(self, text):
				errors.append(text)

			def flush(self):
				pass

		sys.stderr = Capture()
		try:
			code = HeaderTool.main(arguments)
		finally:
			sys.stderr = original
		return code, "".join(errors)

	def generated(self, name):
		with open(os.path.join(self.output, name), "r", encoding="utf-8") as handle:
			return handle.read()

	def manifest(self):
		with open(os.path.join(self.output, "Game.types.json"), "r", encoding="utf-8") as handle:
			return json.load(handle)["types"]
