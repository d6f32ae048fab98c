#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"

#include "FrameworkTestGameMode.generated.h"

/** A game mode for the framework tests: the test pawn, controller and game state; logs "GameMode.BeginPlay". */
UCLASS()
class ENGINEFRAMEWORKTESTTYPES_API AFrameworkTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AFrameworkTestGameMode();

protected:
	void BeginPlay() override;
};
