/*
 * Tests delegates bound to engine objects: dynamic ones, which call handlers through reflection,
 * and native ones, bound by method pointer or by function name. Send broadcasts a payload from the
 * fixture's sender, and the listeners note what reaches them in Seen, from which most tests read
 * who was called and with what. Other tests cover reference parameters, return values, script
 * overrides, destroyed objects and the fatal checks on parameter records of the wrong size.
 */
#include "CoreUObject.h"
#include "Delegates/Delegate.h"
#include "EnsureCatcher.h"
#include "TestEvents.h"
#include "TestScriptClass.h"

#include <gtest/gtest.h>
#include <ostream>

// googletest builds a new fixture for each test, so bindings and Seen entries do not carry over
// from one to the next.
class DynamicDelegates : public testing::Test
{
protected:
	UTestListener* Sender = NewObject<UTestListener>();
	UTestEventObject* First = NewObject<UTestEventObject>();
	UTestEventObject* Second = NewObject<UTestEventObject>();

	// Count also goes into the Z of Hidden, so a test can check that both fields of the payload
	// reach the handler.
	void Send(int32 Count)
	{
		FTestPayload Payload;
		Payload.Count = Count;
		Payload.Hidden = FVector(0.f, 0.f, static_cast<float>(Count));
		Sender->Signal.Broadcast(Sender, Payload);
	}
};

TEST_F(DynamicDelegates, BroadcastReachesEveryBindingInOrder)
{
	Sender->Signal.AddDynamic(First, &UTestEventObject::OnSignal);
	Sender->Signal.AddDynamic(Second, &UTestEventObject::OnSignal);
	EXPECT_TRUE(Sender->Signal.IsBound());
	EXPECT_TRUE(Sender->Signal.IsAlreadyBound(First, &UTestEventObject::OnSignal));
	Send(4);
	EXPECT_EQ(First->Seen, TArray<int32>({4}));
	EXPECT_EQ(Second->Seen, TArray<int32>({4}));
	EXPECT_EQ(First->LastHidden, FVector(0.f, 0.f, 4.f));

	Sender->Signal.RemoveDynamic(First, &UTestEventObject::OnSignal);
	EXPECT_FALSE(Sender->Signal.IsAlreadyBound(First, &UTestEventObject::OnSignal));
	Send(5);
	EXPECT_EQ(First->Seen, TArray<int32>({4}));
	EXPECT_EQ(Second->Seen, TArray<int32>({4, 5}));
}

TEST_F(DynamicDelegates, AddUniqueAndDuplicates)
{
	FEnsureCatcher Ensures;
	Sender->Signal.AddUniqueDynamic(First, &UTestEventObject::OnSignal);
	Sender->Signal.AddUniqueDynamic(First, &UTestEventObject::OnSignal);
	EXPECT_EQ(Ensures.Num(), 0);
	// Plain AddDynamic treats a repeated binding as a mistake and raises an ensure, where
	// AddUniqueDynamic skips it quietly. In both cases no second binding is made, as the single
	// delivery below shows.
	Sender->Signal.AddDynamic(First, &UTestEventObject::OnSignal);
	EXPECT_EQ(Ensures.Num(), 1);
	Send(1);
	EXPECT_EQ(First->Seen, TArray<int32>({1}));
}

TEST_F(DynamicDelegates, HandlersMayRemoveThemselvesAndOthers)
{
	Sender->Signal.AddDynamic(First, &UTestEventObject::OnSignal);
	Sender->Signal.AddDynamic(Second, &UTestEventObject::OnSignal);
	UTestEventObject* Late = NewObject<UTestEventObject>();
	// The first handler changes the list in the middle of a broadcast. Second, though removed,
	// still receives 1, and Late hears nothing until the next broadcast, which reaches only Late.
	First->DuringSignal = [this, Late]
	{
		Sender->Signal.RemoveDynamic(First, &UTestEventObject::OnSignal);
		Sender->Signal.RemoveDynamic(Second, &UTestEventObject::OnSignal);
		Sender->Signal.AddDynamic(Late, &UTestEventObject::OnSignal);
	};
	Send(1);
	// The broadcast runs over the bindings it started with.
	EXPECT_EQ(First->Seen, TArray<int32>({1}));
	EXPECT_EQ(Second->Seen, TArray<int32>({1}));
	EXPECT_TRUE(Late->Seen.IsEmpty());
	Send(2);
	EXPECT_EQ(First->Seen, TArray<int32>({1}));
	EXPECT_EQ(Late->Seen, TArray<int32>({2}));
}

