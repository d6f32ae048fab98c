#include "AI/Navigation/RecastNavMesh.h"

#include "AI/Navigation/PathFindingQuery.h"
#include "NavMeshBuildInput.h"
#include "RecastNavMesh.h" // FRecastNavMesh, of the Navmesh module

namespace
{
	// Queries are answered inside the world's extent, in cm: farther points (the invalid location among them)
	// are never on navigation, and larger extents search the whole world.
	constexpr float HalfWorldMax = 1048576.f;

	bool IsInsideWorld(const FVector& Point)
	{
		return FMath::Abs(Point.X) <= HalfWorldMax && FMath::Abs(Point.Y) <= HalfWorldMax && FMath::Abs(Point.Z) <= HalfWorldMax;
	}

	FVector ClampExtentToWorld(const FVector& Extent)
	{
		return FVector(FMath::Clamp(Extent.X, 0.f, HalfWorldMax), FMath::Clamp(Extent.Y, 0.f, HalfWorldMax),
			FMath::Clamp(Extent.Z, 0.f, HalfWorldMax));
	}
}

ARecastNavMesh::ARecastNavMesh()
	: AgentMaxSlope(44.f)
	, NavMesh(MakeUnique<FRecastNavMesh>())
{
}

ARecastNavMesh::~ARecastNavMesh() = default;

void ARecastNavMesh::RebuildFromGeometry(const FNavMeshBuildInput& Geometry)
{
	if (!(NavDataConfig.AgentRadius > 0.f && NavDataConfig.AgentHeight > 0.f))
	{
		NavMesh->Reset();
		return;
	}
	FNavMeshBuildInput Input = Geometry;
	Input.Agent.Radius = NavDataConfig.AgentRadius;
	Input.Agent.Height = NavDataConfig.AgentHeight;
	Input.Agent.MaxStepHeight = NavDataConfig.GetStepHeight();
	Input.Agent.MaxSlope = AgentMaxSlope;
	Input.Agent.DefaultQueryExtent = NavDataConfig.DefaultQueryExtent;
	NavMesh->Build(Input);
}

void ARecastNavMesh::ResetNavigation()
{
	NavMesh->Reset();
}

bool ARecastNavMesh::HasNavigation() const
{
	return !NavMesh->IsEmpty();
}

int32 ARecastNavMesh::GetNavMeshPolyCount() const
{
	return NavMesh->GetPolyCount();
}

bool ARecastNavMesh::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter,
	const UObject*) const
{
	if (!IsInsideWorld(Point))
	{
		return false;
	}
	FVector Location;
	uint64 PolyRef = INVALID_NAVNODEREF;
	if (!NavMesh->ProjectPoint(Point, Location, PolyRef, ClampExtentToWorld(Extent)))
	{
		return false;
	}
	OutLocation = FNavLocation(Location, PolyRef);
	return true;
}

bool ARecastNavMesh::TestPath(const FPathFindingQuery& Query, int32* NumVisitedNodes) const
{
	int32 NumVisited = 0;
	const bool bReachable = IsInsideWorld(Query.StartLocation) && IsInsideWorld(Query.EndLocation)
		&& NavMesh->TestPath(Query.StartLocation, Query.EndLocation, GetDefaultQueryExtent(), NumVisited);
	if (NumVisitedNodes != nullptr)
	{
		*NumVisitedNodes = NumVisited;
	}
	return bReachable;
}

bool ARecastNavMesh::FindPath(const FPathFindingQuery& Query, TArray<FVector>& OutPathPoints, bool& bOutPartial) const
{
	OutPathPoints.Reset();
	bOutPartial = false;
	if (!IsInsideWorld(Query.StartLocation) || !IsInsideWorld(Query.EndLocation))
	{
		return false;
	}
	FNavMeshPath Path = NavMesh->FindPath(Query.StartLocation, Query.EndLocation, GetDefaultQueryExtent());
	if (Path.Points.Num() == 0)
	{
		return false;
	}
	OutPathPoints = MoveTemp(Path.Points);
	bOutPartial = !Path.bComplete;
	return true;
}
