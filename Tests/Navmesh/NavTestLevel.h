#pragma once

#include "Math/Box.h"
#include "Math/Vector.h"
#include "NavMeshAgent.h"
#include "NavMeshBuildInput.h"

#include <ostream>

// Small levels for navigation tests: floors are slabs, bounds reach from under them to above any agent.

/** Thickness of floor slabs, in cm. */
constexpr float TestFloorThickness = 10.f;

/** Adds a floor slab over [MinX, MaxX] x [MinY, MaxY] with its top at TopZ. */
inline void AddFloor(FNavMeshBuildInput& Input, float MinX, float MinY, float MaxX, float MaxY, float TopZ = 0.f)
{
	Input.AddBox(FBox(FVector(MinX, MinY, TopZ - TestFloorThickness), FVector(MaxX, MaxY, TopZ)));
}

/** Adds navigation bounds over [MinX, MaxX] x [MinY, MaxY]. */
inline void AddBounds(FNavMeshBuildInput& Input, float MinX, float MinY, float MaxX, float MaxY)
{
	Input.Bounds.Add(FBox(FVector(MinX, MinY, -100.f), FVector(MaxX, MaxY, 400.f)));
}

/** Horizontal resolution of an agent's mesh, in cm: edges of walkable area fall within one such cell. */
inline float GetCellSize(const FNavMeshAgent& Agent)
{
	return Agent.Radius / 3.f;
}

inline void PrintTo(const FVector& Vector, std::ostream* Stream)
{
	*Stream << "(" << Vector.X << ", " << Vector.Y << ", " << Vector.Z << ")";
}
