/*
 * Builds script classes at run time with FScriptClassBuilder, gives their events lambda bodies and
 * checks what native callers then see. A call to an event lands in the lambda through an
 * FScriptFrame, which carries the parameters, the return value, the object and the way to the
 * parent implementation. The native bodies of UTestTool append their names to Log, so the tests
 * can tell which of them ran and in what order. Two parameterised suites cover interface
 * operations and the fatal messages for type mistakes in a script body.
 */
#include "CoreUObject.h"
#include "EnsureCatcher.h"
#include "TestEvents.h"
#include "TestScriptTypes.h"

#include <gtest/gtest.h>
#include <ostream>

TEST(ScriptEvents, NativeEventImplementationRunsInsteadOfTheNativeOne)
{
	FScriptClassBuilder Builder(TEXT("BP_QuietTool"), UTestTool::StaticClass());
	EXPECT_TRUE(Builder.Implement(TEXT("Drop"), [](FScriptFrame& Frame) { Frame.SetReturnValue(false); }));
	EXPECT_TRUE(Builder.Implement(TEXT("Press"), [](FScriptFrame& Frame)
	{
		// Gives 2 + 0.5 = 2.5, while the native body would give 2 * TraceLength = 20, so the
		// result alone shows which one ran.
		Frame.SetReturnValue(Frame.GetParam<float>(TEXT("Pressure")) + 0.5f);
	}));
	UTestTool* Tool = NewObject<UTestTool>(nullptr, Builder.Build());
	ASSERT_NE(Tool, nullptr);
	EXPECT_FALSE(Tool->Drop());
	EXPECT_EQ(Tool->Press(2.f), 2.5f);
	// Both native bodies log their names, so an empty Log proves that neither ran beside the
	// script's.
	EXPECT_TRUE(Tool->Log.IsEmpty());
	// Objects of the native class keep the native behaviour.
	UTestTool* Native = NewObject<UTestTool>();
	EXPECT_TRUE(Native->Drop());
	EXPECT_EQ(Native->Press(2.f), 20.f);
}

TEST(ScriptEvents, CallParentReachesSuperScriptClassesThenTheNativeImplementation)
{
	FScriptClassBuilder Builder(TEXT("BP_BoostedTool"), UTestTool::StaticClass());
	Builder.Implement(TEXT("Press"), [](FScriptFrame& Frame)
	{
		// The parent's result becomes the frame's return value, which is why it can be read back
		// below: 2 * 10 = 20 from the native body, then 21.
		Frame.CallParent();
		// Added after the parent call, so the expected order is Press, then Boost.
		Frame.GetSelf<UTestTool>()->Log.Add(TEXT("Boost"));
		Frame.SetReturnValue(Frame.GetReturnValue<float>() + 1.f);
	});
	UBlueprintGeneratedClass* Boosted = Builder.Build();

	FScriptClassBuilder ChildBuilder(TEXT("BP_DoubledTool"), Boosted);
	ChildBuilder.Implement(TEXT("Press"), [](FScriptFrame& Frame)
	{
		// The parent here is the script body of BP_BoostedTool, not the native one. It leaves 21,
		// which is doubled to 42. This body logs nothing, so Log is the same for all three
		// classes.
		Frame.CallParent();
		Frame.SetReturnValue(Frame.GetReturnValue<float>() * 2.f);
	});
	UBlueprintGeneratedClass* Doubled = ChildBuilder.Build();
	// A script subclass without its own implementation inherits the parent's.
	UBlueprintGeneratedClass* Plain = FScriptClassBuilder(TEXT("BP_PlainBoostedTool"), Boosted).Build();

	struct FExpected
	{
		UClass* Class;
		float Result;
	};
	const FExpected Cases[] = {{Boosted, 21.f}, {Doubled, 42.f}, {Plain, 21.f}};
	for (const FExpected& Case : Cases)
	{
		UTestTool* Tool = NewObject<UTestTool>(nullptr, Case.Class);
		EXPECT_EQ(Tool->Press(2.f), Case.Result) << *Case.Class->GetName();
		EXPECT_EQ(Tool->Log, TArray<FString>({TEXT("Press"), TEXT("Boost")})) << *Case.Class->GetName();
	}
}

