#pragma once

#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "FrameworkTestGameMode.h"
#include "FrameworkTestPawn.h"
#include "GameFramework/PlayerController.h"
#include "TestEventLog.h"

#include <gtest/gtest.h>

/** A level whose game runs the framework test game mode; StartGame begins play. */
class FGameTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestEventLog::Reset();
		Level->GameModeClass = AFrameworkTestGameMode::StaticClass();
	}

	void TearDown() override
	{
		FTestEventLog::Reset();
	}

	/** Begins play and finds the player's controller and pawn. */
	void StartGame()
	{
		Level.BeginPlay();
		Controller = Level->GetFirstPlayerController();
		ASSERT_NE(Controller, nullptr);
		Pawn = Cast<AFrameworkTestPawn>(Controller->GetPawn());
		ASSERT_NE(Pawn, nullptr);
	}

	FTestWorld Level{false};
	APlayerController* Controller = nullptr;
	AFrameworkTestPawn* Pawn = nullptr;
};
