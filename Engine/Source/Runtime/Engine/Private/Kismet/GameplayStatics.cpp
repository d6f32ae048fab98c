/*
 * Static lookups that begin from any object and reach its world, then the game objects held there.
 * A null object or one without a world yields null or 0 from the world getters. Players are found
 * by iterating the world's controllers, and the pawn and camera lookups build on that same search.
 */
#include "Kismet/GameplayStatics.h"

#include "Camera/PlayerCameraManager.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

namespace GameplayStatics
{
	static UWorld* WorldOf(const UObject* WorldContextObject)
	{
		return WorldContextObject != nullptr ? WorldContextObject->GetWorld() : nullptr;
	}
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	UWorld* World = GameplayStatics::WorldOf(WorldContextObject);
	return World != nullptr ? World->GetGameInstance() : nullptr;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	UWorld* World = GameplayStatics::WorldOf(WorldContextObject);
	return World != nullptr ? World->GetAuthGameMode() : nullptr;
}

AGameStateBase* UGameplayStatics::GetGameState(const UObject* WorldContextObject)
{
	UWorld* World = GameplayStatics::WorldOf(WorldContextObject);
	return World != nullptr ? World->GetGameState() : nullptr;
}

// PlayerIndex is a position in the iteration, not a stored id, so it may refer to another
// controller after one is spawned or destroyed. With two controllers, 0 and 1 find one, while 2 or
// -1 gives null.
APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	int32 Index = 0;
	for (TActorIterator<APlayerController> It(GameplayStatics::WorldOf(WorldContextObject)); It; ++It)
	{
		if (Index++ == PlayerIndex)
		{
			return *It;
		}
	}
	return nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	APlayerController* PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
	// Null can mean either that there is no such player or that the player has no pawn at the
	// moment.
	return PlayerController != nullptr ? PlayerController->GetPawn() : nullptr;
}

APlayerCameraManager* UGameplayStatics::GetPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex)
{
	APlayerController* PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
	return PlayerController != nullptr ? PlayerController->PlayerCameraManager : nullptr;
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GameplayStatics::WorldOf(WorldContextObject);
	// A result of 0 can mean that there is no world, so check before dividing by it.
	return World != nullptr ? World->GetDeltaSeconds() : 0.f;
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GameplayStatics::WorldOf(WorldContextObject);
	return World != nullptr ? World->GetTimeSeconds() : 0.f;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors)
{
	// Earlier contents are dropped even when the class is null, so the caller never sees actors
	// from a previous search.
	OutActors.Reset();
	if (*ActorClass == nullptr)
	{
		return;
	}
	for (TActorIterator<AActor> It(GameplayStatics::WorldOf(WorldContextObject), ActorClass); It; ++It)
	{
		OutActors.Add(*It);
	}
}
