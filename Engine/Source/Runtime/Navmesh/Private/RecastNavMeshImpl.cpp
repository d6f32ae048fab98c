#include "RecastNavMeshImpl.h"

#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "RecastAxes.h"
#include "RecastBuilder.h"

#include <DetourAlloc.h>
#include <DetourNode.h>

#include <cfloat>
#include <cstring>

namespace
{
	// Detour node pools hold at most this many nodes.
	constexpr int32 MinSearchNodes = 2048;
	constexpr int32 MaxSearchNodes = 65535;

	// Bits of a 32-bit polygon reference shared by the tile and the polygon; Detour keeps the rest (at least
	// ten) for the salt that tells a rebuilt tile from the one it replaced.
	constexpr int32 TileAndPolyBits = 22;

	// Slack when checking that a projection lies within the query box, in cm.
	constexpr float ExtentTolerance = 0.01f;

	bool IsWithinExtent(const FVector& Location, const FVector& Point, const FVector& Extent)
	{
		const FVector Delta = (Location - Point).GetAbs();
		return Delta.X <= Extent.X + ExtentTolerance && Delta.Y <= Extent.Y + ExtentTolerance
			&& Delta.Z <= Extent.Z + ExtentTolerance;
	}

	int32 CeilLog2(int32 Value)
	{
		int32 Bits = 0;
		while ((1 << Bits) < Value)
		{
			++Bits;
		}
		return Bits;
	}

	/**
	 * The polygon nearest a point among those a box search meets: the point's distance to the polygon, or, when
	 * the point is over the polygon, only its height above or below it past the step height.
	 */
	class FNearestPolyQuery : public dtPolyQuery
	{
	public:
		FNearestPolyQuery(const dtNavMeshQuery& InQuery, const float* InPoint)
			: Query(InQuery)
			, Point(InPoint)
		{
		}

		void process(const dtMeshTile* Tile, dtPoly**, dtPolyRef* Refs, int Count) override
		{
			for (int Index = 0; Index < Count; ++Index)
			{
				float Closest[3];
				bool bOverPoly = false;
				if (dtStatusFailed(Query.closestPointOnPoly(Refs[Index], Point, Closest, &bOverPoly)))
				{
					continue;
				}
				float Distance = 0.f;
				if (bOverPoly)
				{
					const float Above = FMath::Abs(Point[1] - Closest[1]) - Tile->header->walkableClimb;
					Distance = Above > 0.f ? Above * Above : 0.f;
				}
				else
				{
					const float DX = Point[0] - Closest[0];
					const float DY = Point[1] - Closest[1];
					const float DZ = Point[2] - Closest[2];
					Distance = DX * DX + DY * DY + DZ * DZ;
				}
				if (Distance < NearestDistance)
				{
					NearestDistance = Distance;
					NearestRef = Refs[Index];
					NearestPoint[0] = Closest[0];
					NearestPoint[1] = Closest[1];
					NearestPoint[2] = Closest[2];
				}
			}
		}

		dtPolyRef NearestRef = 0;
		float NearestPoint[3] = {0.f, 0.f, 0.f};

	private:
		const dtNavMeshQuery& Query;
		const float* Point;
		float NearestDistance = FLT_MAX;
	};
}

FRecastNavMeshImpl::FRecastNavMeshImpl(const FNavMeshTileGrid& InGrid, float InCellHeight, float InClimb)
	: Grid(InGrid)
	// The detail surface lies within a sample error (one cell) under the floor, and up to two cells
	// over it, or a step higher next to a step.
	, FloorAbove(2.f * InCellHeight)
	, FloorBelow(InClimb + 3.f * InCellHeight)
{
	Filter.setIncludeFlags(FRecastBuilder::WalkableFlag);
	Filter.setExcludeFlags(0);
}

FRecastNavMeshImpl::~FRecastNavMeshImpl()
{
	dtFreeNavMeshQuery(Query);
	dtFreeNavMesh(NavMesh);
}

