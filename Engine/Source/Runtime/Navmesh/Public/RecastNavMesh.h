#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Box.h"
#include "Math/Vector.h"
#include "NavMeshAgent.h"
#include "NavMeshPath.h"
#include "Templates/UniquePtr.h"

struct FNavMeshBuildInput;
class FRecastNavMeshImpl;

/**
 * A navigation mesh for one agent, built from world geometry inside navigation bounds, and the
 * queries that answer from it. World units (cm, Z up) throughout. The mesh is cut into square tiles
 * laid over the bounds (FNavMeshBuildInput::TileSizeInCells); a change of geometry rebuilds only the
 * tiles it touches, and queries answer from the tiles as they are. Points found on the mesh are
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

	/** Replaces the mesh with one built from Input, every tile at once. False when the result is empty. */
	bool Build(const FNavMeshBuildInput& Input);

	/**
	 * Rebuilds the tiles that DirtyAreas (world boxes) touch from Input, which must hold every triangle that
	 * overlaps their build boxes (GetTileBuildBoxes; more does no harm); the other tiles keep their polygons. A
	 * tile rebuilt so gets the polygons a full build of the same geometry gives it. When Input's bounds, agent or
	 * tile size differ from the last build's, or nothing was built, the whole mesh is built from Input instead.
	 * Returns the number of tiles rebuilt.
	 */
	int32 RebuildTiles(const FNavMeshBuildInput& Input, const TArray<FBox>& DirtyAreas);

	/** Whether the last build had Input's bounds, agent and tile size, so that its tiles can be rebuilt. */
	bool IsBuiltFor(const FNavMeshBuildInput& Input) const;

	/**
	 * The build boxes of the tiles DirtyAreas touch, in world space: each tile's square grown by the border its
	 * build reads, over the height of the bounds. Nothing when there is no mesh to update.
	 */
	void GetTileBuildBoxes(const TArray<FBox>& DirtyAreas, TArray<FBox>& OutBoxes) const;

	/** Number of tiles that have polygons. */
	int32 GetTileCount() const;

	/** Drops the mesh. */
	void Reset();

	bool IsEmpty() const;

	/** Number of polygons of the mesh. */
	int32 GetPolyCount() const;

	/** The agent of the last build. */
	const FNavMeshAgent& GetAgent() const { return Agent; }

	/**
	 * Finds the point of the mesh nearest Point within the box of half size QueryExtent around it. Only the
	 * part of the box over the mesh is searched, so a huge extent costs no more than one covering the mesh. A
	 * negative or non-finite extent, or a non-finite point, finds nothing. On failure OutLocation is left as
	 * it was.
	 */
	bool ProjectPoint(const FVector& Point, FVector& OutLocation, const FVector& QueryExtent) const;

	/** ProjectPoint with the agent's default query extent. */
	bool ProjectPoint(const FVector& Point, FVector& OutLocation) const;

	/**
	 * ProjectPoint that also gives the polygon the point lies on: a non-zero reference, valid until its
	 * tile is rebuilt. On failure both outputs are left as they were.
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
	void GetDirtyTiles(const TArray<FBox>& DirtyAreas, TArray<int32>& OutTiles) const;
	void BuildTile(const FNavMeshBuildInput& Input, const TArray<int32>& TriangleStarts, int32 TileIndex);

	FNavMeshAgent Agent;
	TUniquePtr<FRecastNavMeshImpl> Impl;
};
