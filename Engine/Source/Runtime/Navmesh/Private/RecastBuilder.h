#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Vector.h"
#include "NavMeshAgent.h"

class FNavMeshTileGrid;

#include <Recast.h>

#include <memory>

/**
 * Runs the Recast pipeline over a world-space triangle soup for one agent and one tile of a grid, and
 * packs the polygons as the data of that Detour tile. One builder may build several tiles in turn.
 */
class FRecastBuilder
{
public:
	/** Flag of every walkable polygon; the query filter includes it. */
	static constexpr unsigned short WalkableFlag = 1;

	/** Cells per agent radius: erosion by this many cells keeps exactly the radius. */
	static constexpr int32 CellsPerRadius = 3;

	/** Vertical cell size, in cm. */
	static constexpr float CellHeight = 5.f;

	/** Cells of border around a tile: the erosion by the radius and a few cells more see past its sides. */
	static constexpr int32 TileBorderCells = CellsPerRadius + 3;

	/** Horizontal cell size of an agent's mesh, in cm. */
	static float GetCellSize(const FNavMeshAgent& Agent) { return Agent.Radius / CellsPerRadius; }

	explicit FRecastBuilder(const FNavMeshAgent& InAgent);

	/**
	 * Builds tile (TileX, TileY) of Grid from three corners per triangle, the geometry inside the tile's build
	 * box. On success OutData is Detour tile data allocated with dtAlloc, owned by the caller. False when nothing
	 * is walkable, the geometry rises too high, or the tile has more than MaxPolys polygons.
	 */
	bool BuildTile(const TArray<FVector>& Triangles, const FNavMeshTileGrid& Grid, int32 TileX, int32 TileY, int32 MaxPolys,
		unsigned char*& OutData, int32& OutDataSize);

	/** The step height the mesh was built for, rounded down to cells, in cm. */
	float GetClimb() const { return Config.walkableClimb * Config.ch; }

private:
	struct FFreeRecast
	{
		void operator()(rcHeightfield* Object) const { rcFreeHeightField(Object); }
		void operator()(rcCompactHeightfield* Object) const { rcFreeCompactHeightfield(Object); }
		void operator()(rcContourSet* Object) const { rcFreeContourSet(Object); }
		void operator()(rcPolyMesh* Object) const { rcFreePolyMesh(Object); }
		void operator()(rcPolyMeshDetail* Object) const { rcFreePolyMeshDetail(Object); }
	};

	void MakeConfig();
	void ConvertTriangles(const TArray<FVector>& Triangles);
	bool SetUpGrid(const FNavMeshTileGrid& Grid, int32 TileX, int32 TileY);
	bool Rasterize();
	bool BuildRegions();
	bool BuildPolygons(int32 MaxPolys);
	bool CreateTileData(int32 TileX, int32 TileY, unsigned char*& OutData, int32& OutDataSize);

	FNavMeshAgent Agent;
	rcConfig Config;
	rcContext Context;

	/** Recast-space corners, and one index triple per triangle. */
	TArray<float> Vertices;
	TArray<int32> Indices;
	TArray<uint8> Areas;

	std::unique_ptr<rcHeightfield, FFreeRecast> Heightfield;
	std::unique_ptr<rcCompactHeightfield, FFreeRecast> CompactHeightfield;
	std::unique_ptr<rcContourSet, FFreeRecast> Contours;
	std::unique_ptr<rcPolyMesh, FFreeRecast> PolyMesh;
	std::unique_ptr<rcPolyMeshDetail, FFreeRecast> DetailMesh;
};
