/*
 * Times line traces, sphere sweeps, sphere overlaps and falling-box simulation, with each scene
 * built before its timed part. The separate benchmarks cycle through a fixed list of queries, one
 * per iteration, and report averages through counters. The side-by-side ones hand two callables to
 * RunSideBySide, or take turns themselves for the simulation, and time both sides with their own
 * clock. For those, the counters carry the comparison, since the library's reported time covers
 * both sides together. The last two benchmarks run only through the world, on a regular grid.
 */
#include "CollisionBenchScenes.h"
#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

// Queries and steps of the world, each beside the same work done by Bullet alone on the same scene ("World" and
// "Bullet" in the names). Queries take varied segments and points from a fixed seed and report their hit rate.

using namespace CollisionBench;

namespace
{
	// A multiple of BatchSize, so batches wrap exactly at the end of the list, and even, so
	// LineTraceSingleThroughBoxes reuses the same 2,048 pairs of points on each pass.
	constexpr int32 NumQueries = 4096;
	constexpr float SweepRadius = 20.f;
	constexpr float OverlapRadius = 60.f;

	/** The scattered boxes as a level of the world. */
	class FScatteredBoxesLevel
	{
	public:
		FScatteredBoxesLevel()
		{
			AddScatteredBoxes(Level);
		}

		FTestWorld Level;
	};

	/** The scattered boxes in Bullet alone. */
	class FRawScatteredBoxes
	{
	public:
		FRawScatteredBoxes()
		{
			Scene.AddScatteredBoxes();
		}

		FRawBulletScene Scene;
	};

	// The counter is divided by the iteration count when reported, so this fits loops that run one
	// query per iteration: 3,072 hits in 4,096 iterations read as 0.75.
	void SetHitRate(benchmark::State& State, int64 NumHits)
	{
		State.counters["HitRate"] = benchmark::Counter(static_cast<double>(NumHits), benchmark::Counter::kAvgIterations);
	}

	/** Line traces of Length cm (argument) into the scattered boxes: the nearest blocking hit. */
	void LineTrace_World(benchmark::State& State)
	{
		FScatteredBoxesLevel Field;
		// LineTrace_Bullet asks for the same length and count and so gets identical segments,
		// which makes the two hit rates directly comparable.
		const std::vector<FSegment> Segments = MakeSegments(static_cast<float>(State.range(0)), NumQueries);
		FHitResult Hit;
		int64 NumHits = 0;
		size_t Next = 0;
		for (auto _ : State)
		{
			// The modulo restarts the list once it is used up: iteration 4,096 takes segment 0
			// again.
			const FSegment& Segment = Segments[Next++ % Segments.size()];
			NumHits += Field.Level->LineTraceSingleByChannel(Hit, Segment.Start, Segment.End, ECC_Visibility) ? 1 : 0;
		}
		SetHitRate(State, NumHits);
	}
	BENCHMARK(LineTrace_World)->Arg(200)->Arg(1000)->ArgName("LengthCm");

	void LineTrace_Bullet(benchmark::State& State)
	{
		FRawScatteredBoxes Field;
		const std::vector<FSegment> Segments = MakeSegments(static_cast<float>(State.range(0)), NumQueries);
		int64 NumHits = 0;
		size_t Next = 0;
		for (auto _ : State)
		{
			// Counting the hits also uses the result of each ray, so the work cannot be discarded
			// as dead code.
			NumHits += Field.Scene.RayTest(Segments[Next++ % Segments.size()]) ? 1 : 0;
		}
		SetHitRate(State, NumHits);
	}
	BENCHMARK(LineTrace_Bullet)->Arg(200)->Arg(1000)->ArgName("LengthCm");

	/** Sweeps of a 20 cm sphere over 2 m into the scattered boxes: the nearest blocking hit. */
	void SphereSweep_World(benchmark::State& State)
	{
		FScatteredBoxesLevel Field;
		const std::vector<FSegment> Segments = MakeSegments(200.f, NumQueries);
		const FCollisionShape Sphere = FCollisionShape::MakeSphere(SweepRadius);
		FHitResult Hit;
		int64 NumHits = 0;
		size_t Next = 0;
		for (auto _ : State)
		{
			const FSegment& Segment = Segments[Next++ % Segments.size()];
			NumHits += Field.Level->SweepSingleByChannel(Hit, Segment.Start, Segment.End, FQuat::Identity, ECC_Visibility, Sphere) ? 1 : 0;
		}
		SetHitRate(State, NumHits);
	}
	BENCHMARK(SphereSweep_World);

