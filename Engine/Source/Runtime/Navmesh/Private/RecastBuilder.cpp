/*
 * Turns a triangle soup into the Detour data of one navigation tile by running the Recast stages
 * in order. The constructor derives Config from the agent once; each BuildTile call then
 * overwrites its bounds and grid size. Each stage leaves its result in a member that the next one
 * reads, and the first failure ends the chain. One builder can therefore do tile after tile, but
 * not two at the same time.
 */
#include "RecastBuilder.h"

#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "NavMeshTileGrid.h"
#include "RecastAxes.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <cstring>

namespace
{
	// Longest polygon edge, in cm.
	constexpr float MaxEdgeLength = 1200.f;
}

FRecastBuilder::FRecastBuilder(const FNavMeshAgent& InAgent)
	: Agent(InAgent)
	, Context(false)
{
	MakeConfig();
}

void FRecastBuilder::MakeConfig()
{
	// Fields not set below or in SetUpGrid stay zero.
	std::memset(&Config, 0, sizeof(Config));
	Config.cs = GetCellSize(Agent);
	Config.ch = CellHeight;
	Config.walkableSlopeAngle = Agent.MaxSlope;
	// Heights here are in cells. Clearance rounds up and climb rounds down, so rounding never
	// favours the agent: with cells of 10 cm, a height of 185 needs 19 cells and a step of 45
	// allows 4.
	Config.walkableHeight = FMath::CeilToInt(Agent.Height / Config.ch);
	Config.walkableClimb = FMath::Max(0, FMath::FloorToInt(Agent.MaxStepHeight / Config.ch));
	Config.walkableRadius = CellsPerRadius;
	// Also in cells: 1200 cm with cells of 20 cm gives 60.
	Config.maxEdgeLen = static_cast<int>(MaxEdgeLength / Config.cs);
	// Simplified edges stray at most this many cells from the eroded outline: into the radius next to walls.
	Config.maxSimplificationError = 0.8f;
	// Region areas are counts of cells, here 64 and 400. Smaller isolated regions are dropped, and
	// regions below the second size are merged into neighbours where possible.
	Config.minRegionArea = 8 * 8;
	Config.mergeRegionArea = 20 * 20;
	Config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
	// Unlike the limits above, the detail settings are in world units.
	Config.detailSampleDist = 6.f * Config.cs;
	Config.detailSampleMaxError = Config.ch;
}

// Returns false both for a tile with nothing walkable and for a failed stage. The outputs are
// written only on success.
bool FRecastBuilder::BuildTile(const TArray<FVector>& Triangles, const FNavMeshTileGrid& Grid, int32 TileX, int32 TileY,
	int32 MaxPolys, unsigned char*& OutData, int32& OutDataSize)
{
	ConvertTriangles(Triangles);
	return Indices.Num() > 0 && SetUpGrid(Grid, TileX, TileY) && Rasterize() && BuildRegions() && BuildPolygons(MaxPolys)
		&& CreateTileData(TileX, TileY, OutData, OutDataSize);
}

void FRecastBuilder::ConvertTriangles(const TArray<FVector>& Triangles)
{
	Vertices.SetNumUninitialized(Triangles.Num() * 3);
	for (int32 Corner = 0; Corner < Triangles.Num(); ++Corner)
	{
		FRecastAxes::ToRecast(Triangles[Corner], &Vertices[Corner * 3]);
	}
	// Dividing first drops an incomplete last triangle: 7 corners give 6 indices.
	Indices.SetNumUninitialized(Triangles.Num() / 3 * 3);
	for (int32 Corner = 0; Corner < Indices.Num(); ++Corner)
	{
		// Corners are not shared in a soup, so each index is its own position.
		Indices[Corner] = Corner;
	}
}

// Grid must use the same cell size as Config.cs: the width counts cells, while the box comes from
// the grid's world size.
bool FRecastBuilder::SetUpGrid(const FNavMeshTileGrid& Grid, int32 TileX, int32 TileY)
{
	// Height from the geometry; the square from the grid, so that neighbouring tiles share their sides exactly.
	rcCalcBounds(Vertices.GetData(), Vertices.Num() / 3, Config.bmin, Config.bmax);
	const float Rise = Config.bmax[1] - Config.bmin[1];
	// Recast stores span heights in a limited number of bits, so taller geometry cannot be
	// represented at this cell height.
	if (!ensureMsgf(Rise <= RC_SPAN_MAX_HEIGHT * Config.ch, "Navigation geometry rises %.0f cm, more than %.0f cm",
			Rise, RC_SPAN_MAX_HEIGHT * Config.ch))
	{
		return false;
	}
	Config.tileSize = Grid.GetTileSize();
	Config.borderSize = Grid.GetBorderCells();
	// The border lies on both sides: 64 cells with a border of 4 make 72.
	Config.width = Config.tileSize + 2 * Config.borderSize;
	Config.height = Config.width;
	const float TileSize = Grid.GetTileWorldSize();
	const float Border = static_cast<float>(Config.borderSize) * Config.cs;
	const float MinX = Grid.GetOriginX() + static_cast<float>(TileX) * TileSize;
	// Recast's Z is -Y, so rows that run towards -Y in the engine run towards +Z here. With a grid
	// origin Y of 1000 and tiles of 500, row 1 starts at Z -500, which is engine Y 500.
	const float MinZ = -Grid.GetOriginY() + static_cast<float>(TileY) * TileSize;
	Config.bmin[0] = MinX - Border;
	Config.bmin[2] = MinZ - Border;
	Config.bmax[0] = MinX + TileSize + Border;
	Config.bmax[2] = MinZ + TileSize + Border;
	return true;
}

