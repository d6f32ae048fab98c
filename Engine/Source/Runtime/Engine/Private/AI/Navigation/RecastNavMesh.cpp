/*
 * Connects the engine's navigation data to an FRecastNavMesh, which does the building and the
 * searching. On the build side the agent configuration becomes build settings, and a change of
 * geometry leads to a full build, a rebuild of some tiles or an emptied mesh. On the query side
 * points are checked against the world's extent before the mesh is asked, and its answers are put
 * into engine types.
 */
#include "AI/Navigation/RecastNavMesh.h"

#include "AI/Navigation/PathFindingQuery.h"
#include "NavMeshBuildInput.h"
#include "RecastNavMesh.h" // FRecastNavMesh, of the Navmesh module

namespace
{
	// Queries are answered inside the world's extent, in cm: farther points (the invalid location among them)
	// are never on navigation.
	constexpr float HalfWorldMax = 1048576.f;

	// The limit itself counts as inside. A NaN coordinate fails its comparison and so counts as
	// outside.
	bool IsInsideWorld(const FVector& Point)
	{
		return FMath::Abs(Point.X) <= HalfWorldMax && FMath::Abs(Point.Y) <= HalfWorldMax && FMath::Abs(Point.Z) <= HalfWorldMax;
	}
}

ARecastNavMesh::ARecastNavMesh()
	: AgentMaxSlope(44.f)
	, TileSizeInCells(FNavMeshBuildInput::DefaultTileSizeInCells)
	, NavMesh(MakeUnique<FRecastNavMesh>())
{
}

ARecastNavMesh::~ARecastNavMesh() = default;

// Sets everything but the geometry, so it can be used on an input that already holds vertices.
void ARecastNavMesh::MakeBuildSettings(const TArray<FBox>& Bounds, FNavMeshBuildInput& OutInput) const
{
	OutInput.Bounds = Bounds;
	OutInput.Agent.Radius = NavDataConfig.AgentRadius;
	OutInput.Agent.Height = NavDataConfig.AgentHeight;
	OutInput.Agent.MaxStepHeight = NavDataConfig.GetStepHeight();
	OutInput.Agent.MaxSlope = AgentMaxSlope;
	OutInput.Agent.DefaultQueryExtent = NavDataConfig.DefaultQueryExtent;
	OutInput.TileSizeInCells = TileSizeInCells;
}

void ARecastNavMesh::RebuildFromGeometry(const FNavMeshBuildInput& Geometry)
{
	// Without a positive radius and height there is no agent to build for, so the mesh is emptied
	// rather than left out of date. The negated test also catches NaN.
	if (!(NavDataConfig.AgentRadius > 0.f && NavDataConfig.AgentHeight > 0.f))
	{
		NavMesh->Reset();
		return;
	}
	// Copied because the same geometry is handed to each navigation data in turn, and each needs
	// its own agent settings.
	FNavMeshBuildInput Input = Geometry;
	MakeBuildSettings(Geometry.Bounds, Input);
	NavMesh->Build(Input);
}

void ARecastNavMesh::RebuildDirtyAreas(const TArray<FBox>& DirtyAreas, const TArray<FBox>& NavigationBounds,
	FNavigationGeometryGather Gather)
{
	if (!(NavDataConfig.AgentRadius > 0.f && NavDataConfig.AgentHeight > 0.f))
	{
		NavMesh->Reset();
		return;
	}
	FNavMeshBuildInput Input;
	MakeBuildSettings(NavigationBounds, Input);
	// The settings have to be filled in before this check; the geometry is still empty and is
	// gathered only once it is known how much is needed.
	if (!NavMesh->IsBuiltFor(Input))
	{
		// Settings changed since the last build (or it made no mesh): every tile is out of date.
		Gather(nullptr, Input);
		NavMesh->Build(Input);
		return;
	}
	TArray<FBox> TileBoxes;
	NavMesh->GetTileBuildBoxes(DirtyAreas, TileBoxes);
	if (TileBoxes.Num() == 0)
	{
		return;
	}
	// Geometry is gathered for the tiles' build boxes rather than for the dirty areas, because a
	// tile is rebuilt from all that lies in its box.
	Gather(&TileBoxes, Input);
	NavMesh->RebuildTiles(Input, DirtyAreas);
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

int32 ARecastNavMesh::GetNavMeshTileCount() const
{
	return NavMesh->GetTileCount();
}

// OutLocation is written only on success. The filter and the last argument are not used.
bool ARecastNavMesh::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter,
	const UObject*) const
{
	if (!IsInsideWorld(Point))
	{
		return false;
	}
	FVector Location;
	uint64 PolyRef = INVALID_NAVNODEREF;
	if (!NavMesh->ProjectPoint(Point, Location, PolyRef, Extent))
	{
		return false;
	}
	OutLocation = FNavLocation(Location, PolyRef);
	return true;
}

bool ARecastNavMesh::TestPath(const FPathFindingQuery& Query, int32* NumVisitedNodes) const
{
	int32 NumVisited = 0;
	// If either end is outside the world the mesh is not searched, and the visited count stays 0.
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
	// A path that stops short of the end still returns true, so callers must look at bOutPartial
	// to tell.
	bOutPartial = !Path.bComplete;
	return true;
}
