/*
 * Drives a timer manager through a test world, or alone in the last test, and checks when
 * callbacks fire, in what order, how often, and what handles report afterwards. Time moves only
 * when a test asks for it: Tick advances by frames, RunFor by a span of seconds. Callbacks often
 * capture locals by reference, so such a timer must be finished or cleared before those locals
 * leave scope.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "EnsureCatcher.h"
#include "Engine/World.h"
#include "TestActor.h"
#include "TestEndPlayListener.h"
#include "TestEventLog.h"
#include "TimerManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	/** A level in play with one ticking test actor; frames of 1/64 s. */
	class FTimerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Actor = Level.SpawnNamed<ATestActor>(TEXT("A"));
			// The reset follows the spawn so that the actor's own spawn entries are dropped as
			// well.
			FTestEventLog::Reset();
		}

		void TearDown() override
		{
			FTestEventLog::Reset();
		}

		FTimerManager& Timers()
		{
			return Level->GetTimerManager();
		}

		uint64 Frame() const
		{
			return Level->GetFrameCounter();
		}

		FTestWorld Level;
		ATestActor* Actor = nullptr;
	};
}

TEST_F(FTimerTest, TimersSetDuringATickFireInTheNextFramesTimerStep)
{
	struct FCase
	{
		const char* What;
		TFunction<void(FTimerManager&, TFunction<void()>&&)> Arm;
	};
	const FCase Cases[] = {
		{ "next tick", [](FTimerManager& Timers, TFunction<void()>&& OnFire) { Timers.SetTimerForNextTick(MoveTemp(OnFire)); } },
		{ "a thousandth of a second", [](FTimerManager& Timers, TFunction<void()>&& OnFire)
			{
				FTimerHandle Handle;
				Timers.SetTimer(Handle, MoveTemp(OnFire), 0.001f, false);
			} },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		uint64 ArmedIn = 0;
		TArray<uint64> FiredIn;
		Actor->OnTick = [&](ATestActor&)
		{
			// Zero stands for "not armed yet" and keeps later ticks from setting the timer again,
			// which relies on the frame counter being above zero during a tick.
			if (ArmedIn == 0)
			{
				ArmedIn = Frame();
				Case.Arm(Timers(), [this, &FiredIn] { FiredIn.Add(Frame()); });
			}
		};

		Level.Tick();
		EXPECT_TRUE(FiredIn.IsEmpty());
		Level.Tick(FTestWorld::DefaultDeltaSeconds, 4);
		// The hook captures locals of this loop pass by reference, so it must be removed before
		// they go out of scope.
		Actor->OnTick = nullptr;

		EXPECT_EQ(FiredIn, TArray<uint64>({ ArmedIn + 1 }));
	}
}

TEST_F(FTimerTest, NextTickSetInsideANextTickCallbackFiresTheFrameAfter)
{
	TArray<uint64> Fired;
	Timers().SetTimerForNextTick([this, &Fired]
	{
		Fired.Add(Frame());
		Timers().SetTimerForNextTick([this, &Fired] { Fired.Add(Frame()); });
	});
	// Frame() still holds the count before the next tick, which will be one higher; the nested
	// timer must then land one frame further on, not in the same step.
	const uint64 First = Frame() + 1;

	Level.Tick(FTestWorld::DefaultDeltaSeconds, 4);

	EXPECT_EQ(Fired, TArray<uint64>({ First, First + 1 }));
}

