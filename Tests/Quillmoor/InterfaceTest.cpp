/*
 * Checks how calls to the grab and carry interfaces are routed. The Execute_ entries reach a
 * script override if the class has one and the native implementation otherwise, and a test object
 * records which native bodies ran. Calling an event on the interface itself, or an Execute_ entry
 * with an unsuitable object, must end the process, so those cases are death tests. The last test
 * compares the reflected function flags that decide what scripts may call.
 */
#include "CoreMinimal.h"
#include "Actors/Player/NativeMotionController.h"
#include "Interfaces/Carryable.h"
#include "Interfaces/Grabable.h"
#include "TestGrabable.h"
#include "EnsureCatcher.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	ANativeMotionController* MakeController()
	{
		// The controller is created without a world; here it serves just as an identity to hold
		// and compare.
		return NewObject<ANativeMotionController>();
	}
}

TEST(GrabAndCarryInterfaces, ExecuteEntriesReachTheNativeImplementation)
{
	UTestGrabable* Object = NewObject<UTestGrabable>();
	ANativeMotionController* Controller = MakeController();

	EXPECT_TRUE(IGrabable::Execute_Pickup(Object, Controller, nullptr));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Object), Controller);
	EXPECT_TRUE(IGrabable::Execute_Drop(Object, Controller));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Object), nullptr);

	ICarryable::Execute_Press(Object, Controller);
	EXPECT_TRUE(ICarryable::Execute_IsPressed(Object));
	ICarryable::Execute_PressedTick(Object, 0.25f);
	ICarryable::Execute_PressedTick(Object, 0.5f);
	// The ticks add up: 0.25 + 0.5 = 0.75, so both calls arrived with their own time step.
	EXPECT_FLOAT_EQ(Object->TickedSeconds, 0.75f);
	ICarryable::Execute_Release(Object, Controller);
	EXPECT_FALSE(ICarryable::Execute_IsPressed(Object));

	// The queries and PressedTick leave no entry, so the list holds the four state changes in the
	// order they were called.
	const TArray<FString> Expected = { TEXT("Pickup"), TEXT("Drop"), TEXT("Press"), TEXT("Release") };
	EXPECT_EQ(Object->Calls, Expected);
}

TEST(GrabAndCarryInterfaces, ScriptOverridesWinOverTheNativeImplementation)
{
	FScriptClassBuilder Builder(TEXT("BP_KeepsHoldGrabable"), UTestGrabable::StaticClass());
	// The override returns false without calling the native Drop, so the native side never lets
	// go: the holder remains and no "Drop" is recorded.
	Builder.Implement(TEXT("Drop"), [](FScriptFrame& Frame) { Frame.SetReturnValue(false); });
	Builder.Implement(TEXT("IsPressed"), [](FScriptFrame& Frame) { Frame.SetReturnValue(true); });
	UTestGrabable* Object = NewObject<UTestGrabable>(GetTransientPackage(), Builder.Build());
	ANativeMotionController* Controller = MakeController();

	// Pickup is not overridden in this class, so it still runs natively and sets the holder that
	// the later check finds.
	EXPECT_TRUE(IGrabable::Execute_Pickup(Object, Controller, nullptr));
	EXPECT_FALSE(IGrabable::Execute_Drop(Object, Controller));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Object), Controller);
	EXPECT_TRUE(ICarryable::Execute_IsPressed(Object));
	EXPECT_FALSE(Object->Calls.Contains(TEXT("Drop")));
}

