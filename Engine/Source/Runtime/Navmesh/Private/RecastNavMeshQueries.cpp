/*
 * Answers point and path queries by first projecting the given points onto the mesh, then, for
 * paths, searching a polygon corridor between the projections. FindPath also turns the corridor
 * into corners, while TestPath stops at whether it reaches the end. A missing mesh or a failed
 * projection ends a query before any search. The corridor's polygons stay in a buffer inside Impl,
 * so its corners must be read before another search overwrites them.
 */
#include "RecastNavMesh.h"

#include "RecastNavMeshImpl.h"

bool FRecastNavMesh::ProjectPoint(const FVector& Point, FVector& OutLocation, const FVector& QueryExtent) const
{
	FRecastNavMeshImpl::FProjection Projection;
	if (!Impl || !Impl->Project(Point, QueryExtent, Projection))
	{
		return false;
	}
	OutLocation = Projection.Location;
	return true;
}

bool FRecastNavMesh::ProjectPoint(const FVector& Point, FVector& OutLocation) const
{
	return ProjectPoint(Point, OutLocation, Agent.DefaultQueryExtent);
}

bool FRecastNavMesh::ProjectPoint(const FVector& Point, FVector& OutLocation, uint64& OutPolyRef, const FVector& QueryExtent) const
{
	FRecastNavMeshImpl::FProjection Projection;
	if (!Impl || !Impl->Project(Point, QueryExtent, Projection))
	{
		return false;
	}
	OutLocation = Projection.Location;
	// Project fails when it finds no polygon, so a zero reference never gets here.
	OutPolyRef = Projection.Ref;
	return true;
}

FNavMeshPath FRecastNavMesh::FindPath(const FVector& Start, const FVector& End, const FVector& QueryExtent) const
{
	FNavMeshPath Path;
	FRecastNavMeshImpl::FProjection StartProjection;
	FRecastNavMeshImpl::FProjection EndProjection;
	FRecastNavMeshImpl::FCorridor Corridor;
	if (!Impl || !Impl->Project(Start, QueryExtent, StartProjection) || !Impl->Project(End, QueryExtent, EndProjection)
		|| !Impl->FindCorridor(StartProjection, EndProjection, Corridor))
	{
		// Still as constructed: no points, zero length, and neither complete nor partial.
		return Path;
	}
	// Reads the polygons the FindCorridor call above left in Impl; Corridor itself holds only
	// their count.
	Impl->GetStraightPath(StartProjection, EndProjection, Corridor, Path.Points);
	// Sums the 3D distances between neighbouring corners: (0,0,0), (300,0,0), (300,400,0) gives
	// 300 + 400 = 700. With fewer than two points the length stays 0.
	for (int32 Index = 1; Index < Path.Points.Num(); ++Index)
	{
		Path.Length += FVector::Dist(Path.Points[Index - 1], Path.Points[Index]);
	}
	// The corners come back empty if extracting them fails, and a path without points must not
	// count as complete.
	Path.bComplete = Corridor.bComplete && Path.Points.Num() > 0;
	return Path;
}

FNavMeshPath FRecastNavMesh::FindPath(const FVector& Start, const FVector& End) const
{
	return FindPath(Start, End, Agent.DefaultQueryExtent);
}

bool FRecastNavMesh::TestPath(const FVector& Start, const FVector& End, const FVector& QueryExtent) const
{
	FRecastNavMeshImpl::FProjection StartProjection;
	FRecastNavMeshImpl::FProjection EndProjection;
	FRecastNavMeshImpl::FCorridor Corridor;
	// FindCorridor also succeeds for a corridor that stops short of the end, so bComplete has to
	// be checked as well.
	return Impl && Impl->Project(Start, QueryExtent, StartProjection) && Impl->Project(End, QueryExtent, EndProjection)
		&& Impl->FindCorridor(StartProjection, EndProjection, Corridor) && Corridor.bComplete;
}

bool FRecastNavMesh::TestPath(const FVector& Start, const FVector& End) const
{
	return TestPath(Start, End, Agent.DefaultQueryExtent);
}

bool FRecastNavMesh::TestPath(const FVector& Start, const FVector& End, const FVector& QueryExtent, int32& OutNumVisitedNodes) const
{
	OutNumVisitedNodes = 0;
	FRecastNavMeshImpl::FProjection StartProjection;
	FRecastNavMeshImpl::FProjection EndProjection;
	FRecastNavMeshImpl::FCorridor Corridor;
	if (!Impl || !Impl->Project(Start, QueryExtent, StartProjection) || !Impl->Project(End, QueryExtent, EndProjection))
	{
		return false;
	}
	// The result is kept aside because the node count is set even when the search fails, and has
	// to be passed on before returning.
	const bool bFound = Impl->FindCorridor(StartProjection, EndProjection, Corridor);
	OutNumVisitedNodes = Corridor.NumVisitedNodes;
	return bFound && Corridor.bComplete;
}
