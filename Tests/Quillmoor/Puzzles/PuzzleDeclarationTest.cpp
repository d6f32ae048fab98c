/*
 * Compares the reflected declarations and the default values of the stroke detector, the glue tube
 * and its blob with tables of expected rows. ExpectDeclaredProperties wants the complete property
 * list in order, while ExpectDeclaredFunctions looks up just the names it is given. FlagsOf turns
 * a row's access into property flags, and two masks limit which flags are compared. Default values
 * are read from the class default objects through reflection, so no world is needed.
 */
#include "Actors/Puzzles/StrokeDetector.h"
#include "Actors/Tools/Glue.h"
#include "Actors/Tools/GlueBlop.h"
#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
	/** What content may do with a reflected property. */
	enum class EAccess : uint8
	{
		None,
		EditAnywhere,
		EditDefaults,
		VisibleReadOnly,
		Assignable,
	};

	// Each result is the full set of flags expected within ComparedFlags, not a minimum.
	// EditAnywhere gives CPF_Edit alone, so a property that is also visible to Blueprint fails
	// such a row.
	EPropertyFlags FlagsOf(EAccess Access)
	{
		switch (Access)
		{
		case EAccess::EditAnywhere:
			return CPF_Edit;
		case EAccess::EditDefaults:
			return static_cast<EPropertyFlags>(CPF_Edit | CPF_DisableEditOnInstance);
		case EAccess::VisibleReadOnly:
			return static_cast<EPropertyFlags>(CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
		case EAccess::Assignable:
			return CPF_BlueprintAssignable;
		default:
			return CPF_None;
		}
	}

	struct FPropertyRow
	{
		const TCHAR* Name;
		EAccess Access;
	};

	// Flags outside this mask are ignored. CPF_BlueprintCallable and CPF_DisableEditOnTemplate are
	// in the mask although FlagsOf returns neither, so a property carrying one of them fails
	// whatever its row says.
	constexpr EPropertyFlags ComparedFlags = static_cast<EPropertyFlags>(CPF_Edit | CPF_EditConst | CPF_BlueprintVisible
		| CPF_BlueprintReadOnly | CPF_BlueprintAssignable | CPF_BlueprintCallable | CPF_DisableEditOnInstance
		| CPF_DisableEditOnTemplate);

	// Rows must list the class's own properties without gaps, in the order reflection yields them.
	// A new, removed or moved property therefore needs the same change in its table.
	void ExpectDeclaredProperties(UClass* Class, const FPropertyRow* Rows, int32 NumRows)
	{
		TArray<FString> Declared;
		// Inherited properties are left out; they belong to the table of the class that declares
		// them.
		for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Declared.Add(It->GetName());
		}
		// Fatal on purpose of the loop below, which indexes Declared by row and would run past its
		// end if the class had fewer properties. The assertion leaves this helper only; the
		// calling test carries on.
		ASSERT_EQ(Declared.Num(), NumRows);
		for (int32 Index = 0; Index < NumRows; ++Index)
		{
			SCOPED_TRACE(Rows[Index].Name);
			EXPECT_EQ(Declared[Index], FString(Rows[Index].Name));
			const FProperty* Property = Class->FindPropertyByName(Rows[Index].Name);
			ASSERT_NE(Property, nullptr);
			EXPECT_EQ(Property->PropertyFlags & ComparedFlags, FlagsOf(Rows[Index].Access));
		}
	}

	struct FFunctionRow
	{
		const TCHAR* Name;
		EFunctionFlags Expected;
	};

	// The combinations differ in where a body may live: a NativeEvent has a C++ body that
	// Blueprint may override, a ScriptEvent has no native body, and a Handler is reflected but not
	// callable from Blueprint graphs.
	constexpr EFunctionFlags NativeEvent = static_cast<EFunctionFlags>(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent);
	constexpr EFunctionFlags ScriptEvent = static_cast<EFunctionFlags>(FUNC_Event | FUNC_BlueprintEvent);
	constexpr EFunctionFlags Handler = FUNC_Native;
	constexpr EFunctionFlags Callable = static_cast<EFunctionFlags>(FUNC_Native | FUNC_BlueprintCallable);
	constexpr EFunctionFlags Pure = static_cast<EFunctionFlags>(FUNC_Native | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const);
	// FUNC_Static is compared although no combination above contains it, so a static function
	// fails every row. Flags outside the mask, such as the one for out parameters, make no
	// difference.
	constexpr EFunctionFlags ComparedFunctionFlags = static_cast<EFunctionFlags>(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent
		| FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Static);

	// Order does not matter here, and a function missing from the rows goes unnoticed. Extending a
	// class with a function does not break its test until a row is added.
	void ExpectDeclaredFunctions(UClass* Class, const FFunctionRow* Rows, int32 NumRows)
	{
		for (int32 Index = 0; Index < NumRows; ++Index)
		{
			SCOPED_TRACE(Rows[Index].Name);
			// An inherited function of the same name does not count: the class must declare it
			// itself.
			const UFunction* Function = Class->FindFunctionByName(Rows[Index].Name, EIncludeSuperFlag::ExcludeSuper);
			ASSERT_NE(Function, nullptr);
			EXPECT_EQ(Function->FunctionFlags & ComparedFunctionFlags, Rows[Index].Expected);
		}
	}
}

