#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "GameModeBase.generated.h"

class AController;
class AGameStateBase;
class APawn;
class APlayerController;

/**
 * The rules of the game. The world spawns it when play begins, before any actor begins play: the game mode spawns
 * the game state, then logs the player in: it spawns the player controller, spawns the default pawn at the first
 * player start (or at the origin) and has the controller possess it. A placed pawn that auto-possesses the player
 * is possessed instead of a default pawn.
 */
UCLASS(config = Game, NotPlaceable, Transient, BlueprintType, Blueprintable)
class ENGINE_API AGameModeBase : public AActor
{
	GENERATED_BODY()

public:
	AGameModeBase();

	void PreInitializeComponents() override;

	/** Called once the game mode is spawned, before the game state. */
	virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);

	/** Fills the new game state in. */
	virtual void InitGameState();

	/** Spawns the controller of a new player; null when the player is refused. */
	virtual APlayerController* Login(const FString& Options, FString& ErrorMessage);

	/** A player controller finished logging in: its pawn is spawned and possessed. */
	virtual void PostLogin(APlayerController* NewPlayer);

	/** Spawns the controller of a player of PlayerControllerClass at a location. */
	virtual APlayerController* SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation);

	/** Gives a controller a pawn at a player start and possesses it. */
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual void RestartPlayer(AController* NewPlayer);

	/** The player start a controller's pawn starts at: the first in spawn order, or null for none. */
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual AActor* FindPlayerStart(AController* Player, const FString& IncomingName = TEXT(""));

	/** The pawn class spawned for a controller. */
	UFUNCTION(BlueprintCallable, Category = "Classes")
	virtual UClass* GetDefaultPawnClassForController(AController* InController);

	/** Spawns the default pawn of a controller at a start spot (its yaw only), or at the origin without one. */
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);

	/** The game state of the game. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "GameMode")
	AGameStateBase* GameState;

	/** The class of the pawn each player gets. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<APawn> DefaultPawnClass;

	/** The class of each player's controller. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<APlayerController> PlayerControllerClass;

	/** The class of the game state. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<AGameStateBase> GameStateClass;

private:
	/** A placed pawn waiting for the first player, or null. */
	APawn* FindAutoPossessPawn() const;
};
