/*
 * Advances the world by one frame: clocks first, then the device hooks, the actors with their
 * components, the physics hooks and timers, and last the end-of-frame hooks. Actors in
 * TickFirstActors go before the rest of the persistent level's actors. That list is only shortened
 * at the start of a frame, so the loop over it by index stays valid while ticks add or remove
 * entries.
 */
#include "Engine/World.h"

#include "Components/ActorComponent.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"
#include "WorldFrameHooks.h"

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	// A hook or tick that calls Tick again is ignored; a nested frame would compact the arrays the
	// outer one is still walking.
	if (bIsTearingDown || bInTick)
	{
		return;
	}
	bInTick = true;
	++FrameCounter;
	TimerManager->BeginFrame();
	PersistentLevel->CompactActors();
	TickFirstActors.Remove(nullptr);

	// Read once, so a pause begun by a hook or tick takes effect next frame. If 0.02 seconds pass
	// while paused, RealTimeSeconds and UnpausedTimeSeconds grow by 0.02, TimeSeconds stands
	// still, and the physics hooks and timers are skipped.
	const bool bPaused = IsPaused();
	DeltaTimeSeconds = DeltaSeconds;
	RealTimeSeconds += DeltaSeconds;
	UnpausedTimeSeconds += DeltaSeconds;
	if (!bPaused)
	{
		TimeSeconds += DeltaSeconds;
	}

	RunFrameStep(EWorldFrameStep::Devices, DeltaSeconds);
	if (TickType != LEVELTICK_TimeOnly && TickType != LEVELTICK_ViewportsOnly)
	{
		TickActors(DeltaSeconds, bPaused ? LEVELTICK_PauseTick : TickType, bPaused);
	}
	if (!bPaused)
	{
		RunFrameStep(EWorldFrameStep::Physics, DeltaSeconds);
		TimerManager->Tick(DeltaSeconds);
	}
	RunFrameStep(EWorldFrameStep::EndOfFrame, DeltaSeconds);
	bInTick = false;
}

void UWorld::RunFrameStep(EWorldFrameStep Step, float DeltaSeconds)
{
	// Hooks shared by all worlds run before this world's own.
	FWorldFrameHookList::GetGlobal().Run(Step, *this, DeltaSeconds);
	FrameHooks->Run(Step, *this, DeltaSeconds);
}

void UWorld::TickActors(float DeltaSeconds, ELevelTick TickType, bool bPaused)
{
	// Actors spawned during the ticks tick from the next frame.
	const int32 NumTickFirst = TickFirstActors.Num();
	for (int32 Index = 0; Index < NumTickFirst; ++Index)
	{
		if (AActor* Actor = TickFirstActors[Index])
		{
			TickActorAndComponents(Actor, DeltaSeconds, TickType, bPaused);
		}
	}
	const TArray<AActor*>& Actors = PersistentLevel->Actors;
	const int32 NumActors = Actors.Num();
	for (int32 Index = 0; Index < NumActors; ++Index)
	{
		AActor* Actor = Actors[Index];
		// Flagged actors belong to the loop above; skipping them here keeps them from ticking
		// twice.
		if (Actor != nullptr && !Actor->bTicksFirst)
		{
			TickActorAndComponents(Actor, DeltaSeconds, TickType, bPaused);
		}
	}
}

void UWorld::TickActorAndComponents(AActor* Actor, float DeltaSeconds, ELevelTick TickType, bool bPaused)
{
	if (Actor->IsPendingKillPending())
	{
		return;
	}
	if (Actor->PrimaryActorTick.ShouldTick(bPaused))
	{
		Actor->TickActor(DeltaSeconds, TickType, Actor->PrimaryActorTick);
	}

	// The components that tick this frame, taken before any of them runs: a tick may add or destroy components.
	ComponentTickScratch.Reset();
	for (UActorComponent* Component : Actor->OwnedComponents)
	{
		if (Component->ShouldTickThisFrame(bPaused))
		{
			ComponentTickScratch.Add(Component);
		}
	}
	const int32 NumComponents = ComponentTickScratch.Num();
	for (int32 Index = 0; Index < NumComponents; ++Index)
	{
		UActorComponent* Component = ComponentTickScratch[Index];
		// Asked again because a tick earlier in this loop may have disabled or destroyed the
		// component.
		if (Component->ShouldTickThisFrame(bPaused) && !Component->IsPendingKill())
		{
			Component->TickComponent(DeltaSeconds, TickType, &Component->PrimaryComponentTick);
		}
	}
}

FDelegateHandle UWorld::AddFrameHook(EWorldFrameStep Step, FWorldFrameHook Hook)
{
	return FrameHooks->Add(Step, MoveTemp(Hook));
}

void UWorld::RemoveFrameHook(FDelegateHandle Handle)
{
	FrameHooks->Remove(Handle);
}

void UWorld::AddTickFirstActor(AActor* Actor)
{
	if (Actor == nullptr || Actor->bTicksFirst || Actor->GetWorld() != this)
	{
		return;
	}
	Actor->bTicksFirst = true;
	TickFirstActors.Add(Actor);
}

void UWorld::RemoveTickFirstActor(AActor* Actor)
{
	if (Actor == nullptr || !Actor->bTicksFirst)
	{
		return;
	}
	Actor->bTicksFirst = false;
	// With three entries, removing the middle one leaves a null at index 1, so the third still
	// gets its tick at index 2.
	const int32 Index = TickFirstActors.Find(Actor);
	if (Index != INDEX_NONE)
	{
		// Slots stay while the ticks run; Tick drops them at the start of the next frame.
		TickFirstActors[Index] = nullptr;
	}
}
