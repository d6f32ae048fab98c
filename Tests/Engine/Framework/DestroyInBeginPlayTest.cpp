/*
 * Destroys actors while they are beginning play, from native code or from a script event, and
 * checks that play ends exactly once for what had begun. ExpectPlayEndedOnce holds the shared
 * checks and is called again after further ticks or the level's own end of play, to show that
 * nothing is reported twice. It reads destroyed actors, so it must run while their level is still
 * alive.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "PlayRecorderComponent.h"
#include "SelfDestroyTestActor.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptFrame.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	using FReasons = TArray<EEndPlayReason::Type>;

	const FReasons EndedOnce = { EEndPlayReason::Destroyed };
	const FReasons NeverEnded;

	/** Play has ended once for the actor and for exactly the components that began it; nothing reports play. */
	void ExpectPlayEndedOnce(const ASelfDestroyTestActor& Actor, bool bFirstBegan, bool bSecondBegan)
	{
		EXPECT_FALSE(IsValid(&Actor));
		EXPECT_FALSE(Actor.HasActorBegunPlay());
		EXPECT_FALSE(Actor.IsActorBeginningPlay());
		EXPECT_EQ(Actor.EndPlayReasons, EndedOnce);
		EXPECT_EQ(Actor.First->NumBeginPlays, bFirstBegan ? 1 : 0);
		// A component that never began play must not be told that play ended, so its list stays
		// empty.
		EXPECT_EQ(Actor.First->EndPlayReasons, bFirstBegan ? EndedOnce : NeverEnded);
		EXPECT_EQ(Actor.Second->NumBeginPlays, bSecondBegan ? 1 : 0);
		EXPECT_EQ(Actor.Second->EndPlayReasons, bSecondBegan ? EndedOnce : NeverEnded);
		EXPECT_FALSE(Actor.First->HasBegunPlay());
		EXPECT_FALSE(Actor.Second->HasBegunPlay());
	}
}

TEST(DestroyInBeginPlayTest, AnActorDestroyedInItsBeginPlayEndsPlayOnceForItselfAndTheComponentsThatBegan)
{
	struct FCase
	{
		const TCHAR* Name;
		ESelfDestroyMoment Moment;
		bool bFirstBegan;
		bool bSecondBegan;
	};
	// The components begin in order, First then Second, inside the engine's BeginPlay. Destroying
	// the actor during First's turn therefore leaves First begun and Second not.
	const FCase Cases[] = {
		{ TEXT("before the engine's BeginPlay"), ESelfDestroyMoment::BeforeSuperBeginPlay, false, false },
		{ TEXT("in its first component's BeginPlay"), ESelfDestroyMoment::InFirstComponentBeginPlay, true, false },
		{ TEXT("after the engine's BeginPlay"), ESelfDestroyMoment::AfterSuperBeginPlay, true, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASelfDestroyTestActor* Actor = nullptr;
		{
			// Created without beginning play, so that Moment can be set before BeginPlay reads it.
			FTestWorld Level(false);
			Actor = Level.Spawn<ASelfDestroyTestActor>(FVector::ZeroVector);
			ASSERT_NE(Actor, nullptr);
			Actor->Moment = Case.Moment;
			// Keeps its default Moment and must come through, which shows that destroying one
			// actor does not disturb the others beginning play.
			ASelfDestroyTestActor* Bystander = Level.Spawn<ASelfDestroyTestActor>(FVector(100.f, 0.f, 0.f));

			Level.BeginPlay();
			ExpectPlayEndedOnce(*Actor, Case.bFirstBegan, Case.bSecondBegan);
			EXPECT_TRUE(Bystander->HasActorBegunPlay());
			EXPECT_EQ(Bystander->Second->NumBeginPlays, 1);

			Level.Tick();
			// The level's end of play leaves the destroyed actor alone.
			Level->EndPlay(EEndPlayReason::Quit);
			// The list still holds the single Destroyed; a Quit added by the level would make the
			// comparison fail.
			ExpectPlayEndedOnce(*Actor, Case.bFirstBegan, Case.bSecondBegan);
			EXPECT_EQ(Bystander->EndPlayReasons, FReasons({ EEndPlayReason::Quit }));
		}
	}
}

TEST(DestroyInBeginPlayTest, AScriptThatDestroysItsActorInBeginPlayEndsItsPlayAndTheSpawnReturnsNothing)
{
	FScriptClassBuilder Builder(TEXT("BP_DestroyedOnArrival"), ASelfDestroyTestActor::StaticClass());
	// The script's event destroys the very actor whose play is beginning.
	ASSERT_TRUE(Builder.Implement(TEXT("ReceiveBeginPlay"), [](FScriptFrame& Frame) { Frame.GetSelf<AActor>()->Destroy(); }));
	UClass* Class = Builder.Build();
	ASSERT_NE(Class, nullptr);
	// Already in play, so the spawn below runs BeginPlay before it returns.
	FTestWorld Level;
	FActorSpawnParameters Parameters;
	// The spawn returns null, so a known name is the way to find the actor afterwards.
	Parameters.Name = FName(TEXT("DestroyedOnArrival"));

	EXPECT_EQ(Level.Spawn<ASelfDestroyTestActor>(Class, FTransform::Identity, Parameters), nullptr);

	ASelfDestroyTestActor* Actor = FindObjectFast<ASelfDestroyTestActor>(Level->PersistentLevel, Parameters.Name);
	ASSERT_NE(Actor, nullptr);
	// Both components had begun by the time the script event ran, so both must have ended too.
	ExpectPlayEndedOnce(*Actor, true, true);
	Level.Tick();
	EXPECT_EQ(Actor->EndPlayReasons, EndedOnce);
}
