/*
 * Each tick moves a scrap relative to the player's camera: it backs off when too near, catches up
 * when too far, turns to its focus and stops when it crowds another scrap. The steps run in that
 * order, so a brake at the end can cancel a move started earlier in the same tick. Subclasses
 * change the outcome through the virtual ShouldCatchUp, ShouldBrake, CanSkipAvoidance and
 * GetFocusComponent.
 */
#include "Actors/Scraps/Scrap.h"

#include "Actors/Player/PaperPawn.h"
#include "Camera/CameraComponent.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/ScrapMovementComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"
#include "Math/RotationMatrix.h"
#include "PaperGameState.h"

void AScrap::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	FollowAndAvoid(DeltaSeconds);
}

void AScrap::FollowAndAvoid(float DeltaSeconds)
{
	if (!PaperPawn || !bActive)
	{
		return;
	}
	const FVector CameraLocation = PaperPawn->Camera->GetComponentLocation();
	const FVector ScrapLocation = GetActorLocation();
	const FVector Direction = (ScrapLocation - CameraLocation).GetSafeNormal2D();
	const float Distance = FVector::Dist2D(ScrapLocation, CameraLocation);

	if (Distance < AvoidanceRadius && !CanSkipAvoidance())
	{
		BackAway(ScrapLocation, CameraLocation, Direction, Distance);
	}
	if (ShouldCatchUp(Distance))
	{
		// The goal lies on the scrap's own side of the camera, at camera height. With the camera
		// at the origin, the scrap at (500, 0) and a minimum of 100, it is (100, 0).
		Movement->MoveToLocation(CameraLocation + Direction * MinDistanceToPlayer);
		OnFollow();
	}
	TurnToFocus(ScrapLocation, DeltaSeconds);
	if (ShouldBrake(Distance))
	{
		Movement->bMovingToTarget = false;
	}
}

void AScrap::BackAway(const FVector& ScrapLocation, const FVector& CameraLocation, const FVector& Direction, float Distance)
{
	FCollisionQueryParams QueryParams;
	QueryParams.AddIgnoredActor(this);
	QueryParams.AddIgnoredActors(IgnoredActors);
	// A step as long as the present distance doubles it: from 40 cm the scrap heads for 80 cm, at
	// its own height.
	const FVector AwayLocation = ScrapLocation + Direction * Distance;
	FHitResult Hit;
	const bool bBlocked = GetWorld()->SweepSingleByChannel(Hit, ScrapLocation, AwayLocation, FQuat::Identity,
		AvoidanceTraceChannel, FCollisionShape::MakeCapsule(TraceCapsuleRadius, TraceCapsuleHalfHeight), QueryParams);
	if (!bBlocked)
	{
		Movement->MoveToLocation(AwayLocation);
		OnAvoid();
	}
	else if (!Movement->bMovingToTarget)
	{
		// With the way back blocked, the scrap crosses to the far side of the camera. Only an idle
		// scrap does so, so a move under way is not redirected every tick.
		Movement->MoveToLocation(CameraLocation - Direction * StuckDistance);
		OnAvoid();
	}
}

void AScrap::TurnToFocus(const FVector& ScrapLocation, float DeltaSeconds)
{
	const USceneComponent* Focus = GetFocusComponent();
	if (!Focus)
	{
		return;
	}
	const FVector Look = (Focus->GetComponentLocation() - ScrapLocation).GetSafeNormal2D();
	if (Look.IsZero())
	{
		// Straight above or below the focus there is no way to face it.
		return;
	}
	const FQuat Target = FRotationMatrix::MakeFromX(Look).ToQuat();
	// The clamp stops a long frame from turning past the target: at speed 2, a frame of 0.1 s
	// gives 0.2, but one of 0.6 s gives 1, not 1.2.
	const float Alpha = FMath::Clamp(DeltaSeconds * RotationSpeed, 0.f, 1.f);
	SetActorRotation(FQuat::Slerp(Root->GetComponentQuat(), Target, Alpha).GetNormalized());
}

bool AScrap::ShouldBrake(float HorizontalDistance)
{
	// Both bounds are exclusive. At exactly LeashDistance the base class catches up instead, so
	// its brake never cancels its own catch-up.
	if (!(MinDistanceToPlayer < HorizontalDistance && HorizontalDistance < LeashDistance) || !PaperState)
	{
		return false;
	}
	const FVector Location = GetActorLocation();
	const float MinDistanceSquared = FMath::Square(MinDistanceToOtherScraps);
	for (const AScrap* Other : PaperState->GetActiveScraps())
	{
		// Spacing between scraps counts height, unlike the horizontal distances to the camera.
		if (Other != this && IsValid(Other) && FVector::DistSquared(Other->GetActorLocation(), Location) < MinDistanceSquared)
		{
			return true;
		}
	}
	return false;
}

bool AScrap::ShouldCatchUp(float HorizontalDistance)
{
	return HorizontalDistance >= LeashDistance;
}

bool AScrap::CanSkipAvoidance()
{
	return false;
}

USceneComponent* AScrap::GetFocusComponent()
{
	return PaperPawn ? PaperPawn->Camera : nullptr;
}
