#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Box.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "NavMeshAgent.h"

/**
 * What a navigation mesh is built from: world-space triangles (cm, Z up), the navigation bounds and
 * the agent. A triangle faces up when (B - A) ^ (C - A) points to +Z; every triangle blocks, and
 * up-facing ones no steeper than the agent's slope are walkable. Geometry outside every bounds box
 * is ignored, and walkable area exists only inside them. Walkable area keeps one agent radius from
 * walls, and up to one cell (a third of the radius) more from ledges and from sides of the bounds that
 * no other box continues. The mesh is cut into square tiles of TileSizeInCells cells laid over the
 * footprint of the bounds, at most 16384 of them (for the default 48 cells: 204 m square for a 10 cm
 * radius, 716 m for 35 cm); geometry under one tile rises at most 409 m.
 */
struct NAVMESH_API FNavMeshBuildInput
{
	/** Triangle corners in world space, in cm. */
	TArray<FVector> Vertices;

	/** Three indexes into Vertices per triangle. */
	TArray<int32> Indices;

	/** Navigation bounds in world space, in cm. */
	TArray<FBox> Bounds;

	/** The agent the mesh is built for. */
	FNavMeshAgent Agent;

	/**
	 * Side of a tile, in cells (a cell is a third of the agent radius), clamped to [16, 1024]. Smaller tiles
	 * make updates of small changes cheaper, larger ones make full builds cheaper.
	 */
	int32 TileSizeInCells = DefaultTileSizeInCells;

	/** The tile size of inputs that set none, in cells. */
	static constexpr int32 DefaultTileSizeInCells = 48;

	/** Appends world-space triangles; InIndices index InVertices. */
	void AddTriangles(const TArray<FVector>& InVertices, const TArray<int32>& InIndices);

	/** Appends the twelve outward-facing triangles of an axis-aligned box. */
	void AddBox(const FBox& Box);

	/** Appends an oriented box: HalfExtent around the origin of BoxToWorld, faces outward. */
	void AddBox(const FTransform& BoxToWorld, const FVector& HalfExtent);

	/** Number of triangles added so far. */
	int32 GetTriangleCount() const { return Indices.Num() / 3; }
};