TEST_F(FTimerTest, FirstCallComesAfterTheFirstDelayOrOneIntervalThenEveryInterval)
{
	struct FCase
	{
		float Rate;
		bool bLoop;
		float FirstDelay;
	};
	const FCase Cases[] = { { 0.3f, true, -1.f }, { 0.3f, true, 0.1f }, { 0.3f, false, -1.f }, { 0.2f, true, 0.f } };
	constexpr float Duration = 1.f;
	constexpr float Frame = FTestWorld::DefaultDeltaSeconds;

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(::testing::Message() << "rate " << Case.Rate << (Case.bLoop ? " looping" : " once") << " first delay " << Case.FirstDelay);
		TArray<float> FireTimes;
		FTimerHandle Handle;
		const float Start = Level->GetTimeSeconds();
		Timers().SetTimer(Handle, [this, &FireTimes, Start] { FireTimes.Add(Level->GetTimeSeconds() - Start); }, Case.Rate, Case.bLoop,
			Case.FirstDelay);

		Level.RunFor(Duration);
		Timers().ClearTimer(Handle);

		TArray<float> DueTimes;
		// Works out the due times independently: a negative first delay means one interval. For
		// rate 0.3 with delay 0.1 this gives 0.1, 0.4 and 0.7, while 1.0 is past the limit of
		// 0.984375. Stopping one frame short leaves out calls so near the end that rounding would
		// decide them.
		for (float Due = Case.FirstDelay >= 0.f ? Case.FirstDelay : Case.Rate; Due < Duration - Frame; Due += Case.Rate)
		{
			DueTimes.Add(Due);
			if (!Case.bLoop)
			{
				break;
			}
		}
		ASSERT_EQ(FireTimes.Num(), DueTimes.Num());
		for (int32 Index = 0; Index < DueTimes.Num(); ++Index)
		{
			// A call happens in a frame's timer step, so it may come up to one frame after its due
			// time but not before it.
			EXPECT_GT(FireTimes[Index], DueTimes[Index] - 1e-4f) << Index;
			EXPECT_LE(FireTimes[Index], DueTimes[Index] + Frame + 1e-4f) << Index;
		}
	}
}

TEST_F(FTimerTest, SettingAnActiveHandleRestartsIt)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	Timers().SetTimer(Handle, [&Calls] { ++Calls; }, 0.25f, false);
	Level.RunFor(0.125f);
	// SetTimer replaces the value in Handle, so a copy is needed to ask about the old timer.
	const FTimerHandle First = Handle;

	Timers().SetTimer(Handle, [&Calls] { ++Calls; }, 0.25f, false);

	EXPECT_FALSE(Timers().TimerExists(First));
	EXPECT_EQ(Timers().GetNumTimers(), 1);
	// After this run 0.3125 seconds have passed since the first arming but only 0.1875 since the
	// second, so a timer that had kept its old start would already have fired.
	Level.RunFor(0.1875f);
	EXPECT_EQ(Calls, 0);
	Level.RunFor(0.125f);
	EXPECT_EQ(Calls, 1);
}

TEST_F(FTimerTest, ARateOfZeroOrLessClearsTheTimer)
{
	for (const float Rate : { 0.f, -1.f })
	{
		SCOPED_TRACE(Rate);
		int32 Calls = 0;
		FTimerHandle Handle;
		Timers().SetTimer(Handle, [&Calls] { ++Calls; }, 0.1f, true);

		FEnsureCatcher Reports;
		Timers().SetTimer(Handle, [&Calls] { ++Calls; }, Rate, true);
		EXPECT_EQ(Reports.Num(), 1);
		Level.RunFor(0.5f);

		EXPECT_FALSE(Handle.IsValid());
		EXPECT_EQ(Calls, 0);
		EXPECT_EQ(Timers().GetNumTimers(), 0);
	}
}

