#pragma once

#include "AI/Navigation/NavigationTypes.h"
#include "AI/Navigation/NavQueryFilter.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/Function.h"

#include "NavigationData.generated.h"

struct FNavMeshBuildInput;
struct FPathFindingQuery;

/**
 * Appends to OutGeometry the world's navigation geometry (world triangles) of the components that overlap one of
 * Boxes, or of every component when Boxes is null, in the same order either way. Bounds are left to the caller.
 */
typedef TFunctionRef<void(const TArray<FBox>* Boxes, FNavMeshBuildInput& OutGeometry)> FNavigationGeometryGather;

/**
 * Navigation for one agent, kept in the level as an actor: built from the navigation geometry of the world, it
 * answers projections and path queries. The navigation system spawns, builds and picks these; the base holds no
 * data and fails every query.
 */
UCLASS(Abstract, NotBlueprintable, NotPlaceable, config = Engine)
class ENGINE_API ANavigationData : public AActor
{
	GENERATED_BODY()

public:
	ANavigationData();

	/** The agent and query settings the data is built for. */
	const FNavDataConfig& GetConfig() const
	{
		return NavDataConfig;
	}

	/** Sets the agent and query settings; the next build uses them. */
	virtual void SetConfig(const FNavDataConfig& Src);

	/** Half size of the box queries search when they name no extent, in cm. */
	const FVector& GetDefaultQueryExtent() const
	{
		return NavDataConfig.DefaultQueryExtent;
	}

	/** Whether the data's agent is equivalent to AgentProps (radius, height and step within 5 cm). */
	bool DoesSupportAgent(const FNavAgentProperties& AgentProps) const;

	/** The filter of queries that name none. */
	FSharedConstNavQueryFilter GetDefaultQueryFilter() const;

	// Building.

	/** Replaces the data with one built for the data's agent from Geometry: world triangles inside its bounds. */
	virtual void RebuildFromGeometry(const FNavMeshBuildInput& Geometry);

	/**
	 * Brings the parts of the data that DirtyAreas (world boxes where geometry changed) touch up to date with the
	 * geometry, which Gather gives; NavigationBounds are the bounds in force. Data that cannot update by parts
	 * rebuilds from all of it. The base holds no data and does nothing.
	 */
	virtual void RebuildDirtyAreas(const TArray<FBox>& DirtyAreas, const TArray<FBox>& NavigationBounds, FNavigationGeometryGather Gather);

	/** Drops the data; queries fail until the next build. */
	virtual void ResetNavigation();

	/** Whether the data has walkable area to answer from. */
	virtual bool HasNavigation() const;

	// Queries.

	/**
	 * Finds the point of the data nearest Point within the box of half size Extent around it. OutLocation is left
	 * as it was when there is none.
	 */
	virtual bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
		FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const;

	/**
	 * Whether the query's end is reachable from its start all the way (a partial path does not count), both
	 * searched within the default query extent. NumVisitedNodes, when given, receives the nodes the search visited.
	 */
	virtual bool TestPath(const FPathFindingQuery& Query, int32* NumVisitedNodes = nullptr) const;

	/**
	 * The corners of the shortest path from the query's start to its end; bOutPartial tells whether the path
	 * stops short of the end. False when the start or the end is off the data.
	 */
	virtual bool FindPath(const FPathFindingQuery& Query, TArray<FVector>& OutPathPoints, bool& bOutPartial) const;

protected:
	/** The agent and query settings the data is built for. */
	UPROPERTY(EditAnywhere, Category = "Display")
	FNavDataConfig NavDataConfig;
};
