#pragma once

#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Physics/PhysicsHit.h"
#include "Physics/PhysicsOverlap.h"
#include "Physics/PhysicsQueryFilter.h"

class UPrimitiveComponent;

/** Between the engine's query types and the physics scene's. */
namespace CollisionConversions
{
	/** The component a scene body was made for (its user data), or null. */
	UPrimitiveComponent* GetComponent(void* UserData);

	/** A hit of the scene as the engine reports it: the component the hit shape belongs to and its actor. */
	void ConvertHit(const FPhysicsHit& Hit, bool bReturnFaceIndex, FHitResult& OutHit);

	/** Hits of the scene, in order; hits of components that are gone are dropped. */
	void ConvertHits(const TArray<FPhysicsHit>& Hits, bool bReturnFaceIndex, TArray<FHitResult>& OutHits);

	/** Overlaps of the scene, in order; overlaps of components that are gone are dropped. */
	void ConvertOverlaps(const TArray<FPhysicsOverlap>& Overlaps, TArray<FOverlapResult>& OutOverlaps);

	/** The scene filter of a channel query. */
	FPhysicsQueryFilter MakeChannelFilter(ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
		const FCollisionResponseParams& ResponseParams);

	/** The scene filter of an object-type query. */
	FPhysicsQueryFilter MakeObjectFilter(const FCollisionObjectQueryParams& ObjectParams, const FCollisionQueryParams& Params);
}
