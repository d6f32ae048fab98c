#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "GameStateBase.generated.h"

class AGameModeBase;

/** The state of the game every player can see; the game mode spawns it when the game starts. */
UCLASS(config = Game, NotPlaceable, BlueprintType, Blueprintable)
class ENGINE_API AGameStateBase : public AActor
{
	GENERATED_BODY()

public:
	AGameStateBase();

	/** The class of the game mode running the game. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "GameState")
	TSubclassOf<AGameModeBase> GameModeClass;

	/** The game mode running the game. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "GameState")
	AGameModeBase* AuthorityGameMode;
};
