#pragma once

#include "CoreTypes.h"
#include "Physics/PhysicsHandles.h"
#include "Physics/PhysicsResponseContainer.h"

/** One body found by an overlap query. */
struct FPhysicsOverlap
{
	/** The body overlapped: for a welded shape, the body it is welded into. */
	FPhysicsBodyHandle Body;

	/** The body the overlapped shape was made for. */
	FPhysicsBodyHandle ShapeBody;

	/** User data of ShapeBody. */
	void* UserData = nullptr;

	/** Element of ShapeBody's simple collision first found, or INDEX_NONE for a triangle mesh. */
	int32 ElementIndex = INDEX_NONE;

	/** Overlap or Block. */
	EPhysicsResponse Response = EPhysicsResponse::Overlap;

	bool IsBlocking() const { return Response == EPhysicsResponse::Block; }
};
