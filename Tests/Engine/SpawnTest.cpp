/*
 * Spawns actors into small test worlds and checks what a spawn has done by the time it returns:
 * the order of logged events, names, owners, transforms and play state. Several cases read the
 * shared event log, which the fixture empties around each test because entries would otherwise
 * carry over. A world starts in play unless it is built with false, in which case play begins at
 * an explicit BeginPlay call.
 */
#include "AbstractTestActor.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "NonTickingTestActor.h"
#include "SpawningTestActor.h"
#include "TestActor.h"
#include "TestActorComponent.h"
#include "TestEventLog.h"
#include "TestSceneComponent.h"
#include "UObject/NoExportTypes.h"
#include "UObject/ScriptClassBuilder.h"

#include <gtest/gtest.h>

namespace
{
	class FSpawnTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FTestEventLog::Reset();
		}

		void TearDown() override
		{
			FTestEventLog::Reset();
		}
	};
}

TEST_F(FSpawnTest, SpawnRegistersConstructsAndBeginsPlayBeforeReturning)
{
	FTestWorld Level;
	const FTransform SpawnTransform(FRotator(0.f, 45.f, 0.f), FVector(10.f, 20.f, 30.f));

	ATestActor* Actor = Level.SpawnNamed<ATestActor>(TEXT("A"), SpawnTransform);

	ASSERT_NE(Actor, nullptr);
	// The order is the point: components register before construction runs, and they begin play
	// before their owner does, so actor code in BeginPlay can rely on components that have already
	// begun.
	const TArray<FString> Expected = { TEXT("A.First.Register"), TEXT("A.Second.Register"), TEXT("A.Construction"),
		TEXT("A.PostInitializeComponents"), TEXT("A.First.BeginPlay"), TEXT("A.Second.BeginPlay"), TEXT("A.BeginPlay") };
	EXPECT_EQ(FTestEventLog::Get(), Expected);
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_TRUE(Actor->bRootRegisteredAtConstruction);
	EXPECT_TRUE(Actor->bComponentsBegunAtBeginPlay);
	EXPECT_TRUE(Actor->ConstructionTransform.Equals(SpawnTransform));
	EXPECT_TRUE(Actor->GetActorLocation().Equals(SpawnTransform.GetLocation()));
	EXPECT_TRUE(Actor->First->IsActive());
}

TEST_F(FSpawnTest, WorldBeginPlayDispatchesInSpawnOrderOnce)
{
	FTestWorld Level(false);
	Level.SpawnNamed<ATestActor>(TEXT("A"));
	Level.SpawnNamed<ATestActor>(TEXT("B"));
	EXPECT_TRUE(FTestEventLog::Filter(TEXT("A.BeginPlay")).IsEmpty());

	// The second call must add nothing, which is why the list below holds one entry for each
	// actor.
	Level.BeginPlay();
	Level.BeginPlay();

	TArray<FString> BeginPlays;
	for (const FString& Event : FTestEventLog::Get())
	{
		// Component entries such as "A.First.BeginPlay" share the suffix, so they are excluded by
		// component name to leave only the actors' own.
		if (Event.EndsWith(TEXT(".BeginPlay")) && !Event.Contains(TEXT("First")) && !Event.Contains(TEXT("Second")))
		{
			BeginPlays.Add(Event);
		}
	}
	EXPECT_EQ(BeginPlays, TArray<FString>({ TEXT("A.BeginPlay"), TEXT("B.BeginPlay") }));
}

TEST_F(FSpawnTest, ActorSpawnedInBeginPlayBeginsPlayOnceBeforeTheSpawnReturns)
{
	for (const bool bSpawnBeforePlay : { true, false })
	{
		SCOPED_TRACE(bSpawnBeforePlay ? "spawner placed before play" : "spawner spawned in play");
		FTestEventLog::Reset();
		// With true, the world starts out of play and the spawner acts at Level.BeginPlay; with
		// false, the world is already in play, so the spawner's BeginPlay, and the child's, run
		// inside SpawnNamed.
		FTestWorld Level(!bSpawnBeforePlay);
		ASpawningTestActor* Spawner = Level.SpawnNamed<ASpawningTestActor>(TEXT("Spawner"));
		if (bSpawnBeforePlay)
		{
			Level.BeginPlay();
		}

		ASSERT_NE(Spawner->Spawned, nullptr);
		EXPECT_TRUE(Spawner->bSpawnedHadBegunPlay);
		EXPECT_EQ(FTestEventLog::Filter(TEXT("Spawner_Child.BeginPlay")).Num(), 1);
		EXPECT_EQ(Spawner->Spawned->GetOwner(), Spawner);
	}
}

