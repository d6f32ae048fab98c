/*
 * Collects changes to bounds volumes and to components and turns them into rebuilds of the
 * navigation data. Bounds changes wait in PendingBoundsUpdates, component changes in
 * PendingComponents or DirtyAreas, until Tick answers the first with a full rebuild and the second
 * with a rebuild of the dirty areas at a limited rate. GeometryBounds remembers where a
 * component's geometry lay when it was last taken in, so its old place can be dirtied once it has
 * moved or gone. Both kinds of rebuild first drop invalid entries from NavDataSet.
 */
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
	// The box is read now, so that ApplyBoundsUpdates has only to compare the volume, which may be
	// on its way out by then.
	Request.Bounds.AreaBox = NavVolume->GetNavigationBounds();
	Request.Type = Type;
	PendingBoundsUpdates.Add(Request);
}

// Requests are applied in the order they came, so the last one for a volume wins: Added then
// Removed leaves no entry. Adding a known volume just refreshes its box, which keeps one entry per
// volume, and updating an unknown one adds it.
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
	// The scan below reads the volumes as they are now, so requests still waiting would only
	// repeat it.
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

void UNavigationSystem::Tick(float DeltaSeconds)
{
	if (bCleanedUp)
	{
		return;
	}
	// Time also runs while nothing is dirty, so the first move after a quiet spell need not wait.
	TimeSinceDirtyAreasUpdate += DeltaSeconds;
	// New bounds change which geometry counts, so everything is rebuilt. RebuildAll also covers
	// the pending component changes, which is why Tick can return here.
	if (PendingBoundsUpdates.Num() > 0)
	{
		ApplyBoundsUpdates();
		RebuildAll();
		return;
	}
	if ((PendingComponents.Num() > 0 || DirtyAreas.Num() > 0) && IsDirtyAreasUpdateDue())
	{
		ProcessDirtyAreas();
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
	return PendingComponents.Num() > 0 || DirtyAreas.Num() > 0 || PendingBoundsUpdates.Num() > 0;
}

// Edits and removals are due at once, while moves wait for the interval: with a frequency of 4,
// updates are at least 0.25 s apart. A frequency of zero or less removes the wait, and testing it
// first keeps it out of the division.
bool UNavigationSystem::IsDirtyAreasUpdateDue() const
{
	return bDirtyAreasEdited || !(DirtyAreasUpdateFreq > 0.f) || TimeSinceDirtyAreasUpdate >= 1.f / DirtyAreasUpdateFreq;
}

void UNavigationSystem::ProcessDirtyAreas()
{
	// Each pending component dirties where its geometry was when navigation last took it in, and where it is now.
	FNavMeshBuildInput Scratch;
	FNavigationGeometryExport ScratchExport(Scratch);
	for (UActorComponent* Component : PendingComponents)
	{
		if (const FBox* Old = GeometryBounds.Find(Component))
		{
			DirtyAreas.Add(*Old);
		}
		FBox Bounds(ForceInit);
		if (IsGeometryCandidate(*Component))
		{
			// Only the box is wanted here, so the previous component's geometry is thrown away to
			// keep the buffers small.
			Scratch.Vertices.Reset();
			Scratch.Indices.Reset();
			Bounds = ExportComponent(ScratchExport, Scratch, *CastChecked<UPrimitiveComponent>(Component));
		}
		if (Bounds.IsValid)
		{
			DirtyAreas.Add(Bounds);
			GeometryBounds.Add(Component, Bounds);
		}
		else
		{
			// A component that stopped being a candidate, or exported no vertices, is forgotten.
			// GeometryBounds must be settled for all pending components before the rebuild below,
			// since the partial gather chooses components by it.
			GeometryBounds.Remove(Component);
		}
	}
	PendingComponents.Reset();

	NavDataSet.RemoveAll([](const ANavigationData* NavData) { return !IsValid(NavData); });
	TArray<FBox> BoundsBoxes;
	GetNavigationBoundsBoxes(BoundsBoxes);
	const auto Gather = [this](const TArray<FBox>* Boxes, FNavMeshBuildInput& OutGeometry) { GatherGeometry(OutGeometry, Boxes, false); };
	for (ANavigationData* NavData : NavDataSet)
	{
		NavData->RebuildDirtyAreas(DirtyAreas, BoundsBoxes, Gather);
	}
	DirtyAreas.Reset();
	bDirtyAreasEdited = false;
	TimeSinceDirtyAreasUpdate = 0.f;
	++BuildCount;
}

void UNavigationSystem::RebuildAll()
{
	NavDataSet.RemoveAll([](const ANavigationData* NavData) { return !IsValid(NavData); });
	// The full gather refills GeometryBounds from the world as it stands, so older records and
	// pending changes can go.
	GeometryBounds.Reset();
	PendingComponents.Reset();
	DirtyAreas.Reset();
	bDirtyAreasEdited = false;
	FNavMeshBuildInput Geometry;
	GetNavigationBoundsBoxes(Geometry.Bounds);
	GatherGeometry(Geometry, nullptr, true);
	for (ANavigationData* NavData : NavDataSet)
	{
		NavData->RebuildFromGeometry(Geometry);
	}
	++BuildCount;
}

void UNavigationSystem::GetNavigationBoundsBoxes(TArray<FBox>& OutBoxes) const
{
	for (const FNavigationBounds& Bounds : NavigationBounds)
	{
		if (Bounds.AreaBox.IsValid)
		{
			OutBoxes.Add(Bounds.AreaBox);
		}
	}
}

// With null Boxes it exports every current candidate; with boxes it exports only recorded
// components whose recorded box meets one of them. Without navigation bounds, or with an empty
// list of boxes, it adds nothing.
void UNavigationSystem::GatherGeometry(FNavMeshBuildInput& OutGeometry, const TArray<FBox>* Boxes, bool bRecordComponents)
{
	if (NavigationBounds.Num() == 0 || (Boxes != nullptr && Boxes->Num() == 0))
	{
		return;
	}
	// One order for every gather, so that a part rebuilt from some of the geometry sees it as a full build does.
	FNavigationGeometryExport Export(OutGeometry);
	for (TActorIterator<AActor> It(GetWorld()); It; ++It)
	{
		for (UActorComponent* Component : It->GetComponents())
		{
			if (Boxes != nullptr)
			{
				// Only geometry navigation has taken in can lie in the boxes, where it was taken in.
				const FBox* Known = GeometryBounds.Find(Component);
				if (Known != nullptr && Boxes->ContainsByPredicate([Known](const FBox& Box) { return Box.Intersect(*Known); }))
				{
					Export.ExportComponent(*CastChecked<UPrimitiveComponent>(Component));
				}
				continue;
			}
			if (!IsGeometryCandidate(*Component))
			{
				continue;
			}
			const FBox Bounds = ExportComponent(Export, OutGeometry, *CastChecked<UPrimitiveComponent>(Component));
			if (bRecordComponents && Bounds.IsValid)
			{
				GeometryBounds.Add(Component, Bounds);
			}
		}
	}
}

// Measures just what this component appended: if the buffer held 100 vertices and 8 were added,
// the box spans vertices 100 to 107. When none were added the box is invalid, and callers test for
// that.
FBox UNavigationSystem::ExportComponent(FNavigationGeometryExport& Export, FNavMeshBuildInput& Geometry, UPrimitiveComponent& Component)
{
	const int32 FirstVertex = Geometry.Vertices.Num();
	Export.ExportComponent(Component);
	return FBox(Geometry.Vertices.GetData() + FirstVertex, Geometry.Vertices.Num() - FirstVertex);
}

bool UNavigationSystem::IsGeometryCandidate(const UActorComponent& Comp) const
{
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(&Comp);
	return Primitive != nullptr && IsNavigationRelevant(*Primitive) && OverlapsNavigationBounds(Primitive->Bounds.GetBox());
}

// Touching one of the bounds is enough; with no bounds nothing overlaps, so no component is a
// candidate.
bool UNavigationSystem::OverlapsNavigationBounds(const FBox& Box) const
{
	return NavigationBounds.ContainsByPredicate([&Box](const FNavigationBounds& Bounds) { return Bounds.AreaBox.Intersect(Box); });
}

// A component matters only if it blocks pawns or vehicles; merely overlapping them is not enough.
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
	if (Comp == nullptr)
	{
		return;
	}
	if (UNavigationSystem* NavSys = GetCurrent(Comp->GetWorld()))
	{
		NavSys->OnComponentChanged(*Comp, EComponentChange::Removed);
	}
}