TEST(ScriptEvents, ScriptOnlyEventsRunOnlyWhenImplemented)
{
	UTestTool* Room = NewObject<UTestTool>();
	int32 Visits = 1;
	NewObject<UTestTool>()->ReceiveRoomEntered(Room, Visits);
	// Without a script the call must leave the reference argument as it was.
	EXPECT_EQ(Visits, 1);

	TArray<UTestTool*> Rooms;
	FScriptClassBuilder Builder(TEXT("BP_VisitingTool"), UTestTool::StaticClass());
	Builder.Implement(TEXT("ReceiveRoomEntered"), [&Rooms](FScriptFrame& Frame)
	{
		Rooms.Add(Frame.GetParam<UTestTool*>(TEXT("Room")));
		// The reference writes to the parameter itself: 1 becomes 11. The parent call must leave
		// that alone, and the GetParam below must see it, so that doubling gives the 22 the caller
		// reads back.
		Frame.GetParamRef<int32>(TEXT("Visits")) += 10;
		// An implementable event has no parent implementation.
		Frame.CallParent();
		Frame.SetParam(TEXT("Visits"), Frame.GetParam<int32>(TEXT("Visits")) * 2);
	});
	UTestTool* Tool = NewObject<UTestTool>(nullptr, Builder.Build());
	Tool->ReceiveRoomEntered(Room, Visits);
	EXPECT_EQ(Visits, 22);
	EXPECT_EQ(Rooms, TArray<UTestTool*>({Room}));
}

/** An interface operation implemented by a script; results it leaves unset are empty. */
struct FPickupCase
{
	// Becomes part of the script class name and the name of the test, so it must be unique in the
	// suite and hold only letters, digits and underscores.
	const char* Name;
	UClass* Parent;
	FScriptEventBody CanPick;
	bool bExpected;
	/** What the native implementation logged. */
	int32 NativeCalls;

	// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
	// case.
	friend void PrintTo(const FPickupCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}
};

class ScriptInterfaceOperations : public testing::TestWithParam<FPickupCase>
{
};

TEST_P(ScriptInterfaceOperations, ExecuteEntriesChooseTheScriptImplementation)
{
	const FPickupCase& Case = GetParam();
	FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_Pickup_%s"), Case.Name), Case.Parent);
	// UTestTool already has the interface natively. A class made from UObject must be given it
	// first, because CanPick and GetHandle come from nowhere else.
	if (!Case.Parent->ImplementsInterface(UTestPickup::StaticClass()))
	{
		EXPECT_TRUE(Builder.ImplementInterface(UTestPickup::StaticClass()));
	}
	EXPECT_TRUE(Builder.Implement(TEXT("CanPick"), Case.CanPick));
	// The empty body leaves the object result unset, which must reach the caller as null.
	EXPECT_TRUE(Builder.Implement(TEXT("GetHandle"), [](FScriptFrame&) {}));
	UObject* Object = NewObject<UObject>(nullptr, Builder.Build());
	ASSERT_NE(Object, nullptr);
	ASSERT_TRUE(Object->Implements<UTestPickup>());
	// The object passes itself as By. That makes the native body return true, since By is not
	// null, and also satisfies the script that compares By with itself.
	EXPECT_EQ(ITestPickup::Execute_CanPick(Object, Object), Case.bExpected);
	EXPECT_EQ(ITestPickup::Execute_GetHandle(Object), nullptr);
	// Cases made from UObject have no Log, so their NativeCalls is not checked.
	if (UTestTool* Tool = Cast<UTestTool>(Object))
	{
		EXPECT_EQ(Tool->Log.Num(), Case.NativeCalls);
	}
}

