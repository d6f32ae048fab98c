/*
 * Checks delegates that hold many bindings: call order, removal, expiry, copying and changes made
 * while a broadcast is running. The handlers write name:value entries into one log owned by the
 * fixture, so a single array comparison shows who was called, in which order and with what value.
 * Broadcasts run from the latest binding to the earliest, and the expected logs depend on that.
 */
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

#include <gtest/gtest.h>

namespace
{
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnValue, int32);
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnText, FString);

	class FListener
	{
	public:
		explicit FListener(TArray<FString>& InLog, const TCHAR* InName)
			: Log(InLog)
			, Name(InName)
		{
		}

		void Hear(int32 Value)
		{
			Log.Add(Name + TEXT(":") + FString::FromInt(Value));
		}

		void HearTwice(int32 Value, int32 Extra) const
		{
			Log.Add(Name + TEXT(":") + FString::FromInt(Value + Extra));
		}

		// A reference to the test's log, so a listener must not outlive the fixture.
		TArray<FString>& Log;
		FString Name;
	};

	// A free function has no object to reach the log through, so the fixture points this at its
	// own log for the length of a test.
	TArray<FString>* StaticLog = nullptr;

	void HearStatic(int32 Value)
	{
		StaticLog->Add(TEXT("static:") + FString::FromInt(Value));
	}

	class MulticastDelegateTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			StaticLog = &Log;
		}

		void TearDown() override
		{
			StaticLog = nullptr;
		}

		// Name is captured as a pointer, not copied, so it must stay valid as long as the binding;
		// string literals do.
		FDelegateHandle AddLogger(const TCHAR* Name)
		{
			return OnValue.AddLambda([this, Name](int32 Value) { Log.Add(FString(Name) + TEXT(":") + FString::FromInt(Value)); });
		}

		TArray<FString> Log;
		FOnValue OnValue;
	};
}

TEST_F(MulticastDelegateTest, BroadcastCallsTheLatestBindingFirst)
{
	FListener Listener(Log, TEXT("raw"));
	const FListener& ConstListener = Listener;
	OnValue.AddStatic(&HearStatic);
	OnValue.AddRaw(&Listener, &FListener::Hear);
	// The payload 10 is added to the broadcast value, which gives raw:13 for 3.
	OnValue.AddRaw(&ConstListener, &FListener::HearTwice, 10);
	AddLogger(TEXT("lambda"));
	OnValue.Add(FOnValue::FDelegate::CreateLambda([this](int32 Value) { Log.Add(TEXT("delegate:") + FString::FromInt(Value)); }));
	EXPECT_TRUE(OnValue.IsBound());
	OnValue.Broadcast(3);
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("delegate:3"), TEXT("lambda:3"), TEXT("raw:13"), TEXT("raw:3"), TEXT("static:3") }));
}

TEST_F(MulticastDelegateTest, HandlerRemovingItselfAndAddingAnotherAffectsOnlyLaterBroadcasts)
{
	FDelegateHandle SelfHandle;
	// The handle exists only once AddLambda has returned, so it is captured by reference and read
	// later, when the handler runs.
	SelfHandle = OnValue.AddLambda([this, &SelfHandle](int32 Value)
		{
			Log.Add(TEXT("self:") + FString::FromInt(Value));
			// The lambda goes on using its captures after removing itself, so the running binding
			// has to outlive its own removal.
			EXPECT_TRUE(OnValue.Remove(SelfHandle));
			AddLogger(TEXT("added"));
		});
	AddLogger(TEXT("before"));
	OnValue.Broadcast(1);
	OnValue.Broadcast(2);
	// A binding added during a broadcast waits for the next one: added is missing for 1 and comes
	// first for 2.
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("before:1"), TEXT("self:1"), TEXT("added:2"), TEXT("before:2") }));
}

