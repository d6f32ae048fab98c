#include "AI/Navigation/NavigationSystem.h"

#include "AI/Navigation/NavigationData.h"
#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "Components/BoxComponent.h"
#include "Components/PrimitiveComponent.h"
#include "EngineUtils.h"
#include "NavigationGeometryExport.h"
#include "NavMeshBuildInput.h"

// Keeping navigation up to date: bounds changes, dirty geometry, the navigation update and building.

void UNavigationSystem::OnNavigationBoundsAdded(ANavMeshBoundsVolume* NavVolume)
{
	QueueBoundsUpdate(NavVolume, EBoundsUpdate::Added);
}

void UNavigationSystem::OnNavigationBoundsRemoved(ANavMeshBoundsVolume* NavVolume)
{
	QueueBoundsUpdate(NavVolume, EBoundsUpdate::Removed);
}

void UNavigationSystem::OnNavigationBoundsUpdated(ANavMeshBoundsVolume* NavVolume)
{
	QueueBoundsUpdate(NavVolume, EBoundsUpdate::Updated);
}

void UNavigationSystem::QueueBoundsUpdate(ANavMeshBoundsVolume* NavVolume, EBoundsUpdate Type)
{
	if (NavVolume == nullptr || bCleanedUp)
	{
		return;
	}
	FBoundsUpdateRequest Request;
	Request.Bounds.Volume = NavVolume;
	Request.Bounds.AreaBox = NavVolume->GetNavigationBounds();
	Request.Type = Type;
	PendingBoundsUpdates.Add(Request);
}

void UNavigationSystem::ApplyBoundsUpdates()
{
	for (const FBoundsUpdateRequest& Request : PendingBoundsUpdates)
	{
		// Matched by identity: a volume being destroyed is still the same one.
		const int32 Index = NavigationBounds.IndexOfByPredicate(
			[&Request](const FNavigationBounds& Bounds) { return Bounds.Volume == Request.Bounds.Volume; });
		if (Request.Type == EBoundsUpdate::Removed)
		{
			if (Index != INDEX_NONE)
			{
				NavigationBounds.RemoveAt(Index);
			}
		}
		else if (Index != INDEX_NONE)
		{
			NavigationBounds[Index].AreaBox = Request.Bounds.AreaBox;
		}
		else
		{
			NavigationBounds.Add(Request.Bounds);
		}
	}
	PendingBoundsUpdates.Reset();
}

void UNavigationSystem::GatherNavigationBounds()
{
	NavigationBounds.Reset();
	PendingBoundsUpdates.Reset();
	for (TActorIterator<ANavMeshBoundsVolume> It(GetWorld()); It; ++It)
	{
		ANavMeshBoundsVolume* Volume = *It;
		if (Volume->GetBrushComponent() != nullptr && Volume->GetBrushComponent()->IsRegistered())
		{
			FNavigationBounds Bounds;
			Bounds.Volume = Volume;
			Bounds.AreaBox = Volume->GetNavigationBounds();
			NavigationBounds.Add(Bounds);
		}
	}
}

void UNavigationSystem::Tick(float)
{
	if (bCleanedUp)
	{
		return;
	}
	bool bRebuild = bGeometryDirty;
	if (PendingBoundsUpdates.Num() > 0)
	{
		ApplyBoundsUpdates();
		bRebuild = true;
	}
	if (bRebuild)
	{
		RebuildAll();
	}
}

void UNavigationSystem::Build()
{
	if (bCleanedUp)
	{
		return;
	}
	GatherNavigationBounds();
	RebuildAll();
}

bool UNavigationSystem::IsNavigationDirty() const
{
	return bGeometryDirty || PendingBoundsUpdates.Num() > 0;
}

void UNavigationSystem::RebuildAll()
{
	NavDataSet.RemoveAll([](const ANavigationData* NavData) { return !IsValid(NavData); });
	GeometryComponents.Reset();
	FNavMeshBuildInput Geometry;
	GatherGeometry(Geometry);
	for (ANavigationData* NavData : NavDataSet)
	{
		NavData->RebuildFromGeometry(Geometry);
	}
	bGeometryDirty = false;
	++BuildCount;
}

void UNavigationSystem::GatherGeometry(FNavMeshBuildInput& OutGeometry)
{
	for (const FNavigationBounds& Bounds : NavigationBounds)
	{
		if (Bounds.AreaBox.IsValid)
		{
			OutGeometry.Bounds.Add(Bounds.AreaBox);
		}
	}
	if (OutGeometry.Bounds.Num() == 0)
	{
		return;
	}
	FNavigationGeometryExport Export(OutGeometry);
	for (TActorIterator<AActor> It(GetWorld()); It; ++It)
	{
		for (UActorComponent* Component : It->GetComponents())
		{
			UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (Primitive != nullptr && IsNavigationRelevant(*Primitive) && OverlapsNavigationBounds(Primitive->Bounds.GetBox())
				&& Export.ExportComponent(*Primitive))
			{
				GeometryComponents.Add(Primitive);
			}
		}
	}
}

bool UNavigationSystem::OverlapsNavigationBounds(const FBox& Box) const
{
	return NavigationBounds.ContainsByPredicate([&Box](const FNavigationBounds& Bounds) { return Bounds.AreaBox.Intersect(Box); });
}

bool UNavigationSystem::IsNavigationRelevant(const UPrimitiveComponent& Component)
{
	return Component.IsRegistered() && !Component.IsBeingDestroyed() && Component.CanEverAffectNavigation()
		&& Component.IsCollisionEnabled()
		&& (Component.GetCollisionResponseToChannel(ECC_Pawn) == ECR_Block
			|| Component.GetCollisionResponseToChannel(ECC_Vehicle) == ECR_Block);
}

// Components.

void UNavigationSystem::OnComponentRegistered(UActorComponent* Comp)
{
	if (Comp != nullptr)
	{
		UpdateComponentInNavOctree(*Comp);
	}
}

void UNavigationSystem::OnComponentUnregistered(UActorComponent* Comp)
{
	if (Comp != nullptr)
	{
		UpdateComponentInNavOctree(*Comp);
	}
}

void UNavigationSystem::UpdateComponentInNavOctree(UActorComponent& Comp)
{
	if (UNavigationSystem* NavSys = GetCurrent(Comp.GetWorld()))
	{
		NavSys->OnComponentChanged(Comp);
	}
}

void UNavigationSystem::UpdateActorAndComponentsInNavOctree(AActor& Actor)
{
	for (UActorComponent* Component : Actor.GetComponents())
	{
		UpdateComponentInNavOctree(*Component);
	}
}

void UNavigationSystem::OnComponentChanged(const UActorComponent& Comp)
{
	if (bGeometryDirty || bCleanedUp)
	{
		return;
	}
	// Geometry the last build used changed or went; or relevant geometry changed inside the bounds.
	if (GeometryComponents.Contains(&Comp))
	{
		bGeometryDirty = true;
		return;
	}
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(&Comp);
	if (Primitive != nullptr && IsNavigationRelevant(*Primitive) && OverlapsNavigationBounds(Primitive->Bounds.GetBox()))
	{
		bGeometryDirty = true;
	}
}
