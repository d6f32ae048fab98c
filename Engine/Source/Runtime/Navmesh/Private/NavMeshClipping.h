#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Box.h"
#include "Math/Vector.h"

struct FNavMeshBuildInput;

/**
 * Appends the first index (into the input's indices) of every triangle whose box overlaps Box in X and Y, in
 * input order.
 */
void FindTrianglesTouching(const FNavMeshBuildInput& Input, const FBox& Box, TArray<int32>& OutTriangleStarts);

/**
 * Clips the listed triangles (first indices into the input's indices) to each of the input's bounds boxes,
 * cut down to Box, and appends the parts inside, three corners per triangle, winding kept. A triangle inside
 * several bounds boxes is appended once per box.
 */
void ClipTrianglesToBounds(const FNavMeshBuildInput& Input, const TArray<FBox>& Bounds, const TArray<int32>& TriangleStarts,
	const FBox& Box, TArray<FVector>& OutTriangles);