TEST_F(DynamicDelegates, DestroyedTargetsAreSkippedAndDropped)
{
	Sender->Signal.AddDynamic(First, &UTestEventObject::OnSignal);
	Sender->Signal.AddDynamic(Second, &UTestEventObject::OnSignal);
	// First is called before Second, so Second is destroyed while its own call is still to come.
	// Unlike a removed binding, a destroyed target is skipped even within the running broadcast.
	First->DuringSignal = [this] { Second->MarkPendingKill(); };
	Send(1);
	EXPECT_EQ(First->Seen.Num(), 1);
	EXPECT_TRUE(Second->Seen.IsEmpty());
	EXPECT_EQ(Sender->Signal.NumBindings(), 1);
	First->DuringSignal = nullptr;
	First->MarkPendingKill();
	// IsBound turns false as soon as the last target is marked, before any garbage collection.
	EXPECT_FALSE(Sender->Signal.IsBound());
	CollectGarbage();
	Send(2);
	EXPECT_EQ(Sender->Signal.NumBindings(), 0);
}

TEST_F(DynamicDelegates, BindingsAreCheckedAgainstTheReflectedFunction)
{
	FEnsureCatcher Ensures;
	FScriptDelegate Unknown;
	EXPECT_FALSE(CodeGen::MakeDynamicBinding(Unknown, First, TEXT("NoSuchHandler"), 0));
	EXPECT_TRUE(Ensures.Contains(TEXT("Unable to bind delegate to 'NoSuchHandler' (function might not be marked as a UFUNCTION or object may be pending kill)")));
	// OnCountChanged takes one int32: not the record of the signal.
	FScriptDelegate Mismatch;
	EXPECT_FALSE(CodeGen::MakeDynamicBinding(Mismatch, First, TEXT("OnCountChanged"), sizeof(FTestSignal::FParms)));
	EXPECT_TRUE(Ensures.Contains(TEXT("OnCountChanged")));
	First->MarkPendingKill();
	Sender->Signal.AddDynamic(First, &UTestEventObject::OnSignal);
	EXPECT_EQ(Sender->Signal.NumBindings(), 0);
	// One ensure each for the unknown name, the record of the wrong size and the object that is
	// pending kill.
	EXPECT_EQ(Ensures.Num(), 3);
}

TEST_F(DynamicDelegates, ReferenceParametersAndReturnValues)
{
	Sender->CountChanged.AddDynamic(First, &UTestEventObject::OnCountChanged);
	Sender->CountChanged.AddDynamic(Second, &UTestEventObject::OnCountChanged);
	int32 Count = 1;
	Sender->CountChanged.Broadcast(Count);
	// Both handlers work on the caller's own variable, one after the other, so their changes add
	// up from 1 to 21. Had each been given a copy, Count would still be 1.
	EXPECT_EQ(Count, 21);

	EXPECT_FALSE(Sender->Query.IsBound());
	Sender->Query.BindDynamic(First, &UTestEventObject::Answer);
	EXPECT_TRUE(Sender->Query.IsBound());
	EXPECT_EQ(Sender->Query.GetUObject(), First);
	EXPECT_EQ(Sender->Query.GetFunctionName(), FName(TEXT("Answer")));
	EXPECT_EQ(Sender->Query.Execute(5), 15);
	Sender->Query.Unbind();
	EXPECT_FALSE(Sender->Query.IsBound());
}

TEST_F(DynamicDelegates, ScriptOverridesOfHandlersRun)
{
	FTestScriptClass Script(UTestEventObject::StaticClass(), TEXT("ScriptHandler_C"));
	// The override gets the raw parameter record, and Param finds Count in it by name. The -1
	// written there has to travel back through the reference parameter to the caller's variable.
	Script.Override(TEXT("OnCountChanged"), [](UObject*, UFunction* Function, void* Parms)
	{
		FTestScriptClass::Param<int32>(Function, Parms, TEXT("Count")) = -1;
	});
	UTestEventObject* Handler = NewObject<UTestEventObject>(nullptr, Script.Get());
	// The binding is made with the native method, yet the call reaches the override because the
	// handler is looked up by reflection on the object's class.
	Sender->CountChanged.AddDynamic(Handler, &UTestEventObject::OnCountChanged);
	int32 Count = 1;
	Sender->CountChanged.Broadcast(Count);
	EXPECT_EQ(Count, -1);
}

DECLARE_DELEGATE_OneParam(FTestNativeDelegate, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FTestNativeMulticast, int32);

