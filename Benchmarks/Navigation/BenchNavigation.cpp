#include "AI/Navigation/NavigationData.h"
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/PathFindingQuery.h"
#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr float RoomHalfSize = 1000.f;
	constexpr int32 NumBoxes = 50;

	void SpawnBlock(FTestWorld& Level, const FVector& Center, const FVector& HalfExtent)
	{
		AActor* Actor = Level.Spawn<AActor>();
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
		Box->InitBoxExtent(HalfExtent);
		Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		Box->SetRelativeLocation(Center);
		Actor->SetRootComponent(Box);
		Box->RegisterComponent();
	}

	/** A 20 m by 20 m walled room with 50 boxes of 0.4 to 1.6 m on its floor, in navigation bounds. */
	void BuildRoom(FTestWorld& Level)
	{
		SpawnBlock(Level, FVector(0.f, 0.f, -10.f), FVector(RoomHalfSize, RoomHalfSize, 10.f));
		for (const FVector& Side : {FVector(1.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, -1.f, 0.f)})
		{
			const FVector HalfExtent = Side.X != 0.f ? FVector(10.f, RoomHalfSize, 150.f) : FVector(RoomHalfSize, 10.f, 150.f);
			SpawnBlock(Level, Side * (RoomHalfSize - 10.f) + FVector(0.f, 0.f, 150.f), HalfExtent);
		}
		FMath::RandInit(7);
		for (int32 Index = 0; Index < NumBoxes; ++Index)
		{
			const FVector HalfExtent(FMath::FRandRange(20.f, 80.f), FMath::FRandRange(20.f, 80.f), FMath::FRandRange(20.f, 100.f));
			const FVector Center(FMath::FRandRange(-800.f, 800.f), FMath::FRandRange(-800.f, 800.f), HalfExtent.Z);
			SpawnBlock(Level, Center, HalfExtent);
		}
		Level.Spawn<ANavMeshBoundsVolume>(FTransform(FQuat::Identity, FVector(0.f, 0.f, 100.f), FVector(RoomHalfSize / 100.f, RoomHalfSize / 100.f, 2.f)));
	}

	/** Gathering the room's collision and building the default agent's navigation mesh from it. */
	void BuildRoomNavigation(benchmark::State& State)
	{
		FTestWorld Level;
		BuildRoom(Level);
		UNavigationSystem* NavSys = Level->GetNavigationSystem();
		for (auto _ : State)
		{
			NavSys->Build();
		}
		State.SetItemsProcessed(State.iterations() * (NumBoxes + 5));
	}
	BENCHMARK(BuildRoomNavigation)->Unit(benchmark::kMillisecond);

	/** One projection onto the room's navigation. */
	void ProjectPointInRoom(benchmark::State& State)
	{
		FTestWorld Level;
		BuildRoom(Level);
		const UNavigationSystem* NavSys = Level->GetNavigationSystem();
		FNavLocation Location;
		if (!NavSys->ProjectPointToNavigation(FVector(-900.f, -900.f, 100.f), Location, FVector(500.f)))
		{
			State.SkipWithError("the corner is off the navigation");
			return;
		}
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(NavSys->ProjectPointToNavigation(FVector(-900.f, -900.f, 100.f), Location, FVector(500.f)));
		}
	}
	BENCHMARK(ProjectPointInRoom)->Unit(benchmark::kMicrosecond);

	/** One path test across the room, corner to corner, between the boxes. */
	void TestPathAcrossRoom(benchmark::State& State)
	{
		FTestWorld Level;
		BuildRoom(Level);
		const UNavigationSystem* NavSys = Level->GetNavigationSystem();
		const FPathFindingQuery Query(nullptr, *NavSys->GetMainNavData(), FVector(-900.f, -900.f, 0.f), FVector(900.f, 900.f, 0.f));
		if (!NavSys->TestPathSync(Query))
		{
			State.SkipWithError("no path across the room");
			return;
		}
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(NavSys->TestPathSync(Query));
		}
	}
	BENCHMARK(TestPathAcrossRoom)->Unit(benchmark::kMicrosecond);
}