TEST_F(FSpawnTest, RefusedSpawnsGiveNullAndAddNothing)
{
	FTestWorld Level;
	Level.SpawnNamed<ATestActor>(TEXT("Taken"));
	FActorSpawnParameters TakenName;
	TakenName.Name = FName(TEXT("Taken"));
	struct FCase
	{
		const char* What;
		UClass* Class;
		FActorSpawnParameters Parameters;
	};
	const FCase Cases[] = {
		{ "null class", nullptr, FActorSpawnParameters() },
		{ "abstract class", AAbstractTestActor::StaticClass(), FActorSpawnParameters() },
		{ "not an actor", UTestActorComponent::StaticClass(), FActorSpawnParameters() },
		{ "name in use", ATestActor::StaticClass(), TakenName },
	};
	// Counted after "Taken" exists, so an actor left behind by a refused spawn shows up as a
	// difference.
	const int32 NumActors = Level->GetCurrentLevel()->GetNumActors();

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_EQ(Level->SpawnActor(Case.Class, nullptr, nullptr, Case.Parameters), nullptr);
		// Each case also goes through the templated overload, since either entry point could let a
		// bad class or name through.
		EXPECT_EQ(Level->SpawnActor<AActor>(Case.Class, Case.Parameters), nullptr);
	}
	EXPECT_EQ(Level->GetCurrentLevel()->GetNumActors(), NumActors);
}

TEST_F(FSpawnTest, SpawnParametersReachTheActor)
{
	FTestWorld Level;
	ATestActor* Owner = Level.SpawnNamed<ATestActor>(TEXT("Owner"));
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(TEXT("Owned"));
	Parameters.Owner = Owner;
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;

	ATestActor* Actor = Level->SpawnActor<ATestActor>(FVector(1.f, 2.f, 3.f), FRotator::ZeroRotator, Parameters);

	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetName(), TEXT("Owned"));
	EXPECT_EQ(Actor->GetOwner(), Owner);
	EXPECT_TRUE(Owner->GetChildren().Contains(Actor));
	EXPECT_EQ(Actor->SpawnCollisionHandlingMethod, ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding);
	EXPECT_EQ(Actor->GetWorld(), Level.GetWorld());
	EXPECT_EQ(Actor->GetGameInstance(), Level.GetGameInstance());
}

TEST_F(FSpawnTest, ScriptDefaultsApplyBeforeConstructionAndTheRootOffsetStaysWithinTheSpawnTransform)
{
	FScriptClassBuilder Builder(TEXT("BP_OffsetTestActor"), ATestActor::StaticClass());
	ASSERT_TRUE(Builder.SetDefault(TEXT("Score"), 7));
	ASSERT_TRUE(Builder.SetSubobjectDefault(TEXT("Root"), TEXT("RelativeLocation"), FVector(100.f, 0.f, 0.f)));
	UClass* ScriptClass = Builder.Build();
	ASSERT_NE(ScriptClass, nullptr);
	FTestWorld Level;

	ATestActor* Actor = Level.Spawn<ATestActor>(ScriptClass, FTransform(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 50.f)));

	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetClass(), ScriptClass);
	EXPECT_EQ(Actor->Score, 7);
	// The yaw of 90 degrees turns the root's offset (100, 0, 0) into (0, 100, 0), and the spawn
	// location adds (0, 0, 50), giving (0, 100, 50). The tolerance absorbs rounding in the
	// rotation.
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(0.f, 100.f, 50.f), 1e-3f)) << *Actor->GetActorLocation().ToString();
	EXPECT_TRUE(Actor->ConstructionTransform.GetLocation().Equals(Actor->GetActorLocation(), 1e-3f));
}

TEST_F(FSpawnTest, ActorIteratorVisitsLiveActorsOfAClassInSpawnOrder)
{
	FTestWorld Level;
	ATestActor* A = Level.SpawnNamed<ATestActor>(TEXT("A"));
	ANonTickingTestActor* B = Level.SpawnNamed<ANonTickingTestActor>(TEXT("B"));
	ATestActor* C = Level.SpawnNamed<ATestActor>(TEXT("C"));
	AActor* Plain = Level.Spawn<AActor>();
	ATestActor* D = Level.SpawnNamed<ATestActor>(TEXT("D"));
	// A destroyed actor must vanish from iteration at once, without a tick in between.
	C->Destroy();

	TArray<ATestActor*> TestActors;
	for (TActorIterator<ATestActor> It(Level.GetWorld()); It; ++It)
	{
		TestActors.Add(*It);
	}
	TArray<AActor*> AllActors;
	for (AActor* Actor : TActorRange<AActor>(Level.GetWorld()))
	{
		AllActors.Add(Actor);
	}

	// B counts because its class derives from ATestActor, Plain is left out because it is only an
	// AActor, and C is gone.
	EXPECT_EQ(TestActors, TArray<ATestActor*>({ A, B, D }));
	EXPECT_EQ(AllActors, TArray<AActor*>({ A, B, Plain, D }));
}

TEST_F(FSpawnTest, ActorWithoutRootHasZeroTransform)
{
	FTestWorld Level;
	AActor* Actor = Level.Spawn<AActor>(FVector(5.f, 6.f, 7.f), FRotator(10.f, 20.f, 30.f));

	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetRootComponent(), nullptr);
	// Without a root component there is nowhere to keep a transform, so the requested location and
	// rotation are lost, the getters answer zero or identity, and moves report false.
	EXPECT_EQ(Actor->GetActorLocation(), FVector::ZeroVector);
	EXPECT_EQ(Actor->GetActorRotation(), FRotator::ZeroRotator);
	EXPECT_TRUE(Actor->GetActorTransform().Equals(FTransform::Identity));
	EXPECT_FALSE(Actor->SetActorLocation(FVector(1.f, 0.f, 0.f)));
	EXPECT_FALSE(Actor->TeleportTo(FVector(1.f, 0.f, 0.f), FRotator::ZeroRotator));
}
