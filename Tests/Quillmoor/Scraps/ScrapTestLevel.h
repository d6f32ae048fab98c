#pragma once

#include "Actors/Player/PaperPawn.h"
#include "Actors/Scraps/Scrap.h"
#include "Camera/CameraComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "PaperGameState.h"
#include "PaperGamemode.h"
#include "SimulatedHMD.h"
#include "TestPaperPawn.h"
#include "UObject/ScriptClassBuilder.h"

#include <gtest/gtest.h>

/**
 * A level under the paper game mode and game state whose player controller possesses a VR pawn standing at the
 * origin, with scraps that count their avoid and follow events.
 */
class FScrapTestLevel : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FSimulatedHMD::Get().Reset();
		AvoidCount = 0;
		FollowCount = 0;
		static UClass* const GameModeClass = []
		{
			FScriptClassBuilder Builder(TEXT("BP_ScrapTestGameMode"), APaperGamemode::StaticClass());
			Builder.SetDefault(TEXT("DefaultPawnClass"), ATestPaperPawn::StaticClass());
			Builder.SetDefault(TEXT("GameStateClass"), APaperGameState::StaticClass());
			return Builder.Build();
		}();
		Level->GameModeClass = GameModeClass;
		Level.BeginPlay();
		Pawn = Cast<APaperPawn>(Level->GetFirstPlayerController()->GetPawn());
		ASSERT_NE(Pawn, nullptr);
		GameState = Level->GetGameState<APaperGameState>();
		ASSERT_NE(GameState, nullptr);
	}

	void TearDown() override
	{
		FSimulatedHMD::Get().Reset();
	}

	/** The class of scraps that count OnAvoid and OnFollow into the level's counters. */
	static UClass* CountingScrapClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_CountingScrap"), AScrap::StaticClass());
			Builder.Implement(TEXT("OnAvoid"), [](FScriptFrame&) { ++AvoidCount; });
			Builder.Implement(TEXT("OnFollow"), [](FScriptFrame&) { ++FollowCount; });
			return Builder.Build();
		}();
		return Class;
	}

	/** An active counting scrap at Location (the pawn's camera is at the origin of the floor plane). */
	AScrap* PlaceScrap(const FVector& Location, bool bActivate = true)
	{
		AScrap* Scrap = Level.Spawn<AScrap>(CountingScrapClass(), FTransform(Location));
		check(Scrap != nullptr);
		if (bActivate)
		{
			Scrap->SetScrapActive(true);
		}
		return Scrap;
	}

	FVector CameraLocation() const
	{
		return Pawn->Camera->GetComponentLocation();
	}

	/** Horizontal distance of an actor from the pawn's camera. */
	float HorizontalDistance(const AActor* Actor) const
	{
		return FVector::Dist2D(Actor->GetActorLocation(), CameraLocation());
	}

	inline static int32 AvoidCount = 0;
	inline static int32 FollowCount = 0;

	FTestWorld Level{ false };
	APaperPawn* Pawn = nullptr;
	APaperGameState* GameState = nullptr;
};
