/*
 * Carries a teleport from an aimed hand to the finished move. ExecuteTeleport checks the aim and
 * computes the destination, TeleportMotionPawn darkens the screen and sets a timer, and
 * RunFadePeak moves the pawn once that timer fires. FadeTimerHandle holds the one pending move,
 * and a newer request replaces it. bIsTeleporting makes ExecuteTeleport refuse a request while it
 * is set.
 */
#include "Actors/Player/PaperPawn.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Player/NativeMotionController.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "PaperGamemode.h"
#include "TimerManager.h"
#include "UObject/WeakObjectPtrTemplates.h"

// Teleports: the request from an aimed hand, the fade sequence and its fade-peak step, and the transport of held
// clusters.

void APaperPawn::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Drops a pending move, so no fade peak runs for a pawn that has left play.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(FadeTimerHandle);
	}
	bIsTeleporting = false;
	Super::EndPlay(EndPlayReason);
}

// Bound by name in ExecuteTeleport, so it has to stay a UFUNCTION and keep the name used there.
// RunFadePeak calls it before the pawn moves, so OnTeleport listeners already find the teleport
// marked as over.
void APaperPawn::PostTeleportation()
{
	bIsTeleporting = false;
}

void APaperPawn::ExecuteTeleport(ANativeMotionController* Controller)
{
	if (bIsTeleporting)
	{
		return;
	}
	if (!IsValid(Controller))
	{
		return;
	}
	// An aim is valid only when it found a place on the navigation, so its destination needs no further test.
	if (!Controller->bIsValidTeleportDestination)
	{
		Controller->DeactivateTeleportation();
		return;
	}
	bIsTeleporting = true;
	FAction OnFadePeak;
	OnFadePeak.BindUFunction(this, TEXT("PostTeleportation"));

	const APaperGamemode* GameMode = Cast<APaperGamemode>(GetWorld()->GetAuthGameMode());
	// Without the gamemode, as on a client, the destination height is used unchanged.
	const float HeightOffset = GameMode != nullptr ? GameMode->GetNavigationMeshOffset() : 0.f;

	FVector Destination;
	FRotator Rotation;
	Controller->GetTeleportDestination(Destination, Rotation);
	Controller->DeactivateTeleportation();

	TeleportMotionPawn(Destination + FVector(0.f, 0.f, HeightOffset), Controller->TeleportRotation, OnFadePeak);
	// Without a camera no fade-peak step is pending: nothing will end the teleport, so it ends here.
	if (!GetWorld()->GetTimerManager().IsTimerActive(FadeTimerHandle))
	{
		bIsTeleporting = false;
	}
}

void APaperPawn::TeleportMotionPawn(FVector Location, FRotator Rotation, FAction OnFadePeak)
{
	UWorld* World = GetWorld();
	APlayerController* Player = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	APlayerCameraManager* CameraManager = Player != nullptr ? Player->PlayerCameraManager : nullptr;
	if (CameraManager == nullptr)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	if (Timers.IsTimerActive(FadeTimerHandle))
	{
		// The earlier teleport never reaches its peak, so it is no longer under way.
		Timers.ClearTimer(FadeTimerHandle);
		bIsTeleporting = false;
	}
	// The last argument holds the screen black once the fade is done, so the picture cannot return
	// before RunFadePeak starts the fade back in.
	CameraManager->StartCameraFade(0.f, 1.f, FadeToBlackDuration, FLinearColor(0.f, 0.f, 0.f, 1.f), false, true);

	// The timer can outlive both objects, so it holds them weakly: a lost pawn cancels the step, a
	// lost camera manager just skips the fade-in.
	const TWeakObjectPtr<APaperPawn> WeakPawn(this);
	const TWeakObjectPtr<APlayerCameraManager> WeakCamera(CameraManager);
	// FadeToBlackDuration has to be above 0. SetTimer starts no timer for a rate of 0 or less, and
	// the pawn would not move.
	Timers.SetTimer(
		FadeTimerHandle,
		[WeakPawn, WeakCamera, Location, Rotation, OnFadePeak]()
		{
			if (APaperPawn* Pawn = WeakPawn.Get())
			{
				Pawn->RunFadePeak(Location, Rotation, OnFadePeak, WeakCamera.Get());
			}
		},
		FadeToBlackDuration, false);
}