TEST(GrabAndCarryInterfaces, ScriptOverridesThatSetNoResultGiveFalseOrNull)
{
	FScriptClassBuilder Builder(TEXT("BP_SilentGrabable"), UTestGrabable::StaticClass());
	int32 Calls = 0;
	for (const TCHAR* Operation : { TEXT("Pickup"), TEXT("Drop"), TEXT("GetHoldingActor"), TEXT("IsPressed") })
	{
		Builder.Implement(Operation, [&Calls](FScriptFrame&) { ++Calls; });
	}
	UTestGrabable* Object = NewObject<UTestGrabable>(GetTransientPackage(), Builder.Build());
	// The native side is given a holder and a pressed state, so its answers would be non-null and
	// true. The null and false results below can therefore only come from the silent scripts.
	Object->Holder = MakeController();
	Object->bPressed = true;

	EXPECT_FALSE(IGrabable::Execute_Pickup(Object, MakeController(), nullptr));
	EXPECT_FALSE(IGrabable::Execute_Drop(Object, nullptr));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Object), nullptr);
	EXPECT_FALSE(ICarryable::Execute_IsPressed(Object));
	// One call for each of the four overrides; together with the empty native record this shows
	// that a silent script does not fall back to native code.
	EXPECT_EQ(Calls, 4);
	EXPECT_TRUE(Object->Calls.IsEmpty());
}

TEST(GrabAndCarryInterfaces, ScriptsCallTheCallableOperationsOnly)
{
	UTestGrabable* Object = NewObject<UTestGrabable>();
	const FScriptContext Script(TEXT("BP_Level"));
	// Collects the reports that refused script calls raise, so that they can be counted.
	FEnsureCatcher Reports;

	// The cast gives the null argument the parameter's pointer type, which a bare nullptr would
	// not carry through the argument deduction.
	EXPECT_TRUE(Script.CallFunction(Object, TEXT("Pickup"), MakeController(), static_cast<USceneComponent*>(nullptr))
		.GetReturnValue<bool>());
	// Tests whether the call was allowed, not what it answered: the object is not pressed at this
	// point.
	EXPECT_TRUE(Script.CallFunction(Object, TEXT("IsPressed")));
	EXPECT_EQ(Reports.Num(), 0);

	for (const TCHAR* Operation : { TEXT("Press"), TEXT("Release") })
	{
		// The refusal comes back as a failed call and adds one report. These two and PressedTick
		// make the three counted below.
		EXPECT_FALSE(Script.CallFunction(Object, Operation, MakeController()));
	}
	EXPECT_FALSE(Script.CallFunction(Object, TEXT("PressedTick"), 0.1f));
	EXPECT_EQ(Reports.Num(), 3);
	// The refused calls never reached the native bodies, so the object's state is untouched.
	EXPECT_FALSE(Object->bPressed);
	EXPECT_EQ(Object->TickedSeconds, 0.f);
}

struct FStubCase
{
	const char* Operation;
	// A plain function pointer is enough, because the lambdas in the list of cases capture
	// nothing.
	void (*Call)(UTestGrabable* Object);
};

// GoogleTest finds this by argument lookup and prints the operation's name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const FStubCase& Case, std::ostream* Out)
{
	*Out << Case.Operation;
}

// The DeathTest ending makes GoogleTest run this suite ahead of the ordinary ones.
class GrabAndCarryStubsDeathTest : public ::testing::TestWithParam<FStubCase>
{
};

TEST_P(GrabAndCarryStubsDeathTest, CallingTheEventOnTheInterfaceIsFatal)
{
	const FStubCase& Case = GetParam();
	UTestGrabable* Object = NewObject<UTestGrabable>();
	// The message is matched as a regular expression, so its full stops are escaped. It includes
	// the operation's name, so each event must point to its own Execute_ entry.
	const std::string Message = std::string("Do not directly call Event functions in Interfaces\\. Call Execute_")
		+ Case.Operation + " instead\\.";
	EXPECT_DEATH(Case.Call(Object), Message);
}