// Three cases derive from UObject, where CallParent finds nothing and the result stays false, and
// three from UTestTool. An empty body over the native one still gives false: the native true is
// used only when the script calls the parent.
INSTANTIATE_TEST_SUITE_P(ScriptClasses, ScriptInterfaceOperations, testing::Values(
	FPickupCase{"ScriptOnlyAnswers", UObject::StaticClass(),
		[](FScriptFrame& Frame) { Frame.SetReturnValue(Frame.GetParam<UObject*>(TEXT("By")) == Frame.GetSelf()); }, true, 0},
	FPickupCase{"ScriptOnlyLeavesTheResult", UObject::StaticClass(), [](FScriptFrame&) {}, false, 0},
	FPickupCase{"ScriptOnlyParentDoesNothing", UObject::StaticClass(), [](FScriptFrame& Frame) { Frame.CallParent(); }, false, 0},
	FPickupCase{"OverNativeLeavesTheResult", UTestTool::StaticClass(), [](FScriptFrame&) {}, false, 0},
	FPickupCase{"OverNativeCallsParent", UTestTool::StaticClass(), [](FScriptFrame& Frame) { Frame.CallParent(); }, true, 1},
	FPickupCase{"OverNativeOverridesParent", UTestTool::StaticClass(), [](FScriptFrame& Frame)
	{
		Frame.CallParent();
		// Turns the parent's true into false, so the case shows both that the native body ran once
		// and that the script has the last word.
		Frame.SetReturnValue(!Frame.GetReturnValue<bool>());
	}, false, 1}),
	[](const testing::TestParamInfo<FPickupCase>& Info) { return std::string(Info.param.Name); });

TEST(ScriptEvents, CustomEventsHandleDelegatesScriptsBind)
{
	const FMulticastDelegateProperty* OnUsed =
		CastField<FMulticastDelegateProperty>(UTestTool::StaticClass()->FindPropertyByName(TEXT("OnUsed")));
	ASSERT_NE(OnUsed, nullptr);
	TArray<int32> Heard;
	FScriptClassBuilder Builder(TEXT("BP_ToolWatcher"), UObject::StaticClass());
	// The delegate's signature function gives the custom event its parameters, which is how the
	// body can read Strength by name.
	EXPECT_TRUE(Builder.AddCustomEvent(TEXT("HeardTool"), OnUsed->SignatureFunction, [&Heard](FScriptFrame& Frame)
	{
		Heard.Add(Frame.GetParam<int32>(TEXT("Strength")));
	}));
	UObject* Watcher = NewObject<UObject>(nullptr, Builder.Build());
	UTestTool* Tool = NewObject<UTestTool>();
	const FScriptContext Context(TEXT("Level"));
	EXPECT_TRUE(Context.BindDelegate(Tool, TEXT("OnUsed"), Watcher, TEXT("HeardTool")));
	Tool->OnUsed.Broadcast(7);
	// The event can also be called by name, without the delegate. The 8 broadcast after the
	// unbinding must not arrive, which leaves 7 and 3.
	EXPECT_TRUE(Context.CallFunction(Watcher, TEXT("HeardTool"), 3));
	EXPECT_TRUE(Context.UnbindDelegate(Tool, TEXT("OnUsed"), Watcher, TEXT("HeardTool")));
	Tool->OnUsed.Broadcast(8);
	EXPECT_EQ(Heard, TArray<int32>({7, 3}));
}

