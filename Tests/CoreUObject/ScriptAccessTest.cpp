/*
 * Checks which actions scripts may take on native objects and classes: calling functions, reading
 * and writing properties, setting defaults, implementing events, and binding or broadcasting
 * delegates. A table pairs a forbidden attempt with an allowed counterpart, and two parameterized
 * tests run over it. For a case, a test makes a fresh FAccessLevel, takes its state as text, runs
 * the attempt and compares the state again. A refusal must give one report and leave the state
 * alone, while the counterpart must change it without a report. Two separate tests cover calls
 * that succeed through libraries, interface operations and parameter records.
 */
#include "CoreUObject.h"
#include "EnsureCatcher.h"
#include "TestEvents.h"
#include "TestScriptTypes.h"

#include <gtest/gtest.h>
#include <ostream>

namespace
{
	/** A tool, a listener, and what scripts built and saw. */
	struct FAccessLevel
	{
		// Created anew with each level, so changes to these objects do not carry over from one
		// case to the next.
		UTestTool* Tool = NewObject<UTestTool>();
		UTestToolListener* Listener = NewObject<UTestToolListener>();
		// The name given here opens the reports, as in "AccessLevel: call of Internal on
		// TestTool_".
		FScriptContext Context{TEXT("AccessLevel")};
		/** An object of the last script class built, or null. */
		UTestTool* Built = nullptr;
		// Kept apart from Built, because a class can exist without an object that is a UTestTool.
		UClass* BuiltClass = nullptr;
		/** What scripts read and what their bodies did. */
		FString Trace;

		/** Builds a script class of UTestTool (or Parent) set up by Setup, and makes an object of it. */
		bool Build(const TFunction<bool(FScriptClassBuilder&)>& Setup, UClass* Parent = UTestTool::StaticClass())
		{
			// Shared by all levels, so the classes are named BP_Access0, BP_Access1 and so on, and
			// no two cases build a class of the same name.
			static int32 Count = 0;
			FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_Access%d"), Count++), Parent);
			// A refused setting does not stop the build. The class is still made, so that State
			// can look at an object of it and show that the setting had no effect.
			const bool bAccepted = Setup(Builder);
			BuiltClass = Builder.Build();
			// NewObject is skipped when the builder gave no class. The cast gives null when Parent
			// is not a UTestTool.
			Built = BuiltClass != nullptr ? Cast<UTestTool>(NewObject<UObject>(nullptr, BuiltClass)) : nullptr;
			return bAccepted;
		}

		/** Builds a script class with a custom event Heard of Signature, and calls it when it is there. */
		bool BuildCustomEvent(UFunction* Signature)
		{
			// The event body keeps this pointer and runs after Build has returned, so the level
			// must stay where it is for as long as the event can be called.
			const bool bAccepted = Build([this, Signature](FScriptClassBuilder& Builder)
			{
				return Builder.AddCustomEvent(TEXT("Heard"), Signature, [this](FScriptFrame& Frame)
				{
					// Strength is looked up by name, so Signature must have an int32 parameter
					// called that.
					Trace += FString::FromInt(Frame.GetParam<int32>(TEXT("Strength")));
				});
			});
			// A refused event must not add the function. Had it been added all the same, the call
			// would put 6 into Trace and the state check would fail.
			if (Built->FindFunction(TEXT("Heard")) != nullptr)
			{
				Context.CallFunction(Built, TEXT("Heard"), 6);
			}
			return bAccepted;
		}

		/** The object the last script class made, else the native tool. */
		const UTestTool* Current() const
		{
			// Falling back to the native tool lets one State function serve before and after a
			// build. For TraceLength it gives the native 10 first and then the 30 that the script
			// class set.
			return Built != nullptr ? Built : Tool;
		}

		// T is the type the script asks for, which may differ from the property's. A refused read
		// returns an unset optional and leaves Trace alone. A granted one appends the value, and
		// that is the change AllowedCounterpartSucceeds looks for.
		template<class T>
		bool Read(FName PropertyName)
		{
			const TOptional<T> Value = Context.GetProperty<T>(Tool, PropertyName);
			if (Value.IsSet())
			{
				Trace += LexToString(Value.GetValue());
			}
			return Value.IsSet();
		}
	};

	FString Join(const TArray<FString>& Lines)
	{
		return FString::Join(Lines, TEXT(","));
	}

