"""What the header tool writes for good markup."""

import os
import re
import unittest

from tooltest import ToolTestCase

GRABABLE = """\
#pragma once
#include "Grabable.generated.h"
class AHand;
UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UGrabable : public UInterface { GENERATED_BODY() };
class GAME_API IGrabable
{
	GENERATED_BODY()
public:
	/** Picks the object up. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Grab")
	bool Pickup(AHand* Hand, const FVector& Where = FVector::ZeroVector);
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	bool Drop(AHand* Hand);
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure)
	AHand* GetHolder() const;
	virtual bool Drop_Implementation(AHand* Hand) { return false; }
};
"""

PAPER = """\
#pragma once
#include "Interfaces/Grabable.h"
#include "Paper.generated.h"

UENUM(BlueprintType)
enum class EGrip : uint8 { OPEN, CAN_GRAB UMETA(DisplayName = "Can grab"), GRAB = 5 };

USTRUCT(BlueprintType)
struct GAME_API FCut
{
	GENERATED_BODY()
	UPROPERTY() AHand* Hand = nullptr;
	FVector Hidden;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnCut, APaper*, Paper, const FCut&, Cut);

/* A paper object: comments, inline bodies and unreflected members are skipped. */
UCLASS(Abstract, Config = Game)
class GAME_API APaper : public AActor, public IGrabable
{
	GENERATED_BODY()
public:
	APaper();
	// { not a body
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Paper") float Weight = 1.f;
	UPROPERTY(BlueprintAssignable) FOnCut OnCut;
	UPROPERTY() TArray<TSubclassOf<AActor>> Kinds;
	UPROPERTY() TMap<FName, TArray<int32>> Lists;
	UPROPERTY() uint8 bFolded : 1;
	UPROPERTY() EGrip Grip;
	int32 Helper() const { if (Weight > 0) { return 1; } return 0; }
	UFUNCTION(BlueprintNativeEvent) void Cut(UPARAM(ref) FCut& Event);
	UFUNCTION(BlueprintImplementableEvent) void Grabbed(AHand* Hand);
	UFUNCTION(BlueprintCallable, BlueprintPure) const TArray<FCut>& GetCuts() const;
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "Context"))
	static void Print(UObject* Context, const FString& Text = TEXT("x"), float Duration = 2.f);
	bool Pickup_Implementation(AHand* Hand, const FVector& Where) override;
protected:
	UPROPERTY() int32 Hidden;
};

UCLASS()
class GAME_API AHand : public AActor { GENERATED_BODY() };
"""


