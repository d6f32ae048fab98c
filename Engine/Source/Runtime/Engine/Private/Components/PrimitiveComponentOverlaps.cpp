#include "Components/PrimitiveComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"

// Overlap tracking: each pair of components whose weaker response to the other's object type is Overlap, both
// generating overlap events and seen by queries, is in both components' lists while their simple collision
// overlaps. Lists keep the order the overlaps began.

namespace
{
	/** Passes of an update that overlap handlers ask for again; more would mean handlers that never settle. */
	constexpr int32 MaxOverlapUpdatePasses = 8;

	/** The other component of an overlap, also when it is being destroyed. */
	UPrimitiveComponent* GetOverlapComponent(const FOverlapInfo& Info)
	{
		return Info.OverlapInfo.Component.Get(true);
	}

	int32 FindOverlap(const TArray<FOverlapInfo>& Overlaps, const UPrimitiveComponent* Component)
	{
		return Overlaps.IndexOfByPredicate([Component](const FOverlapInfo& Info) { return GetOverlapComponent(Info) == Component; });
	}

	/** The component's owner (or world, without one) is in play and not being destroyed. */
	bool IsInPlay(const UPrimitiveComponent& Component)
	{
		const UWorld* World = Component.GetWorld();
		if (World == nullptr || World->IsTearingDown())
		{
			return false;
		}
		const AActor* Owner = Component.GetOwner();
		if (Owner == nullptr)
		{
			return World->HasBegunPlay();
		}
		return Owner->HasActorBegunPlay() && !Owner->IsActorBeingDestroyed();
	}

	/** A component going away with its actor or by itself: it hears no more overlap events. */
	bool IsBeingTornDown(const UPrimitiveComponent& Component)
	{
		const AActor* Owner = Component.GetOwner();
		return !IsValid(&Component) || Component.IsBeingDestroyed() || (Owner != nullptr && Owner->IsActorBeingDestroyed());
	}

	bool CanGenerateOverlaps(const UPrimitiveComponent& Component)
	{
		return IsValid(&Component) && Component.IsRegistered() && !Component.IsBeingDestroyed() && Component.GetGenerateOverlapEvents()
			&& Component.IsQueryCollisionEnabled() && Component.BodyInstance.IsValidBodyInstance() && IsInPlay(Component);
	}

	/** Whether the settings of both components let them overlap (their shapes are not looked at). */
	bool CanComponentsOverlap(const UPrimitiveComponent& A, const UPrimitiveComponent& B)
	{
		if (&A == &B || !CanGenerateOverlaps(A) || !CanGenerateOverlaps(B))
		{
			return false;
		}
		const EPhysicsResponse Response =
			FBodyCollisionFilter::GetPairResponse(A.BodyInstance.MakeCollisionFilter(), B.BodyInstance.MakeCollisionFilter());
		return Response == EPhysicsResponse::Overlap;
	}

	/** The components that overlap Component now, in the scene's body order. */
	void FindCurrentOverlaps(const UPrimitiveComponent& Component, TArray<UPrimitiveComponent*>& OutComponents)
	{
		OutComponents.Reset();
		if (!CanGenerateOverlaps(Component))
		{
			return;
		}
		FPhysScene* Scene = Component.BodyInstance.GetPhysicsScene();
		TArray<FPhysicsOverlap> Bodies;
		Scene->GetOverlappingBodies(Component.BodyInstance.GetPhysicsBodyHandle(), Bodies, true);
		for (const FPhysicsOverlap& Body : Bodies)
		{
			UPrimitiveComponent* Other = static_cast<UPrimitiveComponent*>(Body.UserData);
			if (Other != nullptr && Body.Response == EPhysicsResponse::Overlap && CanComponentsOverlap(Component, *Other))
			{
				OutComponents.AddUnique(Other);
			}
		}
	}
}

FOverlapInfo::FOverlapInfo()
	: bFromSweep(false)
{
}

FOverlapInfo::FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex)
	: bFromSweep(false)
{
	OverlapInfo.Component = InComponent;
	OverlapInfo.Actor = InComponent != nullptr ? InComponent->GetOwner() : nullptr;
	OverlapInfo.Item = InBodyIndex;
}

bool UPrimitiveComponent::UpdateOverlapsImpl(bool bDoNotifies)
{
	UpdateOwnOverlaps(bDoNotifies);
	return Super::UpdateOverlapsImpl(bDoNotifies);
}

void UPrimitiveComponent::UpdateOwnOverlaps(bool bDoNotifies)
{
	if (bUpdatingOverlaps)
	{
		// A handler changed this component: the running update looks again when it is done.
		bPendingOverlapUpdate = true;
		return;
	}
	bUpdatingOverlaps = true;
	TArray<UPrimitiveComponent*> Current;
	for (int32 Pass = 0; Pass < MaxOverlapUpdatePasses; ++Pass)
	{
		bPendingOverlapUpdate = false;
		FindCurrentOverlaps(*this, Current);

		const TArray<FOverlapInfo> Previous = OverlappingComponents;
		for (const FOverlapInfo& Info : Previous)
		{
			if (!Current.Contains(GetOverlapComponent(Info)))
			{
				EndComponentOverlap(Info, bDoNotifies);
			}
		}
		// Handlers may have changed what can overlap since the scene was asked.
		for (UPrimitiveComponent* Other : Current)
		{
			if (FindOverlap(OverlappingComponents, Other) == INDEX_NONE && CanComponentsOverlap(*this, *Other))
			{
				BeginComponentOverlap(FOverlapInfo(Other), bDoNotifies);
			}
		}
		if (!bPendingOverlapUpdate)
		{
			break;
		}
	}
	bUpdatingOverlaps = false;
}