void UNavigationSystem::UpdateComponentInNavOctree(UActorComponent& Comp)
{
	if (UNavigationSystem* NavSys = GetCurrent(Comp.GetWorld()))
	{
		NavSys->OnComponentChanged(Comp, EComponentChange::Edited);
	}
}

// Reported apart from edits so that a component moving every frame is held to the update
// frequency.
void UNavigationSystem::OnComponentMoved(UActorComponent& Comp)
{
	if (UNavigationSystem* NavSys = GetCurrent(Comp.GetWorld()))
	{
		NavSys->OnComponentChanged(Comp, EComponentChange::Moved);
	}
}

void UNavigationSystem::UpdateActorAndComponentsInNavOctree(AActor& Actor)
{
	for (UActorComponent* Component : Actor.GetComponents())
	{
		UpdateComponentInNavOctree(*Component);
	}
}

void UNavigationSystem::OnComponentChanged(UActorComponent& Comp, EComponentChange Change)
{
	if (bCleanedUp)
	{
		return;
	}
	if (Change == EComponentChange::Removed)
	{
		// Gone for good: its old place is dirty now, and nothing is read from it later.
		PendingComponents.Remove(&Comp);
		// If navigation never took the component in, nothing needs rebuilding.
		if (const FBox* Old = GeometryBounds.Find(&Comp))
		{
			DirtyAreas.Add(*Old);
			GeometryBounds.Remove(&Comp);
			bDirtyAreasEdited = true;
		}
		return;
	}
	// Geometry navigation has, or relevant geometry inside the bounds, changed.
	if (!GeometryBounds.Contains(&Comp) && !IsGeometryCandidate(Comp))
	{
		return;
	}
	// A component that has left the bounds still gets here through its GeometryBounds record, so
	// ProcessDirtyAreas can clear its old place.
	PendingComponents.Add(&Comp);
	if (Change == EComponentChange::Edited)
	{
		bDirtyAreasEdited = true;
	}
}