	// Puts a comma after the last number too, so {3} becomes "3," and an empty array an empty
	// string. The text serves for comparison alone.
	FString Join(const TArray<int32>& Numbers)
	{
		FString Result;
		for (int32 Number : Numbers)
		{
			Result += FString::FromInt(Number) + TEXT(",");
		}
		return Result;
	}

	// The returned body refers to Level and does not copy it, so Level must outlive the calls made
	// to the script class.
	FScriptEventBody TracePress(FAccessLevel& Level)
	{
		return [&Level](FScriptFrame& Frame)
		{
			Level.Trace += TEXT("ScriptPress");
			// Press returns a float, so the body has to provide one of that type.
			Frame.SetReturnValue(0.f);
		};
	}
}

/** Something scripts may not do and its allowed counterpart. */
struct FAccessCase
{
	// Also the suffix of the test's name, so it must be unique in the table and made of characters
	// that are valid there.
	const char* Name;
	/** Answers whether the attempt was accepted. */
	TFunction<bool(FAccessLevel&)> Refused;
	// Must change what State returns, or the second test fails although the attempt was accepted.
	// A new case therefore needs a value that differs from the native default.
	TFunction<bool(FAccessLevel&)> Allowed;
	/** What the report says. */
	const TCHAR* Reason;
	/** The state the attempts change, as text. */
	TFunction<FString(FAccessLevel&)> State;

	// Found by GoogleTest through the argument's type. It prints the case's name where the bytes
	// of the struct would otherwise appear.
	friend void PrintTo(const FAccessCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}
};

class ScriptAccess : public testing::TestWithParam<FAccessCase>
{
};

TEST_P(ScriptAccess, IsRefusedWithAReportAndNoEffect)
{
	const FAccessCase& Case = GetParam();
	FAccessLevel Level;
	const FString Before = Case.State(Level);
	// Set up after the first State call, so that it counts the reports of the attempt alone.
	FEnsureCatcher Catcher;
	EXPECT_FALSE(Case.Refused(Level));
	// Ends the test when there is no report, because the next line reads the first message.
	ASSERT_EQ(Catcher.Num(), 1);
	EXPECT_TRUE(Catcher.Contains(Case.Reason)) << *Catcher.Messages[0];
	// Returning false is not enough: an attempt that reports and still takes effect fails here.
	EXPECT_EQ(Case.State(Level), Before);
}

TEST_P(ScriptAccess, AllowedCounterpartSucceeds)
{
	const FAccessCase& Case = GetParam();
	FAccessLevel Level;
	const FString Before = Case.State(Level);
	FEnsureCatcher Catcher;
	EXPECT_TRUE(Case.Allowed(Level));
	EXPECT_EQ(Catcher.Num(), 0) << *(Catcher.Num() > 0 ? Catcher.Messages[0] : FString());
	// Shows that State really notices the action, without which the unchanged state in the refusal
	// test would prove nothing.
	EXPECT_NE(Case.State(Level), Before);
}