bool FRecastNavMeshImpl::Init()
{
	check(Grid.IsValid());
	const int32 TileBits = CeilLog2(Grid.GetTileCount());
	check(TileBits <= TileAndPolyBits);
	MaxPolysPerTile = 1 << (TileAndPolyBits - TileBits);

	dtNavMeshParams Params;
	std::memset(&Params, 0, sizeof(Params));
	FRecastAxes::ToRecast(FVector(Grid.GetOriginX(), Grid.GetOriginY(), Grid.GetBoundsUnion().Min.Z), Params.orig);
	Params.tileWidth = Grid.GetTileWorldSize();
	Params.tileHeight = Grid.GetTileWorldSize();
	Params.maxTiles = Grid.GetTileCount();
	Params.maxPolys = MaxPolysPerTile;
	NavMesh = dtAllocNavMesh();
	if (!NavMesh || dtStatusFailed(NavMesh->init(&Params)))
	{
		return false;
	}
	Query = dtAllocNavMeshQuery();
	Floors.SetNum(Grid.GetTileCount());
	TilePolyCounts.SetNumZeroed(Grid.GetTileCount());
	return Query && UpdateSearchSize();
}

bool FRecastNavMeshImpl::UpdateSearchSize()
{
	const int32 Needed = FMath::Clamp(PolyCount + 1, MinSearchNodes, MaxSearchNodes);
	if (Needed <= SearchNodes)
	{
		return true;
	}
	if (dtStatusFailed(Query->init(NavMesh, Needed)))
	{
		return false;
	}
	SearchNodes = Needed;
	CorridorPolys.SetNumZeroed(SearchNodes);
	StraightPoints.SetNumZeroed((SearchNodes + 2) * 3);
	return true;
}

bool FRecastNavMeshImpl::SetTile(int32 TileIndex, unsigned char* Data, int32 DataSize, FNavMeshFloor&& InFloor)
{
	RemoveTile(TileIndex);
	dtTileRef Ref = 0;
	if (dtStatusFailed(NavMesh->addTile(Data, DataSize, DT_TILE_FREE_DATA, 0, &Ref)))
	{
		dtFree(Data);
		return false;
	}
	const dtMeshTile* Tile = NavMesh->getTileByRef(Ref);
	check(Tile != nullptr && Tile->header != nullptr);
	check(Tile->header->x == Grid.GetTileX(TileIndex) && Tile->header->y == Grid.GetTileY(TileIndex));
	TilePolyCounts[TileIndex] = Tile->header->polyCount;
	PolyCount += Tile->header->polyCount;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		MeshMin[Axis] = bHasMeshBox ? FMath::Min(MeshMin[Axis], Tile->header->bmin[Axis]) : Tile->header->bmin[Axis];
		MeshMax[Axis] = bHasMeshBox ? FMath::Max(MeshMax[Axis], Tile->header->bmax[Axis]) : Tile->header->bmax[Axis];
	}
	bHasMeshBox = true;
	Floors[TileIndex] = MoveTemp(InFloor);
	return UpdateSearchSize();
}

void FRecastNavMeshImpl::RemoveTile(int32 TileIndex)
{
	const dtTileRef Ref = NavMesh->getTileRefAt(Grid.GetTileX(TileIndex), Grid.GetTileY(TileIndex), 0);
	if (Ref != 0)
	{
		NavMesh->removeTile(Ref, nullptr, nullptr);
	}
	PolyCount -= TilePolyCounts[TileIndex];
	TilePolyCounts[TileIndex] = 0;
	Floors[TileIndex] = FNavMeshFloor();
}

int32 FRecastNavMeshImpl::GetTileCount() const
{
	int32 Count = 0;
	for (const int32 Polys : TilePolyCounts)
	{
		Count += Polys > 0 ? 1 : 0;
	}
	return Count;
}

FVector FRecastNavMeshImpl::PlaceOnFloor(const float* RecastPoint) const
{
	FVector Location = FRecastAxes::FromRecast(RecastPoint);
	const FNavMeshFloor& Floor = Floors[Grid.GetTileIndexAt(Location.X, Location.Y)];
	float FloorZ = 0.f;
	if (Floor.FindHeight(Location.X, Location.Y, Location.Z - FloorBelow, Location.Z + FloorAbove, FloorZ))
	{
		Location.Z = FloorZ;
	}
	return Location;
}

