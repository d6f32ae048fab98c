#pragma once

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "UObject/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"

#include "World.generated.h"

class AActor;
class AGameModeBase;
class AGameStateBase;
class APawn;
class APlayerController;
class FPhysScene;
class FTimerManager;
class UGameInstance;
class ULevel;
class UNavigationSystem;
class UPackage;
class UWorld;
struct FWorldFrameHookList;

/** What a spawn is given besides the class and the transform. */
struct ENGINE_API FActorSpawnParameters
{
	FActorSpawnParameters();

	/** The new actor's name; a name already used in the level refuses the spawn. None picks a unique one. */
	FName Name;

	/** The actor that owns the new one. */
	AActor* Owner;

	/** The pawn responsible for what the new actor does. */
	APawn* Instigator;

	/** The level to spawn in; null is the world's persistent level. */
	ULevel* OverrideLevel;

	/** Overrides the actor's own collision handling at the spawn spot. */
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride;

	/** The spawn returns the actor even when it was destroyed while spawning. */
	uint8 bNoFail : 1;

	/** Flags of the new actor object. */
	EObjectFlags ObjectFlags;
};

/** The steps of a world's frame other modules fill; the ticks of actors and the timers are the world's own. */
enum class EWorldFrameStep : uint8
{
	/** First: device poses are applied to cameras and motion controllers. */
	Devices,
	/** After the ticks: the physics scene steps and dispatches its events. */
	Physics,
	/** After the timers: camera fades advance and widgets tick. */
	EndOfFrame,
};

/** A callback of one frame step, with the world and the frame's delta time in seconds. */
using FWorldFrameHook = TFunction<void(UWorld& World, float DeltaSeconds)>;

/** Notifications about every world, and the frame steps every world runs. */
struct ENGINE_API FWorldDelegates
{
	DECLARE_MULTICAST_DELEGATE_OneParam(FWorldEvent, UWorld*);

	/** A world was created and initialized (its level and timers exist). */
	static FWorldEvent OnPostWorldCreation;

	/** A world is about to be freed; its actors have ended play. */
	static FWorldEvent OnPreWorldFinishDestroy;

	/**
	 * Adds a callback to a step of every world's frame. Hooks of a step run in the order they were added, those
	 * of every world before a world's own. A hook added during a frame runs from the next one.
	 */
	static FDelegateHandle AddFrameHook(EWorldFrameStep Step, FWorldFrameHook Hook);

	/** Removes a hook added with AddFrameHook; safe while the hook runs. */
	static void RemoveFrameHook(FDelegateHandle Handle);
};

/**
 * The place actors live in: spawning and destruction, play, time, the frame and the timers. UWorld::Tick runs
 * the frame: device hooks, then the ticks of actors in spawn order (tick-first actors before the others), each
 * actor before its components; physics hooks; timers due by the new time; end-of-frame hooks.
 */
