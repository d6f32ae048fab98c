/*
 * Checks through Unreal's reflection that the module's enumerations and delegate signatures are
 * registered under the names, values and parameters written here. The tests are table-driven: each
 * row names an expected object, the loop finds it in the /Script/Quillmoor package and compares it
 * entry by entry. SCOPED_TRACE adds the row to a failure message, and a failed ASSERT ends the
 * whole test, so later rows are then not checked.
 */
#include "CoreMinimal.h"
#include "QuillmoorDelegates.h"
#include "QuillmoorEnums.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

// Evaluated while compiling, so a wider underlying type stops the build before a test can run.
static_assert(sizeof(EGrip) == 1 && sizeof(EGenericScrapAnimation) == 1, "the enumerations are stored in one byte");

TEST(SharedEnumerations, RegisterScopedNamesAndMax)
{
	struct FEnumRow
	{
		UEnum* Enum;
		TArray<const TCHAR*> Names;
	};
	// Names are listed in value order with the MAX entry last, because the loop uses the position
	// as the expected value: OPEN is 0, CAN_GRAB 1, GRAB 2 and EGrip_MAX 3.
	const FEnumRow Rows[] = {
		{ StaticEnum<EGrip>(), { TEXT("EGrip::OPEN"), TEXT("EGrip::CAN_GRAB"), TEXT("EGrip::GRAB"), TEXT("EGrip::EGrip_MAX") } },
		{ StaticEnum<EGenericScrapAnimation>(),
			{ TEXT("EGenericScrapAnimation::NONE"), TEXT("EGenericScrapAnimation::IDLE"), TEXT("EGenericScrapAnimation::JOY"),
				TEXT("EGenericScrapAnimation::EGenericScrapAnimation_MAX") } },
	};
	for (const FEnumRow& Row : Rows)
	{
		ASSERT_NE(Row.Enum, nullptr);
		SCOPED_TRACE(*Row.Enum->GetName());
		EXPECT_EQ(Row.Enum->GetPathName(), FString(TEXT("/Script/Quillmoor.")) + Row.Enum->GetName());
		// NumEnums counts the MAX entry too, so both enumerations have four entries here.
		// Asserting the count first keeps the index loop within both lists.
		ASSERT_EQ(Row.Enum->NumEnums(), Row.Names.Num());
		for (int32 Index = 0; Index < Row.Names.Num(); ++Index)
		{
			EXPECT_EQ(Row.Enum->GetNameByIndex(Index), FName(Row.Names[Index]));
			EXPECT_EQ(Row.Enum->GetValueByIndex(Index), Index);
		}
		EXPECT_EQ(Row.Enum->GetMaxEnumValue(), 3);
	}
	EXPECT_EQ(static_cast<uint8>(EGrip::CAN_GRAB), 1);
	EXPECT_EQ(static_cast<uint8>(EGenericScrapAnimation::JOY), 2);
}

TEST(SharedSignatures, RegisterAtPackageLevelWithTheirParameters)
{
	struct FSignatureRow
	{
		const TCHAR* Name;
		bool bMulticast;
		TArray<const TCHAR*> Parameters;
	};
	// Names stand without the __DelegateSignature suffix, which the loop appends to form the
	// object path. Parameters are in declaration order, since they are compared by position.
	const FSignatureRow Rows[] = {
		{ TEXT("Action"), false, {} },
		{ TEXT("GrabSignature"), true, { TEXT("Controller"), TEXT("Actor") } },
		{ TEXT("OnCut"), true, { TEXT("CutActor"), TEXT("Arguments") } },
		{ TEXT("OnDrawingEnded"), true, { TEXT("DrawnActor"), TEXT("Stroke") } },
		{ TEXT("OnGrab"), true, { TEXT("GrabbedActor"), TEXT("GrabbingController") } },
		{ TEXT("OnRelease"), true, { TEXT("ReleasedActor"), TEXT("ReleasingController") } },
		{ TEXT("OnRoomChangedSignature"), true, { TEXT("Room") } },
		{ TEXT("OnDetectionStateChangedSignature"), true, { TEXT("bIsDone") } },
		{ TEXT("RoomSignature"), true, { TEXT("Room") } },
		{ TEXT("TeleportSignature"), true, { TEXT("Old"), TEXT("New") } },
		{ TEXT("TeleportalSignature"), true, { TEXT("Portal"), TEXT("FinalActorLocation") } },
	};

	for (const FSignatureRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const FString Path = FString::Printf(TEXT("/Script/Quillmoor.%s__DelegateSignature"), Row.Name);
		UFunction* Signature = FindObject<UFunction>(nullptr, *Path);
		ASSERT_NE(Signature, nullptr);
		EXPECT_TRUE(Signature->HasAnyFunctionFlags(FUNC_Delegate));
		EXPECT_EQ(Signature->HasAnyFunctionFlags(FUNC_MulticastDelegate), Row.bMulticast);
		EXPECT_EQ(Signature->GetReturnProperty(), nullptr);

		TArray<FString> Names;
		// Parameters of a signature are properties of its UFunction, so walking its fields yields
		// them in the order they were declared.
		for (TFieldIterator<FProperty> It(Signature); It; ++It)
		{
			EXPECT_TRUE(It->HasAnyPropertyFlags(CPF_Parm));
			Names.Add(It->GetName());
		}
		ASSERT_EQ(Names.Num(), Row.Parameters.Num());
		for (int32 Index = 0; Index < Names.Num(); ++Index)
		{
			EXPECT_EQ(Names[Index], FString(Row.Parameters[Index]));
		}
	}
}

TEST(SharedSignatures, RecordParametersAreConstInputs)
{
	struct FParameterRow
	{
		const TCHAR* Signature;
		const TCHAR* Parameter;
	};
	const FParameterRow Rows[] = {
		{ TEXT("OnCut"), TEXT("Arguments") },
		{ TEXT("TeleportSignature"), TEXT("Old") },
		{ TEXT("TeleportSignature"), TEXT("New") },
		{ TEXT("TeleportalSignature"), TEXT("FinalActorLocation") },
	};
	for (const FParameterRow& Row : Rows)
	{
		SCOPED_TRACE(FString::Printf(TEXT("%s.%s"), Row.Signature, Row.Parameter));
		const FString Path = FString::Printf(TEXT("/Script/Quillmoor.%s__DelegateSignature"), Row.Signature);
		UFunction* Signature = FindObject<UFunction>(nullptr, *Path);
		ASSERT_NE(Signature, nullptr);
		FProperty* Property = Signature->FindPropertyByName(Row.Parameter);
		ASSERT_NE(Property, nullptr);
		// The flag must be present without the output or return flag: the handler receives a value
		// to read, not one to fill in.
		EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_ConstParm));
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_OutParm | CPF_ReturnParm));
	}
}

TEST(SharedSignatures, BroadcastWithoutHandlersDoesNothing)
{
	FOnDetectionStateChangedSignature OnDetectionStateChanged;
	EXPECT_FALSE(OnDetectionStateChanged.IsBound());
	OnDetectionStateChanged.Broadcast(true);
	FAction Action;
	// ExecuteIfBound reports by its result whether a handler ran, so an unbound single delegate
	// gives false.
	EXPECT_FALSE(Action.ExecuteIfBound());
}
