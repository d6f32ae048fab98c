#pragma once

#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Tools/GlueBlop.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "PaperGamemode.h"
#include "PaperTestMeshes.h"
#include "PlayerEventLog.h"
#include "SimulatedHMD.h"
#include "TestPlayerHand.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

/** A level in play with the paper game mode, its player controller and a left and a right hand. */
class FPlayerTestLevel : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FSimulatedHMD::Get().Reset();
		Level->GameModeClass = GetGameModeClass();
		Level.BeginPlay();
		Player = Level->GetFirstPlayerController();
		Left = SpawnHand(TEXT("Left"), 0, FVector(0.f, -50.f, 100.f));
		Right = SpawnHand(TEXT("Right"), 1, FVector(0.f, 50.f, 100.f));
		Events = NewObject<UPlayerEventLog>();
		Events->ListenToHand(Left);
		Events->ListenToHand(Right);
	}

	void TearDown() override
	{
		FSimulatedHMD::Get().Reset();
	}

	/** The level's game mode: the paper game mode unless a test asks for a scripted one. */
	virtual UClass* GetGameModeClass() const
	{
		return APaperGamemode::StaticClass();
	}

	ATestPlayerHand* SpawnHand(const TCHAR* Name, uint8 Hand, const FVector& Location, UClass* Class = ATestPlayerHand::StaticClass())
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		ATestPlayerHand* Controller = Level.Spawn<ATestPlayerHand>(Class, FTransform(Location), Parameters);
		check(Controller != nullptr);
		Controller->Hand = Hand;
		return Controller;
	}

	/** A dynamic 20 by 20 by 2 cm sheet of class Class at Location. */
	template<class T = AStaticPaperActor>
	T* PlaceSheet(const TCHAR* Name, const FVector& Location, UClass* Class = T::StaticClass())
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		T* Sheet = Level.Spawn<T>(Class, FTransform(Location), Parameters);
		check(Sheet != nullptr);
		Sheet->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Sheet, FVector(10.f, 10.f, 1.f)));
		return Sheet;
	}

	/** Glues two paper objects with a blob that both know. */
	AGlueBlop* Glue(APaperActor* One, APaperActor* Two)
	{
		AGlueBlop* Blob = Level.Spawn<AGlueBlop>();
		Blob->ActorOne = One;
		Blob->ActorTwo = Two;
		Blob->GluedComponents.Add(One, One->GetMesh());
		Blob->GluedComponents.Add(Two, Two->GetMesh());
		One->AddGlueConnection(Blob);
		Two->AddGlueConnection(Blob);
		return Blob;
	}

	/** The pulses played so far. */
	const TArray<FDynamicForceFeedbackRecord>& Pulses() const
	{
		return Player->GetDynamicForceFeedbackHistory();
	}

	FTestWorld Level{ false };
	APlayerController* Player = nullptr;
	ATestPlayerHand* Left = nullptr;
	ATestPlayerHand* Right = nullptr;
	UPlayerEventLog* Events = nullptr;
};
