#pragma once

#include "CoreMinimal.h"

/** The surface of the convex hull of points, as triangles, for navigation geometry. */
struct FNavigationConvexHull
{
	/**
	 * Triangulates the hull of Points: three indexes into Points per triangle, each facing out of the hull
	 * ((B - A) ^ (C - A) points outward). False, with no triangles, when the points span no volume.
	 */
	static bool Triangulate(const TArray<FVector>& Points, TArray<int32>& OutIndices);
};
