#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameStateBase.h"

#include "FrameworkTestGameState.generated.h"

/** The game state of the test game mode; logs "GameState.BeginPlay". */
UCLASS()
class ENGINEFRAMEWORKTESTTYPES_API AFrameworkTestGameState : public AGameStateBase
{
	GENERATED_BODY()

protected:
	void BeginPlay() override;
};