TEST_F(MulticastDelegateTest, BindingRemovedDuringBroadcastIsNotCalledAfterwards)
{
	// Added first and therefore due last, so the remover below runs before it and must keep it
	// from being called.
	const FDelegateHandle Victim = AddLogger(TEXT("victim"));
	OnValue.AddLambda([this, Victim](int32) { OnValue.Remove(Victim); });
	OnValue.Broadcast(1);
	EXPECT_TRUE(Log.IsEmpty());
	AddLogger(TEXT("clearer"));
	// Clears all bindings while its own call is running. It is the latest and runs first, so
	// clearer is dropped before its turn.
	OnValue.AddLambda([this](int32) { OnValue.Clear(); });
	OnValue.Broadcast(2);
	EXPECT_TRUE(Log.IsEmpty());
	EXPECT_FALSE(OnValue.IsBound());
}

TEST_F(MulticastDelegateTest, RemoveAllTakesOnlyTheObjectsBindings)
{
	FListener First(Log, TEXT("first"));
	FListener Second(Log, TEXT("second"));
	OnValue.AddRaw(&First, &FListener::Hear);
	OnValue.AddRaw(&Second, &FListener::Hear);
	OnValue.AddRaw(&First, &FListener::HearTwice, 1);
	AddLogger(TEXT("lambda"));
	EXPECT_TRUE(OnValue.IsBoundToObject(&First));
	// Takes both methods bound to the object, with or without payload, and returns how many went.
	// Second and the lambda stay.
	EXPECT_EQ(OnValue.RemoveAll(&First), 2);
	EXPECT_FALSE(OnValue.IsBoundToObject(&First));
	EXPECT_EQ(OnValue.RemoveAll(&First), 0);
	OnValue.Broadcast(4);
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("lambda:4"), TEXT("second:4") }));
}

TEST_F(MulticastDelegateTest, RemoveByHandle)
{
	const FDelegateHandle First = AddLogger(TEXT("first"));
	AddLogger(TEXT("second"));
	EXPECT_TRUE(OnValue.Remove(First));
	EXPECT_FALSE(OnValue.Remove(First));
	// An empty handle matches nothing, and adding an unbound delegate below stores nothing and
	// returns an invalid handle.
	EXPECT_FALSE(OnValue.Remove(FDelegateHandle()));
	EXPECT_FALSE(OnValue.Add(FOnValue::FDelegate()).IsValid());
	OnValue.Broadcast(5);
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("second:5") }));
}

TEST_F(MulticastDelegateTest, ExpiredBindingsAreSkippedAndDropped)
{
	TSharedPtr<FListener> Listener = MakeShared<FListener>(Log, TEXT("shared"));
	OnValue.AddSP(Listener, &FListener::Hear);
	OnValue.Broadcast(1);
	Listener.Reset();
	// The lapsed binding already counts as absent before the next broadcast has run.
	EXPECT_FALSE(OnValue.IsBound());
	OnValue.Broadcast(2);
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("shared:1") }));
}

TEST_F(MulticastDelegateTest, CopiesHaveTheirOwnBindings)
{
	const FDelegateHandle Handle = AddLogger(TEXT("one"));
	// The copy keeps its binding when the original loses its own. Both lambdas write to the same
	// fixture log, so only one:7 appears.
	FOnValue Copy = OnValue;
	OnValue.Remove(Handle);
	Copy.Broadcast(7);
	OnValue.Broadcast(8);
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("one:7") }));
}

TEST(MulticastDelegate, EachHandlerReceivesTheFullValue)
{
	FOnText OnText;
	TArray<FString> Received;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// Each handler takes the text by value and moves it away. If the broadcast handed the same
		// string to all of them, the later ones would receive an emptied one.
		OnText.AddLambda([&Received](FString Text) { Received.Add(MoveTemp(Text)); });
	}
	OnText.Broadcast(TEXT("a long enough text to live on the heap"));
	ASSERT_EQ(Received.Num(), 3);
	for (const FString& Text : Received)
	{
		EXPECT_STREQ(*Text, TEXT("a long enough text to live on the heap"));
	}
}
