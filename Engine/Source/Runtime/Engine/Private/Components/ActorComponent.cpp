/*
 * Covers a component's state apart from registration: its owner, activation, navigation relevance,
 * and the physics and render flags. The constructor attaches the component to its owning actor,
 * and later methods act on the world only as far as the registration flag allows.
 */
#include "Components/ActorComponent.h"

#include "AI/Navigation/NavigationSystem.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent()
	: bAutoActivate(true)
	, bAutoRegister(true)
	, bWantsInitializeComponent(false)
	, bCanEverAffectNavigation(false)
	, bIsActive(false)
	, bRegistered(false)
	, bHasBegunPlay(false)
	, bHasBeenCreated(false)
	, bHasBeenInitialized(false)
	, bIsBeingDestroyed(false)
	, bPhysicsStateCreated(false)
	, bRenderStateDirty(false)
	, RenderStateDirtyCount(0)
	, OwnerPrivate(GetTypedOuter<AActor>())
	, WorldPrivate(nullptr)
{
	PrimaryComponentTick.Target = this;
	if (OwnerPrivate != nullptr)
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorld() const
{
	// WorldPrivate is set only while registered. Before and after that the owner's world is used,
	// and the outer is the last resort.
	if (WorldPrivate != nullptr)
	{
		return WorldPrivate;
	}
	if (OwnerPrivate != nullptr && !OwnerPrivate->HasAnyFlags(RF_ClassDefaultObject))
	{
		if (UWorld* OwnerWorld = OwnerPrivate->GetWorld())
		{
			return OwnerWorld;
		}
	}
	return Cast<UWorld>(GetOuter());
}

void UActorComponent::Activate(bool bReset)
{
	// A reset broadcasts and enables the tick again even if the component is active already.
	if (bReset || ShouldActivate())
	{
		SetComponentTickEnabled(true);
		bIsActive = true;
		OnComponentActivated.Broadcast(this, bReset);
	}
}

void UActorComponent::Deactivate()
{
	// ShouldActivate is true while inactive, so its negation lets only an active component
	// through; a second Deactivate broadcasts nothing.
	if (!ShouldActivate())
	{
		SetComponentTickEnabled(false);
		bIsActive = false;
		OnComponentDeactivated.Broadcast(this);
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::ToggleActive()
{
	SetActive(!IsActive());
}

bool UActorComponent::IsActive() const
{
	return bIsActive;
}

void UActorComponent::SetAutoActivate(bool bNewAutoActivate)
{
	bAutoActivate = bNewAutoActivate;
}

bool UActorComponent::ShouldActivate() const
{
	return !IsActive();
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
	return Tag != NAME_None && ComponentTags.Contains(Tag);
}

void UActorComponent::SetCanEverAffectNavigation(bool bRelevant)
{
	if (static_cast<bool>(bCanEverAffectNavigation) != bRelevant)
	{
		bCanEverAffectNavigation = bRelevant;
		// An unregistered component just stores the flag.
		if (bRegistered)
		{
			UNavigationSystem::UpdateComponentInNavOctree(*this);
		}
	}
}

void UActorComponent::MarkRenderStateDirty()
{
	bRenderStateDirty = true;
	++RenderStateDirtyCount;
}

bool UActorComponent::ShouldCreatePhysicsState() const
{
	return false;
}

void UActorComponent::RecreatePhysicsState()
{
	// The old state goes before a new one is made, so two never coexist. ShouldCreatePhysicsState
	// is asked afresh, so the component may end up without any.
	if (bPhysicsStateCreated)
	{
		OnDestroyPhysicsState();
	}
	if (bRegistered && ShouldCreatePhysicsState())
	{
		OnCreatePhysicsState();
	}
	if (bRegistered)
	{
		UNavigationSystem::UpdateComponentInNavOctree(*this);
	}
}

void UActorComponent::OnActorEnableCollisionChanged()
{
}

void UActorComponent::OnCreatePhysicsState()
{
	// UnregisterComponent and RecreatePhysicsState destroy the state only if this flag is set.
	bPhysicsStateCreated = true;
}

void UActorComponent::OnDestroyPhysicsState()
{
	bPhysicsStateCreated = false;
}
