/*
 * Manages the list of components an actor owns: registration with the world, lookup by class or
 * tag, the root, and bounds. OwnedComponents is the one list behind all of it and its order
 * decides which match a lookup finds first. Code that calls out to components while registering
 * walks a snapshot, because those calls may change the list.
 */
#include "GameFramework/Actor.h"

#include "ComponentSnapshot.h"
#include "Components/ActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"

namespace
{
	/** The first parent of a scene component that is not registered yet, or null. */
	USceneComponent* GetUnregisteredParent(UActorComponent* Component)
	{
		// Each match overwrites the one before, so the result is the outermost unregistered parent
		// rather than the nearest. A component that is no scene component has no parents and gives
		// null.
		USceneComponent* UnregisteredParent = nullptr;
		for (USceneComponent* Parent = Cast<USceneComponent>(Component) ? Cast<USceneComponent>(Component)->GetAttachParent() : nullptr;
			Parent != nullptr; Parent = Parent->GetAttachParent())
		{
			if (!Parent->IsRegistered() && Parent->bAutoRegister && !Parent->IsPendingKill())
			{
				UnregisteredParent = Parent;
			}
		}
		return UnregisteredParent;
	}
}

// Can be called again at any time: registered components are skipped, so only new ones are added.
// Spawning relies on this, calling it before and after construction. PostRegisterAllComponents
// runs on each call that gets past the first test.
void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	if (World == nullptr || IsPendingKillPending())
	{
		return;
	}
	if (RootComponent != nullptr && !RootComponent->IsRegistered() && RootComponent->bAutoRegister)
	{
		RootComponent->RegisterComponentWithWorld(World);
	}
	const FComponentSnapshot Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		// Each pass registers one component, from the top of the chain down. With an unregistered
		// parent and grandparent, the passes take the grandparent, the parent and then the
		// component itself. The conditions are tested again each time because registering may
		// destroy the component or the actor.
		while (!Component->IsRegistered() && Component->bAutoRegister && !Component->IsPendingKill() && !IsPendingKillPending())
		{
			// Parents register before their children.
			UActorComponent* Next = GetUnregisteredParent(Component);
			UActorComponent* ToRegister = Next != nullptr ? Next : Component;
			ToRegister->RegisterComponentWithWorld(World);
			// A component that did not register would be picked again on the next pass, and the
			// loop would never end.
			if (!ToRegister->IsRegistered())
			{
				break;
			}
		}
	}
	PostRegisterAllComponents();
}

void AActor::UnregisterAllComponents(bool)
{
	const FComponentSnapshot Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		Component->UnregisterComponent();
	}
	PostUnregisterAllComponents();
}

void AActor::PostRegisterAllComponents()
{
}

void AActor::PostUnregisterAllComponents()
{
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	check(Component != nullptr && Component->GetOwner() == this);
	// Adding a component twice keeps one entry, which RemoveOwnedComponent relies on when it
	// removes a single one.
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.RemoveSingle(Component);
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents, bool) const
{
	// Replaces whatever the caller's array held; the copy may be changed without touching the
	// actor.
	OutComponents = OwnedComponents;
}

UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	UClass* Class = ComponentClass;
	if (Class == nullptr)
	{
		return nullptr;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		// IsA also accepts subclasses, so asking for a base class returns the first component
		// derived from it.
		if (Component != nullptr && Component->IsA(Class))
		{
			return Component;
		}
	}
	return nullptr;
}

UActorComponent* AActor::GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	return FindComponentByClass(ComponentClass);
}

TArray<UActorComponent*> AActor::GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	TArray<UActorComponent*> Result;
	UClass* Class = ComponentClass;
	if (Class == nullptr)
	{
		return Result;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component != nullptr && Component->IsA(Class))
		{
			Result.Add(Component);
		}
	}
	return Result;
}

TArray<UActorComponent*> AActor::GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const
{
	TArray<UActorComponent*> Result = GetComponentsByClass(ComponentClass);
	// Runs on the result of GetComponentsByClass, so a null class gives an empty list whatever the
	// tag.
	Result.RemoveAll([Tag](const UActorComponent* Component) { return !Component->ComponentHasTag(Tag); });
	return Result;
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Null is accepted and leaves the actor without a root; a component owned by another actor is
	// refused and the old root stays.
	if (NewRootComponent != nullptr && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

USceneComponent* AActor::GetDefaultAttachComponent() const
{
	return RootComponent;
}

void AActor::MarkComponentsRenderStateDirty()
{
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component->IsRegistered())
		{
			Component->MarkRenderStateDirty();
		}
	}
}

void AActor::GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent) const
{
	// ForceInit makes the box empty and invalid, so the first component's box is taken as it is
	// and the zero point is not drawn in. Boxes from 0 to 2 and from 6 to 10 on one axis give an
	// origin of 5 and an extent of 5, the extent being half the size.
	FBox Box(ForceInit);
	for (UActorComponent* Component : OwnedComponents)
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (Primitive == nullptr || !Primitive->IsRegistered())
		{
			continue;
		}
		if (bOnlyCollidingComponents && !Primitive->IsCollisionEnabled())
		{
			continue;
		}
		Box += Primitive->Bounds.GetBox();
	}
	if (Box.IsValid)
	{
		Origin = Box.GetCenter();
		BoxExtent = Box.GetExtent();
	}
	else
	{
		// Nothing counted; the caller sees a box of no size at the world origin.
		Origin = FVector::ZeroVector;
		BoxExtent = FVector::ZeroVector;
	}
}
