/*
 * Attaches, detaches and inspects actors by way of their components, since an actor has no
 * attachment of its own: its place in a hierarchy is that of its root component. Without a root
 * the actor cannot be attached, and the queries answer false, null or nothing.
 */
#include "GameFramework/Actor.h"

#include "ComponentSnapshot.h"
#include "Components/SceneComponent.h"

bool AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (RootComponent == nullptr || ParentActor == nullptr)
	{
		return false;
	}
	USceneComponent* ParentComponent = ParentActor->GetDefaultAttachComponent();
	return ParentComponent != nullptr && RootComponent->AttachToComponent(ParentComponent, AttachmentRules, SocketName);
}

bool AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	return RootComponent != nullptr && Parent != nullptr && RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
	if (RootComponent != nullptr)
	{
		RootComponent->DetachFromComponent(DetachmentRules);
	}
}

AActor* AActor::GetAttachParentActor() const
{
	if (RootComponent != nullptr && RootComponent->GetAttachParent() != nullptr)
	{
		// This is the owner of the direct parent, not of the component at the top of the chain.
		return RootComponent->GetAttachParent()->GetOwner();
	}
	return nullptr;
}

FName AActor::GetAttachParentSocketName() const
{
	return RootComponent != nullptr ? RootComponent->GetAttachSocketName() : NAME_None;
}

void AActor::GetAttachedActors(TArray<AActor*>& OutActors, bool bResetArray) const
{
	if (bResetArray)
	{
		OutActors.Reset();
	}
	if (RootComponent == nullptr)
	{
		return;
	}
	// Walks this actor's attachment tree; a component of another actor adds that actor and is not walked into.
	TArray<USceneComponent*> ToVisit;
	ToVisit.Add(RootComponent);
	// ToVisit is both the queue and the record of what was seen, so it grows during the loop and
	// has to be walked by index. Say the root holds a mesh of this actor, and the mesh holds a
	// component of another actor: the root queues the mesh, the mesh queues the other component,
	// and that one adds its owner.
	for (int32 Index = 0; Index < ToVisit.Num(); ++Index)
	{
		USceneComponent* Component = ToVisit[Index];
		AActor* ComponentOwner = Component->GetOwner();
		if (ComponentOwner == nullptr)
		{
			continue;
		}
		if (ComponentOwner != this)
		{
			// Several components of one actor add it once; with bResetArray false, entries the
			// caller left in the array count as well.
			OutActors.AddUnique(ComponentOwner);
			continue;
		}
		for (USceneComponent* Child : Component->GetAttachChildren())
		{
			if (Child != nullptr && !ToVisit.Contains(Child))
			{
				ToVisit.Add(Child);
			}
		}
	}
}

bool AActor::IsAttachedTo(const AActor* Other) const
{
	return RootComponent != nullptr && Other != nullptr && Other->RootComponent != nullptr
		&& RootComponent->IsAttachedTo(Other->RootComponent);
}

void AActor::DetachAttachedActors()
{
	// Components of other actors attached to any of this actor's components are detached, keeping their world transform.
	const FComponentSnapshot Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
		if (SceneComponent == nullptr)
		{
			continue;
		}
		// Copied, because DetachFromComponent changes the parent's own list of children during the
		// loop.
		const TArray<USceneComponent*> Children = SceneComponent->GetAttachChildren();
		for (USceneComponent* Child : Children)
		{
			if (Child != nullptr && Child->GetOwner() != this)
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
	}
}
