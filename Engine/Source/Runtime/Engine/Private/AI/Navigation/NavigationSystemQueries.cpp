/*
 * Answers projection, reachability and path requests by choosing which navigation data to ask,
 * filling in defaults the caller left out and passing the question on. Each request goes through
 * ResolveNavData first and gives up early when that yields nothing. The path request also has to
 * find the navigation system, from a world context object.
 */
#include "AI/Navigation/NavigationSystem.h"

#include "AI/Navigation/NavigationData.h"
#include "AI/Navigation/NavigationPath.h"
#include "UObject/UObjectGlobals.h"

bool UNavigationSystem::ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
	const ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
	const ANavigationData* UsedNavData = ResolveNavData(NavData);
	if (UsedNavData == nullptr)
	{
		return false;
	}
	// An extent that fails the check is replaced by the data's own, so an invalid one may be
	// passed on purpose.
	const FVector UsedExtent = FNavigationSystem::IsValidExtent(Extent) ? Extent : UsedNavData->GetDefaultQueryExtent();
	return UsedNavData->ProjectPoint(Point, OutLocation, UsedExtent,
		QueryFilter != nullptr ? MoveTemp(QueryFilter) : UsedNavData->GetDefaultQueryFilter());
}

bool UNavigationSystem::TestPathSync(FPathFindingQuery Query, EPathFindingMode::Type, int32* NumVisitedNodes) const
{
	if (NumVisitedNodes != nullptr)
	{
		*NumVisitedNodes = 0;
	}
	const ANavigationData* NavData = ResolveNavData(Query.NavData.Get());
	if (NavData == nullptr || !FNavigationSystem::IsValidLocation(Query.StartLocation)
		|| !FNavigationSystem::IsValidLocation(Query.EndLocation))
	{
		return false;
	}
	// The query was taken by value, so the caller's copy keeps its null filter.
	if (Query.QueryFilter == nullptr)
	{
		Query.QueryFilter = NavData->GetDefaultQueryFilter();
	}
	return NavData->TestPath(Query, NumVisitedNodes);
}

UNavigationPath* UNavigationSystem::FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart,
	const FVector& PathEnd, AActor* PathfindingContext)
{
	UNavigationSystem* NavSys = GetCurrent(static_cast<const UObject*>(WorldContextObject));
	if (NavSys == nullptr)
	{
		return nullptr;
	}
	UNavigationPath* Path = NewObject<UNavigationPath>(NavSys);
	// The context picks the data only when it is itself navigation data; otherwise null goes to
	// ResolveNavData.
	const ANavigationData* ContextNavData = Cast<ANavigationData>(PathfindingContext);
	const ANavigationData* NavData = NavSys->ResolveNavData(ContextNavData);
	if (NavData == nullptr)
	{
		// Without data the caller gets a path object that was never set, not null.
		return Path;
	}
	const FPathFindingQuery Query(PathfindingContext, *NavData, PathStart, PathEnd);
	TArray<FVector> PathPoints;
	bool bPartial = false;
	if (NavData->FindPath(Query, PathPoints, bPartial))
	{
		Path->SetPath(PathPoints, bPartial);
	}
	return Path;
}
