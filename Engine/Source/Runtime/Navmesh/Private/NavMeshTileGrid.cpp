/*
 * Lays square tiles over the footprint of the navigation bounds and maps between world positions,
 * areas and tile indices. Init must succeed before the queries mean anything: it drops unusable
 * boxes, fixes the origin and tile counts, and marks the tiles that meet a box. AddTilesTouching
 * narrows an area to a range of columns and rows and then checks each tile's build box. Matches
 * compares settings with the stored ones, so a caller can tell whether the grid still fits.
 */
#include "NavMeshTileGrid.h"

#include "Math/UnrealMathUtility.h"

#include <cmath>

namespace
{
	bool IsUsableBox(const FBox& Box)
	{
		return Box.IsValid && !Box.Min.ContainsNaN() && !Box.Max.ContainsNaN() && Box.Min.X <= Box.Max.X
			&& Box.Min.Y <= Box.Max.Y && Box.Min.Z <= Box.Max.Z;
	}
}

bool FNavMeshTileGrid::Init(const TArray<FBox>& InBounds, float InCellSize, int32 InTileSize, int32 InBorderCells)
{
	*this = FNavMeshTileGrid();
	for (const FBox& Box : InBounds)
	{
		if (IsUsableBox(Box))
		{
			Bounds.Add(Box);
			BoundsUnion += Box;
		}
	}
	// Written as a negated comparison so that a NaN cell size is refused as well.
	if (Bounds.Num() == 0 || !(InCellSize > 0.f) || InTileSize <= 0)
	{
		return false;
	}
	CellSize = InCellSize;
	TileSize = InTileSize;
	BorderCells = InBorderCells;
	TileWorldSize = CellSize * static_cast<float>(TileSize);
	OriginX = BoundsUnion.Min.X;
	OriginY = BoundsUnion.Max.Y;
	// A width of 2500 with tiles of 1000 gives 3 columns, and a flat footprint still gets one. The
	// counts stay doubles until the limit is checked, since a huge area could overflow an int32.
	const double Columns = FMath::Max(1.0, std::ceil((static_cast<double>(BoundsUnion.Max.X) - OriginX) / TileWorldSize));
	const double Rows = FMath::Max(1.0, std::ceil((OriginY - static_cast<double>(BoundsUnion.Min.Y)) / TileWorldSize));
	if (!ensureMsgf(Columns * Rows <= MaxTiles, "Navigation area of %.0f x %.0f tiles is too large (at most %d tiles)",
			Columns, Rows, MaxTiles))
	{
		// TilesX is still 0 here, so IsValid stays false.
		Bounds.Reset();
		return false;
	}
	TilesX = static_cast<int32>(Columns);
	TilesY = static_cast<int32>(Rows);
	TileInBounds.SetNumZeroed(TilesX * TilesY);
	for (int32 Y = 0; Y < TilesY; ++Y)
	{
		// Bounds boxes may lie apart, so a tile inside the union can still miss all of them.
		for (int32 X = 0; X < TilesX; ++X)
		{
			const FBox TileBox = GetTileBox(X, Y);
			TileInBounds[GetTileIndex(X, Y)] =
				Bounds.ContainsByPredicate([&TileBox](const FBox& Box) { return Box.IntersectXY(TileBox); }) ? 1 : 0;
		}
	}
	return true;
}

FBox FNavMeshTileGrid::GetTileBox(int32 X, int32 Y) const
{
	const float MinX = OriginX + static_cast<float>(X) * TileWorldSize;
	// Rows run towards -Y: with OriginY 1000 and tiles of 500, row 1 covers Y from 0 to 500.
	const float MaxY = OriginY - static_cast<float>(Y) * TileWorldSize;
	return FBox(FVector(MinX, MaxY - TileWorldSize, BoundsUnion.Min.Z), FVector(MinX + TileWorldSize, MaxY, BoundsUnion.Max.Z));
}

FBox FNavMeshTileGrid::GetTileBuildBox(int32 X, int32 Y) const
{
	const float Border = static_cast<float>(BorderCells) * CellSize;
	// Only X and Y grow; the height range stays that of the bounds.
	return GetTileBox(X, Y).ExpandBy(FVector(Border, Border, 0.f));
}

int32 FNavMeshTileGrid::GetTileIndexAt(float WorldX, float WorldY) const
{
	const float Column = FMath::Clamp((WorldX - OriginX) / TileWorldSize, 0.f, static_cast<float>(TilesX - 1));
	const float Row = FMath::Clamp((OriginY - WorldY) / TileWorldSize, 0.f, static_cast<float>(TilesY - 1));
	// Clamping first keeps far or non-finite points off the integer conversion's undefined range.
	return GetTileIndex(FMath::FloorToInt(Column), FMath::FloorToInt(Row));
}

// Low and High are distances from the grid origin, growing with the tile number. With tiles of
// 1000 and a border of 100, the range 1100 to 1950 gives tiles 0 to 2: tile 0's build box ends at
// 1100, and tile 2's starts at 1900.
void FNavMeshTileGrid::GetTileRange(float Low, float High, int32 NumTiles, int32& OutFirst, int32& OutLast) const
{
	const float Border = static_cast<float>(BorderCells) * CellSize;
	const float Last = static_cast<float>(NumTiles - 1);
	// One tile more on the low side for a box that only touches the build box; callers check the boxes exactly.
	OutFirst = FMath::FloorToInt(FMath::Clamp((Low - Border) / TileWorldSize - 1.f, 0.f, Last));
	OutLast = FMath::FloorToInt(FMath::Clamp((High + Border) / TileWorldSize, 0.f, Last));
}

void FNavMeshTileGrid::AddTilesTouching(const FBox& Area, TArray<int32>& InOutTiles) const
{
	if (!IsValid() || !IsUsableBox(Area) || !Bounds.ContainsByPredicate([&Area](const FBox& Box) { return Box.Intersect(Area); }))
	{
		return;
	}
	int32 FirstX = 0;
	int32 LastX = 0;
	int32 FirstY = 0;
	int32 LastY = 0;
	GetTileRange(Area.Min.X - OriginX, Area.Max.X - OriginX, TilesX, FirstX, LastX);
	// Rows count down from the greatest Y, so the area's Max.Y gives the low end.
	GetTileRange(OriginY - Area.Max.Y, OriginY - Area.Min.Y, TilesY, FirstY, LastY);
	for (int32 Y = FirstY; Y <= LastY; ++Y)
	{
		for (int32 X = FirstX; X <= LastX; ++X)
		{
			const int32 Index = GetTileIndex(X, Y);
			if (IsTileInBounds(Index) && GetTileBuildBox(X, Y).IntersectXY(Area))
			{
				InOutTiles.Add(Index);
			}
		}
	}
}

bool FNavMeshTileGrid::Matches(const TArray<FBox>& InBounds, float InCellSize, int32 InTileSize) const
{
	if (!IsValid() || CellSize != InCellSize || TileSize != InTileSize)
	{
		return false;
	}
	int32 Next = 0;
	for (const FBox& Box : InBounds)
	{
		// Init dropped these boxes, so they must not count as a difference.
		if (!IsUsableBox(Box))
		{
			continue;
		}
		// Order matters: the same boxes in another sequence do not match.
		if (Next >= Bounds.Num() || Bounds[Next] != Box)
		{
			return false;
		}
		++Next;
	}
	// Stored boxes left over mean that the new list is shorter.
	return Next == Bounds.Num();
}