void APaperPawn::RunFadePeak(const FVector& Location, const FRotator& Rotation, const FAction& OnFadePeak, APlayerCameraManager* CameraManager)
{
	const USceneComponent* Root = GetRootComponent();
	FTeleportArguments Old;
	Old.ActorLocation = Root != nullptr ? Root->GetComponentLocation() : FVector::ZeroVector;
	Old.ActorRotation = Root != nullptr ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	// The camera fields hold the pose of the tracking origin, not of the head.
	Old.CameraLocation = VROrigin->GetComponentLocation();
	Old.CameraRotation = VROrigin->GetComponentRotation();

	FTeleportArguments New;
	New.ActorLocation = Location;
	New.ActorRotation = Rotation;
	// Keeps the origin's offset from the root: a root at (100, 0, 0), an origin at (100, 0, 5) and
	// a Location of (400, 0, 0) give (400, 0, 5).
	New.CameraLocation = Location + (VROrigin->GetComponentLocation() - Old.ActorLocation);
	New.CameraRotation = VROrigin->GetComponentRotation();

	OnFadePeak.ExecuteIfBound();
	if (IsValid(CameraManager))
	{
		CameraManager->StartCameraFade(1.f, 0.f, FadeToScreenDuration, FLinearColor(0.f, 0.f, 0.f, 1.f), false, false);
	}

	ANativeMotionController* Left = IsValid(LeftController) ? LeftController : nullptr;
	ANativeMotionController* Right = IsValid(RightController) ? RightController : nullptr;
	// Both hands get PreTeleport before anything moves, and PostTeleport after the move and its
	// events.
	if (Left != nullptr)
	{
		Left->PreTeleport();
	}
	if (Right != nullptr)
	{
		Right->PreTeleport();
	}
	if (bTransportHeldActors)
	{
		TransportHeldActors(Old, New);
	}
	TeleportTo(Location, Rotation, false, false);
	ReceiveOnTeleport();
	OnTeleport.Broadcast(Old, New);
	// Checked again, because a listener of the events above may have destroyed a hand.
	if (Left != nullptr && IsValid(Left))
	{
		Left->PostTeleport();
	}
	if (Right != nullptr && IsValid(Right))
	{
		Right->PostTeleport();
	}
}

void APaperPawn::TransportHeldActors(const FTeleportArguments& Old, const FTeleportArguments& New)
{
	struct FHeldCluster
	{
		TSet<APaperActor*> Actors;
		int32 StaticCount = 0;
	};
	FHeldCluster Clusters[2];
	const ANativeMotionController* Hands[2] = { IsValid(LeftController) ? LeftController : nullptr,
		IsValid(RightController) ? RightController : nullptr };
	for (int32 Index = 0; Index < 2; ++Index)
	{
		if (Hands[Index] != nullptr)
		{
			Clusters[Index].Actors = Hands[Index]->GetAllHeldActors(false, Clusters[Index].StaticCount);
		}
	}
	// Clusters are shifted, not turned. An origin going from (100, 0, 5) to (400, 0, 5) moves
	// their actors by (300, 0, 0).
	const FVector Displacement = New.CameraLocation - Old.CameraLocation;
	// An object in both hands' clusters moves once.
	TSet<APaperActor*> Moved;
	for (const FHeldCluster& Cluster : Clusters)
	{
		// A cluster with a nonzero static count stays where it is as a whole. The other hand's
		// cluster is judged separately.
		if (Cluster.StaticCount != 0)
		{
			continue;
		}
		for (APaperActor* Actor : Cluster.Actors)
		{
			bool bAlreadyMoved = false;
			Moved.Add(Actor, &bAlreadyMoved);
			if (!bAlreadyMoved && IsValid(Actor))
			{
				// Teleporting the physics body keeps the jump from being turned into velocity.
				Actor->SetActorLocation(Actor->GetActorLocation() + Displacement, false, nullptr, ETeleportType::TeleportPhysics);
			}
		}
	}
}