TEST(ScriptEvents, ImplementationsActThroughTheScriptClassContext)
{
	FScriptClassBuilder Builder(TEXT("BP_MeddlingTool"), UTestTool::StaticClass());
	Builder.Implement(TEXT("Drop"), [](FScriptFrame& Frame)
	{
		UTestTool* Self = Frame.GetSelf<UTestTool>();
		const bool bWroteCharges = Frame.GetContext().SetProperty(Self, TEXT("Charges"), 0);
		const bool bWroteLength = Frame.GetContext().SetProperty(Self, TEXT("TraceLength"), 1.f);
		// False only if the write to Charges, read-only for scripts, was refused and the one to
		// TraceLength went through. The native Drop returns true, so it cannot pass for this
		// result.
		Frame.SetReturnValue(bWroteCharges || !bWroteLength);
	});
	UTestTool* Tool = NewObject<UTestTool>(nullptr, Builder.Build());
	// Must exist before Drop is called, so that it collects the report of the refused write.
	FEnsureCatcher Catcher;
	EXPECT_FALSE(Tool->Drop());
	EXPECT_EQ(Tool->Charges, 3);
	EXPECT_EQ(Tool->TraceLength, 1.f);
	ASSERT_EQ(Catcher.Num(), 1);
	EXPECT_TRUE(Catcher.Contains(TEXT("BP_MeddlingTool: write of Charges on "))) << *Catcher.Messages[0];
}

/** A mistake in a script's own code: fatal, with a message naming it. */
struct FFrameMistakeCase
{
	const char* Name;
	FScriptEventBody Body;
	// A regular expression matched against the error output of the dying process, hence the
	// escaped asterisks in the pointer types.
	const char* Message;

	friend void PrintTo(const FFrameMistakeCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}
};

// GoogleTest runs suites whose names end in DeathTest before the others.
class ScriptFrameDeathTest : public testing::TestWithParam<FFrameMistakeCase>
{
};

TEST_P(ScriptFrameDeathTest, TypeMistakesAreFatal)
{
	const FFrameMistakeCase& Case = GetParam();
	FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_Mistake_%s"), Case.Name), UTestTool::StaticClass());
	Builder.Implement(TEXT("ReceiveRoomEntered"), Case.Body);
	UTestTool* Tool = NewObject<UTestTool>(nullptr, Builder.Build());
	int32 Visits = 0;
	// The call runs in a child process, so the fatal error does not end the test program.
	EXPECT_DEATH(Tool->ReceiveRoomEntered(Tool, Visits), Case.Message);
}

// The bodies misuse an event with an object input Room, an int32 reference Visits and no return
// value. Each makes one mistake, so the message can come from that check only.
INSTANTIATE_TEST_SUITE_P(ScriptClasses, ScriptFrameDeathTest, testing::Values(
	FFrameMistakeCase{"ReadAsOtherType", [](FScriptFrame& Frame) { Frame.GetParam<float>(TEXT("Visits")); },
		"BP_Mistake_ReadAsOtherType.ReceiveRoomEntered: the parameter Visits holds int32, it cannot be read as float"},
	FFrameMistakeCase{"ReadObjectAsDerivedClass", [](FScriptFrame& Frame) { Frame.GetParam<UTestEventObject*>(TEXT("Room")); },
		"the parameter Room holds UTestTool\\*, it cannot be read as UTestEventObject\\*"},
	FFrameMistakeCase{"WriteOtherType", [](FScriptFrame& Frame) { Frame.SetParam(TEXT("Visits"), 2.f); },
		"Visits holds int32, the value is float"},
	FFrameMistakeCase{"WriteInput", [](FScriptFrame& Frame) { Frame.SetParam(TEXT("Room"), Frame.GetSelf<UTestTool>()); },
		"Room is not a reference or out parameter"},
	FFrameMistakeCase{"UnknownParameter", [](FScriptFrame& Frame) { Frame.GetParam<int32>(TEXT("Doors")); },
		"ReceiveRoomEntered has no parameter Doors"},
	FFrameMistakeCase{"NoResult", [](FScriptFrame& Frame) { Frame.SetReturnValue(true); }, "ReceiveRoomEntered returns nothing"},
	FFrameMistakeCase{"SelfOfOtherClass", [](FScriptFrame& Frame) { Frame.GetSelf<UTestEventObject>(); },
		"is not a TestEventObject"}),
	[](const testing::TestParamInfo<FFrameMistakeCase>& Info) { return std::string(Info.param.Name); });
