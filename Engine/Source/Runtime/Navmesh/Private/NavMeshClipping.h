#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Vector.h"

struct FNavMeshBuildInput;

/**
 * Clips the input's triangles to each of its bounds boxes and appends the parts inside, three
 * corners per triangle, winding kept. A triangle inside several boxes is appended once per box.
 */
void ClipTrianglesToBounds(const FNavMeshBuildInput& Input, TArray<FVector>& OutTriangles);
