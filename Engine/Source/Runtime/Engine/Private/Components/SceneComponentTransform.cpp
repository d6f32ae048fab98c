/*
 * Keeps the relative location, rotation and scale as the source values and derives
 * ComponentToWorld from them and the parent's socket. Setters reduce their input to relative
 * values, and a real change runs UpdateComponentToWorld, which refreshes bounds, notifies
 * listeners and recurses into the children. Swept requests go through MoveComponent, and world
 * setters first convert into the parent's space. Rotation is held both as a rotator and as a
 * cached quaternion, so that repeated reads and writes do not drift through conversions.
 */
#include "Components/SceneComponent.h"

#include "AI/Navigation/NavigationSystem.h"
#include "GameFramework/Actor.h"

// Rotations and relative transforms.

FQuat USceneComponent::GetRelativeRotationQuat() const
{
	// The cache is keyed by the rotator it was made from, so code that assigns RelativeRotation
	// directly, such as the SnapToTarget rule, needs no extra step to invalidate it.
	if (!(CachedRelativeRotator == RelativeRotation))
	{
		CachedRelativeRotator = RelativeRotation;
		CachedRelativeQuat = RelativeRotation.Quaternion();
	}
	return CachedRelativeQuat;
}

void USceneComponent::SetRelativeRotationExact(const FQuat& NewRotation)
{
	const FQuat Normalized = NewRotation.GetNormalized();
	// Returning here leaves the rotator as it was written: if it holds a yaw of 270, setting the
	// same rotation again does not turn it into -90.
	if (Normalized == GetRelativeRotationQuat())
	{
		return;
	}
	RelativeRotation = Normalized.Rotator();
	// Both halves of the cache are set together, so the next read returns the exact quaternion and
	// not one rebuilt from the rotator.
	CachedRelativeRotator = RelativeRotation;
	CachedRelativeQuat = Normalized;
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(GetRelativeRotationQuat(), RelativeLocation, RelativeScale3D);
}

FTransform USceneComponent::GetParentSocketTransform() const
{
	return AttachParent != nullptr ? AttachParent->GetSocketTransform(AttachSocketName, RTS_World) : FTransform::Identity;
}

FQuat USceneComponent::GetRelativeRotationFromWorld(const FQuat& WorldRotation) const
{
	if (AttachParent == nullptr)
	{
		// With no parent, relative space is world space.
		return WorldRotation;
	}
	const FTransform ParentToWorld = GetParentSocketTransform();
	if (FTransform::AnyHasNegativeScale(RelativeScale3D, ParentToWorld.GetScale3D()))
	{
		// Mirroring flips rotations: go through the full transforms.
		const FTransform WorldTransform(WorldRotation, ComponentToWorld.GetTranslation(), ComponentToWorld.GetScale3D());
		return WorldTransform.GetRelativeTransform(ParentToWorld).GetRotation();
	}
	// World rotation is parent times relative, so the parent's inverse goes on the left. For a
	// parent at yaw 90 and a wanted world yaw of 120, the result is yaw 30.
	return ParentToWorld.GetRotation().Inverse() * WorldRotation;
}

FTransform USceneComponent::CalcNewComponentToWorld(const FTransform& NewRelativeTransform, const USceneComponent* Parent, FName SocketName) const
{
	// A null parent means the current attachment, and the socket name passed in is then replaced
	// as well.
	if (Parent == nullptr)
	{
		Parent = AttachParent;
		SocketName = AttachSocketName;
	}
	if (Parent != nullptr)
	{
		// The left transform applies first. A relative X of 10 under an unrotated parent at X 100
		// with scale 2 lands at X 120.
		return NewRelativeTransform * Parent->GetSocketTransform(SocketName, RTS_World);
	}
	return NewRelativeTransform;
}

// Transform updates.

void USceneComponent::UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	ComponentToWorld = CalcNewComponentToWorld(GetRelativeTransform());
	// Set before propagation, so a callback that reaches ConditionalUpdateComponentToWorld does
	// not start a second update.
	bComponentToWorldUpdated = true;
	PropagateTransformUpdate(UpdateTransformFlags, Teleport);
}

