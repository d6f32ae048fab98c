/*
 * Splits a navigation mesh build into per-tile jobs and decides how much of the mesh an update has
 * to redo. A full build sorts the input's triangles into per-tile lists, while an update gathers
 * them only for the tiles its dirty boxes touch. Both then hand one tile at a time to the same
 * step, which clips the triangles, runs the Recast builder and stores or removes the tile. The
 * stored agent and the grid inside Impl record what the mesh was built for, and an update relies
 * on them to tell whether its tiles still fit.
 */
#include "RecastNavMesh.h"

#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "NavMeshBuildInput.h"
#include "NavMeshClipping.h"
#include "NavMeshFloor.h"
#include "NavMeshTileGrid.h"
#include "RecastBuilder.h"
#include "RecastNavMeshImpl.h"

#include <algorithm>

namespace
{
	constexpr int32 MinTileSizeInCells = 16;
	constexpr int32 MaxTileSizeInCells = 1024;

	// Build and IsBuiltFor both take the clamped size, so inputs asking for 8 and 16 cells count
	// as the same build.
	int32 GetTileSize(const FNavMeshBuildInput& Input)
	{
		return FMath::Clamp(Input.TileSizeInCells, MinTileSizeInCells, MaxTileSizeInCells);
	}

	// DefaultQueryExtent is left out because it affects queries only, not polygons. The comparison
	// is exact, so any change of the four values forces a full build.
	bool IsSameBuild(const FNavMeshAgent& A, const FNavMeshAgent& B)
	{
		return A.Radius == B.Radius && A.Height == B.Height && A.MaxStepHeight == B.MaxStepHeight && A.MaxSlope == B.MaxSlope;
	}
}

// Defaulted here, where FRecastNavMeshImpl is a complete type, because the unique pointer has to
// be able to delete it.
FRecastNavMesh::FRecastNavMesh() = default;
FRecastNavMesh::~FRecastNavMesh() = default;
FRecastNavMesh::FRecastNavMesh(FRecastNavMesh&& Other) = default;
FRecastNavMesh& FRecastNavMesh::operator=(FRecastNavMesh&& Other) = default;

bool FRecastNavMesh::Build(const FNavMeshBuildInput& Input)
{
	// Dropping the old mesh first means every early return below leaves an empty mesh, for which
	// IsBuiltFor is false.
	Reset();
	Agent = Input.Agent;
	if (!ensureMsgf(Agent.Radius > 0.f && Agent.Height > 0.f, "Navigation agent needs a size, got radius %.1f height %.1f",
			Agent.Radius, Agent.Height))
	{
		return false;
	}
	FNavMeshTileGrid Grid;
	if (!Grid.Init(Input.Bounds, FRecastBuilder::GetCellSize(Agent), GetTileSize(Input), FRecastBuilder::TileBorderCells))
	{
		return false;
	}
	// Needed only for its climb, the step height in whole cells: with 5 cm cells, a 37 cm step
	// gives 35 cm.
	const FRecastBuilder Builder(Agent);
	TUniquePtr<FRecastNavMeshImpl> NewImpl = MakeUnique<FRecastNavMeshImpl>(Grid, FRecastBuilder::CellHeight, Builder.GetClimb());
	if (!NewImpl->Init())
	{
		return false;
	}
	// BuildTile works through Impl, so it must be in place before the tile loop.
	Impl = MoveTemp(NewImpl);

	// Each tile's triangles, in input order, as a rebuild of that tile alone finds them.
	TArray<TArray<int32>> TileTriangles;
	TileTriangles.SetNum(Grid.GetTileCount());
	TArray<int32> Tiles;
	checkf(Input.Indices.Num() % 3 == 0, "Triangle indexes come in threes, got %d", Input.Indices.Num());
	for (int32 First = 0; First < Input.Indices.Num(); First += 3)
	{
		const FVector Corners[3] = {
			Input.Vertices[Input.Indices[First]],
			Input.Vertices[Input.Indices[First + 1]],
			Input.Vertices[Input.Indices[First + 2]],
		};
		Tiles.Reset();
		Grid.AddTilesTouching(FBox(Corners, 3), Tiles);
		for (const int32 Tile : Tiles)
		{
			// Stores the position of the triangle's first index, not its number: the third
			// triangle is stored as 6. A triangle touching several tiles goes into each one's
			// list.
			TileTriangles[Tile].Add(First);
		}
	}
	for (int32 Tile = 0; Tile < Grid.GetTileCount(); ++Tile)
	{
		if (TileTriangles[Tile].Num() > 0)
		{
			BuildTile(Input, TileTriangles[Tile], Tile);
		}
	}
	// A false result here still keeps Impl and its grid, so a later RebuildTiles can fill single
	// tiles once there is walkable geometry.
	return Impl->GetPolyCount() > 0;
}

