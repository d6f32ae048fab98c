/*
 * Checks the step order, late spawns, hook removal and pausing of a world's frame by ticking a
 * small level. The fixture spawns its actors, adds hooks that log a frame step by name, then
 * clears the log, so a test body starts without the spawn events. The tests then compare the
 * shared FTestEventLog or the actors' own counters with what the frames should have done.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "TestActor.h"
#include "TestEventLog.h"
#include "TimerManager.h"

#include <gtest/gtest.h>

namespace
{
	/** A level of three test actors A, B, C spawned in that order, with a hook in each frame step. */
	class FWorldFrameTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			A = Level.SpawnNamed<ATestActor>(TEXT("A"));
			B = Level.SpawnNamed<ATestActor>(TEXT("B"));
			C = Level.SpawnNamed<ATestActor>(TEXT("C"));
			struct FStepHook
			{
				EWorldFrameStep Step;
				const TCHAR* Event;
			};
			const FStepHook Hooks[] = { { EWorldFrameStep::Devices, TEXT("Devices") }, { EWorldFrameStep::Physics, TEXT("Physics") },
				{ EWorldFrameStep::EndOfFrame, TEXT("EndOfFrame") } };
			for (const FStepHook& Hook : Hooks)
			{
				// Copied into the lambda by value, since the hook runs long after this loop's
				// variables are gone.
				const FString Event = Hook.Event;
				Level->AddFrameHook(Hook.Step, [Event](UWorld&, float) { FTestEventLog::Add(Event); });
			}
			// Comes after the spawns, so their construction and BeginPlay entries do not show up
			// in an exact comparison of the log.
			FTestEventLog::Reset();
		}

		void TearDown() override
		{
			FTestEventLog::Reset();
		}

		FTestWorld Level;
		ATestActor* A = nullptr;
		ATestActor* B = nullptr;
		ATestActor* C = nullptr;
	};

	// The entries one test actor writes in a frame: its own tick, then its components in creation
	// order. For A that is A.Tick, A.First.Tick, A.Second.Tick.
	TArray<FString> TicksOf(const TCHAR* Actor)
	{
		const FString Name = Actor;
		return { Name + TEXT(".Tick"), Name + TEXT(".First.Tick"), Name + TEXT(".Second.Tick") };
	}
}

TEST_F(FWorldFrameTest, StepsRunInFrameOrderWithTickFirstActorsBeforeSpawnOrder)
{
	const FDelegateHandle GlobalHook = FWorldDelegates::AddFrameHook(EWorldFrameStep::Devices,
		[](UWorld&, float) { FTestEventLog::Add(TEXT("GlobalDevices")); });
	// C was spawned last, so its lead in the expected log can only come from this call.
	Level->AddTickFirstActor(C);
	Level->GetTimerManager().SetTimerForNextTick([] { FTestEventLog::Add(TEXT("Timer")); });

	Level.Tick();
	// This hook is registered outside the level, so it is removed before the checks and cannot log
	// into later tests.
	FWorldDelegates::RemoveFrameHook(GlobalHook);

	TArray<FString> Expected = { TEXT("GlobalDevices"), TEXT("Devices") };
	Expected.Append(TicksOf(TEXT("C")));
	Expected.Append(TicksOf(TEXT("A")));
	Expected.Append(TicksOf(TEXT("B")));
	Expected.Append({ TEXT("Physics"), TEXT("Timer"), TEXT("EndOfFrame") });
	EXPECT_EQ(FTestEventLog::Get(), Expected);
}

TEST_F(FWorldFrameTest, ActorSpawnedDuringTicksTicksFromTheNextFrame)
{
	ATestActor* Late = nullptr;
	A->OnTick = [this, &Late](ATestActor&)
	{
		// The callback runs in both frames; without this guard the second would spawn another
		// actor under the same name.
		if (Late == nullptr)
		{
			Late = Level.SpawnNamed<ATestActor>(TEXT("Late"));
		}
	};

	Level.Tick();
	ASSERT_NE(Late, nullptr);
	// The new actor has begun play within the frame that spawned it but must wait for the next one
	// to tick.
	EXPECT_EQ(Late->NumTicks, 0);
	EXPECT_TRUE(Late->HasActorBegunPlay());

	Level.Tick();
	EXPECT_EQ(Late->NumTicks, 1);
}

TEST_F(FWorldFrameTest, HookRemovedWhileRunningStopsWhileOthersRun)
{
	// Declared before the hook is added, because the lambda reads it by reference when it runs,
	// after the assignment.
	FDelegateHandle Handle;
	int32 Runs = 0;
	Handle = Level->AddFrameHook(EWorldFrameStep::Devices, [this, &Handle, &Runs](UWorld&, float)
	{
		++Runs;
		Level->RemoveFrameHook(Handle);
	});

	Level.Tick(FTestWorld::DefaultDeltaSeconds, 3);

	EXPECT_EQ(Runs, 1);
	// The removed hook writes no entry, so these three come from the fixture's own hook, which
	// must survive the removal in every frame.
	EXPECT_EQ(FTestEventLog::Filter(TEXT("Devices")).Num(), 3);
}

TEST_F(FWorldFrameTest, PausedWorldHoldsGameTimeTimersAndPhysics)
{
	int32 TimerCalls = 0;
	FTimerHandle Handle;
	Level->GetTimerManager().SetTimer(Handle, [&TimerCalls] { ++TimerCalls; }, 0.05f, false);
	// B alone may tick while paused, which sets it apart from A in the counts below.
	B->PrimaryActorTick.bTickEvenWhenPaused = true;
	const float TimeBefore = Level->GetTimeSeconds();
	const float RealBefore = Level->GetRealTimeSeconds();

	Level->SetPause(true);
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 8);

	EXPECT_EQ(Level->GetTimeSeconds(), TimeBefore);
	// Real time goes on during the pause, by eight frames, while game time must stay exactly
	// equal.
	EXPECT_FLOAT_EQ(Level->GetRealTimeSeconds(), RealBefore + 8 * FTestWorld::DefaultDeltaSeconds);
	EXPECT_EQ(A->NumTicks, 0);
	EXPECT_EQ(B->NumTicks, 8);
	EXPECT_EQ(TimerCalls, 0);
	EXPECT_EQ(FTestEventLog::Filter(TEXT("Physics")).Num(), 0);
	EXPECT_EQ(FTestEventLog::Filter(TEXT("EndOfFrame")).Num(), 8);
	// The full delay is still left, so the pause did not use up part of it.
	EXPECT_FLOAT_EQ(Level->GetTimerManager().GetTimerRemaining(Handle), 0.05f);

	Level->SetPause(false);
	// A run of 0.1 s covers the remaining 0.05 s, and the timer does not loop, so exactly one call
	// is due.
	Level.RunFor(0.1f);
	EXPECT_EQ(TimerCalls, 1);
	EXPECT_GT(A->NumTicks, 0);
}