TEST(PuzzleDeclaration, TheDetectorShowsContentItsSettingsAndItsEvent)
{
	const FPropertyRow Rows[] = {
		{ TEXT("Root"), EAccess::VisibleReadOnly },
		{ TEXT("OnDetectionStateChanged"), EAccess::Assignable },
		{ TEXT("bForceUpdateNotifies"), EAccess::EditAnywhere },
		{ TEXT("UpdateActors"), EAccess::EditAnywhere },
		{ TEXT("RequiredSamples"), EAccess::EditAnywhere },
		{ TEXT("MaxAntiSampleDeviation"), EAccess::EditAnywhere },
		{ TEXT("bForceColor"), EAccess::EditAnywhere },
		{ TEXT("Color"), EAccess::EditAnywhere },
		{ TEXT("SampleLocations"), EAccess::EditAnywhere },
		{ TEXT("AntiSampleLocations"), EAccess::EditAnywhere },
		{ TEXT("SampleSize"), EAccess::EditAnywhere },
		{ TEXT("SampleChannel"), EAccess::EditAnywhere },
	};
	ExpectDeclaredProperties(AStrokeDetector::StaticClass(), Rows, static_cast<int32>(std::size(Rows)));
	const FFunctionRow Functions[] = {
		{ TEXT("DetectionStateChanged"), NativeEvent },
		{ TEXT("IsDone"), Pure },
		{ TEXT("OnDetectedStrokeDestroyed"), Handler },
		{ TEXT("OnUpdateActorDrawnUpon"), Handler },
		{ TEXT("UpdateDetection"), Callable },
		{ TEXT("UpdateDetectionSimple"), Handler },
	};
	ExpectDeclaredFunctions(AStrokeDetector::StaticClass(), Functions, static_cast<int32>(std::size(Functions)));

	// The class default object never begins play or evaluates anything, so IsDone shows the plain
	// initial state.
	const AStrokeDetector* Detector = GetDefault<AStrokeDetector>();
	ASSERT_NE(Detector->Root, nullptr);
	EXPECT_EQ(Detector->Root->GetName(), FString(TEXT("ROOT")));
	EXPECT_EQ(Detector->GetRootComponent(), Detector->Root);
	EXPECT_FALSE(Detector->IsDone());
}

TEST(PuzzleDeclaration, TheDetectorsDefaultsAreTheLevelDesignersStartingPoint)
{
	const AStrokeDetector* Detector = GetDefault<AStrokeDetector>();
	UClass* Class = AStrokeDetector::StaticClass();
	// Gives the untyped address of a property inside the default object. The name must exist and
	// the caller's cast must match the property's real type, as nothing checks either.
	auto Value = [Class, Detector](const TCHAR* Name) { return Class->FindPropertyByName(Name)->ContainerPtrToValuePtr<void>(Detector); };
	EXPECT_EQ(*static_cast<const int32*>(Value(TEXT("RequiredSamples"))), 0);
	EXPECT_EQ(*static_cast<const int32*>(Value(TEXT("MaxAntiSampleDeviation"))), 0);
	EXPECT_FALSE(*static_cast<const bool*>(Value(TEXT("bForceColor"))));
	EXPECT_EQ(*static_cast<const FLinearColor*>(Value(TEXT("Color"))), FLinearColor(0.f, 0.f, 0.f, 0.f));
	EXPECT_FLOAT_EQ(*static_cast<const float*>(Value(TEXT("SampleSize"))), 1.f);
	// An enum property of this kind is stored as a single byte, hence the cast to uint8 on both
	// sides.
	EXPECT_EQ(*static_cast<const uint8*>(Value(TEXT("SampleChannel"))), static_cast<uint8>(ECC_WorldStatic));
	EXPECT_TRUE(static_cast<const TArray<FVector>*>(Value(TEXT("SampleLocations")))->IsEmpty());
	EXPECT_TRUE(static_cast<const TArray<APaperActor*>*>(Value(TEXT("UpdateActors")))->IsEmpty());
	// FBoolProperty finds the right bit by itself, so this reading works for a bitfield bool as
	// well as for a plain one.
	const FBoolProperty* ForceNotifies = CastField<FBoolProperty>(Class->FindPropertyByName(TEXT("bForceUpdateNotifies")));
	ASSERT_NE(ForceNotifies, nullptr);
	EXPECT_FALSE(ForceNotifies->GetPropertyValue_InContainer(Detector));
}

