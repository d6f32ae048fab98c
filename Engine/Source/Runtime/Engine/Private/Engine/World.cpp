/*
 * Creates a world, runs its play phase and tears it down. CreateWorld builds the level, timer
 * manager, frame hooks and physics scene before anyone hears of the world. BeginPlay sets up the
 * game mode and player before actors begin play, and EndPlay closes that phase. DestroyWorld ends
 * play if needed, then releases the world and the objects inside it. The begun, ended and
 * tearing-down flags make repeated calls harmless and bar BeginPlay once teardown starts.
 */
#include "Engine/World.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Physics/PhysScene.h"
#include "TimerManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "WorldFrameHooks.h"

FWorldDelegates::FWorldEvent FWorldDelegates::OnPostWorldCreation;
FWorldDelegates::FWorldEvent FWorldDelegates::OnPreWorldFinishDestroy;

FDelegateHandle FWorldDelegates::AddFrameHook(EWorldFrameStep Step, FWorldFrameHook Hook)
{
	// Goes to the global hook list, not to the list that InitWorld creates for each world.
	return FWorldFrameHookList::GetGlobal().Add(Step, MoveTemp(Hook));
}

void FWorldDelegates::RemoveFrameHook(FDelegateHandle Handle)
{
	FWorldFrameHookList::GetGlobal().Remove(Handle);
}

FActorSpawnParameters::FActorSpawnParameters()
	: Owner(nullptr)
	, Instigator(nullptr)
	, OverrideLevel(nullptr)
	, SpawnCollisionHandlingOverride(ESpawnActorCollisionHandlingMethod::Undefined)
	, bNoFail(false)
	, ObjectFlags(RF_Transactional)
{
}

UWorld::UWorld()
	: WorldType(EWorldType::None)
	, PersistentLevel(nullptr)
	, NavigationSystem(nullptr)
	, TimeSeconds(0.f)
	, UnpausedTimeSeconds(0.f)
	, RealTimeSeconds(0.f)
	, DeltaTimeSeconds(0.f)
	, bBegunPlay(false)
	, bIsTearingDown(false)
	, bIsPaused(false)
	, OwningGameInstance(nullptr)
	, FrameCounter(0)
	, bInTick(false)
	, bEndedPlay(false)
{
}

UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName, UPackage* InWorldPackage, bool bAddToRoot)
{
	UPackage* WorldPackage = InWorldPackage;
	if (WorldPackage == nullptr)
	{
		// The counter lasts for the whole process, so successive unnamed packages become
		// /Temp/Untitled_0, /Temp/Untitled_1 and so on.
		static int32 NextPackageNumber = 0;
		const FString PackageName = FString::Printf(TEXT("/Temp/Untitled_%d"), NextPackageNumber++);
		WorldPackage = CreatePackage(nullptr, *PackageName);
	}
	const FName NewWorldName = WorldName != NAME_None ? WorldName : FName(TEXT("Untitled"));
	UWorld* NewWorld = NewObject<UWorld>(WorldPackage, NewWorldName);
	NewWorld->WorldType = InWorldType;
	if (bAddToRoot)
	{
		NewWorld->AddToRoot();
	}
	// Must precede the notifications below, so that listeners find the level and timer manager
	// ready.
	NewWorld->InitWorld();
	if (bInformEngineOfWorld && GEngine != nullptr)
	{
		GEngine->WorldAdded(NewWorld);
	}
	FWorldDelegates::OnPostWorldCreation.Broadcast(NewWorld);
	return NewWorld;
}

void UWorld::InitWorld()
{
	PersistentLevel = NewObject<ULevel>(this, FName(TEXT("PersistentLevel")));
	PersistentLevel->OwningWorld = this;
	TimerManager = MakeUnique<FTimerManager>(this);
	FrameHooks = MakeUnique<FWorldFrameHookList>();
	PhysicsScene = MakeUnique<FPhysScene>();
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld, UWorld*)
{
	if (!bEndedPlay)
	{
		// Runs even if play never began, so that the later steps start from an ended world.
		EndPlay(EEndPlayReason::Quit);
	}
	bIsTearingDown = true;

	for (AActor* Actor : PersistentLevel->Actors)
	{
		if (Actor != nullptr)
		{
			Actor->UnregisterAllComponents();
		}
	}
	// Sent while the world's objects are not yet marked for destruction, so listeners can still
	// look them up.
	FWorldDelegates::OnPreWorldFinishDestroy.Broadcast(this);
	if (bInformEngineOfWorld && GEngine != nullptr)
	{
		GEngine->WorldDestroyed(this);
	}

	TArray<UObject*> Inner;
	// The true argument includes nested objects, such as those inside the level.
	GetObjectsWithOuter(this, Inner, true);
	for (UObject* Object : Inner)
	{
		Object->MarkPendingKill();
	}
	UPackage* WorldPackage = GetOutermost();
	if (IsRooted())
	{
		// A rooted object survives garbage collection, so the root reference has to go first.
		RemoveFromRoot();
	}
	MarkPendingKill();
	// The transient package is shared with other objects and must outlive this world.
	if (WorldPackage != nullptr && WorldPackage != GetTransientPackage())
	{
		WorldPackage->MarkPendingKill();
	}
	CollectGarbage(RF_NoFlags);
}

UWorld* UWorld::GetWorld() const
{
	return const_cast<UWorld*>(this);
}

bool UWorld::IsGameWorld() const
{
	return WorldType == EWorldType::Game || WorldType == EWorldType::PIE || WorldType == EWorldType::GamePreview;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay || bIsTearingDown)
	{
		return;
	}
	if (SetGameMode())
	{
		// The player is spawned only when SetGameMode succeeds; actors begin play either way.
		SpawnPlayActor();
	}
	NotifyBeginPlay();
}

void UWorld::NotifyBeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set before the loop, so that actors spawned during it see a world already in play.
	bBegunPlay = true;
	bEndedPlay = false;
	// Actors spawned by a BeginPlay begin play in their spawn; DispatchBeginPlay skips them here.
	for (int32 Index = 0; Index < PersistentLevel->Actors.Num(); ++Index)
	{
		// Removed actors leave null slots. The loop goes by index and rereads Num, because
		// BeginPlay may add actors and move the array.
		if (AActor* Actor = PersistentLevel->Actors[Index])
		{
			Actor->DispatchBeginPlay();
		}
	}
}

void UWorld::EndPlay(EEndPlayReason::Type Reason)
{
	if (bEndedPlay)
	{
		return;
	}
	// Set before any actor is told, so a nested EndPlay call returns at once.
	bEndedPlay = true;
	bIsTearingDown = true;
	for (int32 Index = 0; Index < PersistentLevel->Actors.Num(); ++Index)
	{
		if (AActor* Actor = PersistentLevel->Actors[Index])
		{
			// Actors already being destroyed are passed over.
			if (!Actor->IsPendingKillPending())
			{
				Actor->RouteEndPlay(Reason);
			}
		}
	}
	bBegunPlay = false;
}

bool UWorld::FindTeleportSpot(const AActor*, FVector&, const FRotator&)
{
	// Accepts any spot and leaves the location unchanged, with no collision test.
	return true;
}

FTimerManager& UWorld::GetTimerManager() const
{
	// Valid only after InitWorld has created the manager.
	return *TimerManager;
}