TEST_F(DynamicDelegates, NativeDelegatesBoundToObjectsSkipDestroyedObjects)
{
	FTestNativeMulticast Multicast;
	Multicast.AddUObject(First, &UTestEventObject::Virtual);
	Multicast.AddUFunction(Second, TEXT("Note"));
	UTestEventObject* Derived = NewObject<UTestEventDerived>();
	Multicast.AddUObject(Derived, &UTestEventObject::Virtual);
	// Each route leaves its own mark in Seen: Virtual records 3, Note records -3, and the derived
	// object records 4, which shows that a pointer to the base method still dispatches virtually.
	Multicast.Broadcast(3);
	EXPECT_EQ(First->Seen, TArray<int32>({3}));
	EXPECT_EQ(Second->Seen, TArray<int32>({-3}));
	EXPECT_EQ(Derived->Seen, TArray<int32>({4}));
	First->MarkPendingKill();
	Second->MarkPendingKill();
	Multicast.Broadcast(4);
	EXPECT_EQ(First->Seen, TArray<int32>({3}));
	EXPECT_EQ(Second->Seen, TArray<int32>({-3}));
	EXPECT_EQ(Derived->Seen, TArray<int32>({4, 5}));

	FTestNativeDelegate Single;
	Single.BindUObject(Derived, &UTestEventObject::Virtual);
	EXPECT_TRUE(Single.ExecuteIfBound(8));
	EXPECT_EQ(Derived->Seen, TArray<int32>({4, 5, 9}));
	Derived->MarkPendingKill();
	EXPECT_FALSE(Single.IsBound());
	// With its target gone, ExecuteIfBound returns false and makes no call.
	EXPECT_FALSE(Single.ExecuteIfBound(9));
	CollectGarbage();
}

DECLARE_DELEGATE(FTestNativeNoParams);
DECLARE_DELEGATE_RetVal_OneParam(int32, FTestNativeQuery, int32);

TEST_F(DynamicDelegates, NativeBindingsByNameCountPayloadAndResultInTheRecord)
{
	FTestNativeNoParams Note;
	// The 5 is a payload stored when binding and passed on by Execute, which takes no arguments
	// itself; Note records it as -5.
	Note.BindUFunction(First, TEXT("Note"), 5);
	Note.Execute();
	FTestNativeQuery Query;
	// Answer's record holds its int32 argument and its int32 result, 8 bytes in all, so the
	// delegate has to count its return value for the sizes to agree.
	Query.BindUFunction(First, TEXT("Answer"));
	EXPECT_EQ(Query.Execute(4), 12);
	EXPECT_EQ(First->Seen, TArray<int32>({-5}));
}

/** A native binding by name to a function whose record is not the delegate's. */
struct FRecordMismatchCase
{
	// Used as the test's name suffix, so it must be unique and consist of letters, digits and
	// underscores.
	const char* Name;
	// Must perform the binding and any call needed to reach the failure, since some mismatches
	// show only on execution.
	TFunction<void(UTestEventObject*)> BindAndCall;
	// A regular expression matched against the error output of the dying process, which is why a
	// size can be given as [0-9]+.
	const char* Message;

	friend void PrintTo(const FRecordMismatchCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}
};

class NativeBindingsDeathTest : public testing::TestWithParam<FRecordMismatchCase>
{
};

TEST_P(NativeBindingsDeathTest, RecordsThatDoNotFitAreFatal)
{
	UTestEventObject* Object = NewObject<UTestEventObject>();
	EXPECT_DEATH(GetParam().BindAndCall(Object), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Delegates, NativeBindingsDeathTest, testing::Values(
	FRecordMismatchCase{"BindSingle", [](UTestEventObject* Object)
	{
		FTestNativeDelegate Delegate;
		Delegate.BindUFunction(Object, TEXT("OnSignal"));
	}, "Delegate function OnSignal takes a parameter record of [0-9]+ bytes, the delegate passes 4"},
	FRecordMismatchCase{"AddMulticast", [](UTestEventObject* Object)
	{
		FTestNativeMulticast Delegate;
		// This delegate returns nothing and passes one int32, so its 4 bytes fall short of the 8
		// that Answer takes.
		Delegate.AddUFunction(Object, TEXT("Answer"));
	}, "Delegate function Answer takes a parameter record of 8 bytes, the delegate passes 4"},
	FRecordMismatchCase{"FunctionAddedAfterBinding", [](UTestEventObject* Object)
	{
		UClass* Class = FScriptClassBuilder(TEXT("BP_LateSignal"), UTestEventObject::StaticClass()).Build();
		UObject* Late = NewObject<UObject>(nullptr, Class);
		FTestNativeDelegate Delegate;
		// The class has no function of this name yet, so there is no record to compare and binding
		// goes through.
		Delegate.BindUFunction(Late, TEXT("LateSignal"));
		// The new function takes its signature from OnSignal, whose record is not the delegate's 4
		// bytes. Only Execute can notice this, so the size has to be checked at the call as well
		// as at binding.
		Class->AddScriptFunction(TEXT("LateSignal"), Object->FindFunction(TEXT("OnSignal")), [](UObject*, UFunction*, void*) {});
		Delegate.Execute(1);
	}, "Delegate function LateSignal takes a parameter record of [0-9]+ bytes, the delegate passes 4"}),
	[](const testing::TestParamInfo<FRecordMismatchCase>& Info) { return std::string(Info.param.Name); });
