#pragma once

#include "CoreTypes.h"
#include "Math/Vector.h"
#include "Physics/PhysicsHandles.h"

/** One hit of a trace or a sweep. Positions in cm, in world space. */
struct FPhysicsHit
{
	/** The body hit: for a welded shape, the body it is welded into. */
	FPhysicsBodyHandle Body;

	/** The body the hit shape was made for (the welded child for a welded shape, else Body). */
	FPhysicsBodyHandle ShapeBody;

	/** User data of ShapeBody. */
	void* UserData = nullptr;

	FVector TraceStart;
	FVector TraceEnd;

	/** Where the query shape was at the hit: its centre for sweeps, the impact point for line traces. */
	FVector Location;

	/** The contact point on the body hit. */
	FVector ImpactPoint;

	/** Normal of the query shape at the impact, pointing back along the query (equal to ImpactNormal for line traces). */
	FVector Normal;

	/** Normal of the surface hit. */
	FVector ImpactNormal;

	/** Distance from TraceStart to Location, in cm. */
	float Distance = 0.f;

	/** Fraction of the way from TraceStart to TraceEnd; 1 when nothing was hit. */
	float Time = 1.f;

	/** How deep the shape started inside the body, in cm, when bStartPenetrating. */
	float PenetrationDepth = 0.f;

	/** Triangle of a triangle mesh hit, else INDEX_NONE. */
	int32 FaceIndex = INDEX_NONE;

	/** Element of ShapeBody's simple collision hit (spheres, boxes, capsules, convex hulls in that order), else INDEX_NONE. */
	int32 ElementIndex = INDEX_NONE;

	bool bBlockingHit = false;

	/** The query shape overlapped the body at its start. */
	bool bStartPenetrating = false;
};
