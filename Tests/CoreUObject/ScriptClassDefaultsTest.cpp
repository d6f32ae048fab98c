/*
 * Checks the default values that script classes put on top of native ones. A builder takes
 * defaults for properties and subobjects, Build turns them into a class, and the tests then look
 * at objects of that class. The first test stacks two script classes on a native one, and the
 * second derives a concrete script class from an abstract native class. A parameterized suite goes
 * through the property kinds, giving each a value of its own type and one of another, and expects
 * the second to be refused with a single report.
 */
#include "CoreUObject.h"
#include "EnsureCatcher.h"
#include "TestScriptTypes.h"
#include "TestTypes.h"

#include <gtest/gtest.h>
#include <ostream>

TEST(ScriptClassDefaults, ScriptDefaultsLayerOverNativeOnes)
{
	FScriptClassBuilder Builder(TEXT("BP_LayeredTool"), UTestTool::StaticClass());
	EXPECT_TRUE(Builder.SetDefault(TEXT("TraceLength"), 20.f));
	EXPECT_TRUE(Builder.SetDefault(TEXT("Charges"), 5));
	// Values of a default subobject go through a call of their own, which names the subobject
	// first and then its property.
	EXPECT_TRUE(Builder.SetSubobjectDefault(TEXT("Mesh"), TEXT("bHiddenInGame"), true));
	UBlueprintGeneratedClass* Script = Builder.Build();
	ASSERT_NE(Script, nullptr);
	EXPECT_TRUE(Script->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
	EXPECT_EQ(Script->GetOuter()->GetName(), FString(TEXT("/Game/Scripts")));

	// The parent here is itself a script class, so it has to be built before this builder is made.
	FScriptClassBuilder ChildBuilder(TEXT("BP_LayeredToolChild"), Script);
	// Sets two values and leaves TraceLength and bHiddenInGame alone, which must come from the
	// script parent and not from the native class.
	EXPECT_TRUE(ChildBuilder.SetDefault(TEXT("Charges"), 9));
	EXPECT_TRUE(ChildBuilder.SetSubobjectDefault(TEXT("Mesh"), TEXT("Radius"), 40.f));
	UBlueprintGeneratedClass* Child = ChildBuilder.Build();
	ASSERT_NE(Child, nullptr);

	// The values left after all layers. Charges, for example, goes from the native 3 to 5 in the
	// script class and 9 in its child, while Radius stays 25 until the child sets 40.
	struct FExpected
	{
		UClass* Class;
		float TraceLength;
		int32 Charges;
		bool bHidden;
		float Radius;
	};
	// The native constructor sets the mesh's radius to 25 over the component's 10.
	const FExpected Cases[] = {
		{UTestTool::StaticClass(), 10.f, 3, false, 25.f},
		{Script, 20.f, 5, true, 25.f},
		{Child, 20.f, 9, true, 40.f},
	};
	for (const FExpected& Case : Cases)
	{
		// Made after all three classes exist, so the native row also shows that the script classes
		// did not write into the native defaults.
		UTestTool* Instance = NewObject<UTestTool>(nullptr, Case.Class);
		ASSERT_NE(Instance, nullptr);
		// The class default object must hold the same values as a new instance, so both run
		// through the same checks.
		const UTestTool* const Tools[] = {Instance, GetDefault<UTestTool>(Case.Class)};
		for (const UTestTool* Tool : Tools)
		{
			// Adds the object's full name to a failure, which otherwise would not tell which class
			// or which of the two objects was at fault.
			SCOPED_TRACE(*Tool->GetFullName());
			EXPECT_EQ(Tool->GetClass(), Case.Class);
			EXPECT_EQ(Tool->TraceLength, Case.TraceLength);
			EXPECT_EQ(Tool->Charges, Case.Charges);
			// No layer touches Label, so the native text must come through in all three classes.
			EXPECT_EQ(Tool->Label, FString(TEXT("tool")));
			ASSERT_NE(Tool->Mesh, nullptr);
			// Each tool has a mesh of its own. One shared with the default object would have that
			// object as its outer.
			EXPECT_EQ(Tool->Mesh->GetOuter(), Tool);
			EXPECT_EQ(Tool->Mesh->bHiddenInGame, Case.bHidden);
			EXPECT_EQ(Tool->Mesh->Radius, Case.Radius);
		}
	}
}

TEST(ScriptClassDefaults, ScriptClassesOfAbstractNativeClassesAreConcrete)
{
	// The rest of the test means nothing unless the parent is abstract.
	ASSERT_TRUE(UTestBase::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	FEnsureCatcher Catcher;
	// Creating an object of an abstract class gives null and one report, which the count at the
	// end includes.
	EXPECT_EQ(NewObject<UTestBase>(), nullptr);
	EXPECT_EQ(Catcher.Num(), 1);
	FScriptClassBuilder Builder(TEXT("BP_ConcreteBase"), UTestBase::StaticClass());
	EXPECT_TRUE(Builder.SetDefault(TEXT("Speed"), 4.f));
	UClass* Script = Builder.Build();
	ASSERT_NE(Script, nullptr);
	// The abstract flag must not pass to the script class, or the NewObject below would fail like
	// the one above.
	EXPECT_FALSE(Script->HasAnyClassFlags(CLASS_Abstract));
	UTestBase* Object = NewObject<UTestBase>(nullptr, Script);
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->Speed, 4.f);
	// Still the one report from the abstract class: building the script class and making its
	// object added none.
	EXPECT_EQ(Catcher.Num(), 1);
}

/** A default of one property kind: a value of its type is taken, a value of another type is refused. */
struct FValueCase
{
	// Goes into the test's name and the names of the built classes, such as BP_Value_Float_Right.
	const char* Name;
	TFunction<bool(FScriptClassBuilder&)> SetRight;
	// Asked about the accepted, the refused and the native object, so the right value must differ
	// from the native default.
	TFunction<bool(const UTestTool&)> HasRight;
	TFunction<bool(FScriptClassBuilder&)> SetWrong;
	/** What the refusal names. */
	const TCHAR* Reason;

	friend void PrintTo(const FValueCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}
};

class ScriptClassDefaultValues : public testing::TestWithParam<FValueCase>
{
protected:
	// Returns an object even when Set was refused, so the caller can check that the value was not
	// stored. Whether it was accepted comes back through bOutAccepted. Null means that no class
	// was built.
	UTestTool* BuildWith(const TFunction<bool(FScriptClassBuilder&)>& Set, const TCHAR* Suffix, bool& bOutAccepted)
	{
		// The suffix keeps the two classes of one case apart.
		FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_Value_%s_%s"), GetParam().Name, Suffix), UTestTool::StaticClass());
		bOutAccepted = Set(Builder);
		UClass* Class = Builder.Build();
		return Class != nullptr ? NewObject<UTestTool>(nullptr, Class) : nullptr;
	}
};

TEST_P(ScriptClassDefaultValues, TakeTheirOwnTypeOnly)
{
	const FValueCase& Case = GetParam();
	{
		// The block ends this catcher before the next one starts, so the reports of the two halves
		// are counted separately.
		FEnsureCatcher Catcher;
		// Starts as the opposite of what is expected, so an answer that was not written would
		// fail. The second half starts from true for the same reason.
		bool bAccepted = false;
		UTestTool* Tool = BuildWith(Case.SetRight, TEXT("Right"), bAccepted);
		EXPECT_TRUE(bAccepted);
		EXPECT_EQ(Catcher.Num(), 0);
		ASSERT_NE(Tool, nullptr);
		EXPECT_TRUE(Case.HasRight(*Tool));
		// Shows that the value came from the script class: the native default must neither hold it
		// already nor have been changed by the builder.
		EXPECT_FALSE(Case.HasRight(*GetDefault<UTestTool>()));
	}
	FEnsureCatcher Catcher;
	bool bAccepted = true;
	UTestTool* Tool = BuildWith(Case.SetWrong, TEXT("Wrong"), bAccepted);
	EXPECT_FALSE(bAccepted);
	// Must stop the test when no report came, since the messages below are read by index.
	ASSERT_EQ(Catcher.Num(), 1);
	EXPECT_TRUE(Catcher.Contains(Case.Reason)) << *Catcher.Messages[0];
	// Besides the types, the report has to name the script class being built.
	EXPECT_TRUE(Catcher.Contains(TEXT("BP_Value_"))) << *Catcher.Messages[0];
	ASSERT_NE(Tool, nullptr);
	EXPECT_FALSE(Case.HasRight(*Tool));
}

// Types have to match exactly, even where C++ would convert: 20.0 is a double and refused for a
// float. Some pairs need care. The bit field is reported as uint8 but takes a bool and refuses the
// int 1. A text literal is accepted for a name but not for a text, and an enum refuses its number
// as uint8. Class and object properties check the class as well: TestTool itself is accepted, the
// unrelated TestToolListener is not.
INSTANTIATE_TEST_SUITE_P(ScriptClasses, ScriptClassDefaultValues, testing::Values(
	FValueCase{"Float",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("TraceLength"), 20.f); },
		[](const UTestTool& T) { return T.TraceLength == 20.f; },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("TraceLength"), 20.0); },
		TEXT("TraceLength holds float, the value is double")},
	FValueCase{"Int",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Charges"), 8); },
		[](const UTestTool& T) { return T.Charges == 8; },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Charges"), 8.f); },
		TEXT("Charges holds int32, the value is float")},
	FValueCase{"BitField",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("bSharp"), true); },
		[](const UTestTool& T) { return T.bSharp == 1; },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("bSharp"), 1); },
		TEXT("bSharp holds uint8, the value is int")},
	FValueCase{"Name",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Socket"), TEXT("Tip")); },
		[](const UTestTool& T) { return T.Socket == FName(TEXT("Tip")); },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Socket"), FString(TEXT("Tip"))); },
		TEXT("Socket holds FName, the value is FString")},
	FValueCase{"String",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Caption"), FString(TEXT("Sharp"))); },
		[](const UTestTool& T) { return T.Caption == FString(TEXT("Sharp")); },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Caption"), FName(TEXT("Sharp"))); },
		TEXT("Caption holds FString, the value is FName")},
	FValueCase{"Text",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Title"), FText::FromString(TEXT("Brush"))); },
		[](const UTestTool& T) { return T.Title.ToString() == FString(TEXT("Brush")); },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Title"), TEXT("Brush")); },
		TEXT("Title holds FText, the value is const char*")},
	FValueCase{"Enum",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Kind"), ETestToolKind::Eraser); },
		[](const UTestTool& T) { return T.Kind == ETestToolKind::Eraser; },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Kind"), static_cast<uint8>(2)); },
		TEXT("Kind holds ETestToolKind, the value is unsigned char")},
	FValueCase{"Vector",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Offset"), FVector(1.f, 2.f, 3.f)); },
		[](const UTestTool& T) { return T.Offset == FVector(1.f, 2.f, 3.f); },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Offset"), FRotator(1.f, 2.f, 3.f)); },
		TEXT("Offset holds FVector, the value is FRotator")},
	FValueCase{"Rotator",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Turn"), FRotator(0.f, 90.f, 0.f)); },
		[](const UTestTool& T) { return T.Turn == FRotator(0.f, 90.f, 0.f); },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Turn"), FVector(0.f, 90.f, 0.f)); },
		TEXT("Turn holds FRotator, the value is FVector")},
	FValueCase{"LinearColor",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Tint"), FLinearColor(1.f, 0.f, 0.f)); },
		[](const UTestTool& T) { return T.Tint == FLinearColor(1.f, 0.f, 0.f); },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Tint"), FColor(255, 0, 0)); },
		TEXT("Tint holds FLinearColor, the value is FColor")},
	FValueCase{"Array",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Steps"), TArray<int32>({1, 2, 3})); },
		[](const UTestTool& T) { return T.Steps == TArray<int32>({1, 2, 3}); },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Steps"), TArray<float>({1.f, 2.f, 3.f})); },
		TEXT("Steps holds TArray<int32>, the value is TArray<float>")},
	FValueCase{"Class",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("SpareClass"), UTestTool::StaticClass()); },
		[](const UTestTool& T) { return T.SpareClass.Get() == UTestTool::StaticClass(); },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("SpareClass"), UTestToolListener::StaticClass()); },
		TEXT("SpareClass holds classes derived from TestTool, TestToolListener is not one")},
	FValueCase{"Object",
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Partner"), GetMutableDefault<UTestTool>()); },
		[](const UTestTool& T) { return T.Partner == GetDefault<UTestTool>(); },
		[](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Partner"), GetMutableDefault<UTestToolListener>()); },
		TEXT("Partner holds objects of class TestTool, Default__TestToolListener (TestToolListener) is not one")}),
	[](const testing::TestParamInfo<FValueCase>& Info) { return std::string(Info.param.Name); });
