#pragma once

#include "CoreTypes.h"
#include "Math/Vector.h"

/**
 * The agent a navigation mesh is built for, in engine units. The defaults are the engine's default
 * agent: radius 35 cm, height 144 cm, step 35 cm, slope 45 degrees. Radius and height must be positive.
 */
struct FNavMeshAgent
{
	/** Radius of the agent's cylinder, in cm. Walkable area keeps this distance from walls and ledges. */
	float Radius = 35.f;

	/** Height of the agent's cylinder, in cm. Openings lower than this are not walkable. */
	float Height = 144.f;

	/** Highest step the agent walks up or down, in cm. */
	float MaxStepHeight = 35.f;

	/** Steepest walkable slope, in degrees. */
	float MaxSlope = 45.f;

	/** Half size of the box searched around a point by queries that name no extent, in cm. */
	FVector DefaultQueryExtent = FVector(50.f, 50.f, 250.f);
};
