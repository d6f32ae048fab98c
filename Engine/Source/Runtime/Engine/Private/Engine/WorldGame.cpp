/*
 * Creates the world's game mode at most once at a time and lets it log players in; without a valid
 * game mode SpawnPlayActor returns null.
 */
#include "Engine/World.h"

#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"

bool UWorld::SetGameMode()
{
	if (AuthorityGameMode == nullptr && *GameModeClass != nullptr && !bIsTearingDown)
	{
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.ObjectFlags = RF_Transient;
		AuthorityGameMode = SpawnActor<AGameModeBase>(GameModeClass, SpawnInfo);
		if (AuthorityGameMode != nullptr)
		{
			FString ErrorMessage;
			AuthorityGameMode->InitGame(GetName(), FString(), ErrorMessage);
		}
	}
	// Also true when an earlier call made the game mode, in which case InitGame is not run again.
	return AuthorityGameMode != nullptr;
}

APlayerController* UWorld::SpawnPlayActor()
{
	// IsValid turns away a game mode that is pending kill as well as a null one.
	if (!IsValid(AuthorityGameMode))
	{
		return nullptr;
	}
	FString ErrorMessage;
	APlayerController* NewPlayerController = AuthorityGameMode->Login(FString(), ErrorMessage);
	if (NewPlayerController != nullptr)
	{
		AuthorityGameMode->PostLogin(NewPlayerController);
	}
	return NewPlayerController;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	TActorIterator<APlayerController> It(this);
	return It ? *It : nullptr;
}