void USceneComponent::ConditionalUpdateComponentToWorld()
{
	// Covers a component whose world transform has not been computed yet; once the flag is set
	// this does nothing.
	if (!bComponentToWorldUpdated)
	{
		UpdateComponentToWorld();
	}
}

void USceneComponent::PropagateTransformUpdate(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	// Bounds come first so that the hook, the navigation system and the listeners see them in step
	// with the new transform.
	UpdateBounds();
	OnUpdateTransform(UpdateTransformFlags, Teleport);
	if (IsRegistered())
	{
		UNavigationSystem::OnComponentMoved(*this);
	}
	if (TransformUpdated.IsBound())
	{
		TransformUpdated.Broadcast(this, UpdateTransformFlags, Teleport);
	}
	// Children follow last, so listeners of this component run before its children have been moved
	// by this update.
	UpdateChildTransforms(UpdateTransformFlags, Teleport);
}

void USceneComponent::UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	// Children's bodies follow even when this component's body moved it (a simulated parent).
	const EUpdateTransformFlags ChildFlags = (UpdateTransformFlags & ~(EUpdateTransformFlags::OnlyUpdateIfUsingSocket | EUpdateTransformFlags::SkipPhysicsUpdate))
		| EUpdateTransformFlags::PropagateFromParent;
	// The count is read on each pass because callbacks run by a child's update may change the
	// list.
	for (int32 Index = 0; Index < AttachChildren.Num(); ++Index)
	{
		USceneComponent* Child = AttachChildren[Index];
		if (Child == nullptr)
		{
			continue;
		}
		// The socket filter applies to direct children only. ChildFlags no longer carries it, so
		// once a child is updated, the components below it follow whether or not they use a
		// socket.
		if (EnumHasAnyFlags(UpdateTransformFlags, EUpdateTransformFlags::OnlyUpdateIfUsingSocket) && Child->AttachSocketName == NAME_None)
		{
			continue;
		}
		Child->UpdateComponentToWorld(ChildFlags, Teleport);
	}
}

void USceneComponent::OnUpdateTransform(EUpdateTransformFlags, ETeleportType)
{
}

// Moving.

bool USceneComponent::MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit,
	EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	return MoveComponentImpl(Delta, NewRotation.Quaternion(), bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool, FHitResult* OutHit,
	EMoveComponentFlags, ETeleportType Teleport)
{
	// This version ignores the sweep request and goes straight to the target, so the caller's
	// result is reset to time 1, a full move without a hit.
	if (OutHit != nullptr)
	{
		*OutHit = FHitResult(1.f);
	}
	// The target is the current world position plus Delta, so that position has to be computed
	// first.
	ConditionalUpdateComponentToWorld();
	const bool bMoved = InternalSetWorldLocationAndRotation(ComponentToWorld.GetTranslation() + Delta, NewRotation, false, Teleport);
	if (bMoved && IsRegistered())
	{
		UpdateOverlaps();
	}
	// True also when the target was already the current placement; bMoved just decides whether
	// overlaps need a refresh.
	return true;
}

bool USceneComponent::InternalSetWorldLocationAndRotation(FVector NewLocation, const FQuat& RotationQuat, bool bNoPhysics, ETeleportType Teleport)
{
	FQuat NewRelativeRotation = RotationQuat.GetNormalized();
	if (AttachParent != nullptr)
	{
		// From here on the values are in the parent socket's space, the same space as the stored
		// ones they are compared with.
		NewLocation = GetParentSocketTransform().InverseTransformPosition(NewLocation);
		NewRelativeRotation = GetRelativeRotationFromWorld(NewRelativeRotation);
	}
	// An unchanged placement returns false and sends no update to listeners or children.
	if (NewLocation == RelativeLocation && NewRelativeRotation == GetRelativeRotationQuat())
	{
		return false;
	}
	RelativeLocation = NewLocation;
	SetRelativeRotationExact(NewRelativeRotation);
	// SkipPhysicsUpdate concerns this component alone, since UpdateChildTransforms strips it for
	// the children.
	UpdateComponentToWorld(bNoPhysics ? EUpdateTransformFlags::SkipPhysicsUpdate : EUpdateTransformFlags::None, Teleport);
	return true;
}