	void SphereSweep_Bullet(benchmark::State& State)
	{
		FRawScatteredBoxes Field;
		const std::vector<FSegment> Segments = MakeSegments(200.f, NumQueries);
		int64 NumHits = 0;
		size_t Next = 0;
		for (auto _ : State)
		{
			// The radius is passed in cm, as on the world's side; the raw scene converts it to
			// metres itself.
			NumHits += Field.Scene.SphereSweep(Segments[Next++ % Segments.size()], SweepRadius) ? 1 : 0;
		}
		SetHitRate(State, NumHits);
	}
	BENCHMARK(SphereSweep_Bullet);

	/** Overlaps of a 60 cm sphere at points among the scattered boxes: every box touched. */
	void SphereOverlap_World(benchmark::State& State)
	{
		FScatteredBoxesLevel Field;
		const std::vector<FVector> Points = MakePoints(NumQueries);
		const FCollisionShape Sphere = FCollisionShape::MakeSphere(OverlapRadius);
		TArray<FOverlapResult> Overlaps;
		int64 NumHits = 0;
		int64 NumOverlaps = 0;
		size_t Next = 0;
		for (auto _ : State)
		{
			Field.Level->OverlapMultiByChannel(Overlaps, Points[Next++ % Points.size()], FQuat::Identity, ECC_Visibility, Sphere);
			// HitRate counts queries that touched at least one box, while Overlaps averages the
			// boxes touched: results of 0, 3 and 1 boxes give 0.67 and 1.33.
			NumHits += Overlaps.Num() > 0 ? 1 : 0;
			NumOverlaps += Overlaps.Num();
		}
		SetHitRate(State, NumHits);
		State.counters["Overlaps"] = benchmark::Counter(static_cast<double>(NumOverlaps), benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(SphereOverlap_World);

	void SphereOverlap_Bullet(benchmark::State& State)
	{
		FRawScatteredBoxes Field;
		const std::vector<FVector> Points = MakePoints(NumQueries);
		int64 NumHits = 0;
		int64 NumOverlaps = 0;
		size_t Next = 0;
		for (auto _ : State)
		{
			const int32 Touched = Field.Scene.SphereOverlap(Points[Next++ % Points.size()], OverlapRadius);
			NumHits += Touched > 0 ? 1 : 0;
			NumOverlaps += Touched;
		}
		SetHitRate(State, NumHits);
		State.counters["Overlaps"] = benchmark::Counter(static_cast<double>(NumOverlaps), benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(SphereOverlap_Bullet);

	constexpr int32 FramesPerSecond = 60;

	/** One second of 200 boxes falling onto a floor, in frames of 1/60 s through UWorld::Tick. */
	void FallingBoxesSecond_World(benchmark::State& State)
	{
		double Height = 0.0;
		for (auto _ : State)
		{
			// Each iteration needs a fresh scene, because the boxes have already fallen by the end
			// of the last one. Building and destroying it stay outside the timing.
			State.PauseTiming();
			auto Level = std::make_unique<FTestWorld>();
			UBoxComponent* First = AddFallingBoxes(*Level);
			State.ResumeTiming();
			for (int32 Frame = 0; Frame < FramesPerSecond; ++Frame)
			{
				(*Level)->Tick(LEVELTICK_All, 1.f / FramesPerSecond);
			}
			State.PauseTiming();
			// Has to be read before the level is released, since the component belongs to an actor
			// in it. The average height shows whether both simulations let the box fall alike.
			Height += First->GetComponentLocation().Z;
			// Destroys the level while the timer is still paused; leaving it to the end of the
			// scope would put the teardown into the measured time.
			Level.reset();
			State.ResumeTiming();
		}
		State.counters["FirstBoxZ"] = benchmark::Counter(Height, benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(FallingBoxesSecond_World)->Unit(benchmark::kMillisecond);

	void FallingBoxesSecond_Bullet(benchmark::State& State)
	{
		double Height = 0.0;
		for (auto _ : State)
		{
			State.PauseTiming();
			auto Scene = std::make_unique<FRawBulletScene>();
			Scene->AddFallingBoxes();
			State.ResumeTiming();
			for (int32 Frame = 0; Frame < FramesPerSecond; ++Frame)
			{
				Scene->Step(1.f / FramesPerSecond);
			}
			State.PauseTiming();
			// Body 0 starts at the same grid place as the box whose height
			// FallingBoxesSecond_World reports.
			Height += Scene->GetBodyHeight(0);
			Scene.reset();
			State.ResumeTiming();
		}
		State.counters["FirstBoxZ"] = benchmark::Counter(Height, benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(FallingBoxesSecond_Bullet)->Unit(benchmark::kMillisecond);

	// Side by side: each iteration runs a batch of queries through the world and the same batch in Bullet alone
	// (in turns, which goes first), timing both, so that both sides see the same load; Ratio is world over Bullet.

	using FClock = std::chrono::steady_clock;
	// Queries per clock reading. The cost of reading the clock is spread over 64 queries instead
	// of being added to each one.
	constexpr int32 BatchSize = 64;

	// Runs one batch per side and iteration, both over the same indices. Each callable takes an
	// index from 0 to NumQueries - 1 and returns whether that query hit. They are called only
	// before this function returns, so they may capture the caller's locals by reference.
	template<typename FWorldQuery, typename FRawQuery>
	void RunSideBySide(benchmark::State& State, FWorldQuery&& WorldQuery, FRawQuery&& RawQuery)
	{
		double WorldSeconds = 0.0;
		double RawSeconds = 0.0;
		int64 WorldHits = 0;
		int64 RawHits = 0;
		int32 Next = 0;
		bool bWorldFirst = true;
		for (auto _ : State)
		{
			const int32 First = Next;
			// After the batch that starts at 4,032 this gives 4,096 % 4,096 = 0, so the next
			// iteration begins the list again.
			Next = (Next + BatchSize) % NumQueries;
			for (int32 Turn = 0; Turn < 2; ++Turn)
			{
				// With bWorldFirst true, turn 0 is the world and turn 1 is Bullet; with it false,
				// the order is reversed. Either way each side runs exactly once per iteration.
				const bool bWorld = (Turn == 0) == bWorldFirst;
				const FClock::time_point Begin = FClock::now();
				for (int32 Index = First; Index < First + BatchSize; ++Index)
				{
					if (bWorld)
					{
						// The modulo keeps the index in range should BatchSize ever be changed to
						// a value that does not divide NumQueries.
						WorldHits += WorldQuery(Index % NumQueries) ? 1 : 0;
					}
					else
					{
						RawHits += RawQuery(Index % NumQueries) ? 1 : 0;
					}
				}
				(bWorld ? WorldSeconds : RawSeconds) += std::chrono::duration<double>(FClock::now() - Begin).count();
			}
			// Alternating the order shares out any advantage of going second, such as caches
			// warmed by the other side.
			bWorldFirst = !bWorldFirst;
		}
		// Queries run by each side, not iterations. The counters below are plain values that the
		// library does not divide, so the averages are worked out here: 64 microseconds over 10
		// iterations is 64,000 ns / 640 = 100 ns per query.
		const double NumEach = static_cast<double>(State.iterations()) * BatchSize;
		State.counters["World_ns"] = WorldSeconds * 1.e9 / NumEach;
		State.counters["Bullet_ns"] = RawSeconds * 1.e9 / NumEach;
		// A ratio of 1.5 means the world took half as long again as Bullet; 0 stands for no
		// measured Bullet time.
		State.counters["Ratio"] = RawSeconds > 0.0 ? WorldSeconds / RawSeconds : 0.0;
		State.counters["WorldHitRate"] = static_cast<double>(WorldHits) / NumEach;
		State.counters["BulletHitRate"] = static_cast<double>(RawHits) / NumEach;
	}

	void LineTraceSideBySide(benchmark::State& State)
	{
		// Both scenes stay alive for the whole run, so either side's batches run with the other's
		// data in memory too.
		FScatteredBoxesLevel Field;
		FRawScatteredBoxes Raw;
		const std::vector<FSegment> Segments = MakeSegments(static_cast<float>(State.range(0)), NumQueries);
		FHitResult Hit;
		RunSideBySide(
			State,
			[&](int32 Index) { return Field.Level->LineTraceSingleByChannel(Hit, Segments[Index].Start, Segments[Index].End, ECC_Visibility); },
			[&](int32 Index) { return Raw.Scene.RayTest(Segments[Index]); });
	}
	BENCHMARK(LineTraceSideBySide)->Arg(200)->Arg(1000)->ArgName("LengthCm");

	void SphereSweepSideBySide(benchmark::State& State)
	{
		FScatteredBoxesLevel Field;
		FRawScatteredBoxes Raw;
		const std::vector<FSegment> Segments = MakeSegments(200.f, NumQueries);
		const FCollisionShape Sphere = FCollisionShape::MakeSphere(SweepRadius);
		FHitResult Hit;
		RunSideBySide(
			State,
			[&](int32 Index)
			{ return Field.Level->SweepSingleByChannel(Hit, Segments[Index].Start, Segments[Index].End, FQuat::Identity, ECC_Visibility, Sphere); },
			[&](int32 Index) { return Raw.Scene.SphereSweep(Segments[Index], SweepRadius); });
	}
	BENCHMARK(SphereSweepSideBySide);

	void SphereOverlapSideBySide(benchmark::State& State)
	{
		FScatteredBoxesLevel Field;
		FRawScatteredBoxes Raw;
		const std::vector<FVector> Points = MakePoints(NumQueries);
		const FCollisionShape Sphere = FCollisionShape::MakeSphere(OverlapRadius);
		TArray<FOverlapResult> Overlaps;
		RunSideBySide(
			State,
			[&](int32 Index)
			{
				Field.Level->OverlapMultiByChannel(Overlaps, Points[Index], FQuat::Identity, ECC_Visibility, Sphere);
				// Reduces the result to touched or not, the same question the Bullet callable
				// answers, so the two hit rates can be compared.
				return Overlaps.Num() > 0;
			},
			[&](int32 Index) { return Raw.Scene.SphereOverlap(Points[Index], OverlapRadius) > 0; });
	}
	BENCHMARK(SphereOverlapSideBySide);

	/** One second of the falling boxes through the world, then in Bullet alone (in turns), each timed without its setup. */
	void FallingBoxesSecondSideBySide(benchmark::State& State)
	{
		double WorldSeconds = 0.0;
		double RawSeconds = 0.0;
		bool bWorldFirst = true;
		for (auto _ : State)
		{
			for (int32 Turn = 0; Turn < 2; ++Turn)
			{
				// The same turn rule as in RunSideBySide. Each branch owns its scene, so only one
				// exists at a time.
				if ((Turn == 0) == bWorldFirst)
				{
					auto Level = std::make_unique<FTestWorld>();
					AddFallingBoxes(*Level);
					const FClock::time_point Begin = FClock::now();
					for (int32 Frame = 0; Frame < FramesPerSecond; ++Frame)
					{
						(*Level)->Tick(LEVELTICK_All, 1.f / FramesPerSecond);
					}
					// The time is added before the level goes out of scope, which keeps its
					// destruction out of the sum.
					WorldSeconds += std::chrono::duration<double>(FClock::now() - Begin).count();
				}
				else
				{
					auto Scene = std::make_unique<FRawBulletScene>();
					Scene->AddFallingBoxes();
					const FClock::time_point Begin = FClock::now();
					for (int32 Frame = 0; Frame < FramesPerSecond; ++Frame)
					{
						Scene->Step(1.f / FramesPerSecond);
					}
					RawSeconds += std::chrono::duration<double>(FClock::now() - Begin).count();
				}
			}
			bWorldFirst = !bWorldFirst;
		}
		// One iteration simulates one second on each side, so the averages are milliseconds per
		// simulated second.
		const double Iterations = static_cast<double>(State.iterations());
		State.counters["World_ms"] = WorldSeconds * 1.e3 / Iterations;
		State.counters["Bullet_ms"] = RawSeconds * 1.e3 / Iterations;
		State.counters["Ratio"] = RawSeconds > 0.0 ? WorldSeconds / RawSeconds : 0.0;
	}
	// The count is fixed because the library would otherwise choose it from a time that includes
	// the scene setup. Being even, it lets each side go first four times.
	BENCHMARK(FallingBoxesSecondSideBySide)->Unit(benchmark::kMillisecond)->Iterations(8);

	/** A level of 1,000 static boxes (a 10 x 10 x 10 grid, 100 cm apart, 20 cm half extent), each the root of an actor. */
	class FBoxGridLevel
	{
	public:
		FBoxGridLevel()
		{
			for (int32 Index = 0; Index < NumScatteredBoxes; ++Index)
			{
				// The digits of the index are the grid coordinates: box 457 stands at X 700, Y
				// 500, Z 400. Centres run from 0 to 900 on each axis, which the queries below rely
				// on.
				const FVector Location(100.f * (Index % 10), 100.f * ((Index / 10) % 10), 100.f * (Index / 100));
				AActor* Actor = Level.Spawn<AActor>(Location);
				UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
				Box->InitBoxExtent(FVector(20.f));
				Box->SetCollisionProfileName(TEXT("BlockAll"));
				Box->SetMobility(EComponentMobility::Static);
				// Placed before registration, so the static box enters the world's collision where
				// it is meant to stay.
				Box->SetWorldLocation(Location);
				Actor->SetRootComponent(Box);
				Box->RegisterComponent();
			}
		}

		FTestWorld Level;
	};

	/** Line traces across the grid from varied points on its -X side to varied points on its +X side. */
	void LineTraceSingleThroughBoxes(benchmark::State& State)
	{
		FBoxGridLevel Grid;
		const std::vector<FVector> Points = MakePoints(NumQueries);
		FHitResult Hit;
		int64 NumHits = 0;
		size_t Next = 0;
		for (auto _ : State)
		{
			// Each query uses up two points, one for its start and one for its end.
			const FVector& A = Points[Next++ % Points.size()];
			const FVector& B = Points[Next++ % Points.size()];
			// Y in 0 to 2,000 and Z in 0 to 400 are both scaled to 0 to 1,000, so a point with Y
			// 1,200 and Z 200 gives 600 and 500. The boxes span -20 to 920 on X, so the trace
			// starts and ends 80 cm outside them.
			const FVector Start(-100.f, A.Y * 0.5f, A.Z * 2.5f);
			const FVector End(1000.f, B.Y * 0.5f, B.Z * 2.5f);
			NumHits += Grid.Level->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility) ? 1 : 0;
		}
		State.SetItemsProcessed(State.iterations());
		SetHitRate(State, NumHits);
	}
	BENCHMARK(LineTraceSingleThroughBoxes)->Unit(benchmark::kMicrosecond);

	/** Sphere overlap queries of 120 cm at varied points inside the grid, touching the boxes around them. */
	void SphereOverlapAmongBoxes(benchmark::State& State)
	{
		FBoxGridLevel Grid;
		const std::vector<FVector> Points = MakePoints(NumQueries);
		// No point between the grid's centres is more than about 87 cm from the nearest one, so a
		// sphere of this radius always reaches a box.
		const FCollisionShape Sphere = FCollisionShape::MakeSphere(120.f);
		TArray<FOverlapResult> Overlaps;
		int64 NumHits = 0;
		int64 NumOverlaps = 0;
		size_t Next = 0;
		for (auto _ : State)
		{
			const FVector& Point = Points[Next++ % Points.size()];
			// Scales the field's 2,000 x 2,000 x 400 cm to the 900 cm cube of box centres: (1000,
			// 400, 200) becomes (450, 180, 450).
			Grid.Level->OverlapMultiByChannel(Overlaps, FVector(Point.X * 0.45f, Point.Y * 0.45f, Point.Z * 2.25f), FQuat::Identity, ECC_Visibility, Sphere);
			NumHits += Overlaps.Num() > 0 ? 1 : 0;
			NumOverlaps += Overlaps.Num();
		}
		State.SetItemsProcessed(State.iterations());
		SetHitRate(State, NumHits);
		State.counters["Overlaps"] = benchmark::Counter(static_cast<double>(NumOverlaps), benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(SphereOverlapAmongBoxes)->Unit(benchmark::kMicrosecond);
}
