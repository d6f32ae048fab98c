/*
 * Runs the gaze teleport from button press to arrival. A press copies a valid gaze target into the
 * pin; the release drops the pin, starts a fade-out and sets a timer, whose step moves the pawn
 * and fades back in. PinLocation and PinnedTeleportRotation must stay usable after the release,
 * because that later step reads them. The start of play picks the tracking origin to suit the
 * headset.
 */
#include "Actors/Player/HMDLocomotionPawn.h"

#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/ArrowComponent.h"
#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "TimerManager.h"

namespace
{
	/** The headset that works with an eye-level origin raised by the player height. */
	const FName EyeLevelHeadsetName(TEXT("PSVR"));
}

AHMDLocomotionPawn::AHMDLocomotionPawn()
	: bUseGamepad(false)
	, HMDResetAction(TEXT("ResetHMD"))
	, HMDTeleportAction(TEXT("HMDTeleport"))
	, TeleportDirectionUpAxis(TEXT("TeleportDirectionUp"))
	, TeleportDirectionRightAxis(TEXT("TeleportDirectionRight"))
	, TraceDistance(10000.f)
	, TraceSphereRadius(60.f)
	, TeleportationMaximumSlope(0.6f)
	, RotationLengthThreshold(100.f)
	, DefaultPlayerHeight(0.f)
	, TeleportFadeColor(1.f, 1.f, 1.f, 1.f)
	, FadeOutDuration(0.1f)
	, FadeInDuration(0.2f)
	, RingGlowMaterialHeightScaleParameter(TEXT("HeightScale"))
	, HeightScalePinned(1.f)
	, HeightScaleUnpinned(0.35f)
	, RingGlowMaterialInstance(nullptr)
	, GazeLocation(FVector::ZeroVector)
	, bGazeTargetValid(false)
	, bGazeBlockingHit(false)
	, PinLocation(FVector::ZeroVector)
	, bPinned(false)
	, PinnedTeleportRotation(FRotator::ZeroRotator)
{
	PrimaryActorTick.bCanEverTick = true;

	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("ROOT"));
	SetRootComponent(Root);
	VROrigin = CreateDefaultSubobject<USceneComponent>(TEXT("VR_ORIGIN"));
	VROrigin->SetupAttachment(Root);
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("CAMERA"));
	Camera->SetupAttachment(VROrigin);
	TraceDirection = CreateDefaultSubobject<UArrowComponent>(TEXT("TRACE_DIRECTION"));
	TraceDirection->SetupAttachment(Camera);
	TeleportPin = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("TELEPORT_PIN"));
	// Hangs from the root, not the camera, so turning the head does not carry the marker along.
	TeleportPin->SetupAttachment(Root);
	Ring = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("RING"));
	Ring->SetupAttachment(TeleportPin);
	Arrow = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ARROW"));
	Arrow->SetupAttachment(TeleportPin);
}

void AHMDLocomotionPawn::BeginPlay()
{
	Super::BeginPlay();
	// An eye-level origin reports the head relative to the eyes, so the tracked space is raised:
	// with DefaultPlayerHeight at 160, the resting view is 160 cm above the root. A floor origin
	// includes the height already and needs no offset.
	if (UHeadMountedDisplayFunctionLibrary::GetHMDDeviceName() == EyeLevelHeadsetName)
	{
		UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Eye);
		VROrigin->SetRelativeLocation(FVector(0.f, 0.f, DefaultPlayerHeight));
	}
	else
	{
		UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);
	}
	RingGlowMaterialInstance = TeleportPin->CreateDynamicMaterialInstance(0);
}

void AHMDLocomotionPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	PlayerInputComponent->BindAction(HMDResetAction, IE_Pressed, this, &AHMDLocomotionPawn::InputResetHMD);
	PlayerInputComponent->BindAction(HMDTeleportAction, IE_Pressed, this, &AHMDLocomotionPawn::InputHMDTeleportPressed);
	PlayerInputComponent->BindAction(HMDTeleportAction, IE_Released, this, &AHMDLocomotionPawn::InputHMDTeleportReleased);
}

void AHMDLocomotionPawn::InputResetHMD()
{
	UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(0.f, EOrientPositionSelector::OrientationAndPosition);
}

void AHMDLocomotionPawn::InputHMDTeleportPressed()
{
	// A press without a valid target pins nothing, and the matching release then stops at its own
	// bPinned check.
	if (bGazeTargetValid)
	{
		// A copy, so the target stays put while the gaze moves on to choose the facing.
		PinLocation = GazeLocation;
		bPinned = true;
	}
}

void AHMDLocomotionPawn::InputHMDTeleportReleased()
{
	if (!bPinned)
	{
		return;
	}
	// Cleared before the lookups below, so the pin is dropped even when no camera manager is found
	// and no teleport follows.
	bPinned = false;
	UWorld* World = GetWorld();
	APlayerController* PlayerController = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	APlayerCameraManager* CameraManager = PlayerController != nullptr ? PlayerController->PlayerCameraManager : nullptr;
	if (CameraManager == nullptr)
	{
		return;
	}
	// The last argument holds the fade once it is complete: the screen stays covered until the
	// fade-in, even if the timer fires a little late.
	CameraManager->StartCameraFade(0.f, 1.f, FadeOutDuration, TeleportFadeColor, false, true);
	// Not kept: the step cannot be cancelled, and a second release during the fade-out schedules another.
	FTimerHandle FadePeak;
	// FadeOutDuration must be above 0, as SetTimer schedules nothing for a rate of 0 or less. The
	// delegate holds the pawn weakly, so a pawn destroyed during the fade is not called.
	World->GetTimerManager().SetTimer(FadePeak,
		FTimerDelegate::CreateUObject(this, &AHMDLocomotionPawn::TeleportAtFadePeak, TWeakObjectPtr<APlayerCameraManager>(CameraManager)),
		FadeOutDuration, false);
}

void AHMDLocomotionPawn::TeleportAtFadePeak(TWeakObjectPtr<APlayerCameraManager> CameraManager)
{
	FRotator HeadOrientation;
	FVector HeadPosition;
	// Read now, not at the release, so head movement during the fade-out is counted.
	UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadOrientation, HeadPosition);
	// Only the horizontal offset is cancelled; the root goes to the pin's height and the head
	// keeps its own height above it.
	HeadPosition.Z = 0.f;

	const USceneComponent* Root = GetRootComponent();
	const FRotator Rotation = ShouldApplyRotation() ? PinnedTeleportRotation
		: Root != nullptr ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	// The head's offset is turned by the new facing and subtracted. With the pin at (500, 0, 0), a
	// head offset of (30, 0, 0) and a yaw of 90, the offset becomes (0, 30, 0) and the pawn goes
	// to (500, -30, 0), which puts the head over the pin.
	TeleportTo(PinLocation - Rotation.RotateVector(HeadPosition), Rotation, false, false);

	// Runs whatever TeleportTo returned, since a refused move would otherwise leave the held fade
	// on screen. The manager may have been destroyed during the wait, hence the weak pointer.
	if (APlayerCameraManager* Manager = CameraManager.Get())
	{
		Manager->StartCameraFade(1.f, 0.f, FadeInDuration, TeleportFadeColor, false, false);
	}
}
