#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
	constexpr int32 NumFallingBoxes = 200;
	constexpr int32 FramesPerSecond = 64;

	/** Where the boxes fall: a 12 m square around the origin. The floor also reaches 12 m further east. */
	constexpr float DropHalfSize = 600.f;
	constexpr float EastOffset = 1800.f;

	UBoxComponent* SpawnBox(FTestWorld& Level, const FVector& Location, const FVector& HalfExtent, bool bSimulate)
	{
		AActor* Actor = Level.Spawn<AActor>(Location);
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
		Box->InitBoxExtent(HalfExtent);
		Box->SetCollisionProfileName(bSimulate ? TEXT("PhysicsActor") : TEXT("BlockAll"));
		Actor->SetRootComponent(Box);
		Box->RegisterComponent();
		Actor->SetActorLocation(Location);
		Box->SetSimulatePhysics(bSimulate);
		return Box;
	}

	/** How the boxes start: in one block that falls as a pile, or spread over the whole drop square. */
	enum class EDrop : int64
	{
		Pile,
		Scattered,
	};

	/**
	 * A floor under the drop square and the square east of it, navigation bounds over one of them (the drop square
	 * when bInsideBounds), and 200 boxes of 20 cm falling: a pile is a block of 5 by 5 by 8 boxes 2 cm apart, its
	 * bottom 0.5 m up, in the middle of the square; scattered boxes stand in a 20 by 10 grid over the whole square,
	 * 0.5 to 2.4 m up (heights from a fixed seed).
	 */
	void BuildFallingBoxes(FTestWorld& Level, EDrop Drop, bool bInsideBounds)
	{
		SpawnBox(Level, FVector(EastOffset / 2.f, 0.f, -10.f), FVector(DropHalfSize + EastOffset / 2.f, DropHalfSize, 10.f), false);
		const FVector BoundsCenter(bInsideBounds ? 0.f : EastOffset, 0.f, 100.f);
		Level.Spawn<ANavMeshBoundsVolume>(FTransform(FQuat::Identity, BoundsCenter, FVector(DropHalfSize / 100.f, DropHalfSize / 100.f, 2.f)));
		FMath::RandInit(2024);
		for (int32 Index = 0; Index < NumFallingBoxes; ++Index)
		{
			FVector Location;
			if (Drop == EDrop::Pile)
			{
				Location = FVector(-44.f + (Index % 5) * 22.f, -44.f + (Index / 5 % 5) * 22.f, 60.f + (Index / 25) * 22.f);
			}
			else
			{
				Location = FVector(-DropHalfSize + 30.f + (Index % 20) * 57.f, -DropHalfSize + 60.f + (Index / 20) * 114.f,
					FMath::FRandRange(50.f, 240.f));
			}
			SpawnBox(Level, Location, FVector(10.f), true);
		}
	}

	/**
	 * One second of frames (64 of 1/64 s) of a fresh scene; the time of the frames alone. OutUpdates counts the
	 * navigation builds and updates in that second.
	 */
	double RunOneSecond(EDrop Drop, bool bInsideBounds, int32& OutUpdates)
	{
		FTestWorld Level;
		BuildFallingBoxes(Level, Drop, bInsideBounds);
		const int32 Builds = Level->GetNavigationSystem()->GetBuildCount();
		const auto Begin = std::chrono::steady_clock::now();
		Level.Tick(FTestWorld::DefaultDeltaSeconds, FramesPerSecond);
		const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
		OutUpdates = Level->GetNavigationSystem()->GetBuildCount() - Builds;
		return Seconds;
	}

	void FallingBoxes(benchmark::State& State, bool bInsideBounds)
	{
		int32 Updates = 0;
		for (auto _ : State)
		{
			State.SetIterationTime(RunOneSecond(static_cast<EDrop>(State.range(0)), bInsideBounds, Updates));
		}
		State.counters["NavigationUpdates"] = Updates;
	}

	// Each benchmark runs for both drops: argument 0 is the pile, 1 the scattered boxes.

	/** One second of 200 boxes falling onto a floor through UWorld::Tick, navigation bounds elsewhere on the floor. */
	void FallingBoxesOutsideNavigationBounds(benchmark::State& State)
	{
		FallingBoxes(State, false);
	}
	BENCHMARK(FallingBoxesOutsideNavigationBounds)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

	/** The same second with the navigation bounds over the boxes: every box that moves changes the navigation. */
	void FallingBoxesInsideNavigationBounds(benchmark::State& State)
	{
		FallingBoxes(State, true);
	}
	BENCHMARK(FallingBoxesInsideNavigationBounds)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

	/** Both seconds interleaved in each iteration; Ratio is inside over outside, summed over the iterations. */
	void FallingBoxesInsideOverOutsideNavigationBounds(benchmark::State& State)
	{
		double Outside = 0.0;
		double Inside = 0.0;
		int32 Updates = 0;
		for (auto _ : State)
		{
			const EDrop Drop = static_cast<EDrop>(State.range(0));
			const double OutsideSeconds = RunOneSecond(Drop, false, Updates);
			const double InsideSeconds = RunOneSecond(Drop, true, Updates);
			Outside += OutsideSeconds;
			Inside += InsideSeconds;
			State.SetIterationTime(OutsideSeconds + InsideSeconds);
		}
		State.counters["OutsideMs"] = benchmark::Counter(Outside * 1000.0 / static_cast<double>(State.iterations()));
		State.counters["InsideMs"] = benchmark::Counter(Inside * 1000.0 / static_cast<double>(State.iterations()));
		State.counters["Ratio"] = Outside > 0.0 ? Inside / Outside : 0.0;
		State.counters["NavigationUpdates"] = Updates;
	}
	BENCHMARK(FallingBoxesInsideOverOutsideNavigationBounds)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}