void UPrimitiveComponent::BeginComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies)
{
	UPrimitiveComponent* OtherComp = GetOverlapComponent(OtherOverlap);
	if (OtherComp == nullptr || OtherComp == this || FindOverlap(OverlappingComponents, OtherComp) != INDEX_NONE)
	{
		return;
	}
	OverlappingComponents.Add(OtherOverlap);
	if (FindOverlap(OtherComp->OverlappingComponents, this) == INDEX_NONE)
	{
		OtherComp->OverlappingComponents.Add(FOverlapInfo(this));
	}
	if (!bDoNotifies)
	{
		return;
	}
	AActor* MyActor = GetOwner();
	AActor* OtherActor = OtherComp->GetOwner();
	if (IsValid(this))
	{
		OnComponentBeginOverlap.Broadcast(this, OtherActor, OtherComp, OtherOverlap.GetBodyIndex(), OtherOverlap.bFromSweep,
			OtherOverlap.OverlapInfo);
	}
	if (IsValid(OtherComp))
	{
		OtherComp->OnComponentBeginOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE, OtherOverlap.bFromSweep, FHitResult());
	}
}

void UPrimitiveComponent::EndComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies, bool bSkipNotifySelf)
{
	UPrimitiveComponent* OtherComp = GetOverlapComponent(OtherOverlap);
	const int32 Index = FindOverlap(OverlappingComponents, OtherComp);
	if (Index == INDEX_NONE)
	{
		return;
	}
	const FOverlapInfo Ended = OverlappingComponents[Index];
	OverlappingComponents.RemoveAt(Index);
	if (OtherComp != nullptr)
	{
		const int32 OtherIndex = FindOverlap(OtherComp->OverlappingComponents, this);
		if (OtherIndex != INDEX_NONE)
		{
			OtherComp->OverlappingComponents.RemoveAt(OtherIndex);
		}
	}
	if (!bDoNotifies)
	{
		return;
	}
	AActor* MyActor = GetOwner();
	AActor* OtherActor = OtherComp != nullptr ? OtherComp->GetOwner() : nullptr;
	if (!bSkipNotifySelf && !IsBeingTornDown(*this))
	{
		OnComponentEndOverlap.Broadcast(this, OtherActor, OtherComp, Ended.GetBodyIndex());
	}
	if (OtherComp != nullptr && !IsBeingTornDown(*OtherComp))
	{
		OtherComp->OnComponentEndOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE);
	}
}

void UPrimitiveComponent::ClearComponentOverlaps(bool bDoNotifies, bool bSkipNotifySelf)
{
	const TArray<FOverlapInfo> Overlaps = OverlappingComponents;
	for (const FOverlapInfo& Info : Overlaps)
	{
		EndComponentOverlap(Info, bDoNotifies, bSkipNotifySelf);
	}
}

void UPrimitiveComponent::OnUnregister()
{
	// The other side hears the end (a component or actor being destroyed does not hear its own).
	const UWorld* World = GetWorld();
	ClearComponentOverlaps(World != nullptr && !World->IsTearingDown());
	Super::OnUnregister();
}

void UPrimitiveComponent::BeginPlay()
{
	Super::BeginPlay();
	// Registered on an actor in play: overlaps present now are reported after this BeginPlay.
	const AActor* Owner = GetOwner();
	if (Owner != nullptr && Owner->HasActorBegunPlay())
	{
		UpdateOwnOverlaps(true);
	}
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const FOverlapInfo& Info : OverlappingComponents)
	{
		UPrimitiveComponent* Other = Info.OverlapInfo.Component.Get();
		if (Other != nullptr)
		{
			OutOverlappingComponents.Add(Other);
		}
	}
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	UClass* FilterClass = ClassFilter.Get();
	for (const FOverlapInfo& Info : OverlappingComponents)
	{
		const UPrimitiveComponent* Other = Info.OverlapInfo.Component.Get();
		AActor* OtherActor = Other != nullptr ? Other->GetOwner() : nullptr;
		if (IsValid(OtherActor) && (FilterClass == nullptr || OtherActor->IsA(FilterClass)))
		{
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (Other == nullptr)
	{
		return false;
	}
	return OverlappingComponents.ContainsByPredicate([Other](const FOverlapInfo& Info)
	{
		const UPrimitiveComponent* Component = Info.OverlapInfo.Component.Get();
		return Component != nullptr && Component->GetOwner() == Other;
	});
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	return OtherComp != nullptr && FindOverlap(OverlappingComponents, OtherComp) != INDEX_NONE;
}
