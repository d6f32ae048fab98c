/*
 * Advances the owner by one step per call, either towards the override target or towards the
 * current stroke point. FollowStroke starts a search when HasTarget fails, steps and turns the
 * owner while it is away from the point, and moves the index on in a separate tick once it has
 * arrived. Both paths share the walking speed and TurnOwner.
 */
#include "Components/StrokeFollowMovementComponent.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "CollisionQueryParams.h"
#include "Components/MeshComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Math/RotationMatrix.h"
#include "TimerManager.h"

namespace
{
	constexpr float ArrivalTolerance = 0.01f;
	constexpr float AttachRayHalfLength = 5.f;

	bool IsWithinPerAxis(const FVector& A, const FVector& B)
	{
		return A.Equals(B, ArrivalTolerance);
	}

	FVector SafeDirection(const FVector& From, const FVector& To)
	{
		return (To - From).GetSafeNormal(1e-8f);
	}
}

void UStrokeFollowMovementComponent::FollowStroke(float DeltaTime)
{
	if (bOverrideTarget)
	{
		FollowOverride(DeltaTime);
		return;
	}
	if (!HasTarget())
	{
		// While the timer runs, a search is already under way; starting another on each tick would
		// restart the interval every time.
		if (!GetWorld()->GetTimerManager().IsTimerActive(QueryTimer))
		{
			bMoving = false;
			if (TargetStroke)
			{
				ForgetTarget();
			}
			TargetStroke = nullptr;
			StartSearch();
		}
		return;
	}

	bMoving = true;
	const FVector Location = GetOwnerLocation();
	const FVector Target = GetLocationOnStroke(TargetStroke, CurrentIndex);
	APaperActor* Paper = TargetStroke->GetDrawnOnActor();
	const bool bRiding = Paper != nullptr && Paper == GetOwnerAttachParent();

	if (bAbortOnStrokeMove && !bRiding && !IsWithinPerAxis(Target, LastTargetLocation))
	{
		bMoving = false;
		ForgetTarget();
		StartSearch();
		return;
	}

	if (!IsWithinPerAxis(Location, Target))
	{
		// At least one axis differs by more than 0.01 here, so the squared distance exceeds
		// 0.0001, well above the 1e-8 limit below which the direction would be zero.
		const FVector Direction = SafeDirection(Location, Target);
		// The step is at most speed times frame time and does not overshoot: at 10 cm/s and a 0.02
		// s frame it is 0.2 cm.
		GetOwner()->SetActorLocation(FMath::VInterpConstantTo(Location, Target, DeltaTime, WalkSpeed));
		if (bCastAttachRay && !bRiding)
		{
			AttachOnStand();
		}
		TurnOwner(GetWorldNormalOnStroke(TargetStroke, CurrentIndex), Direction, DeltaTime);
	}
	else
	{
		CurrentIndex += bReverse ? -1 : 1;
		if (!bRiding)
		{
			// Without a paper object this only detaches, since AttachToPaper rejects null.
			DetachFromPaper();
			AttachToPaper(Paper);
		}
	}
	LastTargetLocation = Target;
}

void UStrokeFollowMovementComponent::FollowOverride(float DeltaTime)
{
	bMoving = true;
	const FVector Target = IsValid(OverrideComponent) ? OverrideComponent->GetComponentLocation() : OverrideLocation;
	const FVector Location = GetOwnerLocation();
	if (IsWithinPerAxis(Location, Target))
	{
		bMoving = false;
		return;
	}
	const FVector Direction = SafeDirection(Location, Target);
	GetOwner()->SetActorLocation(FMath::VInterpConstantTo(Location, Target, DeltaTime, WalkSpeed));
	TurnOwner(FVector::UpVector, Direction, DeltaTime);
}

bool UStrokeFollowMovementComponent::HasTarget() const
{
	// The range check is also what ends a walk, as the index runs on to -1 or to the number of
	// points.
	return IsValid(TargetStroke) && CurrentIndex >= 0 && CurrentIndex < TargetStroke->GetLocations().Num();
}

void UStrokeFollowMovementComponent::AttachOnStand()
{
	APaperActor* Paper = TargetStroke->GetDrawnOnActor();
	UMeshComponent* PaperMesh = Paper ? Paper->GetMesh() : nullptr;
	if (!PaperMesh)
	{
		return;
	}
	const USceneComponent* Root = GetOwner()->GetRootComponent();
	const FVector Up = Root ? Root->GetUpVector() : FVector::UpVector;
	const FVector Location = GetOwnerLocation();
	FCollisionQueryParams Params;
	Params.bTraceComplex = true;
	FHitResult Hit;
	if (PaperMesh->LineTraceComponent(Hit, Location + Up * AttachRayHalfLength, Location - Up * AttachRayHalfLength, Params))
	{
		DetachFromPaper();
		AttachToPaper(Paper);
	}
}

void UStrokeFollowMovementComponent::TurnOwner(const FVector& Up, const FVector& Forward, float DeltaTime)
{
	const FQuat Desired = FRotationMatrix::MakeFromZX(Up, Forward).ToQuat();
	// At a rate of 0.8 and a 0.02 s frame the owner makes 1.6% of the remaining turn. The
	// interpolated quaternion may not have unit length, so it is normalised before use.
	FQuat Rotation = FQuat::Slerp_NotNormalized(GetOwnerRotation(), Desired, DeltaTime * RotationInterpolationSpeed);
	Rotation.Normalize(1e-8f);
	GetOwner()->SetActorRotation(Rotation);
}