// Reasons are fragments of the report. Several stop at "TestTool_" because the rest of the
// object's name is generated. The type checks make no numeric conversions: 5 is refused for the
// float TraceLength and 5.f accepted, and Sharpen takes 1 but not 1.f. Where possible both
// attempts aim at the same member, so that a single difference decides the outcome. Sharpen lowers
// Charges by its argument and returns the rest, so 3 charges sharpened once give 2.
INSTANTIATE_TEST_SUITE_P(ScriptClasses, ScriptAccess, testing::Values(
	FAccessCase{"CallNonCallableFunction",
		[](FAccessLevel& L) { return static_cast<bool>(L.Context.CallFunction(L.Tool, TEXT("Internal"))); },
		[](FAccessLevel& L) { return L.Context.CallFunction(L.Tool, TEXT("Sharpen"), 1).GetReturnValue<int32>() == 2; },
		TEXT("AccessLevel: call of Internal on TestTool_"),
		[](FAccessLevel& L) { return Join(L.Tool->Log); }},
	FAccessCase{"CallNativeEventThatIsNotCallable",
		[](FAccessLevel& L) { return static_cast<bool>(L.Context.CallFunction(L.Tool, TEXT("Drop"))); },
		[](FAccessLevel& L) { return L.Context.CallFunction(L.Tool, TEXT("Press"), 2.f).GetReturnValue<float>() == 20.f; },
		TEXT("refused: Drop is an event scripts implement, not BlueprintCallable"),
		[](FAccessLevel& L) { return Join(L.Tool->Log); }},
	FAccessCase{"CallWithArgumentOfOtherType",
		[](FAccessLevel& L) { return static_cast<bool>(L.Context.CallFunction(L.Tool, TEXT("Sharpen"), 1.f)); },
		[](FAccessLevel& L) { return static_cast<bool>(L.Context.CallFunction(L.Tool, TEXT("Sharpen"), 1)); },
		TEXT("refused: Times holds int32, the value is float"),
		[](FAccessLevel& L) { return Join(L.Tool->Log); }},
	FAccessCase{"CallWithMissingArgument",
		[](FAccessLevel& L) { return static_cast<bool>(L.Context.CallFunction(L.Tool, TEXT("Sharpen"))); },
		[](FAccessLevel& L) { return static_cast<bool>(L.Context.CallFunction(L.Tool, TEXT("Sharpen"), 2)); },
		TEXT("TestTool.Sharpen takes 1 parameters, 0 given"),
		[](FAccessLevel& L) { return Join(L.Tool->Log); }},
	FAccessCase{"ReadInvisibleProperty",
		[](FAccessLevel& L) { return L.Read<int32>(TEXT("Secret")); },
		[](FAccessLevel& L) { return L.Read<FName>(TEXT("Tag")); },
		TEXT("read of Secret on TestTool_"),
		[](FAccessLevel& L) { return L.Trace; }},
	FAccessCase{"ReadAsOtherType",
		[](FAccessLevel& L) { return L.Read<int32>(TEXT("TraceLength")); },
		[](FAccessLevel& L) { return L.Read<float>(TEXT("TraceLength")); },
		TEXT("TraceLength holds float, it cannot be read as int"),
		[](FAccessLevel& L) { return L.Trace; }},
	FAccessCase{"WriteReadOnlyProperty",
		[](FAccessLevel& L) { return L.Context.SetProperty(L.Tool, TEXT("Charges"), 5); },
		[](FAccessLevel& L) { return L.Context.SetProperty(L.Tool, TEXT("TraceLength"), 5.f); },
		TEXT("refused: Charges is BlueprintReadOnly"),
		[](FAccessLevel& L) { return FString::Printf(TEXT("%d %f"), L.Tool->Charges, L.Tool->TraceLength); }},
	FAccessCase{"WriteValueOfOtherType",
		[](FAccessLevel& L) { return L.Context.SetProperty(L.Tool, TEXT("TraceLength"), 5); },
		[](FAccessLevel& L) { return L.Context.SetProperty(L.Tool, TEXT("TraceLength"), 5.f); },
		TEXT("refused: TraceLength holds float, the value is int"),
		[](FAccessLevel& L) { return FString::SanitizeFloat(L.Tool->TraceLength); }},
	FAccessCase{"WriteObjectOfOtherClass",
		[](FAccessLevel& L) { return L.Context.SetProperty(L.Tool, TEXT("Partner"), L.Listener); },
		[](FAccessLevel& L) { return L.Context.SetProperty(L.Tool, TEXT("Partner"), NewObject<UTestTool>()); },
		TEXT("Partner holds objects of class TestTool, TestToolListener_"),
		[](FAccessLevel& L) { return FString(L.Tool->Partner != nullptr ? TEXT("set") : TEXT("null")); }},
	FAccessCase{"DefaultOfVisibleProperty",
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Tag"), FName(TEXT("Script"))); }); },
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetDefault(TEXT("TraceLength"), 30.f); }); },
		TEXT("default of Tag refused: Tag is visible only"),
		[](FAccessLevel& L) { return L.Current()->Tag.ToString() + FString::SanitizeFloat(L.Current()->TraceLength); }},
	FAccessCase{"DefaultOfInstanceOnlyProperty",
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Label"), FString(TEXT("x"))); }); },
		[](FAccessLevel& L) { return L.Context.EditInstanceProperty(L.Tool, TEXT("Label"), FString(TEXT("placed"))); },
		TEXT("default of Label refused: Label is editable on instances only (EditInstanceOnly)"),
		[](FAccessLevel& L) { return L.Current()->Label; }},
	FAccessCase{"InstanceEditOfDefaultsOnlyProperty",
		[](FAccessLevel& L) { return L.Context.EditInstanceProperty(L.Tool, TEXT("Charges"), 1); },
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Charges"), 1); }); },
		TEXT("instance edit of Charges on TestTool_"),
		[](FAccessLevel& L) { return FString::FromInt(L.Current()->Charges); }},
	FAccessCase{"InstanceEditOfTemplate",
		[](FAccessLevel& L) { return L.Context.EditInstanceProperty(GetMutableDefault<UTestTool>(), TEXT("Socket"), FName(TEXT("Tip"))); },
		[](FAccessLevel& L) { return L.Context.EditInstanceProperty(L.Tool, TEXT("Socket"), FName(TEXT("Tip"))); },
		TEXT("the object is a template"),
		[](FAccessLevel& L) { return GetDefault<UTestTool>()->Socket.ToString() + L.Tool->Socket.ToString(); }},
	FAccessCase{"DefaultOfMissingSubobject",
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetSubobjectDefault(TEXT("Grip"), TEXT("Radius"), 1.f); }); },
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetSubobjectDefault(TEXT("Mesh"), TEXT("Radius"), 1.f); }); },
		TEXT("default of Grip.Radius refused: TestTool has no default subobject Grip"),
		[](FAccessLevel& L) { return FString::SanitizeFloat(L.Current()->Mesh->Radius); }},
	FAccessCase{"SubobjectDefaultOfVisibleProperty",
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetSubobjectDefault(TEXT("Mesh"), TEXT("Serial"), 4); }); },
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetSubobjectDefault(TEXT("Mesh"), TEXT("bHiddenInGame"), true); }); },
		TEXT("default of Mesh.Serial refused: Serial is visible only"),
		[](FAccessLevel& L) { return FString::Printf(TEXT("%d %d"), L.Current()->Mesh->Serial, L.Current()->Mesh->bHiddenInGame ? 1 : 0); }},
	FAccessCase{"DefaultOfUnknownProperty",
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetDefault(TEXT("Length"), 1.f); }); },
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.SetDefault(TEXT("TraceLength"), 1.f); }); },
		TEXT("default of Length refused: TestTool has no property Length"),
		[](FAccessLevel& L) { return FString::SanitizeFloat(L.Current()->TraceLength); }},
	FAccessCase{"ImplementNonEvent",
		[](FAccessLevel& L)
		{
			const bool bAccepted = L.Build([&L](FScriptClassBuilder& B) { return B.Implement(TEXT("Sharpen"), TracePress(L)); });
			// Called from C++ and then through the context, since a body attached by mistake could
			// be reached by either way. Both calls must stay free of reports, because the test
			// allows one for the whole attempt.
			L.Built->Sharpen(1);
			L.Context.CallFunction(L.Built, TEXT("Sharpen"), 1);
			return bAccepted;
		},
		[](FAccessLevel& L)
		{
			const bool bAccepted = L.Build([&L](FScriptClassBuilder& B) { return B.Implement(TEXT("Press"), TracePress(L)); });
			// A plain C++ call of an event must arrive at the script's body, which writes
			// ScriptPress into Trace.
			L.Built->Press(1.f);
			return bAccepted;
		},
		TEXT("implementation of Sharpen refused: TestTool.Sharpen is not an event (BlueprintNativeEvent or BlueprintImplementableEvent)"),
		[](FAccessLevel& L) { return L.Trace; }},
	FAccessCase{"ImplementUnknownFunction",
		[](FAccessLevel& L)
		{
			// Use belongs to UTestUsable, which UTestTool does not implement, so the name is
			// unknown to this class.
			return L.Build([&L](FScriptClassBuilder& B) { return B.Implement(TEXT("Use"), TracePress(L)); });
		},
		[](FAccessLevel& L)
		{
			// Interface operations are found once the interface is implemented.
			const bool bAccepted = L.Build([&L](FScriptClassBuilder& B)
			{
				// The order matters: the interface has to be added before its operation can be
				// found, and && skips Implement when the interface is refused.
				return B.ImplementInterface(UTestUsable::StaticClass()) && B.Implement(TEXT("Use"), [&L](FScriptFrame&) { L.Trace += TEXT("Use"); });
			});
			// Goes through the static entry because the native class has no ITestUsable base to
			// call Use on. The script body ignores its frame and just leaves a trace.
			ITestUsable::Execute_Use(L.Built, nullptr, 1);
			return bAccepted;
		},
		TEXT("TestTool and its interfaces have no function Use"),
		[](FAccessLevel& L) { return L.Trace; }},
	FAccessCase{"ImplementInterfaceForNativesOnly",
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.ImplementInterface(UTestNativeOnly::StaticClass()); }); },
		[](FAccessLevel& L) { return L.Build([](FScriptClassBuilder& B) { return B.ImplementInterface(UTestUsable::StaticClass()); }); },
		TEXT("interface of TestNativeOnly refused: TestNativeOnly cannot be implemented by scripts"),
		[](FAccessLevel& L)
		{
			// One digit for each interface. The allowed attempt turns the second from 0 to 1, and
			// the refused one must leave both as they were.
			return FString::Printf(TEXT("%d%d"), L.Current()->Implements<UTestNativeOnly>() ? 1 : 0, L.Current()->Implements<UTestUsable>() ? 1 : 0);
		}},
	FAccessCase{"CustomEventOfFunctionSignature",
		[](FAccessLevel& L) { return L.BuildCustomEvent(L.Tool->FindFunction(TEXT("Sharpen"))); },
		[](FAccessLevel& L)
		{
			// The signature is taken from the delegate property itself. Sharpen takes an int32 as
			// well, so its refusal rests on its being no delegate signature and not on its
			// parameter type.
			return L.BuildCustomEvent(CastField<FMulticastDelegateProperty>(L.Tool->GetClass()->FindPropertyByName(TEXT("OnUsed")))->SignatureFunction);
		},
		TEXT("custom event of Heard refused: a custom event takes the parameters of a delegate signature"),
		[](FAccessLevel& L) { return L.Trace; }},
	FAccessCase{"DeriveFromNotBlueprintable",
		[](FAccessLevel& L) { L.Build([](FScriptClassBuilder&) { return true; }, UTestSealed::StaticClass()); return L.BuiltClass != nullptr; },
		[](FAccessLevel& L) { L.Build([](FScriptClassBuilder&) { return true; }); return L.BuiltClass != nullptr; },
		TEXT("refused: TestSealed is NotBlueprintable"),
		[](FAccessLevel& L) { return FString(L.BuiltClass != nullptr ? TEXT("built") : TEXT("none")); }},
	FAccessCase{"BindNonAssignableDelegate",
		[](FAccessLevel& L)
		{
			// The answer is stored first, and the native broadcast then tests it: a listener bound
			// despite the refusal would record the 3 in Heard.
			const bool bBound = L.Context.BindDelegate(L.Tool, TEXT("OnHidden"), L.Listener, TEXT("OnToolSignal"));
			L.Tool->OnHidden.Broadcast(3);
			return bBound;
		},
		[](FAccessLevel& L)
		{
			// Same handler and value as above, so the delegate alone makes the difference.
			const bool bBound = L.Context.BindDelegate(L.Tool, TEXT("OnUsed"), L.Listener, TEXT("OnToolSignal"));
			L.Tool->OnUsed.Broadcast(3);
			return bBound;
		},
		TEXT("binding of OnHidden on TestTool_"),
		[](FAccessLevel& L) { return Join(L.Listener->Heard); }},
	FAccessCase{"BindHandlerOfOtherParameters",
		[](FAccessLevel& L)
		{
			// OnUsed can be bound by scripts, as the counterpart shows, which leaves the handler's
			// parameters as the cause of the refusal.
			const bool bBound = L.Context.BindDelegate(L.Tool, TEXT("OnUsed"), L.Listener, TEXT("OnText"));
			L.Tool->OnUsed.Broadcast(3);
			return bBound;
		},
		[](FAccessLevel& L)
		{
			const bool bBound = L.Context.BindDelegate(L.Tool, TEXT("OnUsed"), L.Listener, TEXT("OnToolSignal"));
			L.Tool->OnUsed.Broadcast(3);
			return bBound;
		},
		TEXT("OnText does not take the parameters of TestToolSignal__DelegateSignature"),
		[](FAccessLevel& L) { return Join(L.Listener->Heard); }},
	FAccessCase{"BroadcastNonCallableDelegate",
		[](FAccessLevel& L)
		{
			// Bound natively, so the only script action is the broadcast. With a listener in
			// place, a broadcast that went out despite the refusal would be heard.
			L.Tool->OnUsed.AddDynamic(L.Listener, &UTestToolListener::OnToolSignal);
			return L.Context.BroadcastDelegate(L.Tool, TEXT("OnUsed"), 4);
		},
		[](FAccessLevel& L)
		{
			// The same setup on a delegate that scripts may broadcast. Heard receives the 4.
			L.Tool->OnBroken.AddDynamic(L.Listener, &UTestToolListener::OnToolSignal);
			return L.Context.BroadcastDelegate(L.Tool, TEXT("OnBroken"), 4);
		},
		TEXT("broadcast of OnUsed on TestTool_"),
		[](FAccessLevel& L) { return Join(L.Listener->Heard); }}),
	[](const testing::TestParamInfo<FAccessCase>& Info) { return std::string(Info.param.Name); });

