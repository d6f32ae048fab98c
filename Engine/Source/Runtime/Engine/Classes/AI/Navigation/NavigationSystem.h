#pragma once

#include "AI/Navigation/NavigationTypes.h"
#include "AI/Navigation/NavQueryFilter.h"
#include "AI/Navigation/PathFindingQuery.h"
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "UObject/Casts.h"

#include "NavigationSystem.generated.h"

class AActor;
class ANavigationData;
class ANavMeshBoundsVolume;
class FNavigationGeometryExport;
struct FNavMeshBuildInput;
class UActorComponent;
class UNavigationPath;
class UPrimitiveComponent;
class UWorld;

/**
 * The navigation of one world: its bounds, the navigation data of each agent, the queries that answer from them,
 * and keeping them up to date.
 *
 * A world has a navigation system only once it has navigation bounds: the first ANavMeshBoundsVolume to begin
 * play in a game world creates it (UWorld::GetNavigationSystem answers null before). Creation takes the bounds of
 * every volume of the world, spawns the main navigation data (the default agent: radius 35, height 144, step 35)
 * and builds it at once, as a level whose navigation was built beforehand.
 *
 * Later changes are queued for the navigation update, which runs at the start of each frame (before the actors
 * tick; not while the world is paused). Bounds added, removed or updated rebuild every navigation data at the
 * next update. Components that affect navigation mark dirty areas: the box around their geometry when navigation
 * last took it in and the box around it now. Areas of a component registered, unregistered, resized, or with
 * its collision or navigation relevance changed are processed at the next update; areas of components that only
 * moved wait until DirtyAreasUpdateFreq allows, so a body that keeps moving does not rebuild every frame, and
 * one that came to rest is taken in at the next processing. Processing rebuilds, in each navigation data, only
 * the tiles the areas touch, from the geometry over them; queries answer from the current tiles meanwhile.
 * Build rebuilds everything at once.
 *
 * Navigation geometry is the collision of primitive components of the world's actors that can ever affect
 * navigation, have collision enabled (query or physics, with the actor's collision on) and block pawns or
 * vehicles, as far as it lies inside the bounds: box, sphere and capsule components as their scaled shapes, other
 * primitives as their body setup's simple elements, or its triangles when they are the simple collision (complex
 * as simple) or there are no simple elements (a static mesh's: those of its first level of detail).
 */
UCLASS(Within = UWorld, config = Engine)
class ENGINE_API UNavigationSystem : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UNavigationSystem();

	UWorld* GetWorld() const override;
	void BeginDestroy() override;

	// The world's navigation system.

	/** The navigation system of World, or null. */
	static UNavigationSystem* GetCurrent(UWorld* World);

	/** The navigation system of the world of WorldContextObject, or null. */
	static UNavigationSystem* GetCurrent(const UObject* WorldContextObject);

	template<class TNavSys>
	static TNavSys* GetCurrent(UWorld* World)
	{
		return Cast<TNavSys>(GetCurrent(World));
	}

	template<class TNavSys>
	static TNavSys* GetCurrent(const UObject* WorldContextObject)
	{
		return Cast<TNavSys>(GetCurrent(WorldContextObject));
	}

	/** The navigation system of the world of WorldContextObject, or null. */
	UFUNCTION(BlueprintPure, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static UNavigationSystem* GetNavigationSystem(UObject* WorldContextObject);

	/** Gives a game world its navigation system unless it has one; returns the world's system (null for others). */
	static UNavigationSystem* CreateNavigationSystem(UWorld* WorldOwner);

	/** Leaves the world: no more updates, the navigation data is dropped. */
	void CleanUp();

	// Navigation data.

	/** The navigation data of the default agent, or null. */
	ANavigationData* GetMainNavData() const;

	/** The navigation data of the default agent, or null. */
	ANavigationData* GetDefaultNavDataInstance() const
	{
		return GetMainNavData();
	}

	/**
	 * The navigation data of an agent: the data built for an equivalent agent (radius, height and step within
	 * 5 cm); when there is none yet, data is spawned and built for this agent now. Invalid properties (negative or
	 * zero radius or height) give the main data.
	 */
	ANavigationData* GetNavDataForProps(const FNavAgentProperties& AgentProperties);

	/** The data built for an agent equivalent to AgentProperties, else the main data; never builds. */
	const ANavigationData* GetNavDataForProps(const FNavAgentProperties& AgentProperties) const;

	/** Every navigation data of the system, the main one first. */
	const TArray<ANavigationData*>& GetNavDataSet() const
	{
		return NavDataSet;
	}

	// Queries.

	/**
	 * Finds the point of the navigation data (the main data when null) nearest Point within the box of half size
	 * Extent around it (INVALID_NAVEXTENT: the data's default extent). OutLocation is left as it was when
	 * nothing is found.
	 */
	bool ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent = INVALID_NAVEXTENT,
		const ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr) const;

	/**
	 * Whether the query's end is reachable from its start on the query's navigation data (the main data when the
	 * query names none). Invalid or unprojectable end points answer false. NumVisitedNodes, when given, receives
	 * the number of nodes the search visited.
	 */
	bool TestPathSync(FPathFindingQuery Query, EPathFindingMode::Type Mode = EPathFindingMode::Regular,
		int32* NumVisitedNodes = nullptr) const;

	/**
	 * Finds a path on the navigation data of PathfindingContext's agent (the main data without a context or for
	 * other actors). Null without a navigation system; a path that is not valid when either end is off the data.
	 */
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static UNavigationPath* FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart,
		const FVector& PathEnd, AActor* PathfindingContext = nullptr);

	// Bounds.

	/** Queues the volume's bounds (as they are now) to be added at the next navigation update. */
	virtual void OnNavigationBoundsAdded(ANavMeshBoundsVolume* NavVolume);

	/** Queues the volume's bounds to be removed at the next navigation update. */
	virtual void OnNavigationBoundsRemoved(ANavMeshBoundsVolume* NavVolume);

	/** Queues the volume's bounds (as they are now) to replace its old ones at the next navigation update. */
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	void OnNavigationBoundsUpdated(ANavMeshBoundsVolume* NavVolume);

	/** The bounds navigation is built in now. */
	const TArray<FNavigationBounds>& GetNavigationBounds() const
	{
		return NavigationBounds;
	}

	// Updates and building.

	/** The navigation update of a frame: applies queued bounds changes and rebuilds dirty navigation. */
	virtual void Tick(float DeltaSeconds);

	/**
	 * Rebuilds every navigation data now, from the bounds of every navigation bounds volume of the world (queued
	 * bounds changes are dropped) and the geometry as it is.
	 */
	virtual void Build();

	/** Whether bounds changes or dirty areas wait for a navigation update. */
	bool IsNavigationDirty() const;

	/** How many times the navigation was built or its dirty areas processed. */
	int32 GetBuildCount() const
	{
		return BuildCount;
	}

	// Components (the engine's components call these).

	/** A component was registered with its world. */
	static void OnComponentRegistered(UActorComponent* Comp);

	/** A component is being unregistered from its world. */
	static void OnComponentUnregistered(UActorComponent* Comp);

	/** Something navigation may depend on changed on a component: its shape, collision or relevance. */
	static void UpdateComponentInNavOctree(UActorComponent& Comp);

	/** A component's transform changed: it moved, turned or was scaled. */
	static void OnComponentMoved(UActorComponent& Comp);

	/** UpdateComponentInNavOctree for every component of an actor. */
	static void UpdateActorAndComponentsInNavOctree(AActor& Actor);

	/** Whether a component's collision takes part in navigation geometry. */
	static bool IsNavigationRelevant(const UPrimitiveComponent& Component);

	/**
	 * Most times per second that dirty areas of moved components are processed, in Hz; 0 or less processes them
	 * at every navigation update. Other changes are processed at the next update.
	 */
	UPROPERTY(EditAnywhere, Category = "NavigationSystem", config, meta = (ClampMin = "0.0"))
	float DirtyAreasUpdateFreq;

