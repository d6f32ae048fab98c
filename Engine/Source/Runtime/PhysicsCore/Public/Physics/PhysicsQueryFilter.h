#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Physics/PhysicsHandles.h"
#include "Physics/PhysicsResponseContainer.h"

/**
 * What a scene query meets. A channel query meets a body with the weaker of the body's response to the
 * query channel and the query's response to the body's object channel. An object query (ObjectTypesMask not 0)
 * meets the bodies whose object channel is in the mask: as blocks for single queries, as touches for multi
 * queries. Bodies without a query part in their collision-enabled state are never met.
 */
struct FPhysicsQueryFilter
{
	/** Channel of a channel query, 0..31. */
	uint8 Channel = 0;

	/** The query's response to each object channel. */
	FPhysicsResponseContainer ResponseToObjects;

	/** Bit N set: the query looks for bodies of object channel N. Zero for a channel query. */
	uint32 ObjectTypesMask = 0;

	/** Bodies the query passes through (their welded children are separate bodies). */
	TArray<FPhysicsBodyHandle> IgnoredBodies;

	/** Meet triangle meshes where bodies have them. */
	bool bTraceComplex = false;

	/** Touches are dropped from the results. */
	bool bIgnoreTouches = false;

	/** Blocks are dropped from the results (and so do not end multi queries). */
	bool bIgnoreBlocks = false;

	/** Sweeps report bodies that the shape overlaps at its start. */
	bool bFindInitialOverlaps = true;

	FPhysicsQueryFilter() = default;

	explicit FPhysicsQueryFilter(uint8 InChannel, bool bInTraceComplex = false)
		: Channel(InChannel)
		, bTraceComplex(bInTraceComplex)
	{
	}

	static FPhysicsQueryFilter MakeObjectQuery(uint32 InObjectTypesMask, bool bInTraceComplex = false)
	{
		FPhysicsQueryFilter Filter;
		Filter.ObjectTypesMask = InObjectTypesMask;
		Filter.bTraceComplex = bInTraceComplex;
		return Filter;
	}

	bool IsObjectQuery() const { return ObjectTypesMask != 0; }

	void AddIgnoredBody(FPhysicsBodyHandle Body) { IgnoredBodies.AddUnique(Body); }
};
