/*
 * Gives a game world its navigation system and manages the navigation data that agents use.
 * Creation registers the system with the world, hooks its tick into the frame, spawns the main
 * data and builds it. CleanUp takes this back once, whether world teardown or the object's
 * destruction comes first. NavDataSet starts with the main data and grows when GetNavDataForProps
 * meets an agent that no entry supports; the main data is also the fallback when no better match
 * can be had.
 */
#include "AI/Navigation/NavigationSystem.h"

#include "AI/Navigation/NavigationData.h"
#include "AI/Navigation/RecastNavMesh.h"
#include "Engine/World.h"
#include "NavMeshBuildInput.h"
#include "UObject/UObjectGlobals.h"

#include <cfloat>

// The world's navigation system, its creation and its navigation data. Queries are in NavigationSystemQueries.cpp,
// bounds, updates and building in NavigationSystemUpdates.cpp.

UNavigationSystem::UNavigationSystem()
	: DirtyAreasUpdateFreq(10.f)
	, MainNavData(nullptr)
	, bDirtyAreasEdited(false)
	, TimeSinceDirtyAreasUpdate(FLT_MAX)
	, BuildCount(0)
	, bCleanedUp(false)
{
}

UWorld* UNavigationSystem::GetWorld() const
{
	// CreateNavigationSystem makes the world this object's outer, which is what this lookup relies
	// on.
	return GetTypedOuter<UWorld>();
}

void UNavigationSystem::BeginDestroy()
{
	CleanUp();
	Super::BeginDestroy();
}

UNavigationSystem* UNavigationSystem::GetCurrent(UWorld* World)
{
	return World != nullptr ? World->GetNavigationSystem() : nullptr;
}

UNavigationSystem* UNavigationSystem::GetCurrent(const UObject* WorldContextObject)
{
	return WorldContextObject != nullptr ? GetCurrent(WorldContextObject->GetWorld()) : nullptr;
}

UNavigationSystem* UNavigationSystem::GetNavigationSystem(UObject* WorldContextObject)
{
	return GetCurrent(static_cast<const UObject*>(WorldContextObject));
}

UNavigationSystem* UNavigationSystem::CreateNavigationSystem(UWorld* WorldOwner)
{
	// Callers must expect null: a world that is being torn down gets no new system.
	if (WorldOwner == nullptr || !WorldOwner->IsGameWorld() || WorldOwner->IsTearingDown())
	{
		return nullptr;
	}
	if (UNavigationSystem* Existing = WorldOwner->GetNavigationSystem())
	{
		return Existing;
	}
	UNavigationSystem* NavSys = NewObject<UNavigationSystem>(WorldOwner, FName(TEXT("NavigationSystem")));
	NavSys->InitializeForWorld(*WorldOwner);
	return NavSys;
}

void UNavigationSystem::InitializeForWorld(UWorld& World)
{
	// Comes first, so that code reached by the spawn and build below already finds this system
	// through the world.
	World.SetNavigationSystem(this);
	FrameHookHandle = World.AddFrameHook(EWorldFrameStep::Devices,
		[this](UWorld& InWorld, float DeltaSeconds)
		{
			if (!InWorld.IsPaused())
			{
				Tick(DeltaSeconds);
			}
		});
	WorldCleanupHandle = FWorldDelegates::OnPreWorldFinishDestroy.AddUObject(this, &UNavigationSystem::OnPreWorldFinishDestroy);
	MainNavData = SpawnNavData(FNavDataConfig());
	Build();
}

void UNavigationSystem::OnPreWorldFinishDestroy(UWorld* World)
{
	// The delegate is not tied to one world, so the teardown of others is ignored.
	if (World == GetWorld())
	{
		CleanUp();
	}
}

