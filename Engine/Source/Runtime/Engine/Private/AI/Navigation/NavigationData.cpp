/*
 * Provides the base behaviour of navigation data, which keeps an agent config for matching agents
 * but holds no navigation, so rebuilds and resets do nothing and queries report failure.
 */
#include "AI/Navigation/NavigationData.h"

#include "AI/Navigation/PathFindingQuery.h"
#include "Components/SceneComponent.h"

ANavigationData::ANavigationData()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
	PrimaryActorTick.bCanEverTick = false;
}

void ANavigationData::SetConfig(const FNavDataConfig& Src)
{
	// DoesSupportAgent compares agents with this config, so it has to be set before the data is
	// offered for lookup.
	NavDataConfig = Src;
}

bool ANavigationData::DoesSupportAgent(const FNavAgentProperties& AgentProps) const
{
	return NavDataConfig.IsEquivalent(AgentProps);
}

FSharedConstNavQueryFilter ANavigationData::GetDefaultQueryFilter() const
{
	return FNavigationQueryFilter::GetDefault();
}

void ANavigationData::RebuildFromGeometry(const FNavMeshBuildInput&)
{
}

void ANavigationData::RebuildDirtyAreas(const TArray<FBox>&, const TArray<FBox>&, FNavigationGeometryGather)
{
}

void ANavigationData::ResetNavigation()
{
}

bool ANavigationData::HasNavigation() const
{
	return false;
}

bool ANavigationData::ProjectPoint(const FVector&, FNavLocation&, const FVector&, FSharedConstNavQueryFilter, const UObject*) const
{
	// The output location is left untouched, so only the result tells the caller that nothing was
	// found.
	return false;
}

bool ANavigationData::TestPath(const FPathFindingQuery&, int32* NumVisitedNodes) const
{
	if (NumVisitedNodes != nullptr)
	{
		*NumVisitedNodes = 0;
	}
	return false;
}

bool ANavigationData::FindPath(const FPathFindingQuery&, TArray<FVector>& OutPathPoints, bool& bOutPartial) const
{
	// Clears points left from an earlier query when the caller reuses the array.
	OutPathPoints.Reset();
	bOutPartial = false;
	return false;
}