TEST(PuzzleDeclaration, TheGlueTubeAndItsBlobShowContentWhatTheyMay)
{
	const FPropertyRow TubeRows[] = {
		{ TEXT("BlopClass"), EAccess::EditAnywhere },
		{ TEXT("BlopOffset"), EAccess::EditAnywhere },
		{ TEXT("BlopScaleMin"), EAccess::EditAnywhere },
		{ TEXT("BlopScaleMax"), EAccess::EditAnywhere },
		{ TEXT("BlopSizeTraces"), EAccess::EditAnywhere },
	};
	ExpectDeclaredProperties(AGlue::StaticClass(), TubeRows, static_cast<int32>(std::size(TubeRows)));
	const FFunctionRow TubeFunctions[] = { { TEXT("OnGlue"), ScriptEvent } };
	ExpectDeclaredFunctions(AGlue::StaticClass(), TubeFunctions, 1);

	// Rows with None are still reflected, but carry none of the compared flags: neither the editor
	// nor a Blueprint graph gets at them. EraseChannel is editable on the class defaults and
	// locked on placed blobs.
	const FPropertyRow BlobRows[] = {
		{ TEXT("Plane"), EAccess::VisibleReadOnly },
		{ TEXT("Collision"), EAccess::VisibleReadOnly },
		{ TEXT("Constraint"), EAccess::VisibleReadOnly },
		{ TEXT("EraseChannel"), EAccess::EditDefaults },
		{ TEXT("ActorOne"), EAccess::None },
		{ TEXT("ActorTwo"), EAccess::None },
		{ TEXT("OriginGlue"), EAccess::None },
		{ TEXT("StuckOnComponent"), EAccess::None },
		{ TEXT("GluedComponents"), EAccess::None },
	};
	ExpectDeclaredProperties(AGlueBlop::StaticClass(), BlobRows, static_cast<int32>(std::size(BlobRows)));
	const FFunctionRow BlobFunctions[] = { { TEXT("OnBoxOverlap"), Handler }, { TEXT("ShouldConstrain"), NativeEvent } };
	ExpectDeclaredFunctions(AGlueBlop::StaticClass(), BlobFunctions, 2);

	const AGlue* Tube = GetDefault<AGlue>();
	UClass* Class = AGlue::StaticClass();
	auto Value = [Class, Tube](const TCHAR* Name) { return Class->FindPropertyByName(Name)->ContainerPtrToValuePtr<void>(Tube); };
	EXPECT_FLOAT_EQ(*static_cast<const float*>(Value(TEXT("BlopOffset"))), 2.f);
	EXPECT_FLOAT_EQ(*static_cast<const float*>(Value(TEXT("BlopScaleMin"))), 0.075f);
	EXPECT_FLOAT_EQ(*static_cast<const float*>(Value(TEXT("BlopScaleMax"))), 0.15f);
	EXPECT_EQ(*static_cast<const int32*>(Value(TEXT("BlopSizeTraces"))), 4);
	// TraceChannel is declared by ADrawer, so it is absent from the tube's own table. Reading it
	// from the tube's default object checks the value the tube ends up with, not the drawer's.
	EXPECT_EQ(*static_cast<const uint8*>(ADrawer::StaticClass()->FindPropertyByName(TEXT("TraceChannel"))->ContainerPtrToValuePtr<void>(Tube)),
		static_cast<uint8>(ECC_Visibility));
}
