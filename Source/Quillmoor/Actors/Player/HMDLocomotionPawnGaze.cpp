/*
 * Sweeps a sphere along the gaze each tick, moves the teleport pin to the spot it meets and, once
 * the pin is set, works out the facing for the teleport. GetTeleportDestination has to run first
 * in Tick, because it refreshes GazeLocation and bGazeBlockingHit, which the rotation code then
 * reads. The facing comes from the stick in gamepad mode and otherwise from the line between pin
 * and gaze.
 */
#include "Actors/Player/HMDLocomotionPawn.h"

#include "Camera/CameraComponent.h"
#include "CollisionQueryParams.h"
#include "Components/ArrowComponent.h"
#include "Components/InputComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace
{
	/** Length of the stick's direction when it is deflected, in cm. */
	constexpr float StickDirectionLength = 400.f;
}

void AHMDLocomotionPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);

	FVector GazeNormal;
	bGazeTargetValid = GetTeleportDestination(GazeLocation, GazeNormal);

	if (!bPinned)
	{
		TeleportPin->SetWorldLocation(GazeLocation, false, nullptr, ETeleportType::TeleportPhysics);
		TeleportPin->SetHiddenInGame(!bGazeTargetValid, true);
	}
	else
	{
		UpdateTeleportRotation();
	}

	Arrow->SetHiddenInGame(!(ShouldApplyRotation() && bPinned), true);

	// Without a material on the pin there is no instance to drive.
	if (RingGlowMaterialInstance != nullptr)
	{
		RingGlowMaterialInstance->SetScalarParameterValue(RingGlowMaterialHeightScaleParameter, bPinned ? HeightScalePinned : HeightScaleUnpinned);
	}

	FRotator HeadOrientation;
	FVector HeadPosition;
	UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadOrientation, HeadPosition);
	const FRotator HeadYaw(0.f, HeadOrientation.Yaw, 0.f);
	if (bUseGamepad)
	{
		// The head's yaw is added on top of the pinned yaw: head 30 and pinned 90 show the arrow
		// at 120 degrees.
		Arrow->SetWorldRotation((HeadYaw.Quaternion() * PinnedTeleportRotation.Quaternion()).Rotator());
	}
	else
	{
		Arrow->SetWorldRotation(PinnedTeleportRotation);
	}
}

bool AHMDLocomotionPawn::GetTeleportDestination(FVector& OutLocation, FVector& OutNormal)
{
	FHitResult Hit;
	bGazeBlockingHit = false;
	if (UWorld* World = GetWorld())
	{
		const FVector Start = TraceDirection->GetComponentLocation();
		const FVector End = Start + TraceDirection->GetForwardVector() * TraceDistance;
		FCollisionQueryParams Params;
		Params.AddIgnoredActor(this);
		World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(TraceSphereRadius), Params);
		bGazeBlockingHit = Hit.bBlockingHit;
	}
	// Without a hit both outputs are zero vectors, so only the returned flag tells whether they
	// can be used.
	OutLocation = Hit.ImpactPoint;
	OutNormal = Hit.ImpactNormal;
	// The dot product is the cosine of the surface's tilt, so a higher limit demands flatter
	// ground: 0.7 admits slopes up to about 45 degrees.
	return bGazeBlockingHit && FVector::DotProduct(Hit.ImpactNormal, FVector(0.f, 0.f, 1.f)) >= TeleportationMaximumSlope;
}

float AHMDLocomotionPawn::GetAxisValue(FName AxisName) const
{
	return InputComponent != nullptr ? InputComponent->GetAxisValue(AxisName) : 0.f;
}

bool AHMDLocomotionPawn::ShouldApplyRotation() const
{
	if (bUseGamepad)
	{
		return GetAxisValue(TeleportDirectionUpAxis) != 0.f || GetAxisValue(TeleportDirectionRightAxis) != 0.f;
	}
	return FVector::Dist(GazeLocation, PinLocation) > RotationLengthThreshold;
}

void AHMDLocomotionPawn::UpdateTeleportRotation()
{
	if (bUseGamepad)
	{
		PinnedTeleportRotation = GetTeleportDirection().Rotation();
		return;
	}
	// Only a surface the gaze met turns the facing, and only about the vertical.
	if (!bGazeBlockingHit)
	{
		return;
	}
	// With the pin at (0, 0, 0) and the gaze at (100, 100, 50), dropping Z leaves a yaw of 45
	// degrees and no pitch.
	FVector Direction = GazeLocation - PinLocation;
	Direction.Z = 0.f;
	PinnedTeleportRotation = Direction.GetSafeNormal().Rotation();
}

FVector AHMDLocomotionPawn::GetTeleportDirection() const
{
	FVector Stick(GetAxisValue(TeleportDirectionUpAxis), GetAxisValue(TeleportDirectionRightAxis), 0.f);
	if (Stick.SizeSquared() > SMALL_NUMBER)
	{
		Stick = Stick.GetSafeNormal();
	}
	Stick *= StickDirectionLength;
	// The stick is read relative to the line from camera to pin. A half push right, (0, 0.5), has
	// become (0, 400) here; with the pin at yaw 90 it turns into (-400, 0), a facing of 180.
	const FRotator TowardPin(0.f, (PinLocation - Camera->GetComponentLocation()).Rotation().Yaw, 0.f);
	return TowardPin.RotateVector(Stick);
}
