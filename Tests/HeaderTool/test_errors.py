"""Bad markup fails the build with the header and line of the fault."""

import unittest

from tooltest import ToolTestCase

HEADER = """\
#pragma once
#include "Thing.generated.h"
{body}
"""

# (name, declarations, line of the fault, text the message contains)
CASES = [
	("unknown class specifier", "UCLASS(Sparkly)\nclass UThing : public UObject { GENERATED_BODY() };", 3,
		"unknown class specifier 'Sparkly'"),
	("unknown property specifier", "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Shiny)\n\tint32 X;\n};", 7,
		"unknown property specifier 'Shiny'"),
	("unknown function specifier", "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(Loud)\n\tvoid F();\n};", 7,
		"unknown function specifier 'Loud'"),
	("malformed markup", "UCLASS(Abstract\nclass UThing : public UObject { GENERATED_BODY() };", 3, "unmatched '('"),
	("unclassifiable property type", "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFMystery Value;\n};",
		8, "unknown type 'FMystery'"),
	("unclassifiable parameter type", "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid F(FMystery* M);\n};",
		8, "unknown class 'FMystery'"),
	("function markup without a function", "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tint32 X;\n};",
		7, "UFUNCTION must be followed by a function declaration"),
	("wide bit field", "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tuint8 bFlag : 2;\n};", 8,
		"bit field bFlag must be one bit wide"),
	("missing body macro", "UCLASS()\nclass UThing : public UObject\n{\n\tUPROPERTY()\n\tint32 X;\n};", 4, "has no GENERATED_BODY()"),
	("unknown super class", "UCLASS()\nclass UThing : public UStranger { GENERATED_BODY() };", 4,
		"the super class UStranger of UThing is not a reflected class"),
	("native and script event at once",
		"UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintNativeEvent, BlueprintImplementableEvent)\n\tvoid F();\n};",
		7, "both BlueprintNativeEvent and BlueprintImplementableEvent"),
	("pure function returning nothing",
		"UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintCallable, BlueprintPure)\n\tvoid F();\n};",
		8, "BlueprintPure function F returns nothing"),
	("two edit specifiers",
		"UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywhere, VisibleAnywhere)\n\tint32 X;\n};",
		7, "more than one edit specifier"),
	("assignable on a number",
		"UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(BlueprintAssignable)\n\tint32 X;\n};",
		8, "for multicast delegates"),
	("raw enum without underlying type",
		"UENUM()\nenum EOld { A, B };\nUCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tEOld Value;\n};",
		10, "needs TEnumAsByte<EOld>"),
	("raw interface pointer",
		"UINTERFACE()\nclass UUsable : public UInterface { GENERATED_BODY() };\nclass IUsable { GENERATED_BODY() };\n"
		"UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tIUsable* Usable;\n};",
		11, "TScriptInterface<IUsable>"),
	("interface without its native class", "UINTERFACE()\nclass UUsable : public UInterface { GENERATED_BODY() };", 4,
		"has no native interface class IUsable"),
	("private script-visible property",
		"UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(BlueprintReadWrite)\n\tint32 X;\n};",
		8, "private property X"),
	("event with a body",
		"UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid F() {}\n};",
		9, "events have no body of their own"),
	("parameter without a name",
		"UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid F(int32);\n};",
		8, "parameters of reflected functions need names"),
	("multicast delegate with a return value", "DECLARE_DYNAMIC_MULTICAST_DELEGATE_RetVal(int32, FSignal);", 3,
		"multicast delegates cannot return a value"),
	("delegate with too few arguments", "DECLARE_DYNAMIC_DELEGATE_TwoParams(FSignal, int32, A);", 3, "takes 5 arguments"),
	("contradicting class specifiers", "UCLASS(Transient, NonTransient)\nclass UThing : public UObject { GENERATED_BODY() };", 3,
		"contradicts"),
]


class BadMarkup(ToolTestCase):
	def test_reports_file_and_line(self):
		for name, body, line, message in CASES:
			with self.subTest(name):
				path = self.write("Thing.h", HEADER.format(body=body))
				code, errors = self.run_tool(path)
				self.assertNotEqual(code, 0)
				self.assertIn("%s:%d: error: " % (path, line), errors)
				self.assertIn(message, errors)

	def test_duplicate_types_across_headers(self):
		first = self.write("First.h", HEADER.format(body="USTRUCT()\nstruct FPair { GENERATED_BODY() };"))
		second = self.write("Second.h", HEADER.format(body="\nUSTRUCT()\nstruct FPair { GENERATED_BODY() };"))
		code, errors = self.run_tool(first, second)
		self.assertNotEqual(code, 0)
		self.assertIn("%s:5: error: FPair is already declared" % second, errors)

	def test_good_markup_passes(self):
		path = self.write("Thing.h", HEADER.format(body="UCLASS()\nclass UThing : public UObject { GENERATED_BODY() };"))
		self.assertEqual(self.run_tool(path), (0, ""))


if __name__ == "__main__":
	unittest.main()