void UNavigationSystem::CleanUp()
{
	if (bCleanedUp)
	{
		return;
	}
	// Set before the work, so a repeated call returns at once and GetNavDataForProps spawns no
	// more data.
	bCleanedUp = true;
	FWorldDelegates::OnPreWorldFinishDestroy.Remove(WorldCleanupHandle);
	if (UWorld* World = GetWorld())
	{
		World->RemoveFrameHook(FrameHookHandle);
		// Clears the world's pointer only while it still refers to this system.
		if (World->GetNavigationSystem() == this)
		{
			World->SetNavigationSystem(nullptr);
		}
	}
	for (ANavigationData* NavData : NavDataSet)
	{
		if (NavData != nullptr)
		{
			NavData->ResetNavigation();
		}
	}
	NavigationBounds.Reset();
	PendingBoundsUpdates.Reset();
	GeometryBounds.Reset();
	PendingComponents.Reset();
	DirtyAreas.Reset();
	bDirtyAreasEdited = false;
}

ANavigationData* UNavigationSystem::SpawnNavData(const FNavDataConfig& Config)
{
	UWorld* World = GetWorld();
	ARecastNavMesh* NavData = World != nullptr ? World->SpawnActor<ARecastNavMesh>() : nullptr;
	if (NavData == nullptr)
	{
		return nullptr;
	}
	// The config is in place before the data joins the set, because lookups match agents against
	// it.
	NavData->SetConfig(Config);
	NavDataSet.Add(NavData);
	return NavData;
}

ANavigationData* UNavigationSystem::GetMainNavData() const
{
	return IsValid(MainNavData) ? MainNavData : nullptr;
}

const ANavigationData* UNavigationSystem::FindNavDataForProps(const FNavAgentProperties& AgentProperties) const
{
	// The first match in spawn order wins.
	for (const ANavigationData* NavData : NavDataSet)
	{
		if (IsValid(NavData) && NavData->DoesSupportAgent(AgentProperties))
		{
			return NavData;
		}
	}
	return nullptr;
}

ANavigationData* UNavigationSystem::GetNavDataForProps(const FNavAgentProperties& AgentProperties)
{
	// Written as a negated test so that NaN sizes, like zero and negative ones, get the main data
	// instead of data of their own.
	if (!(AgentProperties.AgentRadius > 0.f && AgentProperties.AgentHeight > 0.f) || bCleanedUp)
	{
		return GetMainNavData();
	}
	if (const ANavigationData* Existing = FindNavDataForProps(AgentProperties))
	{
		return const_cast<ANavigationData*>(Existing);
	}

	FNavDataConfig Config(AgentProperties.AgentRadius, AgentProperties.AgentHeight);
	Config.AgentStepHeight = AgentProperties.AgentStepHeight;
	// Sizes are rounded in the name: radius 34.4 and height 88 give Agent34x88.
	Config.Name = FName(*FString::Printf(TEXT("Agent%.0fx%.0f"), AgentProperties.AgentRadius, AgentProperties.AgentHeight));
	ANavigationData* NavData = SpawnNavData(Config);
	if (NavData == nullptr)
	{
		return GetMainNavData();
	}
	// Built from the bounds and geometry in force; queued changes reach it with the others' at the next update.
	FNavMeshBuildInput Geometry;
	GetNavigationBoundsBoxes(Geometry.Bounds);
	GatherGeometry(Geometry, nullptr, false);
	NavData->RebuildFromGeometry(Geometry);
	return NavData;
}

// Unlike the non-const overload, this never spawns data; an unsupported agent gets the main data,
// which may be null.
const ANavigationData* UNavigationSystem::GetNavDataForProps(const FNavAgentProperties& AgentProperties) const
{
	const ANavigationData* NavData = FindNavDataForProps(AgentProperties);
	return NavData != nullptr ? NavData : GetMainNavData();
}

const ANavigationData* UNavigationSystem::ResolveNavData(const ANavigationData* NavData) const
{
	// Data that is null or no longer valid is replaced by the main data.
	return IsValid(NavData) ? NavData : GetMainNavData();
}