TEST_F(FTimerTest, ClearingIsSafeOnInvalidFinishedAndRunningTimers)
{
	FTimerHandle Never;
	Timers().ClearTimer(Never);
	FTimerHandle Once;
	Timers().SetTimer(Once, [] {}, 0.01f, false);
	// ClearTimer invalidates the handle it is given, so the copy keeps the old value for queries
	// after the timer is gone.
	const FTimerHandle OnceCopy = Once;
	Level.Tick();
	EXPECT_FALSE(Timers().TimerExists(OnceCopy));
	Timers().ClearTimer(Once);
	EXPECT_FALSE(Once.IsValid());

	int32 Calls = 0;
	FTimerHandle Looping;
	Timers().SetTimer(Looping, [this, &Calls, &Looping]
	{
		++Calls;
		// The timer clears itself while its own callback runs. At 0.01 seconds it would otherwise
		// be called about 25 times in the 0.25 seconds below.
		Timers().ClearTimer(Looping);
	}, 0.01f, true);
	Level.RunFor(0.25f);

	EXPECT_EQ(Calls, 1);
	EXPECT_FALSE(Looping.IsValid());
	EXPECT_EQ(Timers().GetNumTimers(), 0);
	EXPECT_EQ(Timers().GetTimerRemaining(OnceCopy), -1.f);
	EXPECT_FALSE(Timers().IsTimerActive(OnceCopy));
}

TEST_F(FTimerTest, TimersOfDestroyedObjectsDoNotRunAndAreDropped)
{
	UTestEndPlayListener* Listener = NewObject<UTestEndPlayListener>(GetTransientPackage(), TEXT("Listener"));
	FTimerHandle ByMethod;
	FTimerHandle ByName;
	FTimerHandle ByObject;
	Timers().SetTimer(ByMethod, Actor, &ATestActor::TimerCallback, 0.1f, true);
	FTimerDelegate NamedDelegate;
	NamedDelegate.BindUFunction(Actor, TEXT("TimerCallback"));
	Timers().SetTimer(ByName, NamedDelegate, 0.1f, false);
	Timers().SetTimer(ByObject, FTimerDelegate::CreateUObject(Listener, &UTestEndPlayListener::Ping), 0.1f, true);

	Actor->Destroy();
	// The listener is no actor, so it is marked pending kill directly. No timer is cleared by
	// hand: the manager must notice on its own that the targets are gone.
	Listener->MarkPendingKill();
	Level.RunFor(0.5f);

	EXPECT_EQ(Actor->NumTimerCalls, 0);
	EXPECT_TRUE(FTestEventLog::Filter(TEXT("Listener.Ping")).IsEmpty());
	EXPECT_FALSE(Timers().TimerExists(ByMethod));
	EXPECT_FALSE(Timers().TimerExists(ByName));
	EXPECT_FALSE(Timers().TimerExists(ByObject));
}

TEST_F(FTimerTest, MemberAndNamedCallbacksRunOnLiveObjects)
{
	FTimerHandle ByMethod;
	FTimerHandle ByName;
	Timers().SetTimer(ByMethod, Actor, &ATestActor::TimerCallback, 0.1f, false);
	FTimerDynamicDelegate Dynamic;
	Dynamic.BindUFunction(Actor, TEXT("TimerCallback"));
	Timers().SetTimer(ByName, Dynamic, 0.1f, false);

	Level.RunFor(0.25f);

	EXPECT_EQ(Actor->NumTimerCalls, 2);
}

TEST_F(FTimerTest, TimersDueInOneFrameFireByDueTimeThenArmingOrder)
{
	TArray<FString> Order;
	FTimerHandle Late;
	FTimerHandle EarlyFirst;
	FTimerHandle EarlySecond;
	// Late is armed first but due last, which shows that due time comes before arming order; the
	// two equal delays then show that arming order breaks ties.
	Timers().SetTimer(Late, [&Order] { Order.Add(TEXT("Late")); }, 0.2f, false);
	Timers().SetTimer(EarlyFirst, [&Order] { Order.Add(TEXT("EarlyFirst")); }, 0.1f, false);
	Timers().SetTimer(EarlySecond, [&Order] { Order.Add(TEXT("EarlySecond")); }, 0.1f, false);

	Level.Tick(0.25f);

	EXPECT_EQ(Order, TArray<FString>({ TEXT("EarlyFirst"), TEXT("EarlySecond"), TEXT("Late") }));
}

