#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Vector.h"

/** A path found on a navigation mesh. */
struct FNavMeshPath
{
	/**
	 * Corners from the start to the end, in world space (cm). A partial path stops at the reachable
	 * point nearest the end. Empty when the start or the end is not on the mesh.
	 */
	TArray<FVector> Points;

	/** Length of the polyline through the points, in cm. */
	float Length = 0.f;

	/** True when the path reaches the end. */
	bool bComplete = false;

	/** True when a path was found that stops short of the end. */
	bool IsPartial() const { return Points.Num() > 0 && !bComplete; }
};