// The cast to the interface selects the event function itself and not its Execute_ entry. The last
// lambda names each case after its operation, so a single one can be picked by name.
INSTANTIATE_TEST_SUITE_P(AllOperations, GrabAndCarryStubsDeathTest,
	::testing::Values(
		FStubCase{ "Pickup", [](UTestGrabable* Object) { static_cast<IGrabable*>(Object)->Pickup(nullptr, nullptr); } },
		FStubCase{ "Drop", [](UTestGrabable* Object) { static_cast<IGrabable*>(Object)->Drop(nullptr); } },
		FStubCase{ "GetHoldingActor", [](UTestGrabable* Object) { static_cast<IGrabable*>(Object)->GetHoldingActor(); } },
		FStubCase{ "Press", [](UTestGrabable* Object) { static_cast<ICarryable*>(Object)->Press(nullptr); } },
		FStubCase{ "Release", [](UTestGrabable* Object) { static_cast<ICarryable*>(Object)->Release(nullptr); } },
		FStubCase{ "PressedTick", [](UTestGrabable* Object) { static_cast<ICarryable*>(Object)->PressedTick(0.f); } },
		FStubCase{ "IsPressed", [](UTestGrabable* Object) { static_cast<ICarryable*>(Object)->IsPressed(); } }),
	[](const ::testing::TestParamInfo<FStubCase>& Info) { return std::string(Info.param.Operation); });

TEST(GrabAndCarryInterfacesDeathTest, ExecuteEntriesCheckTheirObject)
{
	// A bare UObject implements neither interface, so it passes the null check and must fail at
	// the interface check.
	UObject* Plain = NewObject<UObject>();
	EXPECT_DEATH(IGrabable::Execute_Drop(nullptr, nullptr), "O != NULL");
	EXPECT_DEATH(ICarryable::Execute_IsPressed(nullptr), "O != NULL");
	EXPECT_DEATH(IGrabable::Execute_Pickup(Plain, nullptr, nullptr),
		"O->GetClass\\(\\)->ImplementsInterface\\(UGrabable::StaticClass\\(\\)\\)");
	EXPECT_DEATH(ICarryable::Execute_Press(Plain, nullptr),
		"O->GetClass\\(\\)->ImplementsInterface\\(UCarryable::StaticClass\\(\\)\\)");
}

TEST(GrabAndCarryInterfaces, OperationsHaveTheirReflectedAccess)
{
	struct FAccessRow
	{
		UClass* Interface;
		const TCHAR* Operation;
		EFunctionFlags Expected;
	};
	// The comparison covers these flags alone; other flags that a function carries are masked out
	// and cannot fail a row. A flag listed here but absent from a row must not be set.
	constexpr EFunctionFlags Compared = FUNC_BlueprintEvent | FUNC_Native | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const;
	const FAccessRow Rows[] = {
		{ UGrabable::StaticClass(), TEXT("Pickup"), FUNC_BlueprintEvent | FUNC_Native | FUNC_BlueprintCallable },
		{ UGrabable::StaticClass(), TEXT("Drop"), FUNC_BlueprintEvent | FUNC_Native | FUNC_BlueprintCallable },
		{ UGrabable::StaticClass(), TEXT("GetHoldingActor"),
			FUNC_BlueprintEvent | FUNC_Native | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const },
		{ UCarryable::StaticClass(), TEXT("Press"), FUNC_BlueprintEvent | FUNC_Native },
		{ UCarryable::StaticClass(), TEXT("Release"), FUNC_BlueprintEvent | FUNC_Native },
		{ UCarryable::StaticClass(), TEXT("PressedTick"), FUNC_BlueprintEvent | FUNC_Native },
		{ UCarryable::StaticClass(), TEXT("IsPressed"),
			FUNC_BlueprintEvent | FUNC_Native | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const },
	};
	for (const FAccessRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Operation);
		UFunction* Function = Row.Interface->FindFunctionByName(Row.Operation);
		// Stops the test if the name is not found, as the next line reads through the pointer.
		ASSERT_NE(Function, nullptr);
		// Press, Release and PressedTick are expected without FUNC_BlueprintCallable, which agrees
		// with the script calls refused further up.
		EXPECT_EQ(Function->FunctionFlags & Compared, Row.Expected);
	}
	// All three flags must be set together; having some of them is not enough.
	EXPECT_TRUE(UGrabable::StaticClass()->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI));
	EXPECT_TRUE(UCarryable::StaticClass()->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI));
}
