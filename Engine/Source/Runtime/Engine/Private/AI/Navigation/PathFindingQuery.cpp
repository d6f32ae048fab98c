/*
 * Builds path-finding queries, with or without navigation data to take defaults from. A
 * default-made query has both ends at the invalid location, so it is turned down until they are
 * set.
 */
#include "AI/Navigation/PathFindingQuery.h"

#include "AI/Navigation/NavigationData.h"

FPathFindingQueryData::FPathFindingQueryData()
	: StartLocation(FNavigationSystem::InvalidLocation)
	, EndLocation(FNavigationSystem::InvalidLocation)
{
}

FPathFindingQueryData::FPathFindingQueryData(const UObject* InOwner, const FVector& InStartLocation, const FVector& InEndLocation,
	FSharedConstNavQueryFilter InQueryFilter)
	: Owner(InOwner)
	, StartLocation(InStartLocation)
	, EndLocation(InEndLocation)
	, QueryFilter(MoveTemp(InQueryFilter))
{
}

FPathFindingQuery::FPathFindingQuery() = default;

// Takes the data's default filter when none is given, and the agent properties from the data's
// configuration.
FPathFindingQuery::FPathFindingQuery(const UObject* InOwner, const ANavigationData& InNavData, const FVector& Start, const FVector& End,
	FSharedConstNavQueryFilter SourceQueryFilter)
	: FPathFindingQueryData(InOwner, Start, End, SourceQueryFilter != nullptr ? MoveTemp(SourceQueryFilter) : InNavData.GetDefaultQueryFilter())
	, NavData(&InNavData)
	, NavAgentProperties(InNavData.GetConfig())
{
}
