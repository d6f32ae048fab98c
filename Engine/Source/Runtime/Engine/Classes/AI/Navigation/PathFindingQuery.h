#pragma once

#include "AI/Navigation/NavigationTypes.h"
#include "AI/Navigation/NavQueryFilter.h"
#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class ANavigationData;
class UObject;

/** The part of a path query that does not depend on the navigation data. */
struct ENGINE_API FPathFindingQueryData
{
	/** Invalid end points, no owner, the default filter. */
	FPathFindingQueryData();

	FPathFindingQueryData(const UObject* InOwner, const FVector& InStartLocation, const FVector& InEndLocation,
		FSharedConstNavQueryFilter InQueryFilter = nullptr);

	/** Who asks; may be null. */
	TWeakObjectPtr<const UObject> Owner;

	/** Where the path starts, in world space; FNavigationSystem::InvalidLocation when unset. */
	FVector StartLocation;

	/** Where the path ends, in world space; FNavigationSystem::InvalidLocation when unset. */
	FVector EndLocation;

	/** The filter; null is the navigation data's default. */
	FSharedConstNavQueryFilter QueryFilter;
};

/** A path query: end points, the navigation data to search (null: the main one), a filter and an agent. */
struct ENGINE_API FPathFindingQuery : public FPathFindingQueryData
{
	/** Invalid end points, no navigation data, filter or owner. */
	FPathFindingQuery();

	FPathFindingQuery(const UObject* InOwner, const ANavigationData& InNavData, const FVector& Start, const FVector& End,
		FSharedConstNavQueryFilter SourceQueryFilter = nullptr);

	/** The navigation data to search; null searches the navigation system's main data. */
	TWeakObjectPtr<const ANavigationData> NavData;

	/** The agent the path is for; invalid when the query names none. */
	FNavAgentProperties NavAgentProperties;
};
