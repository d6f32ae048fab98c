#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Vector.h"
#include "NavMeshFloor.h"
#include "NavMeshTileGrid.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

/** The tiled Detour mesh, its query and the floor under each tile, behind FRecastNavMesh. */
class FRecastNavMeshImpl
{
public:
	/** A point of the mesh: its polygon, where Detour has it, and where it stands on the floor. */
	struct FProjection
	{
		dtPolyRef Ref = 0;
		float RecastPoint[3] = {0.f, 0.f, 0.f};
		FVector Location = FVector(0.f, 0.f, 0.f);
	};

	/** Polygons of a corridor, whether it reaches the end's polygon, and the nodes the search visited. */
	struct FCorridor
	{
		int32 Count = 0;
		bool bComplete = false;
		int32 NumVisitedNodes = 0;
	};

	/** Climb is the built step height; the floor is searched that far under the mesh. */
	FRecastNavMeshImpl(const FNavMeshTileGrid& InGrid, float InCellHeight, float InClimb);
	~FRecastNavMeshImpl();
	FRecastNavMeshImpl(const FRecastNavMeshImpl&) = delete;
	FRecastNavMeshImpl& operator=(const FRecastNavMeshImpl&) = delete;

	/** Makes the empty mesh over the grid. */
	bool Init();

	const FNavMeshTileGrid& GetGrid() const { return Grid; }

	/** Most polygons one tile may have: what the polygon references can tell apart. */
	int32 GetMaxPolysPerTile() const { return MaxPolysPerTile; }

	/**
	 * Replaces a tile with tile data made by dtCreateNavMeshData for it (freed here even on failure) and the
	 * floor under it.
	 */
	bool SetTile(int32 TileIndex, unsigned char* Data, int32 DataSize, FNavMeshFloor&& InFloor);

	/** Drops a tile's polygons and floor, if it has any. */
	void RemoveTile(int32 TileIndex);

	int32 GetPolyCount() const { return PolyCount; }

	/** Number of tiles that have polygons. */
	int32 GetTileCount() const;

	/** The mesh point nearest Point whose floor location lies within Extent of it. */
	bool Project(const FVector& Point, const FVector& Extent, FProjection& OutProjection) const;

	/** Searches the corridor from Start to End; false when there is none. */
	bool FindCorridor(const FProjection& Start, const FProjection& End, FCorridor& OutCorridor) const;

	/** Corners along the last corridor found, on the floor, world space. */
	void GetStraightPath(const FProjection& Start, const FProjection& End, const FCorridor& Corridor,
		TArray<FVector>& OutPoints) const;

private:
	FVector PlaceOnFloor(const float* RecastPoint) const;
	bool UpdateSearchSize();

	FNavMeshTileGrid Grid;
	dtNavMesh* NavMesh = nullptr;
	dtNavMeshQuery* Query = nullptr;
	dtQueryFilter Filter;

	/** The floor under each tile of the grid (empty for tiles without polygons). */
	TArray<FNavMeshFloor> Floors;

	/** Polygons of each tile of the grid, and of all of them. */
	TArray<int32> TilePolyCounts;
	int32 PolyCount = 0;
	int32 MaxPolysPerTile = 0;

	/** Recast-space box around every tile added so far: no polygon lies outside it. */
	float MeshMin[3] = {0.f, 0.f, 0.f};
	float MeshMax[3] = {0.f, 0.f, 0.f};
	bool bHasMeshBox = false;

	/** How far the floor may lie above and below the mesh surface, in cm. */
	float FloorAbove = 0.f;
	float FloorBelow = 0.f;

	/** Search buffers, one slot per search node. */
	int32 SearchNodes = 0;
	mutable TArray<dtPolyRef> CorridorPolys;
	mutable TArray<float> StraightPoints;
};