bool FRecastNavMeshImpl::Project(const FVector& Point, const FVector& Extent, FProjection& OutProjection) const
{
	if (!bHasMeshBox || PolyCount == 0 || Point.ContainsNaN() || Extent.ContainsNaN() || Extent.X < 0.f || Extent.Y < 0.f
		|| Extent.Z < 0.f)
	{
		return false;
	}
	float Center[3];
	float HalfExtents[3];
	FRecastAxes::ToRecast(Point, Center);
	// The surface may sit off the floor: search that much further up and down, then check the floor point.
	FRecastAxes::ExtentToRecast(Extent + FVector(0.f, 0.f, FMath::Max(FloorAbove, FloorBelow)), HalfExtents);

	// Only the part of the query box over the mesh can meet a polygon: search that, so that the time of a query
	// does not grow with its extent.
	float BoxCenter[3];
	float BoxHalfExtents[3];
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		const float Low = FMath::Max(Center[Axis] - HalfExtents[Axis], MeshMin[Axis]);
		const float High = FMath::Min(Center[Axis] + HalfExtents[Axis], MeshMax[Axis]);
		if (!(Low <= High))
		{
			return false;
		}
		BoxCenter[Axis] = 0.5f * (Low + High);
		BoxHalfExtents[Axis] = 0.5f * (High - Low);
	}
	FNearestPolyQuery Nearest(*Query, Center);
	if (dtStatusFailed(Query->queryPolygons(BoxCenter, BoxHalfExtents, &Filter, &Nearest)) || Nearest.NearestRef == 0)
	{
		return false;
	}
	FProjection Projection;
	Projection.Ref = Nearest.NearestRef;
	Projection.RecastPoint[0] = Nearest.NearestPoint[0];
	Projection.RecastPoint[1] = Nearest.NearestPoint[1];
	Projection.RecastPoint[2] = Nearest.NearestPoint[2];
	Projection.Location = PlaceOnFloor(Projection.RecastPoint);
	if (!IsWithinExtent(Projection.Location, Point, Extent))
	{
		return false;
	}
	OutProjection = Projection;
	return true;
}

bool FRecastNavMeshImpl::FindCorridor(const FProjection& Start, const FProjection& End, FCorridor& OutCorridor) const
{
	int Count = 0;
	const dtStatus Status = Query->findPath(Start.Ref, End.Ref, Start.RecastPoint, End.RecastPoint, &Filter,
		CorridorPolys.GetData(), &Count, CorridorPolys.Num());
	const dtNodePool* Nodes = Query->getNodePool();
	OutCorridor.NumVisitedNodes = Nodes ? Nodes->getNodeCount() : 0;
	if (dtStatusFailed(Status) || Count == 0)
	{
		return false;
	}
	OutCorridor.Count = Count;
	OutCorridor.bComplete = !dtStatusDetail(Status, DT_PARTIAL_RESULT) && CorridorPolys[Count - 1] == End.Ref;
	return true;
}

void FRecastNavMeshImpl::GetStraightPath(const FProjection& Start, const FProjection& End, const FCorridor& Corridor,
	TArray<FVector>& OutPoints) const
{
	check(Corridor.Count > 0 && Corridor.Count <= CorridorPolys.Num());
	int Count = 0;
	const dtStatus Status = Query->findStraightPath(Start.RecastPoint, End.RecastPoint, CorridorPolys.GetData(),
		Corridor.Count, StraightPoints.GetData(), nullptr, nullptr, &Count, StraightPoints.Num() / 3);
	OutPoints.Reset();
	if (dtStatusFailed(Status))
	{
		return;
	}
	for (int32 Corner = 0; Corner < Count; ++Corner)
	{
		OutPoints.Add(PlaceOnFloor(&StraightPoints[Corner * 3]));
	}
}
