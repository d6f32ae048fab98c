/*
 * Sets up the game state for a world and gives players a pawn. The game state is spawned while the
 * mode's components are being prepared. A player then passes through Login, which spawns the
 * controller, and PostLogin, which possesses a waiting pawn or goes on to RestartPlayer. That last
 * step picks a start, spawns the default pawn there and possesses it.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"

AGameModeBase::AGameModeBase()
	: GameState(nullptr)
{
	DefaultPawnClass = APawn::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
	GameStateClass = AGameStateBase::StaticClass();
}

void AGameModeBase::PreInitializeComponents()
{
	Super::PreInitializeComponents();

	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	SpawnInfo.ObjectFlags = RF_Transient;
	// An unset class falls back to the base game state.
	GameState = World->SpawnActor<AGameStateBase>(*GameStateClass != nullptr ? *GameStateClass : AGameStateBase::StaticClass(), SpawnInfo);
	World->SetGameState(GameState);
	if (GameState != nullptr)
	{
		GameState->AuthorityGameMode = this;
	}
	// Must follow the spawn, because InitGameState does nothing while GameState is null.
	InitGameState();
}

void AGameModeBase::InitGame(const FString&, const FString&, FString&)
{
}

void AGameModeBase::InitGameState()
{
	if (GameState != nullptr)
	{
		GameState->GameModeClass = GetClass();
	}
}

APlayerController* AGameModeBase::Login(const FString&, FString& ErrorMessage)
{
	APlayerController* NewPlayerController = SpawnPlayerController(FVector::ZeroVector, FRotator::ZeroRotator);
	if (NewPlayerController == nullptr)
	{
		ErrorMessage = TEXT("Failed to spawn player controller");
	}
	return NewPlayerController;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	if (NewPlayer == nullptr)
	{
		return;
	}
	// A free pawn marked for Player0 takes precedence over spawning one. Once possessed it has a
	// controller, so the next player to log in does not get the same pawn.
	if (APawn* AutoPawn = FindAutoPossessPawn())
	{
		NewPlayer->Possess(AutoPawn);
		return;
	}
	RestartPlayer(NewPlayer);
}

APlayerController* AGameModeBase::SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	SpawnInfo.ObjectFlags = RF_Transient;
	return World->SpawnActor<APlayerController>(PlayerControllerClass, SpawnLocation, SpawnRotation, SpawnInfo);
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (!IsValid(NewPlayer))
	{
		return;
	}
	// A player who still has a pawn keeps it; to get a new one, the old pawn must be released
	// first.
	if (NewPlayer->GetPawn() == nullptr)
	{
		APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, FindPlayerStart(NewPlayer));
		if (NewPawn == nullptr)
		{
			return;
		}
		NewPlayer->Possess(NewPawn);
	}
}

// A start whose tag equals a non-empty IncomingName wins at once. Otherwise the first start met is
// used, and null is returned when the world has none.
AActor* AGameModeBase::FindPlayerStart(AController*, const FString& IncomingName)
{
	APlayerStart* FirstStart = nullptr;
	for (TActorIterator<APlayerStart> It(GetWorld()); It; ++It)
	{
		if (!IncomingName.IsEmpty() && It->PlayerStartTag == FName(*IncomingName))
		{
			return *It;
		}
		if (FirstStart == nullptr)
		{
			FirstStart = *It;
		}
	}
	return FirstStart;
}

UClass* AGameModeBase::GetDefaultPawnClassForController(AController*)
{
	return DefaultPawnClass;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return nullptr;
	}
	// Without a start spot the pawn appears at the world origin, facing yaw 0.
	const FVector Location = StartSpot != nullptr ? StartSpot->GetActorLocation() : FVector::ZeroVector;
	// Only the yaw is taken, so a tilted start does not tilt the pawn.
	const FRotator Rotation(0.f, StartSpot != nullptr ? StartSpot->GetActorRotation().Yaw : 0.f, 0.f);
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	SpawnInfo.ObjectFlags = RF_Transient;
	// A start that is blocked, for instance by another pawn, must not leave the player without a
	// pawn.
	SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	return World->SpawnActor<APawn>(GetDefaultPawnClassForController(NewPlayer), Location, Rotation, SpawnInfo);
}

APawn* AGameModeBase::FindAutoPossessPawn() const
{
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		if (It->AutoPossessPlayer == EAutoReceiveInput::Player0 && It->GetController() == nullptr)
		{
			return *It;
		}
	}
	return nullptr;
}