int32 FRecastNavMesh::RebuildTiles(const FNavMeshBuildInput& Input, const TArray<FBox>& DirtyAreas)
{
	if (!IsBuiltFor(Input))
	{
		Build(Input);
		// Counts tiles with polygons, whereas the return below also counts tiles that ended up
		// empty.
		return GetTileCount();
	}
	// IsSameBuild ignores this value, so it has to be carried over here.
	Agent.DefaultQueryExtent = Input.Agent.DefaultQueryExtent;
	TArray<int32> Tiles;
	GetDirtyTiles(DirtyAreas, Tiles);
	TArray<int32> TriangleStarts;
	for (const int32 Tile : Tiles)
	{
		const FNavMeshTileGrid& Grid = Impl->GetGrid();
		TriangleStarts.Reset();
		FindTrianglesTouching(Input, Grid.GetTileBuildBox(Grid.GetTileX(Tile), Grid.GetTileY(Tile)), TriangleStarts);
		BuildTile(Input, TriangleStarts, Tile);
	}
	return Tiles.Num();
}

bool FRecastNavMesh::IsBuiltFor(const FNavMeshBuildInput& Input) const
{
	return Impl && IsSameBuild(Agent, Input.Agent)
		&& Impl->GetGrid().Matches(Input.Bounds, FRecastBuilder::GetCellSize(Input.Agent), GetTileSize(Input));
}

void FRecastNavMesh::GetTileBuildBoxes(const TArray<FBox>& DirtyAreas, TArray<FBox>& OutBoxes) const
{
	TArray<int32> Tiles;
	GetDirtyTiles(DirtyAreas, Tiles);
	for (const int32 Tile : Tiles)
	{
		const FNavMeshTileGrid& Grid = Impl->GetGrid();
		OutBoxes.Add(Grid.GetTileBuildBox(Grid.GetTileX(Tile), Grid.GetTileY(Tile)));
	}
}

// Without a mesh the list comes back empty, which is why callers may use Impl inside their loops
// unchecked.
void FRecastNavMesh::GetDirtyTiles(const TArray<FBox>& DirtyAreas, TArray<int32>& OutTiles) const
{
	OutTiles.Reset();
	if (!Impl)
	{
		return;
	}
	for (const FBox& Area : DirtyAreas)
	{
		Impl->GetGrid().AddTilesTouching(Area, OutTiles);
	}
	int32* const Begin = OutTiles.GetData();
	// Areas can share tiles, and std::unique drops only adjacent repeats, hence the sort: 4, 5, 5,
	// 2 becomes 2, 4, 5, 5 and then 2, 4, 5.
	std::sort(Begin, Begin + OutTiles.Num());
	OutTiles.SetNum(static_cast<int32>(std::unique(Begin, Begin + OutTiles.Num()) - Begin));
}

void FRecastNavMesh::BuildTile(const FNavMeshBuildInput& Input, const TArray<int32>& TriangleStarts, int32 TileIndex)
{
	const FNavMeshTileGrid& Grid = Impl->GetGrid();
	const int32 TileX = Grid.GetTileX(TileIndex);
	const int32 TileY = Grid.GetTileY(TileIndex);
	TArray<FVector> Triangles;
	ClipTrianglesToBounds(Input, Grid.GetBounds(), TriangleStarts, Grid.GetTileBuildBox(TileX, TileY), Triangles);
	FRecastBuilder Builder(Agent);
	unsigned char* Data = nullptr;
	int32 DataSize = 0;
	if (Triangles.Num() == 0 || !Builder.BuildTile(Triangles, Grid, TileX, TileY, Impl->GetMaxPolysPerTile(), Data, DataSize))
	{
		// The old polygons no longer match the geometry, so a tile that yields nothing is cleared
		// rather than kept.
		Impl->RemoveTile(TileIndex);
		return;
	}
	// Made from the same clipped triangles as the polygons, so that points found on this tile are
	// placed on the geometry it was built from.
	FNavMeshFloor Floor;
	Floor.Build(Triangles);
	Impl->SetTile(TileIndex, Data, DataSize, MoveTemp(Floor));
}

void FRecastNavMesh::Reset()
{
	Impl.Reset();
}

bool FRecastNavMesh::IsEmpty() const
{
	return GetPolyCount() == 0;
}

int32 FRecastNavMesh::GetPolyCount() const
{
	return Impl ? Impl->GetPolyCount() : 0;
}

int32 FRecastNavMesh::GetTileCount() const
{
	return Impl ? Impl->GetTileCount() : 0;
}