// Relative setters: a sweep goes through MoveComponent, otherwise the relative values are set as given.

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep,
	FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (bSweep)
	{
		ConditionalUpdateComponentToWorld();
		// A sweep needs a world-space path, so the requested relative values become a world
		// target, and the move is its distance from the current place: from X 100 to a target of X
		// 130, Delta is 30.
		const FTransform DesiredWorld = CalcNewComponentToWorld(FTransform(NewRotation, NewLocation, RelativeScale3D));
		MoveComponent(DesiredWorld.GetTranslation() - ComponentToWorld.GetTranslation(), DesiredWorld.GetRotation(), true,
			OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
		return;
	}
	if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult(1.f);
	}
	const FQuat NewQuat = NewRotation.GetNormalized();
	// Equal values are a reason to stop only once the world transform exists; before that, the
	// first call must still compute it.
	if (bComponentToWorldUpdated && NewLocation == RelativeLocation && NewQuat == GetRelativeRotationQuat())
	{
		return;
	}
	RelativeLocation = NewLocation;
	SetRelativeRotationExact(NewQuat);
	UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
	FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (bSweep)
	{
		SetRelativeLocationAndRotation(NewLocation, NewRotation.Quaternion(), true, OutSweepHitResult, Teleport);
		return;
	}
	if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult(1.f);
	}
	// Rotators are compared here, not quaternions, so replacing a yaw of 270 by -90 counts as a
	// change although both face the same way.
	if (bComponentToWorldUpdated && NewLocation == RelativeLocation && NewRotation == RelativeRotation)
	{
		return;
	}
	// The rotator is kept as given (270 stays 270).
	RelativeLocation = NewLocation;
	// The cached quaternion is now out of date; UpdateComponentToWorld reads it through
	// GetRelativeRotationQuat, which rebuilds it.
	RelativeRotation = NewRotation;
	UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, GetRelativeRotationQuat(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Location and rotation go first, and a sweep among them still uses the old scale. The scale
	// is then applied without a sweep, so one call can send two updates.
	SetRelativeLocationAndRotation(NewTransform.GetTranslation(), NewTransform.GetRotation(), bSweep, OutSweepHitResult, Teleport);
	SetRelativeScale3D(NewTransform.GetScale3D());
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	if (bComponentToWorldUpdated && NewScale3D == RelativeScale3D)
	{
		return;
	}
	RelativeScale3D = NewScale3D;
	UpdateComponentToWorld();
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

void USceneComponent::ResetRelativeTransform()
{
	SetRelativeLocationAndRotation(FVector::ZeroVector, FRotator::ZeroRotator);
	SetRelativeScale3D(FVector(1.f));
}

void USceneComponent::AddRelativeLocation(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Passing the rotator itself lets an unswept move keep it exactly as written.
	SetRelativeLocationAndRotation(RelativeLocation + DeltaLocation, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	AddRelativeRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// With the delta on the left it applies after the current rotation, so it turns about the
	// parent's axes. AddLocalRotation multiplies in the opposite order to turn about the
	// component's own axes.
	SetRelativeLocationAndRotation(RelativeLocation, DeltaRotation * GetRelativeRotationQuat(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FQuat CurrentRotation = GetRelativeRotationQuat();
	// The offset is given along the component's own axes and is turned into the parent's: at a
	// relative yaw of 90, a local X of 10 adds 10 to the relative Y. The component's scale does
	// not stretch it.
	SetRelativeLocationAndRotation(RelativeLocation + CurrentRotation.RotateVector(DeltaLocation), CurrentRotation, bSweep,
		OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	AddLocalRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, GetRelativeRotationQuat() * DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalTransform(const FTransform& DeltaTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Scale is left out here so that it cannot stretch the delta's translation. At scale 2, a
	// delta of X 10 with scale 3 moves by 10, not 20, and the line after the product sets the
	// scale to 6.
	const FTransform CurrentRelative(GetRelativeRotationQuat(), RelativeLocation);
	FTransform NewRelative = DeltaTransform * CurrentRelative;
	NewRelative.SetScale3D(RelativeScale3D * DeltaTransform.GetScale3D());
	SetRelativeTransform(NewRelative, bSweep, OutSweepHitResult, Teleport);
}

// World setters convert to relative values.

FVector USceneComponent::GetComponentLocation() const
{
	// The world getters return the stored transform without bringing it up to date, so before the
	// first update they do not reflect the relative values.
	return ComponentToWorld.GetTranslation();
}

FRotator USceneComponent::GetComponentRotation() const
{
	return ComponentToWorld.Rotator();
}

FQuat USceneComponent::GetComponentQuat() const
{
	return ComponentToWorld.GetRotation();
}

FVector USceneComponent::GetComponentScale() const
{
	return ComponentToWorld.GetScale3D();
}

FVector USceneComponent::GetForwardVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::X);
}

FVector USceneComponent::GetRightVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Y);
}

FVector USceneComponent::GetUpVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Z);
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Undoes the parent's translation, rotation and scale. Under an unrotated parent at X 100 with
	// scale 2, a world X of 140 becomes a relative X of 20.
	const FVector NewRelativeLocation = AttachParent != nullptr ? GetParentSocketTransform().InverseTransformPosition(NewLocation) : NewLocation;
	SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (AttachParent == nullptr)
	{
		// Unattached, the world rotator can be stored directly, which keeps its angles as given
		// when no sweep is asked for; an attached component has to go through quaternions.
		SetRelativeRotation(NewRotation, bSweep, OutSweepHitResult, Teleport);
		return;
	}
	SetWorldRotation(NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// When scales are mirrored, GetRelativeRotationFromWorld reads ComponentToWorld, so it must be
	// current.
	ConditionalUpdateComponentToWorld();
	SetRelativeRotation(GetRelativeRotationFromWorld(NewRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	if (AttachParent == nullptr)
	{
		SetRelativeLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
		return;
	}
	SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	ConditionalUpdateComponentToWorld();
	FVector NewRelativeLocation = NewLocation;
	if (AttachParent != nullptr)
	{
		NewRelativeLocation = GetParentSocketTransform().InverseTransformPosition(NewLocation);
	}
	SetRelativeLocationAndRotation(NewRelativeLocation, GetRelativeRotationFromWorld(NewRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
	FVector NewRelativeScale = NewScale;
	if (AttachParent != nullptr)
	{
		const FTransform ParentToWorld = GetParentSocketTransform();
		// Divides per axis, and a parent axis near zero yields 0 instead of a division by zero. A
		// wanted scale of 3 under a parent scale of 2 gives 1.5; under a parent scale of 0 it
		// gives 0.
		NewRelativeScale = NewScale * FTransform::GetSafeScaleReciprocal(ParentToWorld.GetScale3D());
	}
	SetRelativeScale3D(NewRelativeScale);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (AttachParent == nullptr)
	{
		SetRelativeTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
		return;
	}
	const FTransform ParentToWorld = GetParentSocketTransform();
	FTransform RelativeTM = NewTransform.GetRelativeTransform(ParentToWorld);
	// Without negative scales the rotation is taken from the quaternions alone. With mirroring,
	// the one worked out by GetRelativeTransform is kept, since a plain product would miss the
	// flip.
	if (!FTransform::AnyHasNegativeScale(NewTransform.GetScale3D(), ParentToWorld.GetScale3D()))
	{
		RelativeTM.SetRotation(ParentToWorld.GetRotation().Inverse() * NewTransform.GetRotation());
	}
	SetRelativeTransform(RelativeTM, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	ConditionalUpdateComponentToWorld();
	SetWorldLocation(ComponentToWorld.GetTranslation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	AddWorldRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	ConditionalUpdateComponentToWorld();
	// The delta is on the left, so it turns about the world axes.
	SetWorldRotation(DeltaRotation * ComponentToWorld.GetRotation(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldTransform(const FTransform& DeltaTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	ConditionalUpdateComponentToWorld();
	const FQuat NewWorldRotation = DeltaTransform.GetRotation() * ComponentToWorld.GetRotation();
	// The translations are simply added, so the delta's rotation turns the component in place and
	// does not swing it around the world origin: at X 100, a delta of X 10 and yaw 90 ends at X
	// 110.
	const FVector NewWorldLocation = DeltaTransform.GetTranslation() + ComponentToWorld.GetTranslation();
	// The current world scale is passed on, so a scale in DeltaTransform has no effect.
	SetWorldTransform(FTransform(NewWorldRotation, NewWorldLocation, ComponentToWorld.GetScale3D()), bSweep, OutSweepHitResult, Teleport);
}
