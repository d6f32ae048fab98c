#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Box.h"

/**
 * The tiles a navigation mesh is cut into, in world space (cm, Z up): squares of a fixed number of cells laid
 * over the footprint of the navigation bounds, from their least X and greatest Y (Detour's tile origin). Tile
 * (X, Y) runs along +X with X and along -Y with Y. A tile is built from the geometry inside its build box: its
 * square grown by a border of cells, so that walls and ledges just past its sides are seen.
 */
class FNavMeshTileGrid
{
public:
	/** Most tiles one mesh may have. */
	static constexpr int32 MaxTiles = 1 << 14;

	/**
	 * Lays the grid over the valid boxes of Bounds for cells of CellSize, TileSize cells a side and a border of
	 * BorderCells. False when there is no valid box or the footprint needs more than MaxTiles tiles.
	 */
	bool Init(const TArray<FBox>& Bounds, float CellSize, int32 TileSize, int32 BorderCells);

	bool IsValid() const { return TilesX > 0; }
	int32 GetTilesX() const { return TilesX; }
	int32 GetTilesY() const { return TilesY; }
	int32 GetTileCount() const { return TilesX * TilesY; }
	int32 GetTileSize() const { return TileSize; }
	int32 GetBorderCells() const { return BorderCells; }
	float GetCellSize() const { return CellSize; }

	/** Side of a tile, in cm. */
	float GetTileWorldSize() const { return TileWorldSize; }

	/** Least X and greatest Y of the grid: the corner of tile (0, 0). */
	float GetOriginX() const { return OriginX; }
	float GetOriginY() const { return OriginY; }

	/** The valid bounds boxes the grid lies over, and the box around them all. */
	const TArray<FBox>& GetBounds() const { return Bounds; }
	const FBox& GetBoundsUnion() const { return BoundsUnion; }

	int32 GetTileIndex(int32 X, int32 Y) const { return Y * TilesX + X; }
	int32 GetTileX(int32 Index) const { return Index % TilesX; }
	int32 GetTileY(int32 Index) const { return Index / TilesX; }

	/** The tile's square over the height of the bounds. */
	FBox GetTileBox(int32 X, int32 Y) const;

	/** The tile's square grown by its border, over the height of the bounds: what its build reads. */
	FBox GetTileBuildBox(int32 X, int32 Y) const;

	/** Whether some bounds box overlaps the tile's square: only such tiles can have walkable area. */
	bool IsTileInBounds(int32 Index) const { return TileInBounds[Index] != 0; }

	/** The tile under a world point, clamped to the grid. */
	int32 GetTileIndexAt(float WorldX, float WorldY) const;

	/**
	 * Appends to InOutTiles the tiles in bounds whose build box Area overlaps (a tile already there may repeat). An
	 * area that misses every bounds box touches no tile: geometry there is never built.
	 */
	void AddTilesTouching(const FBox& Area, TArray<int32>& InOutTiles) const;

	/** Whether the grid was laid with these settings (the same boxes, exactly). */
	bool Matches(const TArray<FBox>& InBounds, float InCellSize, int32 InTileSize) const;

private:
	/** The range of tile columns (or rows) whose build box overlaps [Low, High] along one axis of the grid. */
	void GetTileRange(float Low, float High, int32 NumTiles, int32& OutFirst, int32& OutLast) const;

	TArray<FBox> Bounds;
	FBox BoundsUnion = FBox(ForceInit);
	TArray<uint8> TileInBounds;
	float CellSize = 0.f;
	float TileWorldSize = 0.f;
	float OriginX = 0.f;
	float OriginY = 0.f;
	int32 TileSize = 0;
	int32 BorderCells = 0;
	int32 TilesX = 0;
	int32 TilesY = 0;
};
