#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Vector.h"
#include "NavMeshAgent.h"

#include <Recast.h>

#include <memory>

/**
 * Runs the Recast pipeline over a world-space triangle soup for one agent and packs the polygons
 * as the data of a single Detour tile.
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

	explicit FRecastBuilder(const FNavMeshAgent& InAgent);

	/**
	 * Builds from three corners per triangle. On success OutData is Detour tile data allocated with
	 * dtAlloc, owned by the caller. False when nothing is walkable or the area is too large.
	 */
	bool Build(const TArray<FVector>& Triangles, unsigned char*& OutData, int32& OutDataSize);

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
	bool SetUpGrid();
	bool Rasterize();
	bool BuildRegions();
	bool BuildPolygons();
	bool CreateTileData(unsigned char*& OutData, int32& OutDataSize);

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
