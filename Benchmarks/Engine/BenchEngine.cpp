#include "BenchActor.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr int32 NumActors = 1000;

	/** One frame of a world of 1,000 ticking actors with two ticking components each. */
	void FrameOfTickingActors(benchmark::State& State)
	{
		FTestWorld Level;
		for (int32 Index = 0; Index < NumActors; ++Index)
		{
			Level.Spawn<ABenchActor>(FVector(static_cast<float>(Index), 0.f, 0.f));
		}
		Level.Tick();
		for (auto _ : State)
		{
			Level->Tick(LEVELTICK_All, FTestWorld::DefaultDeltaSeconds);
		}
		State.SetItemsProcessed(State.iterations() * NumActors);
	}
	BENCHMARK(FrameOfTickingActors)->Unit(benchmark::kMicrosecond);

	/**
	 * Spawning 1,000 such actors in a world in play, destroying them, then the frame that drops them and the
	 * collection that frees them. The argument is the number of other live actors of the same class (their
	 * components carry the same names), kept in a second world that does not tick: the cost must not grow with it.
	 */
	void SpawnAndDestroyActors(benchmark::State& State)
	{
		FTestWorld Elsewhere;
		const int32 NumOthers = static_cast<int32>(State.range(0));
		for (int32 Index = 0; Index < NumOthers; ++Index)
		{
			Elsewhere.Spawn<ABenchActor>(FVector(static_cast<float>(Index), 100.f, 0.f));
		}
		FTestWorld Level;
		TArray<AActor*> Actors;
		Actors.Reserve(NumActors);
		for (auto _ : State)
		{
			for (int32 Index = 0; Index < NumActors; ++Index)
			{
				Actors.Add(Level.Spawn<ABenchActor>(FVector(static_cast<float>(Index), 0.f, 0.f)));
			}
			for (AActor* Actor : Actors)
			{
				Actor->Destroy();
			}
			Actors.Reset();
			Level.Tick();
			CollectGarbage();
		}
		State.SetItemsProcessed(State.iterations() * NumActors);
	}
	BENCHMARK(SpawnAndDestroyActors)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);
}
