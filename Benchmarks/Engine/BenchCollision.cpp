#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr int32 NumBoxes = 1000;

	/** A level of 1,000 static boxes (a 10 x 10 x 10 grid, 100 cm apart, 20 cm half extent), each the root of an actor. */
	class FBoxGridLevel
	{
	public:
		FBoxGridLevel()
		{
			for (int32 Index = 0; Index < NumBoxes; ++Index)
			{
				const FVector Location(100.f * (Index % 10), 100.f * ((Index / 10) % 10), 100.f * (Index / 100));
				AActor* Actor = Level.Spawn<AActor>(Location);
				UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
				Box->InitBoxExtent(FVector(20.f));
				Box->SetCollisionProfileName(TEXT("BlockAll"));
				Box->SetMobility(EComponentMobility::Static);
				Box->SetWorldLocation(Location);
				Actor->SetRootComponent(Box);
				Box->RegisterComponent();
			}
		}

		FTestWorld Level;
	};

	/** A line trace through the grid along a row of boxes: the nearest blocking hit. */
	void LineTraceSingleThroughBoxes(benchmark::State& State)
	{
		FBoxGridLevel Grid;
		const FVector Start(-100.f, 450.f, 450.f);
		const FVector End(1000.f, 500.f, 500.f);
		FHitResult Hit;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Grid.Level->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility));
		}
		State.SetItemsProcessed(State.iterations());
	}
	BENCHMARK(LineTraceSingleThroughBoxes)->Unit(benchmark::kMicrosecond);

	/** A sphere overlap query in the middle of the grid, touching the boxes around it. */
	void SphereOverlapAmongBoxes(benchmark::State& State)
	{
		FBoxGridLevel Grid;
		const FCollisionShape Sphere = FCollisionShape::MakeSphere(120.f);
		TArray<FOverlapResult> Overlaps;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Grid.Level->OverlapMultiByChannel(Overlaps, FVector(450.f, 450.f, 450.f), FQuat::Identity, ECC_Visibility, Sphere));
		}
		State.SetItemsProcessed(State.iterations());
		State.counters["Overlaps"] = static_cast<double>(Overlaps.Num());
	}
	BENCHMARK(SphereOverlapAmongBoxes)->Unit(benchmark::kMicrosecond);
}
