/*
 * Covers the life of a component in an attachment tree, along with its socket queries, bounds,
 * overlap recursion and visibility. Registering completes a parent link that was so far just
 * recorded, and destruction moves or frees the children before the component goes. Location,
 * rotation and quaternion of a socket are read out of GetSocketTransform. The two visibility flags
 * share one pattern: store a change, call a hook that marks the render state dirty, then
 * optionally recurse into the children.
 */
#include "Components/SceneComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

USceneComponent::USceneComponent()
	: RelativeScale3D(FVector(1.f))
	, Mobility(EComponentMobility::Movable)
	, bVisible(true)
	, bHiddenInGame(false)
	, Bounds(ForceInit)
	, AttachParent(nullptr)
	, bComponentToWorldUpdated(false)
	, CachedRelativeQuat(FQuat::Identity)
{
}

void USceneComponent::OnRegister()
{
	// SetupAttachment records a parent without entering this component in the parent's child list,
	// and this call completes the link. If the list already holds it, AttachToComponent returns
	// true at once.
	if (AttachParent != nullptr && !AttachToComponent(AttachParent, FAttachmentTransformRules::KeepRelativeTransform, AttachSocketName))
	{
		// A refused link is dropped, so the component registers as a root instead of naming a
		// parent that does not list it.
		AttachParent = nullptr;
		AttachSocketName = NAME_None;
	}
	Super::OnRegister();
}

void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
	if (bPromoteChildren && !IsBeingDestroyed())
	{
		// Attaching or detaching a child removes it from AttachChildren, so the loop walks a copy.
		const TArray<USceneComponent*> Children = AttachChildren;
		for (USceneComponent* Child : Children)
		{
			if (AttachParent != nullptr)
			{
				Child->AttachToComponent(AttachParent, FAttachmentTransformRules::KeepWorldTransform, AttachSocketName);
			}
			else
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
		AActor* MyOwner = GetOwner();
		// The first former child takes over as root if it belongs to the same actor; a child owned
		// by another actor cannot.
		if (MyOwner != nullptr && MyOwner->GetRootComponent() == this && Children.Num() > 0 && Children[0]->GetOwner() == MyOwner)
		{
			MyOwner->SetRootComponent(Children[0]);
		}
	}
	if (AActor* MyOwner = GetOwner())
	{
		// Still true when no child took over as root, and the actor is then left without one.
		if (MyOwner->GetRootComponent() == this)
		{
			MyOwner->SetRootComponent(nullptr);
		}
	}
	Super::DestroyComponent(bPromoteChildren);
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	Super::OnComponentDestroyed(bDestroyingHierarchy);
	// When the whole hierarchy goes, the links are left as they are. Otherwise the parent and the
	// children are released, with world placement kept.
	if (bDestroyingHierarchy)
	{
		return;
	}
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	const TArray<USceneComponent*> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
}

FTransform USceneComponent::GetSocketTransform(FName, ERelativeTransformSpace TransformSpace) const
{
	switch (TransformSpace)
	{
	case RTS_Actor:
	{
		const AActor* Actor = GetOwner();
		return Actor != nullptr ? ComponentToWorld.GetRelativeTransform(Actor->GetActorTransform()) : ComponentToWorld;
	}
	case RTS_Component:
	case RTS_ParentBoneSpace:
		// There are no sockets here, so the component stands in for whatever name is asked for,
		// and relative to itself that is identity.
		return FTransform::Identity;
	default:
		return ComponentToWorld;
	}
}

FVector USceneComponent::GetSocketLocation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).GetTranslation();
}

FRotator USceneComponent::GetSocketRotation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).Rotator();
}

FQuat USceneComponent::GetSocketQuaternion(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).GetRotation();
}

bool USceneComponent::DoesSocketExist(FName) const
{
	return false;
}

bool USceneComponent::HasAnySockets() const
{
	return false;
}

FBoxSphereBounds USceneComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// A point with no extent at the component's position.
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.f);
}

void USceneComponent::UpdateBounds()
{
	Bounds = CalcBounds(ComponentToWorld);
}

bool USceneComponent::UpdateOverlaps(bool bDoNotifies)
{
	return UpdateOverlapsImpl(bDoNotifies);
}

bool USceneComponent::UpdateOverlapsImpl(bool bDoNotifies)
{
	// Overlap events may detach children: the index is checked against the current list.
	bool bCanSkipUpdate = true;
	for (int32 Index = 0; Index < AttachChildren.Num(); ++Index)
	{
		USceneComponent* Child = AttachChildren[Index];
		if (IsValid(Child) && Child->IsRegistered())
		{
			// The &= operator does not short-circuit, so a child is updated even after an earlier
			// one returned false.
			bCanSkipUpdate &= Child->UpdateOverlaps(bDoNotifies);
		}
	}
	return bCanSkipUpdate;
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	// The hook runs on a real change only, but propagation below goes on regardless, since
	// children may differ from this component.
	if (static_cast<bool>(bVisible) != bNewVisibility)
	{
		bVisible = bNewVisibility;
		OnVisibilityChanged();
	}
	if (bPropagateToChildren)
	{
		const TArray<USceneComponent*> Children = AttachChildren;
		for (USceneComponent* Child : Children)
		{
			Child->SetVisibility(bNewVisibility, true);
		}
	}
}

void USceneComponent::ToggleVisibility(bool bPropagateToChildren)
{
	// Children receive this component's new value and are not toggled one by one: with a visible
	// parent and a hidden child, both end up hidden.
	SetVisibility(!bVisible, bPropagateToChildren);
}

bool USceneComponent::IsVisible() const
{
	if (bHiddenInGame)
	{
		// The hidden flag counts only in a world that uses game hidden flags; elsewhere bVisible
		// alone decides.
		const UWorld* World = GetWorld();
		if (World != nullptr && World->UsesGameHiddenFlags())
		{
			return false;
		}
	}
	return bVisible;
}

void USceneComponent::SetHiddenInGame(bool NewHidden, bool bPropagateToChildren)
{
	if (static_cast<bool>(bHiddenInGame) != NewHidden)
	{
		bHiddenInGame = NewHidden;
		OnHiddenInGameChanged();
	}
	if (bPropagateToChildren)
	{
		const TArray<USceneComponent*> Children = AttachChildren;
		for (USceneComponent* Child : Children)
		{
			Child->SetHiddenInGame(NewHidden, true);
		}
	}
}

void USceneComponent::OnVisibilityChanged()
{
	MarkRenderStateDirty();
}

void USceneComponent::OnHiddenInGameChanged()
{
	MarkRenderStateDirty();
}

void USceneComponent::SetMobility(EComponentMobility::Type NewMobility)
{
	Mobility = NewMobility;
}