UCLASS(config = Engine)
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld();
	~UWorld() override;

	/** Makes a world with its level and timers, in a new package unless one is given. */
	static UWorld* CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None,
		UPackage* InWorldPackage = nullptr, bool bAddToRoot = true);

	/**
	 * Tears the world down: ends play for its actors (EEndPlayReason::Quit unless play ended already), then frees
	 * the world and every destroyed object.
	 */
	void DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld = nullptr);

	UWorld* GetWorld() const override;

	/** What the world is for. */
	EWorldType::Type WorldType;

	/** Whether the world is a game (hidden-in-game flags apply, actors play). */
	bool IsGameWorld() const;

	/** Whether components hidden in game are hidden. */
	bool UsesGameHiddenFlags() const
	{
		return IsGameWorld();
	}

	// Play.

	/** Begins play: every actor spawned so far begins play, in spawn order. */
	void BeginPlay();

	/** Dispatches BeginPlay to the actors, in spawn order; actors spawned meanwhile began play in their spawn. */
	void NotifyBeginPlay();

	/** Whether play began. */
	bool HasBegunPlay() const
	{
		return bBegunPlay && !bIsTearingDown;
	}

	/** Ends play for every actor, in spawn order, and stops the frame. */
	void EndPlay(EEndPlayReason::Type Reason);

	/** Whether the world is being torn down; spawns are refused. */
	bool IsTearingDown() const
	{
		return bIsTearingDown;
	}

	// Actors.

	/**
	 * Spawns an actor: constructs it (script defaults included), places its root, registers its components,
	 * runs its construction and, in a world in play, its BeginPlay, all before returning. A null, abstract or
	 * non-actor class, a name in use and a world being torn down give null.
	 */
	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template<class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
	}

	template<class T>
	T* SpawnActor(const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
	}

	template<class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters));
	}

	template<class T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
	}

	template<class T>
	T* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}

	/** Destroys an actor of this world at once (see AActor::Destroy); returns whether it is destroyed. */
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	/** Adjusts a teleport destination out of collision; returns whether a spot was found. Physics fills it in. */
	bool FindTeleportSpot(const AActor* TestActor, FVector& TestLocation, const FRotator& TestRotation);

	/** The level actors are spawned in. */
	ULevel* GetCurrentLevel() const
	{
		return PersistentLevel;
	}

	// Time.

	/** Game seconds since play began; stands still while paused. */
	float GetTimeSeconds() const
	{
		return TimeSeconds;
	}

	/** Seconds since the world was created, paused time included. */
	float GetUnpausedTimeSeconds() const
	{
		return UnpausedTimeSeconds;
	}

	/** Real seconds since the world was created. */
	float GetRealTimeSeconds() const
	{
		return RealTimeSeconds;
	}

	/** The current frame's delta time in seconds. */
	float GetDeltaSeconds() const
	{
		return DeltaTimeSeconds;
	}

	/** Game seconds since Time. */
	float TimeSince(float Time) const
	{
		return TimeSeconds - Time;
	}

	/** Pauses or resumes game time: paused worlds keep timers and only tick what ticks while paused. */
	void SetPause(bool bPause)
	{
		bIsPaused = bPause;
	}

	bool IsPaused() const
	{
		return bIsPaused;
	}

	/** The number of frames the world ran. */
	uint64 GetFrameCounter() const
	{
		return FrameCounter;
	}

	// The frame.

	/** Runs one frame of DeltaSeconds. */
	void Tick(ELevelTick TickType, float DeltaSeconds);

	void Tick(float DeltaSeconds)
	{
		Tick(LEVELTICK_All, DeltaSeconds);
	}

	/** Whether Tick runs. */
	bool IsInTick() const
	{
		return bInTick;
	}

	/** Adds a callback to a step of this world's frame (after the hooks of every world). */
	FDelegateHandle AddFrameHook(EWorldFrameStep Step, FWorldFrameHook Hook);

	/** Removes a hook of this world; safe while the hook runs. */
	void RemoveFrameHook(FDelegateHandle Handle);

	/** Makes an actor tick before every other actor, after those added before it (the player controllers: input runs first). */
	void AddTickFirstActor(AActor* Actor);

	/** Lets an actor tick in spawn order again. */
	void RemoveTickFirstActor(AActor* Actor);

	// Physics and collision queries (bodies of registered primitive components; see CollisionQueryParams.h).

	/** The world's physics scene: every body, query and the simulation stepped in the frame's physics step. */
	FPhysScene* GetPhysicsScene() const
	{
		return PhysicsScene.Get();
	}

	/** Whether the segment meets anything that blocks the channel. */
	bool LineTraceTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/** The nearest blocking hit of the segment on the channel; a miss leaves OutHit reset (Time 1). Returns bBlockingHit. */
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/** The touches before the first block, then that block, by distance. Returns whether there is a block. */
	bool LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/** Whether the shape moved from Start to End meets anything that blocks the channel. */
	bool SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/**
	 * The nearest blocking hit of the shape moved from Start to End at Rot. A shape starting in a blocking
	 * component hits it at time 0 (bStartPenetrating), also when Start equals End. Returns bBlockingHit.
	 */
	bool SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/**
	 * The touches before the first block, then that block, by distance; components the shape starts in come
	 * first at time 0. A zero-length sweep reports every component the shape overlaps. Returns whether a hit blocks.
	 */
	bool SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot,
		ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/** Every component touching or blocking the shape at Pos and Rot, each once, in a stable order. Returns whether any blocks. */
	bool OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/** Whether a component blocks the shape at Pos and Rot. */
	bool OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/** Whether a component touches or blocks the shape at Pos and Rot. */
	bool OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/** The nearest hit of the segment on a component of the object types. */
	bool LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
		const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	/** Every component of the object types on the segment, by distance (all as touches). */
	bool LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
		const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	/** The nearest hit of the shape moved from Start to End on a component of the object types. */
	bool SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
		const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	/** Every component of the object types the shape meets, by distance (all as touches). */
	bool SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot,
		const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	/** Every component of the object types overlapping the shape at Pos and Rot. Returns whether there is any. */
	bool OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
		const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	// Navigation.

	/** The world's navigation system, or null: a world has one once it has navigation bounds. */
	UNavigationSystem* GetNavigationSystem()
	{
		return NavigationSystem;
	}

	const UNavigationSystem* GetNavigationSystem() const
	{
		return NavigationSystem;
	}

	/** Sets the world's navigation system; the navigation system does when it is made and cleaned up. */
	void SetNavigationSystem(UNavigationSystem* InNavigationSystem)
	{
		NavigationSystem = InNavigationSystem;
	}

	// Timers and game.

	/** The world's timers. */
	FTimerManager& GetTimerManager() const;

	/** The game instance running this world, or null. */
	UGameInstance* GetGameInstance() const
	{
		return OwningGameInstance;
	}

	template<class T>
	T* GetGameInstance() const
	{
		return Cast<T>(OwningGameInstance);
	}

	void SetGameInstance(UGameInstance* NewGI)
	{
		OwningGameInstance = NewGI;
	}

	/**
	 * Starts the game: spawns the game mode of GameModeClass (unless the world has one), which spawns the game
	 * state. BeginPlay calls it, then SpawnPlayActor, before any actor begins play. Returns whether there is a
	 * game mode.
	 */
	bool SetGameMode();

	/** Logs the local player in through the game mode: its controller, and the pawn it possesses. */
	APlayerController* SpawnPlayActor();

	/** The game mode running the game, or null. */
	AGameModeBase* GetAuthGameMode() const
	{
		return AuthorityGameMode;
	}

	/** The game state of the game, or null. */
	AGameStateBase* GetGameState() const
	{
		return GameState;
	}

	template<class T>
	T* GetGameState() const
	{
		return Cast<T>(GameState);
	}

	void SetGameState(AGameStateBase* NewGameState)
	{
		GameState = NewGameState;
	}

	/** The first player controller in spawn order that is not destroyed, or null. */
	APlayerController* GetFirstPlayerController() const;

	/** The game mode the game starts with, as the level (or a test) sets it; without one there is no game mode. */
	UPROPERTY()
	TSubclassOf<AGameModeBase> GameModeClass;

	/** The game mode running the game. */
	UPROPERTY(Transient)
	AGameModeBase* AuthorityGameMode;

	/** The game state of the game. */
	UPROPERTY(Transient)
	AGameStateBase* GameState;

	/** The level holding the world's actors. */
	UPROPERTY(Transient)
	ULevel* PersistentLevel;

	/** The world's navigation, made when the first navigation bounds volume begins play (see UNavigationSystem). */
	UPROPERTY(Transient)
	UNavigationSystem* NavigationSystem;

	/** Game seconds since play began; stands still while paused. */
	float TimeSeconds;

	/** Seconds since the world was created, paused time included. */
	float UnpausedTimeSeconds;

	/** Real seconds since the world was created. */
	float RealTimeSeconds;

	/** The current frame's delta time. */
	float DeltaTimeSeconds;

	/** Whether play began. */
	uint8 bBegunPlay : 1;

	/** Whether the world is being torn down. */
	uint8 bIsTearingDown : 1;

	/** Whether game time stands still. */
	uint8 bIsPaused : 1;

private:
	void InitWorld();
	void RunFrameStep(EWorldFrameStep Step, float DeltaSeconds);
	void TickActors(float DeltaSeconds, ELevelTick TickType, bool bPaused);
	void TickActorAndComponents(AActor* Actor, float DeltaSeconds, ELevelTick TickType, bool bPaused);

	/** The game instance running this world. */
	UPROPERTY(Transient)
	UGameInstance* OwningGameInstance;

	TUniquePtr<FTimerManager> TimerManager;
	TUniquePtr<FWorldFrameHookList> FrameHooks;
	TUniquePtr<FPhysScene> PhysicsScene;
	TArray<AActor*> TickFirstActors;
	TArray<UActorComponent*> ComponentTickScratch;
	uint64 FrameCounter;
	uint8 bInTick : 1;
	uint8 bEndedPlay : 1;
};
