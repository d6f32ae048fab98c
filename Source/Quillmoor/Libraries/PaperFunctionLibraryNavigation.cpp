/*
 * Passes changes of navigation bounds, path tests and rebuilds on to the engine's navigation
 * system. The volume functions and the path test find that system through the world of the actor
 * they are given, while the rebuild takes it directly.
 */
#include "Libraries/PaperFunctionLibrary.h"

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavigationData.h"
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/PathFindingQuery.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	/** The navigation system of the world Object is in, or null. */
	UNavigationSystem* GetNavigationSystemOf(const UObject* Object)
	{
		UWorld* World = Object != nullptr ? Object->GetWorld() : nullptr;
		return World != nullptr ? World->GetNavigationSystem() : nullptr;
	}
}

void UPaperFunctionLibrary::AddNavmeshVolumeToWorld(ANavMeshBoundsVolume* Volume)
{
	if (UNavigationSystem* NavigationSystem = GetNavigationSystemOf(Volume))
	{
		NavigationSystem->OnNavigationBoundsAdded(Volume);
	}
}

bool UPaperFunctionLibrary::DoesQueryPathExist(FVector Start, AActor* Goal)
{
	const UNavigationSystem* NavigationSystem = GetNavigationSystemOf(Goal);
	const ANavigationData* NavData = NavigationSystem != nullptr ? NavigationSystem->GetMainNavData() : nullptr;
	// Also catches a null Goal, which yields no navigation system and so no data; Goal is
	// therefore valid below.
	if (NavData == nullptr)
	{
		return false;
	}
	const FPathFindingQuery Query(nullptr, *NavData, Start, Goal->GetActorLocation());
	// Runs synchronously and answers only whether a path exists; the path itself is not returned.
	return NavigationSystem->TestPathSync(Query, EPathFindingMode::Regular, nullptr);
}

void UPaperFunctionLibrary::RebuildNavmesh(UNavigationSystem* System)
{
	if (System != nullptr)
	{
		System->Build();
	}
}

// The volume must still be in its world, since the navigation system is found through it. The
// actor itself is not destroyed here.
void UPaperFunctionLibrary::RemoveNaveshVolumeFromWorld(ANavMeshBoundsVolume* Volume)
{
	if (UNavigationSystem* NavigationSystem = GetNavigationSystemOf(Volume))
	{
		NavigationSystem->OnNavigationBoundsRemoved(Volume);
	}
}

void UPaperFunctionLibrary::UpdateNavmeshVolume(ANavMeshBoundsVolume* Volume)
{
	if (UNavigationSystem* NavigationSystem = GetNavigationSystemOf(Volume))
	{
		NavigationSystem->OnNavigationBoundsUpdated(Volume);
	}
}
