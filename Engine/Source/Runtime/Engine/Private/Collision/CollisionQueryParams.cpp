/*
 * Builds the settings that go with a collision query: what to ignore, how channels respond and
 * which object types to look for. The ignore lists are filled through the two single-item adders,
 * so nulls and duplicates are dropped in one place. Object types are a bit mask that the add,
 * remove and test methods address through GetCollisionChannelBit.
 */
#include "CollisionQueryParams.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

// These shared defaults are built during static initialisation. Their order relative to statics in
// other source files is unspecified, so initialisers elsewhere cannot count on them.
const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;
const FCollisionObjectQueryParams FCollisionObjectQueryParams::DefaultObjectQueryParam;

FCollisionQueryParams::FCollisionQueryParams()
	: bTraceComplex(false)
	, bFindInitialOverlaps(true)
	, bReturnFaceIndex(false)
	, bReturnPhysicalMaterial(false)
	, bIgnoreBlocks(false)
	, bIgnoreTouches(false)
{
}

// Delegating to the default constructor gives every flag a value before the arguments are applied.
// A null actor is allowed and leaves the ignore list empty.
FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
	: FCollisionQueryParams()
{
	TraceTag = InTraceTag;
	bTraceComplex = bInTraceComplex;
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor != nullptr)
	{
		// AddUnique searches the list from start to end, so the cost of filling it grows with the
		// number of ignored actors.
		IgnoreActors.AddUnique(InIgnoreActor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<const AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<TWeakObjectPtr<const AActor>>& InIgnoreActors)
{
	for (const TWeakObjectPtr<const AActor>& Actor : InIgnoreActors)
	{
		// Get returns null for an actor that no longer exists, and AddIgnoredActor then skips it.
		AddIgnoredActor(Actor.Get());
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent != nullptr)
	{
		IgnoreComponents.AddUnique(InIgnoreComponent);
	}
}

void FCollisionQueryParams::AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents)
{
	for (const UPrimitiveComponent* Component : InIgnoreComponents)
	{
		AddIgnoredComponent(Component);
	}
}

void FCollisionQueryParams::AddIgnoredComponents(const TArray<TWeakObjectPtr<UPrimitiveComponent>>& InIgnoreComponents)
{
	for (const TWeakObjectPtr<UPrimitiveComponent>& Component : InIgnoreComponents)
	{
		AddIgnoredComponent(Component.Get());
	}
}

FString FCollisionQueryParams::ToString() const
{
	return FString::Printf(TEXT("[%s:%s] TraceComplex(%d) IgnoreActors(%d) IgnoreComponents(%d)"), *OwnerTag.ToString(), *TraceTag.ToString(),
		bTraceComplex ? 1 : 0, IgnoreActors.Num(), IgnoreComponents.Num());
}

FCollisionResponseParams::FCollisionResponseParams(ECollisionResponse DefaultResponse)
	: CollisionResponse(DefaultResponse)
{
}

FCollisionResponseParams::FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer)
	: CollisionResponse(ResponseContainer)
{
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams()
	: ObjectTypesToQuery(0)
{
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(ECollisionChannel QueryChannel)
	: ObjectTypesToQuery(GetCollisionChannelBit(QueryChannel))
{
}

// The number is taken as a finished mask, not as a channel: 5 sets bits 0 and 2.
FCollisionObjectQueryParams::FCollisionObjectQueryParams(int32 InObjectTypesToQuery)
	: ObjectTypesToQuery(InObjectTypesToQuery)
{
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(InitType QueryType)
	: ObjectTypesToQuery(0)
{
	switch (QueryType)
	{
	case AllObjects:
		// Sets all 32 bits, so every channel bit passes the test in IsValidObjectQuery.
		ObjectTypesToQuery = ~0;
		break;
	case AllStaticObjects:
		AddObjectTypesToQuery(ECC_WorldStatic);
		break;
	case AllDynamicObjects:
		// Only these five channels count as dynamic here; a query that needs another one must add
		// it with AddObjectTypesToQuery.
		for (ECollisionChannel Channel : { ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible })
		{
			AddObjectTypesToQuery(Channel);
		}
		break;
	}
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<TEnumAsByte<ECollisionChannel>>& ObjectTypes)
	: ObjectTypesToQuery(0)
{
	for (const TEnumAsByte<ECollisionChannel>& Channel : ObjectTypes)
	{
		AddObjectTypesToQuery(Channel.GetValue());
	}
}

void FCollisionObjectQueryParams::AddObjectTypesToQuery(ECollisionChannel QueryChannel)
{
	ObjectTypesToQuery |= GetCollisionChannelBit(QueryChannel);
}

void FCollisionObjectQueryParams::RemoveObjectTypesToQuery(ECollisionChannel QueryChannel)
{
	// Clears just this channel's bit: removing 0b0010 from 0b0110 leaves 0b0100, and removing a
	// channel that is not set changes nothing.
	ObjectTypesToQuery &= ~GetCollisionChannelBit(QueryChannel);
}

bool FCollisionObjectQueryParams::IsValidObjectQuery(ECollisionChannel QueryChannel) const
{
	return (ObjectTypesToQuery & GetCollisionChannelBit(QueryChannel)) != 0;
}
