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

	/** Points over the room from a fixed seed: X and Y anywhere inside its walls, Z from the floor to 1 m up. */
	TArray<FVector> MakeRoomPoints(int32 Count)
	{
		FMath::RandInit(4321);
		TArray<FVector> Points;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Points.Add(FVector(FMath::FRandRange(-RoomHalfSize + 20.f, RoomHalfSize - 20.f),
				FMath::FRandRange(-RoomHalfSize + 20.f, RoomHalfSize - 20.f), FMath::FRandRange(0.f, 100.f)));
		}
		return Points;
	}

	constexpr int32 NumPoints = 512;

	/**
	 * Projections of varied points onto the room's navigation, with a 50 by 50 by 250 cm extent (argument 0) or a
	 * 1e8 cm one (argument 1); FoundRate is the share that found the navigation.
	 */
	void ProjectPointInRoom(benchmark::State& State)
	{
		FTestWorld Level;
		BuildRoom(Level);
		const UNavigationSystem* NavSys = Level->GetNavigationSystem();
		const TArray<FVector> Points = MakeRoomPoints(NumPoints);
		const FVector Extent = State.range(0) == 0 ? FVector(50.f, 50.f, 250.f) : FVector(1e8f);
		FNavLocation Location;
		int32 Index = 0;
		int64 Found = 0;
		for (auto _ : State)
		{
			Found += NavSys->ProjectPointToNavigation(Points[Index], Location, Extent) ? 1 : 0;
			Index = (Index + 1) % NumPoints;
		}
		State.counters["FoundRate"] = static_cast<double>(Found) / static_cast<double>(State.iterations());
	}
	BENCHMARK(ProjectPointInRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

	/** Path tests between pairs of varied points of the room; FoundRate is the share with a complete path. */
	void TestPathAcrossRoom(benchmark::State& State)
	{
		FTestWorld Level;
		BuildRoom(Level);
		const UNavigationSystem* NavSys = Level->GetNavigationSystem();
		const ANavigationData& NavData = *NavSys->GetMainNavData();
		const TArray<FVector> Points = MakeRoomPoints(NumPoints);
		int32 Index = 0;
		int64 Found = 0;
		for (auto _ : State)
		{
			Found += NavSys->TestPathSync(FPathFindingQuery(nullptr, NavData, Points[Index], Points[Index + 1])) ? 1 : 0;
			Index = (Index + 2) % NumPoints;
		}
		State.counters["FoundRate"] = static_cast<double>(Found) / static_cast<double>(State.iterations());
	}
	BENCHMARK(TestPathAcrossRoom)->Unit(benchmark::kMicrosecond);
}