bool FRecastBuilder::Rasterize()
{
	Heightfield.reset(rcAllocHeightfield());
	if (!Heightfield
		|| !rcCreateHeightfield(&Context, *Heightfield, Config.width, Config.height, Config.bmin, Config.bmax, Config.cs,
			Config.ch))
	{
		return false;
	}
	const int32 TriangleCount = Indices.Num() / 3;
	// Marking sets only the walkable triangles, so the others must already be zero, the null area.
	Areas.SetNumZeroed(TriangleCount);
	rcMarkWalkableTriangles(&Context, Config.walkableSlopeAngle, Vertices.GetData(), Vertices.Num() / 3,
		Indices.GetData(), TriangleCount, Areas.GetData());
	if (!rcRasterizeTriangles(&Context, Vertices.GetData(), Vertices.Num() / 3, Indices.GetData(), Areas.GetData(),
			TriangleCount, *Heightfield, Config.walkableClimb))
	{
		return false;
	}
	// This filter can make spans walkable again, so it runs before the two that remove them;
	// otherwise it could undo their work.
	rcFilterLowHangingWalkableObstacles(&Context, Config.walkableClimb, *Heightfield);
	rcFilterLedgeSpans(&Context, Config.walkableHeight, Config.walkableClimb, *Heightfield);
	rcFilterWalkableLowHeightSpans(&Context, Config.walkableHeight, *Heightfield);
	return true;
}

bool FRecastBuilder::BuildRegions()
{
	CompactHeightfield.reset(rcAllocCompactHeightfield());
	if (!CompactHeightfield
		|| !rcBuildCompactHeightfield(&Context, Config.walkableHeight, Config.walkableClimb, *Heightfield,
			*CompactHeightfield))
	{
		return false;
	}
	// The compact form replaces the heightfield, so its memory is released before the next
	// allocations.
	Heightfield.reset();
	// Erosion comes first because the distance field and regions are built from the areas it
	// leaves. The border size keeps border cells out of the tile's own regions.
	return rcErodeWalkableArea(&Context, Config.walkableRadius, *CompactHeightfield)
		&& rcBuildDistanceField(&Context, *CompactHeightfield)
		&& rcBuildRegions(&Context, *CompactHeightfield, Config.borderSize, Config.minRegionArea, Config.mergeRegionArea);
}

bool FRecastBuilder::BuildPolygons(int32 MaxPolys)
{
	Contours.reset(rcAllocContourSet());
	PolyMesh.reset(rcAllocPolyMesh());
	DetailMesh.reset(rcAllocPolyMeshDetail());
	if (!Contours || !PolyMesh || !DetailMesh)
	{
		return false;
	}
	// The flag splits long edges along walls only. The detail mesh still samples heights from the
	// compact heightfield, which must live until then.
	if (!rcBuildContours(&Context, *CompactHeightfield, Config.maxSimplificationError, Config.maxEdgeLen, *Contours,
			RC_CONTOUR_TESS_WALL_EDGES)
		|| !rcBuildPolyMesh(&Context, *Contours, Config.maxVertsPerPoly, *PolyMesh)
		|| !rcBuildPolyMeshDetail(&Context, *PolyMesh, *CompactHeightfield, Config.detailSampleDist,
			Config.detailSampleMaxError, *DetailMesh))
	{
		return false;
	}
	// The default query filter rejects polygons without flags.
	for (int32 Poly = 0; Poly < PolyMesh->npolys; ++Poly)
	{
		PolyMesh->flags[Poly] = PolyMesh->areas[Poly] == RC_WALKABLE_AREA ? WalkableFlag : 0;
	}
	// An empty tile fails quietly; only one over the limit raises the ensure.
	return PolyMesh->npolys > 0
		&& ensureMsgf(PolyMesh->npolys <= MaxPolys, "Navigation tile has %d polygons, more than %d", PolyMesh->npolys, MaxPolys);
}

bool FRecastBuilder::CreateTileData(int32 TileX, int32 TileY, unsigned char*& OutData, int32& OutDataSize)
{
	dtNavMeshCreateParams Params;
	// Leaves the off-mesh connection fields empty, so the tile has none.
	std::memset(&Params, 0, sizeof(Params));
	Params.verts = PolyMesh->verts;
	Params.vertCount = PolyMesh->nverts;
	Params.polys = PolyMesh->polys;
	Params.polyAreas = PolyMesh->areas;
	Params.polyFlags = PolyMesh->flags;
	Params.polyCount = PolyMesh->npolys;
	Params.nvp = PolyMesh->nvp;
	Params.detailMeshes = DetailMesh->meshes;
	Params.detailVerts = DetailMesh->verts;
	Params.detailVertsCount = DetailMesh->nverts;
	Params.detailTris = DetailMesh->tris;
	Params.detailTriCount = DetailMesh->ntris;
	// Detour takes the agent's sizes in world units, not in the cells that Config holds.
	Params.walkableHeight = Agent.Height;
	Params.walkableRadius = Agent.Radius;
	Params.walkableClimb = GetClimb();
	Params.tileX = TileX;
	Params.tileY = TileY;
	Params.tileLayer = 0;
	// The polygon mesh's box no longer includes the border, so the tile gets its own square rather
	// than the larger build area in Config.
	rcVcopy(Params.bmin, PolyMesh->bmin);
	rcVcopy(Params.bmax, PolyMesh->bmax);
	Params.cs = Config.cs;
	Params.ch = Config.ch;
	Params.buildBvTree = true;

	unsigned char* Data = nullptr;
	int DataSize = 0;
	if (!dtCreateNavMeshData(&Params, &Data, &DataSize))
	{
		return false;
	}
	// Detour allocated this block and the caller now owns it: it is released with dtFree, or by
	// the navigation mesh if added with DT_TILE_FREE_DATA.
	OutData = Data;
	OutDataSize = DataSize;
	return true;
}
