/*
 * Destroys test actors from outside and inside a frame, from an end-play handler and while
 * attached, and checks what is left behind. FThreeActorLevel supplies the running level with its
 * actors, and FDestroyTest adds listeners that record end-play reasons. Actors, components and
 * listeners write to one shared FTestEventLog, so it is reset at fixed points and read back as
 * ordered text. Destroyed actors are still read through raw pointers here, which works because
 * their level is alive at that moment.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "TestActor.h"
#include "TestActorComponent.h"
#include "TestEndPlayListener.h"
#include "TestEventLog.h"
#include "TestSceneComponent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace
{
	/** A level in play with test actors A, B and C, spawned in that order. */
	struct FThreeActorLevel
	{
		FThreeActorLevel()
		{
			A = Level.SpawnNamed<ATestActor>(TEXT("A"));
			B = Level.SpawnNamed<ATestActor>(TEXT("B"));
			C = Level.SpawnNamed<ATestActor>(TEXT("C"));
			// Drops whatever spawning logged, so a test sees just the events it causes.
			FTestEventLog::Reset();
		}

		FTestWorld Level;
		ATestActor* A = nullptr;
		ATestActor* B = nullptr;
		ATestActor* C = nullptr;
	};

	// TearDown runs before the FThreeActorLevel base is destroyed, so the listeners are already
	// marked when the level goes.
	class FDestroyTest : public ::testing::Test, public FThreeActorLevel
	{
	protected:
		void TearDown() override
		{
			// The level's teardown frees them with the level.
			for (UTestEndPlayListener* Listener : Listeners)
			{
				Listener->MarkPendingKill();
			}
			FTestEventLog::Reset();
		}

		// Records each new listener in Listeners, which is how TearDown finds it; one created any
		// other way would not be marked.
		UTestEndPlayListener* MakeListener(const TCHAR* Name)
		{
			return Listeners.Add_GetRef(NewObject<UTestEndPlayListener>(GetTransientPackage(), FName(Name)));
		}

		TArray<UTestEndPlayListener*> Listeners;
	};

	// Filters a copy, so the shared log keeps its other events.
	TArray<FString> TickEvents()
	{
		TArray<FString> Ticks = FTestEventLog::Get();
		Ticks.RemoveAll([](const FString& Event) { return !Event.EndsWith(TEXT(".Tick")); });
		return Ticks;
	}
}

TEST_F(FDestroyTest, DestroyEndsPlayAtOnceAndASecondDestroyIsHarmless)
{
	UTestEndPlayListener* Listener = MakeListener(TEXT("Listener"));
	B->OnEndPlay.AddDynamic(Listener, &UTestEndPlayListener::HandleEndPlay);
	// Taken before the destruction, so the test can show a weak pointer turning null while the raw
	// pointer B still reads.
	const TWeakObjectPtr<ATestActor> WeakB(B);
	UTestActorComponent* Component = B->First;

	EXPECT_TRUE(B->Destroy());

	EXPECT_EQ(B->EndPlayReasons, TArray<EEndPlayReason::Type>({ EEndPlayReason::Destroyed }));
	EXPECT_EQ(Listener->Reasons, TArray<EEndPlayReason::Type>({ EEndPlayReason::Destroyed }));
	EXPECT_EQ(FTestEventLog::Filter(TEXT("B.First.EndPlay")).Num(), 1);
	EXPECT_TRUE(B->IsActorBeingDestroyed());
	EXPECT_FALSE(B->HasActorBegunPlay());
	EXPECT_FALSE(IsValid(B));
	EXPECT_EQ(WeakB.Get(), nullptr);
	EXPECT_FALSE(Component->IsRegistered());
	EXPECT_FALSE(IsValid(Component));

	// Repeats through the actor and through the world: both report success, yet the end-play
	// counts stay at 1.
	EXPECT_TRUE(B->Destroy());
	EXPECT_TRUE(Level->DestroyActor(B));
	EXPECT_EQ(B->EndPlayReasons.Num(), 1);
	EXPECT_EQ(Listener->Reasons.Num(), 1);
}

