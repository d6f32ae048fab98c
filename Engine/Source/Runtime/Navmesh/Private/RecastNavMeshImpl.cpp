#include "RecastNavMeshImpl.h"

#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "RecastAxes.h"
#include "RecastBuilder.h"

#include <DetourAlloc.h>
#include <DetourNode.h>

namespace
{
	// Detour node pools hold at most this many nodes.
	constexpr int32 MinSearchNodes = 2048;
	constexpr int32 MaxSearchNodes = 65535;

	// Slack when checking that a projection lies within the query box, in cm.
	constexpr float ExtentTolerance = 0.01f;

	bool IsWithinExtent(const FVector& Location, const FVector& Point, const FVector& Extent)
	{
		const FVector Delta = (Location - Point).GetAbs();
		return Delta.X <= Extent.X + ExtentTolerance && Delta.Y <= Extent.Y + ExtentTolerance
			&& Delta.Z <= Extent.Z + ExtentTolerance;
	}
}

FRecastNavMeshImpl::FRecastNavMeshImpl(float InCellHeight, float InClimb, FNavMeshFloor&& InFloor)
	: Floor(MoveTemp(InFloor))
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

bool FRecastNavMeshImpl::Init(unsigned char* Data, int32 DataSize)
{
	NavMesh = dtAllocNavMesh();
	if (!NavMesh)
	{
		dtFree(Data);
		return false;
	}
	if (dtStatusFailed(NavMesh->init(Data, DataSize, DT_TILE_FREE_DATA)))
	{
		dtFree(Data);
		return false;
	}
	const int32 SearchNodes = FMath::Clamp(GetPolyCount() + 1, MinSearchNodes, MaxSearchNodes);
	Query = dtAllocNavMeshQuery();
	if (!Query || dtStatusFailed(Query->init(NavMesh, SearchNodes)))
	{
		return false;
	}
	CorridorPolys.SetNumZeroed(SearchNodes);
	StraightPoints.SetNumZeroed((SearchNodes + 2) * 3);
	return true;
}

int32 FRecastNavMeshImpl::GetPolyCount() const
{
	const dtNavMesh* Mesh = NavMesh;
	const dtMeshTile* Tile = Mesh ? Mesh->getTile(0) : nullptr;
	return Tile && Tile->header ? Tile->header->polyCount : 0;
}

FVector FRecastNavMeshImpl::PlaceOnFloor(const float* RecastPoint) const
{
	FVector Location = FRecastAxes::FromRecast(RecastPoint);
	float FloorZ = 0.f;
	if (Floor.FindHeight(Location.X, Location.Y, Location.Z - FloorBelow, Location.Z + FloorAbove, FloorZ))
	{
		Location.Z = FloorZ;
	}
	return Location;
}

bool FRecastNavMeshImpl::Project(const FVector& Point, const FVector& Extent, FProjection& OutProjection) const
{
	float Center[3];
	float HalfExtents[3];
	FRecastAxes::ToRecast(Point, Center);
	// The surface may sit off the floor: search that much further up and down, then check the floor point.
	FRecastAxes::ExtentToRecast(Extent + FVector(0.f, 0.f, FMath::Max(FloorAbove, FloorBelow)), HalfExtents);
	FProjection Projection;
	const dtStatus Status = Query->findNearestPoly(Center, HalfExtents, &Filter, &Projection.Ref, Projection.RecastPoint);
	if (dtStatusFailed(Status) || Projection.Ref == 0)
	{
		return false;
	}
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
