/*
 * Translates between engine collision queries and the physics scene: parameters become a scene
 * filter on the way in, and hits and overlaps become engine results on the way out. Both filter
 * makers share the step that copies flags and gathers ignored bodies. Results are traced back to
 * components through the user data of the body, and the list conversions empty their output first.
 */
#include "Collision/CollisionConversions.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

namespace
{
	void AddIgnoredComponent(const UPrimitiveComponent* Component, FPhysicsQueryFilter& Filter)
	{
		// A component without a valid body has nothing in the scene to ignore.
		if (Component != nullptr && Component->BodyInstance.IsValidBodyInstance())
		{
			Filter.AddIgnoredBody(Component->BodyInstance.GetPhysicsBodyHandle());
		}
	}

	void AddQueryParams(const FCollisionQueryParams& Params, FPhysicsQueryFilter& Filter)
	{
		Filter.bTraceComplex = Params.bTraceComplex;
		Filter.bFindInitialOverlaps = Params.bFindInitialOverlaps;
		Filter.bIgnoreBlocks = Params.bIgnoreBlocks;
		Filter.bIgnoreTouches = Params.bIgnoreTouches;
		for (const UPrimitiveComponent* Component : Params.GetIgnoredComponents())
		{
			AddIgnoredComponent(Component, Filter);
		}
		// The scene knows only bodies, so an ignored actor becomes the bodies of its primitive
		// components. Other components cast to null and are dropped by AddIgnoredComponent.
		for (const AActor* Actor : Params.GetIgnoredActors())
		{
			for (const UActorComponent* Component : Actor->GetComponents())
			{
				AddIgnoredComponent(Cast<UPrimitiveComponent>(Component), Filter);
			}
		}
	}
}

UPrimitiveComponent* CollisionConversions::GetComponent(void* UserData)
{
	// The cast is unchecked: whoever makes a body must store a UPrimitiveComponent pointer, or
	// null, as its user data.
	return static_cast<UPrimitiveComponent*>(UserData);
}

void CollisionConversions::ConvertHit(const FPhysicsHit& Hit, bool bReturnFaceIndex, FHitResult& OutHit)
{
	// Starting from a fresh result clears whatever the caller's OutHit held before.
	OutHit = FHitResult(Hit.Time);
	UPrimitiveComponent* Component = GetComponent(Hit.UserData);
	OutHit.bBlockingHit = Hit.bBlockingHit;
	OutHit.bStartPenetrating = Hit.bStartPenetrating;
	OutHit.Distance = Hit.Distance;
	OutHit.Location = Hit.Location;
	OutHit.ImpactPoint = Hit.ImpactPoint;
	OutHit.Normal = Hit.Normal;
	OutHit.ImpactNormal = Hit.ImpactNormal;
	OutHit.TraceStart = Hit.TraceStart;
	OutHit.TraceEnd = Hit.TraceEnd;
	OutHit.PenetrationDepth = Hit.PenetrationDepth;
	OutHit.Item = INDEX_NONE;
	OutHit.FaceIndex = bReturnFaceIndex ? Hit.FaceIndex : INDEX_NONE;
	OutHit.Component = Component;
	OutHit.Actor = Component != nullptr ? Component->GetOwner() : nullptr;
}

void CollisionConversions::ConvertHits(const TArray<FPhysicsHit>& Hits, bool bReturnFaceIndex, TArray<FHitResult>& OutHits)
{
	OutHits.Reset();
	for (const FPhysicsHit& Hit : Hits)
	{
		// Checked here because ConvertHit itself guards only against null before it asks for the
		// owner.
		if (IsValid(GetComponent(Hit.UserData)))
		{
			ConvertHit(Hit, bReturnFaceIndex, OutHits[OutHits.AddDefaulted()]);
		}
	}
}

void CollisionConversions::ConvertOverlaps(const TArray<FPhysicsOverlap>& Overlaps, TArray<FOverlapResult>& OutOverlaps)
{
	OutOverlaps.Reset();
	for (const FPhysicsOverlap& Overlap : Overlaps)
	{
		UPrimitiveComponent* Component = GetComponent(Overlap.UserData);
		if (!IsValid(Component))
		{
			continue;
		}
		FOverlapResult& Result = OutOverlaps[OutOverlaps.AddDefaulted()];
		Result.Component = Component;
		Result.Actor = Component->GetOwner();
		Result.ItemIndex = INDEX_NONE;
		Result.bBlockingHit = Overlap.IsBlocking();
	}
}

FPhysicsQueryFilter CollisionConversions::MakeChannelFilter(ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
	const FCollisionResponseParams& ResponseParams)
{
	FPhysicsQueryFilter Filter(static_cast<uint8>(TraceChannel));
	for (int32 Channel = 0; Channel < FPhysicsResponseContainer::NumChannels; ++Channel)
	{
		// Responses are cast by value, so the engine's and the physics scene's enumerations must
		// keep the same numbering.
		Filter.ResponseToObjects.SetResponse(Channel, static_cast<EPhysicsResponse>(ResponseParams.CollisionResponse.EnumArray[Channel]));
	}
	AddQueryParams(Params, Filter);
	return Filter;
}

FPhysicsQueryFilter CollisionConversions::MakeObjectFilter(const FCollisionObjectQueryParams& ObjectParams, const FCollisionQueryParams& Params)
{
	// Bodies are chosen by the object types in the bitfield, so no channel responses are filled
	// in.
	FPhysicsQueryFilter Filter = FPhysicsQueryFilter::MakeObjectQuery(static_cast<uint32>(ObjectParams.GetQueryBitfield()));
	AddQueryParams(Params, Filter);
	return Filter;
}
