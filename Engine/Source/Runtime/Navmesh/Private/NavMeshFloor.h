#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Vector.h"

/**
 * The up-facing triangles a mesh was built from, in a grid over X and Y, to read the exact height
 * of the floor under a point of the mesh (the mesh itself only follows the floor to a cell height).
 */
class FNavMeshFloor
{
public:
	/** Keeps the up-facing triangles of a soup (three corners per triangle, world space). */
	void Build(const TArray<FVector>& Triangles);

	/** Highest up-facing surface at (X, Y) with a height in [MinZ, MaxZ]; false when there is none. */
	bool FindHeight(float X, float Y, float MinZ, float MaxZ, float& OutZ) const;

private:
	void AddToCells(int32 Triangle, bool bCountOnly);
	int32 GetCellX(float X) const;
	int32 GetCellY(float Y) const;

	/** Three corners per triangle. */
	TArray<FVector> Corners;

	/** Triangles of cell I are CellTriangles[CellStarts[I] .. CellStarts[I + 1]). */
	TArray<int32> CellStarts;
	TArray<int32> CellTriangles;

	float OriginX = 0.f;
	float OriginY = 0.f;
	float InvCellSize = 0.f;
	int32 CellsX = 0;
	int32 CellsY = 0;
};
