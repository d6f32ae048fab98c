/*
 * Answers by asking each owned primitive component in turn and merging the results. Overlap lists
 * are emptied first and hold no duplicates, and the trace keeps the hit nearest to its start.
 */
#include "GameFramework/Actor.h"

#include "Components/PrimitiveComponent.h"

// The actor's view of its components' overlaps, and traces against its own components.

void AActor::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	TArray<AActor*> ComponentActors;
	for (UActorComponent* Component : OwnedComponents)
	{
		if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			Primitive->GetOverlappingActors(ComponentActors, ClassFilter);
			for (AActor* Actor : ComponentActors)
			{
				// Two components of this actor may overlap each other, which does not make the
				// actor overlap itself.
				if (Actor != this)
				{
					OverlappingActors.AddUnique(Actor);
				}
			}
		}
	}
}

void AActor::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const
{
	OverlappingComponents.Reset();
	TArray<UPrimitiveComponent*> ComponentOverlaps;
	for (UActorComponent* Component : OwnedComponents)
	{
		if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			Primitive->GetOverlappingComponents(ComponentOverlaps);
			for (UPrimitiveComponent* Other : ComponentOverlaps)
			{
				// No owner is filtered out here, so this actor's own components appear if a
				// primitive reports them.
				OverlappingComponents.AddUnique(Other);
			}
		}
	}
}

bool AActor::IsOverlappingActor(const AActor* Other) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (Primitive != nullptr && Primitive->IsOverlappingActor(Other))
		{
			return true;
		}
	}
	return false;
}

bool AActor::ActorLineTraceSingle(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params) const
{
	// On a miss the caller gets this result: Time 1, the full length of the trace, with its start
	// and end filled in.
	OutHit = FHitResult(1.f);
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	bool bHasHit = false;
	for (UActorComponent* Component : OwnedComponents)
	{
		UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (Primitive == nullptr || !Primitive->IsRegistered() || !Primitive->IsCollisionEnabled()
			|| Primitive->GetCollisionResponseToChannel(TraceChannel) != ECR_Block)
		{
			continue;
		}
		FHitResult Hit;
		// Time is the fraction of the trace covered, so the smaller one is nearer. Hits at 0.6 and
		// then 0.3 leave 0.3, and a later tie changes nothing. bHasHit lets the first hit through
		// even at Time 1.
		if (Primitive->LineTraceComponent(Hit, Start, End, Params) && (!bHasHit || Hit.Time < OutHit.Time))
		{
			OutHit = Hit;
			bHasHit = true;
		}
	}
	return bHasHit;
}
