#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;

/**
 * How a trace, sweep or overlap query runs: simple or complex collision, what it passes through, which results
 * it keeps. Ignored actors and components are kept by pointer (objects are never freed during play).
 */
struct ENGINE_API FCollisionQueryParams
{
	/** Simple collision, nothing ignored, initial overlaps found. */
	FCollisionQueryParams();

	/** A query named TraceTag, complex when bInTraceComplex, passing through InIgnoreActor. */
	explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

	/** Passes through every registered primitive component of the actor (nothing for null). */
	void AddIgnoredActor(const AActor* InIgnoreActor);

	/** Passes through each actor of the list; null entries are skipped. */
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
	void AddIgnoredActors(const TArray<const AActor*>& InIgnoreActors);
	void AddIgnoredActors(const TArray<TWeakObjectPtr<const AActor>>& InIgnoreActors);

	/** Passes through one component (nothing for null). */
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);

	/** Passes through each component of the list; null entries are skipped. */
	void AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents);
	void AddIgnoredComponents(const TArray<TWeakObjectPtr<UPrimitiveComponent>>& InIgnoreComponents);

	/** The actors passed through, each once, in the order they were added. */
	const TArray<const AActor*>& GetIgnoredActors() const
	{
		return IgnoreActors;
	}

	/** The components passed through, each once, in the order they were added. */
	const TArray<const UPrimitiveComponent*>& GetIgnoredComponents() const
	{
		return IgnoreComponents;
	}

	void ClearIgnoredActors()
	{
		IgnoreActors.Reset();
	}

	void ClearIgnoredComponents()
	{
		IgnoreComponents.Reset();
	}

	FString ToString() const;

	/** A name for the query (debugging only). */
	FName TraceTag;

	/** A name for the query's owner (debugging only). */
	FName OwnerTag;

	/** Meet triangle meshes (complex collision) where components have them. */
	bool bTraceComplex;

	/** Sweeps report what the shape overlaps at its start (as hits at time 0). */
	bool bFindInitialOverlaps;

	/** Hits on triangle meshes carry the triangle in FaceIndex (INDEX_NONE otherwise). */
	bool bReturnFaceIndex;

	/** Hits would carry the physical material; there are none, so nothing is returned. */
	bool bReturnPhysicalMaterial;

	/** Blocking results are dropped (and end no multi query). */
	bool bIgnoreBlocks;

	/** Touching results are dropped. */
	bool bIgnoreTouches;

	/** The parameters of a query that sets nothing. */
	static const FCollisionQueryParams DefaultQueryParam;

private:
	TArray<const AActor*> IgnoreActors;
	TArray<const UPrimitiveComponent*> IgnoreComponents;
};

/** The query's own response to each object type: a component is met with the weaker of its and the query's responses. */
struct ENGINE_API FCollisionResponseParams
{
	/** Every object type blocks. */
	FCollisionResponseParams(ECollisionResponse DefaultResponse = ECR_Block);

	FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer);

	/** The query's response to each object type. */
	FCollisionResponseContainer CollisionResponse;

	/** The parameters of a query that blocks every object type. */
	static const FCollisionResponseParams DefaultResponseParam;
};

/** The object types an object query looks for. */
struct ENGINE_API FCollisionObjectQueryParams
{
	/** Which objects of the types to keep. */
	enum InitType
	{
		AllObjects,
		AllStaticObjects,
		AllDynamicObjects
	};

	/** No object type. */
	FCollisionObjectQueryParams();

	/** One object type. */
	FCollisionObjectQueryParams(ECollisionChannel QueryChannel);

	/** The object types whose bits are set in InObjectTypesToQuery (bit N for channel N). */
	explicit FCollisionObjectQueryParams(int32 InObjectTypesToQuery);

	/** Every object type, the static ones (WorldStatic) or the dynamic ones (WorldDynamic, Pawn, PhysicsBody, Vehicle, Destructible). */
	explicit FCollisionObjectQueryParams(InitType QueryType);

	/** The object types of the list. */
	explicit FCollisionObjectQueryParams(const TArray<TEnumAsByte<ECollisionChannel>>& ObjectTypes);

	void AddObjectTypesToQuery(ECollisionChannel QueryChannel);
	void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel);

	bool IsValid() const
	{
		return ObjectTypesToQuery != 0;
	}

	/** Whether the object type is looked for. */
	bool IsValidObjectQuery(ECollisionChannel QueryChannel) const;

	/** Bit N set: channel N is looked for. */
	int32 GetQueryBitfield() const
	{
		return ObjectTypesToQuery;
	}

	static int32 GetCollisionChannelBit(ECollisionChannel Channel)
	{
		return 1 << static_cast<int32>(Channel);
	}

	/** Bit N set: channel N is looked for. */
	int32 ObjectTypesToQuery;

	/** The parameters of an object query that looks for nothing. */
	static const FCollisionObjectQueryParams DefaultObjectQueryParam;
};
