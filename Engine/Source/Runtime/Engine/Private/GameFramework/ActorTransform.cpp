/*
 * Reads and changes the actor's transform, which is simply that of its root component. Getters
 * fall back to neutral values when there is no root, and setters then do nothing. Swept
 * world-space moves report their hit through OutSweepHitResult, which the absolute and additive
 * world and local forms reset when there is no root, so the caller does not read an old hit.
 * TeleportTo differs from the setters in that it may look for a free spot first.
 */
#include "GameFramework/Actor.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"

FVector AActor::GetActorLocation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
	// The fallback is 1 and not 0, so multiplying by the scale of an actor without a root changes
	// nothing.
	return RootComponent != nullptr ? RootComponent->GetComponentScale() : FVector(1.f);
}

const FTransform& AActor::GetActorTransform() const
{
	// The reference follows the root: after a move it shows the new transform. Copy it to keep the
	// old one.
	return RootComponent != nullptr ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent != nullptr ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent != nullptr ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent != nullptr ? RootComponent->GetUpVector() : FVector::UpVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		// MoveComponent takes an offset, not a target: from (10, 0, 0) to (25, 0, 0) it gets (15,
		// 0, 0). The current rotation is passed along because the call sets both. The result is
		// MoveComponent's own, so having a root does not by itself mean true.
		return RootComponent->MoveComponent(NewLocation - GetActorLocation(), GetActorQuat(), bSweep, OutSweepHitResult,
			MOVECOMP_NoFlags, Teleport);
	}
	if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
	return false;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	// With no parent, relative and world rotation are the same, so the rotator can be set
	// directly. Under a parent the same call would turn the actor relative to it, hence the
	// world-space move with a zero offset below.
	if (RootComponent->GetAttachParent() == nullptr)
	{
		RootComponent->SetRelativeRotation(NewRotation, false, nullptr, Teleport);
		return true;
	}
	return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, false, nullptr, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	// A zero offset turns the actor on the spot; only the rotation can change.
	return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, false, nullptr, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	// The direct way is open only to an unattached root, whose relative values are world values,
	// and only without a sweep. Every other case goes to the quaternion form, including a missing
	// root, which is handled there by resetting the hit and returning false.
	if (RootComponent != nullptr && !bSweep && RootComponent->GetAttachParent() == nullptr)
	{
		RootComponent->SetRelativeLocationAndRotation(NewLocation, NewRotation, false, OutSweepHitResult, Teleport);
		return true;
	}
	return SetActorLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		// Offset and rotation go into one move, so a sweep covers both together and no state in
		// between, moved but not yet turned, is ever seen.
		return RootComponent->MoveComponent(NewLocation - GetActorLocation(), NewRotation, bSweep, OutSweepHitResult, MOVECOMP_NoFlags,
			Teleport);
	}
	if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
	return false;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
		// True means only that there was a root. A sweep may still have stopped short of
		// NewTransform, which the caller learns from OutSweepHitResult.
		return true;
	}
	if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
	return false;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent != nullptr)
	{
		// This is the scale in the world, whatever the parent's scale; SetActorRelativeScale3D
		// sets the factor applied on top of the parent.
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

void AActor::SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Relative values are measured from the attach parent, so for an unattached actor they are
	// world values. Without a root, OutSweepHitResult keeps what the caller put in it; this holds
	// for the relative setters below too.
	if (RootComponent != nullptr)
	{
		RootComponent->SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeRotation(const FQuat& NewRelativeRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeTransform(const FTransform& NewRelativeTransform, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetRelativeTransform(NewRelativeTransform, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeScale3D(FVector NewRelativeScale)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetRelativeScale3D(NewRelativeScale);
	}
}

FVector AActor::GetActorRelativeScale3D() const
{
	// Relative to the attach parent, unlike GetActorScale3D: a factor of 2 under a parent scaled
	// by 3 reads 2 here and 6 there.
	return RootComponent != nullptr ? RootComponent->RelativeScale3D : FVector(1.f);
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
	else if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
}

void AActor::AddActorWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Only converts; a missing root is dealt with in the quaternion form.
	AddActorWorldRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void AActor::AddActorWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
	else if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
}

void AActor::AddActorWorldTransform(const FTransform& DeltaTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		RootComponent->AddWorldTransform(DeltaTransform, bSweep, OutSweepHitResult, Teleport);
	}
	else if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
}

void AActor::AddActorLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		// The offset follows the actor's own axes. For an actor turned by a yaw of 90 degrees,
		// (100, 0, 0) moves it by (0, 100, 0) in the world, while AddActorWorldOffset would move
		// it along the world's X axis.
		RootComponent->AddLocalOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
	else if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
}

void AActor::AddActorLocalRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	AddActorLocalRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void AActor::AddActorLocalRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		// The turn is about the actor's own axes, so for a tilted actor a yaw differs from the
		// same yaw given to AddActorWorldRotation.
		RootComponent->AddLocalRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
	else if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
}

void AActor::AddActorLocalTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		RootComponent->AddLocalTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	}
	else if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
}

bool AActor::TeleportTo(const FVector& DestLocation, const FRotator& DestRotation, bool bIsATest, bool bNoCheck)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	// A test of the place where the actor already stands succeeds at once. The comparison is
	// exact, and DestRotation plays no part in it.
	if (bIsATest && GetActorLocation() == DestLocation)
	{
		return true;
	}
	FVector NewLocation = DestLocation;
	bool bTeleportSucceeded = true;
	const UPrimitiveComponent* RootPrimitive = Cast<UPrimitiveComponent>(RootComponent);
	UWorld* World = GetWorld();
	// A spot is searched only if the root is a primitive that takes part in collision queries and
	// there is a world to ask. Otherwise, or with bNoCheck, the destination is taken as given and
	// the teleport counts as successful.
	if (!bNoCheck && RootPrimitive != nullptr && RootPrimitive->IsQueryCollisionEnabled() && World != nullptr)
	{
		// NewLocation is a copy of DestLocation because the search may move it to a nearby spot
		// that fits.
		bTeleportSucceeded = World->FindTeleportSpot(this, NewLocation, DestRotation);
	}
	// A test moves nothing and returns only whether a spot was found; an adjusted location is not
	// handed back. The real move is not swept, so things between the old and the new place do not
	// stop it.
	if (bTeleportSucceeded && !bIsATest)
	{
		RootComponent->SetWorldLocationAndRotation(NewLocation, DestRotation, false, nullptr, ETeleportType::TeleportPhysics);
	}
	return bTeleportSucceeded;
}

bool AActor::K2_TeleportTo(FVector DestLocation, FRotator DestRotation)
{
	// Always a real move with the spot check, so the actor may end up slightly away from
	// DestLocation.
	return TeleportTo(DestLocation, DestRotation, false, false);
}