protected:
	/** The navigation data, the main one first. */
	UPROPERTY(Transient)
	TArray<ANavigationData*> NavDataSet;

	/** The navigation data of the default agent. */
	UPROPERTY(Transient)
	ANavigationData* MainNavData;

private:
	enum class EBoundsUpdate : uint8
	{
		Added,
		Removed,
		Updated,
	};

	struct FBoundsUpdateRequest
	{
		FNavigationBounds Bounds;
		EBoundsUpdate Type = EBoundsUpdate::Added;
	};

	/** What happened to a component that navigation hears of. */
	enum class EComponentChange : uint8
	{
		Edited,
		Moved,
		Removed,
	};

	void InitializeForWorld(UWorld& World);
	void OnPreWorldFinishDestroy(UWorld* World);
	ANavigationData* SpawnNavData(const FNavDataConfig& Config);
	void QueueBoundsUpdate(ANavMeshBoundsVolume* NavVolume, EBoundsUpdate Type);
	void ApplyBoundsUpdates();
	void GatherNavigationBounds();
	void OnComponentChanged(UActorComponent& Comp, EComponentChange Change);
	bool IsGeometryCandidate(const UActorComponent& Comp) const;
	bool OverlapsNavigationBounds(const FBox& Box) const;
	bool IsDirtyAreasUpdateDue() const;
	void ProcessDirtyAreas();
	void RebuildAll();
	void GetNavigationBoundsBoxes(TArray<FBox>& OutBoxes) const;
	void GatherGeometry(FNavMeshBuildInput& OutGeometry, const TArray<FBox>* Boxes, bool bRecordComponents);
	static FBox ExportComponent(FNavigationGeometryExport& Export, FNavMeshBuildInput& Geometry, UPrimitiveComponent& Component);
	const ANavigationData* FindNavDataForProps(const FNavAgentProperties& AgentProperties) const;
	const ANavigationData* ResolveNavData(const ANavigationData* NavData) const;

	TArray<FNavigationBounds> NavigationBounds;
	TArray<FBoundsUpdateRequest> PendingBoundsUpdates;

	/**
	 * The components whose geometry navigation has taken in, with the box around that geometry then. Entries
	 * leave when their component is unregistered, so every key is a registered component.
	 */
	TMap<const UActorComponent*, FBox> GeometryBounds;

	/** Components changed since dirty areas were last processed; all registered. */
	TSet<UActorComponent*> PendingComponents;

	/** Areas already known dirty: where unregistered components were. */
	TArray<FBox> DirtyAreas;

	/** Whether a pending change is other than a move, to be processed at the next update. */
	bool bDirtyAreasEdited;

	/** Game seconds since dirty areas were last processed. */
	float TimeSinceDirtyAreasUpdate;

	FDelegateHandle FrameHookHandle;
	FDelegateHandle WorldCleanupHandle;
	int32 BuildCount;
	bool bCleanedUp;
};