TEST(ScriptCalls, ReachLibrariesPureFunctionsAndInterfaceOperations)
{
	const FScriptContext Context;
	// Library functions need no instance of their own, so the class default object serves as the
	// target.
	EXPECT_EQ(Context.CallFunction(GetMutableDefault<UTestToolLibrary>(), TEXT("AddCharges"), 2, 3).GetReturnValue<int32>(), 5);
	UTestTool* Tool = NewObject<UTestTool>();
	Tool->TraceLength = 4.f;
	EXPECT_EQ(Context.CallFunction(Tool, TEXT("GetReach")).GetReturnValue<float>(), 8.f);

	// Interface operations go through their execute entries: the native implementation, or a script's.
	EXPECT_TRUE(Context.CallFunction(Tool, TEXT("CanPick"), Tool).GetReturnValue<bool>());
	// The native implementation logs its own name, so one entry shows that it ran once.
	EXPECT_EQ(Tool->Log, TArray<FString>({TEXT("CanPick")}));
	FScriptClassBuilder Builder(TEXT("BP_ChoosyTool"), UTestTool::StaticClass());
	// Accepts when nobody picks it up and declines otherwise, so the two calls below must give
	// opposite answers.
	Builder.Implement(TEXT("CanPick"), [](FScriptFrame& Frame) { Frame.SetReturnValue(Frame.GetParam<UObject*>(TEXT("By")) == nullptr); });
	UTestTool* Choosy = NewObject<UTestTool>(nullptr, Builder.Build());
	EXPECT_FALSE(Context.CallFunction(Choosy, TEXT("CanPick"), Tool).GetReturnValue<bool>());
	EXPECT_TRUE(Context.CallFunction(Choosy, TEXT("CanPick"), nullptr).GetReturnValue<bool>());
	// The script body replaces the native one: had that run as well, CanPick would be in the log.
	EXPECT_TRUE(Choosy->Log.IsEmpty());

	// Created after the successful calls, so the count of 2 belongs to the two refusals below.
	FEnsureCatcher Catcher;
	EXPECT_FALSE(Context.CallFunction(GetMutableDefault<UTestToolLibrary>(), TEXT("HiddenCharges")));
	// A call without a target is refused with a report, like one of a function that scripts may
	// not call.
	EXPECT_FALSE(Context.CallFunction(nullptr, TEXT("AddCharges"), 1, 2));
	EXPECT_EQ(Catcher.Num(), 2);
}

TEST(ScriptCalls, TakeParameterRecords)
{
	const FScriptContext Context;
	UTestTool* Tool = NewObject<UTestTool>();
	// A record is laid out for one function. Arguments are set in it by name before the call, and
	// the return value is read from it afterwards.
	FScriptParms Parms(Tool->FindFunction(TEXT("Sharpen")));
	Parms.SetParam(TEXT("Times"), 2);
	EXPECT_TRUE(Context.CallFunction(Tool, TEXT("Sharpen"), Parms));
	// The tool starts with 3 charges, and sharpening twice leaves 1, both as the return value and
	// in the property.
	EXPECT_EQ(Parms.GetReturnValue<int32>(), 1);
	EXPECT_EQ(Tool->Charges, 1);

	FEnsureCatcher Catcher;
	// The record remembers that it was made for Press, so passing it to Sharpen is refused before
	// the function runs, and Charges stays at 1.
	FScriptParms Other(Tool->FindFunction(TEXT("Press")));
	EXPECT_FALSE(Context.CallFunction(Tool, TEXT("Sharpen"), Other));
	EXPECT_TRUE(Catcher.Contains(TEXT("the record is for TestTool.Press")));
	EXPECT_EQ(Tool->Charges, 1);
}
