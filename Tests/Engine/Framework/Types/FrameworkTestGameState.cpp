/*
 * Logs the game state's BeginPlay once the base class has run.
 */
#include "FrameworkTestGameState.h"

#include "TestEventLog.h"

void AFrameworkTestGameState::BeginPlay()
{
	Super::BeginPlay();
	FTestEventLog::Add(TEXT("GameState.BeginPlay"));
}