TEST_F(FDestroyTest, DestroyDuringTicksStopsTheDestroyedAndTheFrameGoesOn)
{
	struct FCase
	{
		const char* What;
		// The handlers capture the level by reference, so it has to outlive the ticks that call
		// them.
		TFunction<void(FThreeActorLevel&)> Arrange;
		TArray<FString> Expected;
	};
	// An undisturbed frame has nine ticks: actor, First, Second for each of A, B and C. Losing B
	// before its turn leaves 6. A destroying itself has logged A.Tick but loses its two
	// components, which leaves 7. B destroyed from its First loses just Second, which leaves 8.
	const FCase Cases[] = {
		{ "an actor destroys a later one", [](FThreeActorLevel& L) { L.A->OnTick = [&L](ATestActor&) { L.B->Destroy(); }; },
			{ TEXT("A.Tick"), TEXT("A.First.Tick"), TEXT("A.Second.Tick"), TEXT("C.Tick"), TEXT("C.First.Tick"), TEXT("C.Second.Tick") } },
		{ "an actor destroys itself", [](FThreeActorLevel& L) { L.A->OnTick = [](ATestActor& Self) { Self.Destroy(); }; },
			{ TEXT("A.Tick"), TEXT("B.Tick"), TEXT("B.First.Tick"), TEXT("B.Second.Tick"), TEXT("C.Tick"), TEXT("C.First.Tick"),
				TEXT("C.Second.Tick") } },
		{ "a component destroys its owner",
			[](FThreeActorLevel& L) { L.B->First->OnTick = [](UTestActorComponent& Self) { Self.GetOwner()->Destroy(); }; },
			{ TEXT("A.Tick"), TEXT("A.First.Tick"), TEXT("A.Second.Tick"), TEXT("B.Tick"), TEXT("B.First.Tick"), TEXT("C.Tick"),
				TEXT("C.First.Tick"), TEXT("C.Second.Tick") } },
	};

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Every case gets its own level, because the arranged handlers and the destruction would
		// carry over. Building it also resets the log.
		FThreeActorLevel Three;
		Case.Arrange(Three);

		Three.Level.Tick();
		EXPECT_EQ(TickEvents(), Case.Expected);

		FTestEventLog::Reset();
		Three.Level.Tick();
		// Two surviving actors with three ticks each make 6. In the first case A's handler runs
		// again and destroys B a second time, which must change nothing.
		EXPECT_EQ(TickEvents().Num(), 6);
	}
}

TEST_F(FDestroyTest, DestroyInsideAnEndPlayBroadcastReachesEveryHandler)
{
	UTestEndPlayListener* Destroyer = MakeListener(TEXT("Destroyer"));
	UTestEndPlayListener* Witness = MakeListener(TEXT("Witness"));
	// Destroying A calls Destroyer, which destroys B while A's broadcast is still running. B's own
	// broadcast is therefore nested in A's, and Witness must hear both.
	Destroyer->ActorToDestroy = B;
	A->OnEndPlay.AddDynamic(Destroyer, &UTestEndPlayListener::HandleEndPlay);
	A->OnEndPlay.AddDynamic(Witness, &UTestEndPlayListener::HandleEndPlay);
	B->OnEndPlay.AddDynamic(Witness, &UTestEndPlayListener::HandleEndPlay);

	A->Destroy();

	TArray<FString> Heard = FTestEventLog::Filter(TEXT("Witness.Heard."));
	// Sorted because the test does not fix whether Witness hears A or the nested B first.
	Heard.Sort();
	EXPECT_EQ(Heard, TArray<FString>({ TEXT("Witness.Heard.A"), TEXT("Witness.Heard.B") }));
	EXPECT_EQ(FTestEventLog::Filter(TEXT("Destroyer.Heard.")).Num(), 1);
	EXPECT_FALSE(IsValid(A));
	EXPECT_FALSE(IsValid(B));
	EXPECT_TRUE(IsValid(C));
}

TEST_F(FDestroyTest, DestroyDetachesAttachedActorsKeepingTheirWorldTransform)
{
	A->SetActorLocation(FVector(100.f, 0.f, 0.f));
	B->SetActorLocation(FVector(0.f, 50.f, 0.f));
	ASSERT_TRUE(B->AttachToActor(A, FAttachmentTransformRules::KeepWorldTransform));
	// Turning the parent swings B around it: its offset (-100, 50, 0) becomes (-50, -100, 0), so B
	// stands at (50, -100, 0). The transform to keep thus differs from the one B was given.
	A->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	const FTransform BeforeDestroy = B->GetActorTransform();

	A->Destroy();

	EXPECT_TRUE(IsValid(B));
	EXPECT_EQ(B->GetAttachParentActor(), nullptr);
	EXPECT_TRUE(B->GetActorTransform().Equals(BeforeDestroy, 1e-3f));
	// Without a parent the relative transform equals the world one, so detaching must have
	// rewritten it.
	EXPECT_TRUE(B->GetRootComponent()->GetRelativeTransform().Equals(BeforeDestroy, 1e-3f));
}

TEST_F(FDestroyTest, DestroyedActorsStayReadableUntilTeardownWhichEndsPlayWithQuit)
{
	// Created outside the inner block so its record can be read after the other level is gone.
	UTestEndPlayListener* Listener = MakeListener(TEXT("Listener"));
	{
		FTestWorld Other;
		ATestActor* Kept = Other.SpawnNamed<ATestActor>(TEXT("Kept"));
		ATestActor* Gone = Other.SpawnNamed<ATestActor>(TEXT("Gone"));
		Kept->OnEndPlay.AddDynamic(Listener, &UTestEndPlayListener::HandleEndPlay);
		Other.Tick();
		Gone->Destroy();
		Other.Tick();
		// Ticked in the first frame and destroyed before the second, so the count stays at 1.
		EXPECT_EQ(Gone->NumTicks, 1);
		EXPECT_EQ(Gone->Root->GetOwner(), Gone);
	}
	// Leaving the block destroyed the level, which ended play for Kept with Quit.
	EXPECT_EQ(Listener->Reasons, TArray<EEndPlayReason::Type>({ EEndPlayReason::Quit }));
}
