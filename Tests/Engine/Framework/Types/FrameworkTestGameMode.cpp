/*
 * Makes the test pawn, player controller and game state this mode's defaults in the constructor,
 * before play needs them, and logs BeginPlay after the base class.
 */
#include "FrameworkTestGameMode.h"

#include "FrameworkTestGameState.h"
#include "FrameworkTestPawn.h"
#include "FrameworkTestPlayerController.h"
#include "TestEventLog.h"

AFrameworkTestGameMode::AFrameworkTestGameMode()
{
	DefaultPawnClass = AFrameworkTestPawn::StaticClass();
	PlayerControllerClass = AFrameworkTestPlayerController::StaticClass();
	GameStateClass = AFrameworkTestGameState::StaticClass();
}

void AFrameworkTestGameMode::BeginPlay()
{
	Super::BeginPlay();
	FTestEventLog::Add(TEXT("GameMode.BeginPlay"));
}
