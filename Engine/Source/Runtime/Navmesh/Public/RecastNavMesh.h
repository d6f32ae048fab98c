#pragma once

#include "CoreTypes.h"
#include "Math/Vector.h"
#include "NavMeshAgent.h"
#include "NavMeshPath.h"
#include "Templates/UniquePtr.h"

struct FNavMeshBuildInput;
class FRecastNavMeshImpl;

/**
 * A navigation mesh for one agent, built from world geometry inside navigation bounds, and the
 * queries that answer from it. World units (cm, Z up) throughout. Points found on the mesh are
 * placed on the floor geometry under them. An empty mesh (nothing built, or nothing walkable)
 * fails every query. Queries share search state: one thread at a time.
 */
class NAVMESH_API FRecastNavMesh
{
public:
	FRecastNavMesh();
	~FRecastNavMesh();
	FRecastNavMesh(FRecastNavMesh&& Other);
	FRecastNavMesh& operator=(FRecastNavMesh&& Other);
	FRecastNavMesh(const FRecastNavMesh&) = delete;
	FRecastNavMesh& operator=(const FRecastNavMesh&) = delete;

	/** Replaces the mesh with one built from Input. False when the result is empty. */
	bool Build(const FNavMeshBuildInput& Input);

	/** Drops the mesh. */
	void Reset();

	bool IsEmpty() const;

	/** Number of polygons of the mesh. */
	int32 GetPolyCount() const;

	/** The agent of the last build. */
	const FNavMeshAgent& GetAgent() const { return Agent; }

	/**
	 * Finds the point of the mesh nearest Point within the box of half size QueryExtent around it.
	 * On failure OutLocation is left as it was.
	 */
	bool ProjectPoint(const FVector& Point, FVector& OutLocation, const FVector& QueryExtent) const;

	/** ProjectPoint with the agent's default query extent. */
	bool ProjectPoint(const FVector& Point, FVector& OutLocation) const;

	/**
	 * ProjectPoint that also gives the polygon the point lies on: a non-zero reference, valid until the
	 * next build. On failure both outputs are left as they were.
	 */
	bool ProjectPoint(const FVector& Point, FVector& OutLocation, uint64& OutPolyRef, const FVector& QueryExtent) const;

	/** Finds the shortest corridor between the projections of Start and End, and its corners. */
	FNavMeshPath FindPath(const FVector& Start, const FVector& End, const FVector& QueryExtent) const;

	/** FindPath with the agent's default query extent. */
	FNavMeshPath FindPath(const FVector& Start, const FVector& End) const;

	/** True when End is reachable from Start all the way; a partial path does not count. */
	bool TestPath(const FVector& Start, const FVector& End, const FVector& QueryExtent) const;

	/** TestPath with the agent's default query extent. */
	bool TestPath(const FVector& Start, const FVector& End) const;

	/**
	 * TestPath that also counts the search nodes the path search visited; 0 when no search ran (an end
	 * point off the mesh).
	 */
	bool TestPath(const FVector& Start, const FVector& End, const FVector& QueryExtent, int32& OutNumVisitedNodes) const;

private:
	FNavMeshAgent Agent;
	TUniquePtr<FRecastNavMeshImpl> Impl;
};
