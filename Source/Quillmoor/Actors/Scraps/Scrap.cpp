/*
 * Builds the scrap's components, switches following on and off, selects its voice and carries it
 * along when the player teleports. BeginPlay caches the pawn and the game state, and
 * SetScrapActive has no effect until both are found. Activation starts the movement component,
 * binds the pawn's teleport delegate and registers the scrap with the game state; EndPlay takes it
 * off that register. Teleports shift the movement's idle centre together with the actor, so the
 * two keep their offset.
 */
#include "Actors/Scraps/Scrap.h"

#include "Actors/Player/PaperPawn.h"
#include "AkComponent.h"
#include "Camera/CameraComponent.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/ScrapMovementComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Math/RotationMatrix.h"
#include "PaperGameState.h"

AScrap::AScrap()
	: TraceCapsuleHalfHeight(10.f)
	, TraceCapsuleRadius(10.f)
	, AvoidanceTraceChannel(ECC_WorldStatic)
	, AvoidanceRadius(25.f)
	, StuckDistance(150.f)
	, MinDistanceToPlayer(120.f)
	, LeashDistance(200.f)
	, MinDistanceToOtherScraps(13.f)
	, PaperPawn(nullptr)
	, PaperState(nullptr)
	, RotationSpeed(2.f)
	, bActiveByDefault(false)
	, bActive(false)
	, bVoiceActive(false)
{
	PrimaryActorTick.bCanEverTick = true;

	MainMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("MAIN_MESH"));
	Movement = CreateDefaultSubobject<UScrapMovementComponent>(TEXT("SCRAP_MOVEMENT"));
	// Keeps the movement still until something activates it explicitly.
	Movement->SetAutoActivate(false);
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("ROOT_DUMMY"));
	SetRootComponent(Root);
	MainMesh->SetupAttachment(Root);
	ScrappyVoice = CreateDefaultSubobject<UAkComponent>(TEXT("VOICE_OF_SCRAPPY"));
	ScrappyVoice->SetupAttachment(Root);
}

void AScrap::BeginPlay()
{
	Super::BeginPlay();

	UWorld* World = GetWorld();
	PaperState = Cast<APaperGameState>(World->GetGameState());
	if (APlayerController* Controller = World->GetFirstPlayerController())
	{
		// Looked up only once: if the controller has no such pawn yet, PaperPawn stays null.
		PaperPawn = Cast<APaperPawn>(Controller->GetPawn());
	}
	// Must follow the lookups above, since SetScrapActive returns early without them.
	if (bActiveByDefault)
	{
		SetScrapActive(true);
	}
	bVoiceActive = true;
}

void AScrap::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (PaperState)
	{
		PaperState->RemoveActiveScrap(this);
	}
	Super::EndPlay(EndPlayReason);
}

void AScrap::SetScrapActive(bool bInActive)
{
	// Applies to switching off as well; bActive then keeps its value.
	if (!PaperPawn || !PaperState)
	{
		return;
	}
	if (bInActive)
	{
		Movement->Activate(true);
	}
	else
	{
		Movement->Deactivate();
	}
	bActive = bInActive;
	if (bInActive)
	{
		// Activating twice must not bind twice, or one teleport would move the scrap two times.
		PaperPawn->OnTeleport.AddUniqueDynamic(this, &AScrap::TeleportWithPlayer);
		PaperState->AddActiveScrap(this);
	}
	else
	{
		PaperState->RemoveActiveScrap(this);
	}
}

bool AScrap::IsActive() const
{
	return bActive;
}

bool AScrap::IsVoiceActive() const
{
	return bVoiceActive;
}

void AScrap::SetVoiceEnabled(bool bInVoiceActive)
{
	bVoiceActive = bInVoiceActive;
}

void AScrap::GiveRandomVoice()
{
	const int32 VoiceCount = VoiceNames.Num();
	if (VoiceCount > 0)
	{
		GiveVoice(FMath::RandHelper(VoiceCount));
	}
}

void AScrap::GiveVoice(int32 Index)
{
	// An index outside VoiceNames keeps the current voice.
	if (!VoiceNames.IsValidIndex(Index))
	{
		return;
	}
	for (const FString& SwitchGroup : VoiceSwitchNames)
	{
		ScrappyVoice->SetSwitch(SwitchGroup, VoiceNames[Index]);
	}
}

void AScrap::TeleportWithPlayer(const FTeleportArguments& OldLocation, const FTeleportArguments& NewLocation)
{
	FVector Location;
	FRotator Rotation;
	if (!InterceptTeleport(OldLocation, NewLocation, Location, Rotation))
	{
		return;
	}
	// With the idle centre at (100,0,0) and the scrap at (110,0,0), a player jump of 300 along X
	// moves the centre to (400,0,0) and the scrap to (410,0,0).
	const FVector OldIdleCenter = Movement->IdleCenter;
	const FVector OffsetFromIdleCenter = GetActorLocation() - OldIdleCenter;
	Movement->IdleCenter = Location;
	SetActorLocationAndRotation(Location + OffsetFromIdleCenter, Rotation);
}

// OutLocation is the new idle centre, not the scrap's own position; the caller adds the scrap's
// offset. This default shifts the centre by the player's displacement, keeps the rotation and
// accepts every teleport.
bool AScrap::InterceptTeleport(const FTeleportArguments& OldLocation, const FTeleportArguments& NewLocation,
	FVector& OutLocation, FRotator& OutRotation)
{
	OutLocation = Movement->IdleCenter + (NewLocation.ActorLocation - OldLocation.ActorLocation);
	OutRotation = Root->GetComponentRotation();
	return true;
}