TEST_F(FTimerTest, ALateLoopingTimerFiresOnceForEachMissedInterval)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	Timers().SetTimer(Handle, [&Calls] { ++Calls; }, 0.1f, true);

	// Calls are owed at 0.1, 0.2 and 0.3. After the next frame the clock stands at 0.45, the call
	// for 0.4 has run, and 0.05 remains until 0.5.
	Level.Tick(0.35f);
	EXPECT_EQ(Calls, 3);
	Level.Tick(0.1f);
	EXPECT_EQ(Calls, 4);
	EXPECT_NEAR(Timers().GetTimerRemaining(Handle), 0.05f, 1e-4f);
}

TEST_F(FTimerTest, PausedTimersKeepTheirRemainingTime)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	Timers().SetTimer(Handle, [&Calls] { ++Calls; }, 0.5f, false);
	Level.RunFor(0.125f);

	Timers().PauseTimer(Handle);
	Level.RunFor(1.f);

	EXPECT_EQ(Calls, 0);
	EXPECT_TRUE(Timers().IsTimerPaused(Handle));
	EXPECT_FALSE(Timers().IsTimerActive(Handle));
	// 0.5 minus the 0.125 run before the pause leaves 0.375; the paused second counts for nothing.
	EXPECT_FLOAT_EQ(Timers().GetTimerRemaining(Handle), 0.375f);
	EXPECT_FLOAT_EQ(Timers().GetTimerElapsed(Handle), 0.125f);

	Timers().UnPauseTimer(Handle);
	EXPECT_TRUE(Timers().IsTimerActive(Handle));
	Level.RunFor(0.25f);
	EXPECT_EQ(Calls, 0);
	Level.RunFor(0.25f);
	EXPECT_EQ(Calls, 1);
}

TEST_F(FTimerTest, ATimerSetDuringTheTicksIsPendingUntilTheTimerStep)
{
	FTimerHandle Handle;
	bool bPendingInTick = false;
	Actor->OnTick = [&](ATestActor&)
	{
		if (!Handle.IsValid())
		{
			Timers().SetTimer(Handle, [] {}, 0.5f, false);
			bPendingInTick = Timers().IsTimerPending(Handle);
		}
	};

	Level.Tick();

	EXPECT_TRUE(bPendingInTick);
	EXPECT_TRUE(Timers().IsTimerActive(Handle));
	EXPECT_FALSE(Timers().IsTimerPending(Handle));
	// The whole 0.5 remains because the frame that armed the timer is not charged against it.
	EXPECT_FLOAT_EQ(Timers().GetTimerRemaining(Handle), 0.5f);
}

TEST_F(FTimerTest, ClearAllTimersForObjectLeavesTheOthers)
{
	ATestActor* Other = Level.SpawnNamed<ATestActor>(TEXT("Other"));
	FTimerHandle Mine;
	FTimerHandle Theirs;
	FTimerHandle Free;
	Timers().SetTimer(Mine, Actor, &ATestActor::TimerCallback, 0.1f, false);
	Timers().SetTimer(Theirs, Other, &ATestActor::TimerCallback, 0.1f, false);
	Timers().SetTimer(Free, [] {}, 0.1f, false);

	Timers().ClearAllTimersForObject(Actor);

	EXPECT_FALSE(Timers().TimerExists(Mine));
	EXPECT_TRUE(Timers().TimerExists(Theirs));
	EXPECT_TRUE(Timers().TimerExists(Free));
	Level.RunFor(0.25f);
	EXPECT_EQ(Actor->NumTimerCalls, 0);
	EXPECT_EQ(Other->NumTimerCalls, 1);
}