class Generation(ToolTestCase):
	def setUp(self):
		super().setUp()
		self.grabable = self.write("Interfaces/Grabable.h", GRABABLE)
		self.paper = self.write("Paper.h", PAPER)

	def generate(self):
		code, errors = self.run_tool(self.grabable, self.paper)
		self.assertEqual((code, errors), (0, ""))

	def body_macro(self, text, line):
		match = re.search(r"#define FID_Game_\w+_%d_GENERATED_BODY \\\n((?:.*\\\n)*.*)\n" % line, text)
		self.assertIsNotNone(match, "no body macro for line %d" % line)
		return match.group(1)

	def test_manifest_names_each_type_and_where_it_lives(self):
		self.generate()
		types = self.manifest()
		self.assertEqual(types["APaper"]["kind"], "class")
		self.assertEqual(types["APaper"]["header"], "Paper.h")
		self.assertEqual(types["UGrabable"]["native"], "IGrabable")
		self.assertEqual(types["IGrabable"]["uclass"], "UGrabable")
		self.assertEqual(types["FCut"]["construct"], "Z_Construct_UScriptStruct_FCut")
		self.assertEqual(types["EGrip"]["underlying"], "uint8")
		self.assertEqual(types["FOnCut"]["construct"], "Z_Construct_UDelegateFunction_Game_OnCut__DelegateSignature")
		self.assertNotIn("AActor", types)

	def test_interface_body_declares_execute_entries_and_implementations_in_reverse(self):
		self.generate()
		body = self.body_macro(self.generated("Grabable.generated.h"), 8)
		self.assertIn("virtual UObject* _getUObject() const = 0;", body)
		self.assertIn("static bool Execute_Pickup(UObject* O, AHand* Hand, const FVector& Where);", body)
		self.assertIn("static AHand* Execute_GetHolder(const UObject* O);", body)
		holder = body.index("GetHolder_Implementation")
		pickup = body.index("Pickup_Implementation")
		self.assertLess(holder, pickup)
		# Declared by the author already: not again.
		self.assertNotIn("Drop_Implementation", body)
		source = self.generated("Grabable.gen.cpp")
		self.assertIn('check(0 && "Do not directly call Event functions in Interfaces. Call Execute_Pickup instead.");', source)
		self.assertIn("check(O != NULL);", source)
		self.assertIn("check(O->GetClass()->ImplementsInterface(UGrabable::StaticClass()));", source)

	def test_class_body_and_registration(self):
		self.generate()
		header = self.generated("Paper.generated.h")
		body = self.body_macro(header, 22)
		self.assertIn("typedef AActor Super;", body)
		self.assertIn("virtual UObject* _getUObject() const override", body)
		self.assertIn("virtual void Cut_Implementation(FCut& Event);", body)
		self.assertTrue(body.rstrip().endswith("private:"))
		self.assertIn("#define CURRENT_FILE_ID FID_Game_Paper_h", header)
		self.assertIn("template<> GAME_API UEnum* StaticEnum<EGrip>();", header)
		source = self.generated("Paper.gen.cpp")
		self.assertIn('.Name = "Paper"', source)
		self.assertIn("CLASS_Native | CLASS_Abstract | CLASS_Config | CLASS_RequiredAPI", source)
		self.assertIn('.ConfigName = "Game"', source)
		self.assertIn("CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic", source)
		self.assertIn("CPF_NativeAccessSpecifierProtected", source)
		self.assertIn('{ "EGrip::CAN_GRAB", (int64)EGrip::CAN_GRAB }', source)
		self.assertIn("FUNC_Event | FUNC_BlueprintEvent | FUNC_Native | FUNC_HasOutParms | FUNC_Public", source)
		self.assertIn("FUNC_Native | FUNC_BlueprintCallable | FUNC_Const | FUNC_BlueprintPure | FUNC_Public", source)
		self.assertIn('{ "CPP_Default_Duration", "2.f" }', source)
		self.assertIn('{ "WorldContext", "Context" }', source)
		self.assertIn("offsetof(FOnCut::FParms, Cut)", source)
		self.assertIn("Z_Construct_UClass_AHand_NoRegister", source)
		self.assertIn("#include \"UObject/NoExportTypes.h\"", self.generated("Grabable.gen.cpp"))
		self.assertIn("#include \"Interfaces/Grabable.h\"", self.generated("Grabable.gen.cpp"))
		# Reference returns are returned by value into the record.
		self.assertIn("TArray<FCut> ReturnValue;", source)
		self.assertIn("Parms.ReturnValue = static_cast<APaper*>(Context)->GetCuts();", source)
		self.assertIn("APaper::Print(Parms.Context, Parms.Text, Parms.Duration);", source)

	def test_output_is_written_only_when_it_changes(self):
		self.generate()
		path = os.path.join(self.output, "Paper.gen.cpp")
		first = self.generated("Paper.gen.cpp")
		os.utime(path, (1, 1))
		self.generate()
		self.assertEqual(os.stat(path).st_mtime, 1)
		self.assertEqual(self.generated("Paper.gen.cpp"), first)
		init = self.generated("Game.init.gen.cpp")
		self.write("Paper.h", PAPER.replace("float Weight", "double Weight"))
		self.generate()
		self.assertNotEqual(os.stat(path).st_mtime, 1)
		self.assertNotEqual(self.generated("Game.init.gen.cpp"), init, "the package id follows the declarations")

	def test_new_markup_in_a_header_the_build_does_not_know(self):
		listing = os.path.join(self.output, "Game.reflected")
		os.makedirs(self.output, exist_ok=True)
		with open(listing, "w", encoding="utf-8") as handle:
			handle.write(self.grabable + "\n")
		code, errors = self.run_tool("--reflected-list", listing, self.grabable, self.paper)
		self.assertNotEqual(code, 0)
		self.assertIn("%s:1: error: reflection markup found in a header the build files do not know yet" % self.paper, errors)
		with open(listing, "r", encoding="utf-8") as handle:
			self.assertEqual(handle.read(), "".join(sorted([self.grabable + "\n", self.paper + "\n"])))


if __name__ == "__main__":
	unittest.main()