TEST_F(FTimerTest, RatesThatAreNoFiniteNumberAboveZeroAreRefusedAndStarveNoOtherTimer)
{
	const float Rates[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
		-std::numeric_limits<float>::infinity(), 0.f, -0.25f };
	for (const float Rate : Rates)
	{
		SCOPED_TRACE(Rate);
		int32 OrdinaryCalls = 0;
		FTimerHandle Ordinary;
		Timers().SetTimer(Ordinary, [&OrdinaryCalls] { ++OrdinaryCalls; }, 0.1f, true);
		int32 Calls = 0;
		FTimerHandle Refused;

		FEnsureCatcher Reports;
		// The first delay of 0.05 is valid, so only the rate can cause the refusal.
		Timers().SetTimer(Refused, [&Calls] { ++Calls; }, Rate, true, 0.05f);

		EXPECT_EQ(Reports.Num(), 1);
		EXPECT_TRUE(Reports.Contains(TEXT("rate")));
		EXPECT_FALSE(Refused.IsValid());
		EXPECT_EQ(Timers().GetNumTimers(), 1);
		Level.RunFor(0.55f);
		EXPECT_EQ(Calls, 0);
		// The calls fall at 0.1 to 0.5; ending at 0.55 keeps the sixth, due at 0.6, clear of
		// rounding.
		EXPECT_EQ(OrdinaryCalls, 5);
		Timers().ClearTimer(Ordinary);
	}
}

TEST_F(FTimerTest, ALoopingTimerCatchesUpAtMostABoundedNumberOfCallsInOneFrame)
{
	struct FCase
	{
		float Rate;
		float Frame;
		int32 CallsInFirstFrame;
	};
	// 1e-7 would owe 156,250 calls in a frame of 1/64 s; 1e-40 is a denormal; 0.001 in half a second is ordinary catch-up.
	const FCase Cases[] = {
		{ 1e-7f, FTestWorld::DefaultDeltaSeconds, FTimerManager::MaxCatchUpCalls },
		{ 1e-12f, FTestWorld::DefaultDeltaSeconds, FTimerManager::MaxCatchUpCalls },
		{ 1e-40f, FTestWorld::DefaultDeltaSeconds, FTimerManager::MaxCatchUpCalls },
		{ 0.001f, 0.5f, 500 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Rate);
		int32 Calls = 0;
		int32 OrdinaryCalls = 0;
		FTimerHandle Fast;
		FTimerHandle Ordinary;
		Timers().SetTimer(Fast, [&Calls] { ++Calls; }, Case.Rate, true);
		// Due halfway through the frame, this one-shot must still fire although the fast timer is
		// owed many calls.
		Timers().SetTimer(Ordinary, [&OrdinaryCalls] { ++OrdinaryCalls; }, Case.Frame * 0.5f, false);

		Level.Tick(Case.Frame);
		// One call of slack covers rounding: at rate 0.001 the 500th call is due right at the end
		// of the 0.5 second frame.
		EXPECT_NEAR(Calls, Case.CallsInFirstFrame, 1);
		EXPECT_EQ(OrdinaryCalls, 1);
		EXPECT_TRUE(Timers().IsTimerActive(Fast));

		Level.Tick(Case.Frame);
		EXPECT_LE(Calls, 2 * FTimerManager::MaxCatchUpCalls);
		EXPECT_GE(Calls, 2 * Case.CallsInFirstFrame - 1);
		// Fast still loops and captures this pass's Calls by reference, so it must go before the
		// next case.
		Timers().ClearTimer(Fast);
	}
}

TEST(TimerManagerTest, NoFrameTimeMakesALoopingTimerSpin)
{
	const float Frames[] = { 1e30f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity() };
	for (const float Frame : Frames)
	{
		SCOPED_TRACE(Frame);
		FTimerManager Timers;
		int32 Calls = 0;
		FTimerHandle Handle;
		Timers.SetTimer(Handle, [&Calls] { ++Calls; }, 0.01f, true);

		Timers.Tick(Frame);
		// Once a due time grows large enough, adding 0.01 no longer changes it, so catching up to
		// 1e30 seconds call by call would never end; the cap stops it.
		EXPECT_EQ(Calls, FTimerManager::MaxCatchUpCalls);
		Timers.Tick(Frame);
		EXPECT_LE(Calls, 2 * FTimerManager::MaxCatchUpCalls);
	}
}
