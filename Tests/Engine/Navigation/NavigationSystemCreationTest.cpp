/*
 * Checks when a world gets its navigation system: not from a floor alone, but from the first
 * bounds volume, at once in a running world or when play begins for a volume placed earlier. The
 * system comes with main navigation data that is already built, so points can be projected before
 * any frame has run. Later volumes join the existing system.
 */
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/RecastNavMesh.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "EngineUtils.h"
#include "NavigationTestLevel.h"

#include <gtest/gtest.h>

namespace
{
	using FNavigationSystemCreationTest = FNavigationTestLevel;

	TEST_F(FNavigationSystemCreationTest, WorldWithoutBoundsHasNoNavigationSystem)
	{
		SpawnFloor(-200.f, -200.f, 200.f, 200.f);
		// Even a full frame must not create a system while no bounds exist.
		Level.Tick();
		EXPECT_EQ(Level->GetNavigationSystem(), nullptr);
		EXPECT_EQ(UNavigationSystem::GetCurrent(Level.GetWorld()), nullptr);
		EXPECT_EQ(UNavigationSystem::GetNavigationSystem(Level.GetWorld()), nullptr);
		EXPECT_EQ(UNavigationSystem::FindPathToLocationSynchronously(Level.GetWorld(), FVector(-100.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f)),
			nullptr);
		// The iterator converts to false when it finds no actor, so no navigation data was spawned
		// either.
		EXPECT_FALSE(TActorIterator<ANavigationData>(Level.GetWorld()));
	}

	TEST_F(FNavigationSystemCreationTest, FirstBoundsVolumeInPlayCreatesABuiltSystem)
	{
		SpawnFloor(-200.f, -200.f, 200.f, 200.f);
		const ANavMeshBoundsVolume* Volume = SpawnBounds(-200.f, -200.f, 200.f, 200.f);

		UNavigationSystem* NavSys = GetNavigationSystem();
		ASSERT_NE(NavSys, nullptr);
		EXPECT_EQ(NavSys->GetWorld(), Level.GetWorld());
		EXPECT_EQ(UNavigationSystem::GetCurrent<UNavigationSystem>(Volume), NavSys);
		ANavigationData* MainNavData = NavSys->GetMainNavData();
		ASSERT_NE(MainNavData, nullptr);
		EXPECT_TRUE(MainNavData->IsA<ARecastNavMesh>());
		EXPECT_EQ(MainNavData->GetWorld(), Level.GetWorld());
		EXPECT_EQ(NavSys->GetDefaultNavDataInstance(), MainNavData);
		EXPECT_EQ(MainNavData->GetConfig().AgentRadius, 35.f);
		EXPECT_EQ(MainNavData->GetConfig().AgentHeight, 144.f);
		ASSERT_EQ(NavSys->GetNavigationBounds().Num(), 1);
		const FBox& AreaBox = NavSys->GetNavigationBounds()[0].AreaBox;
		EXPECT_TRUE(AreaBox.Min.Equals(FVector(-200.f, -200.f, BoundsBottom), 0.01f)) << *AreaBox.Min.ToString();
		EXPECT_TRUE(AreaBox.Max.Equals(FVector(200.f, 200.f, BoundsTop), 0.01f)) << *AreaBox.Max.ToString();
		// Built with the volume, before any frame.
		EXPECT_TRUE(MainNavData->HasNavigation());
		EXPECT_FALSE(NavSys->IsNavigationDirty());
		EXPECT_TRUE(Project(FVector(0.f, 0.f, 0.f)).IsSet());

		// A second volume must not replace the system, or pointers to it held by others would go
		// stale.
		SpawnBounds(300.f, -200.f, 600.f, 200.f);
		EXPECT_EQ(GetNavigationSystem(), NavSys);
	}

	TEST(FNavigationSystemLoadTest, BoundsPlacedBeforePlayCreateTheSystemWhenPlayBegins)
	{
		// False keeps the world out of play. The fixture's level is already running, so this test
		// makes its own and builds the floor by hand.
		FTestWorld Level(false);
		AActor* Floor = Level.Spawn<AActor>();
		UBoxComponent* Box = NewObject<UBoxComponent>(Floor);
		Floor->SetRootComponent(Box);
		Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		Box->InitBoxExtent(FVector(200.f, 200.f, 5.f));
		Box->RegisterComponent();
		Floor->SetActorLocation(FVector(0.f, 0.f, -5.f));
		// The volume's box reaches 100 cm each way before scale, so this one covers 200 cm each
		// way in X and Y, and Z from -50 to 250.
		Level.Spawn<ANavMeshBoundsVolume>(FTransform(FQuat::Identity, FVector(0.f, 0.f, 100.f), FVector(2.f, 2.f, 1.5f)));
		EXPECT_EQ(Level->GetNavigationSystem(), nullptr);

		Level.BeginPlay();
		UNavigationSystem* NavSys = Level->GetNavigationSystem();
		ASSERT_NE(NavSys, nullptr);
		FNavLocation Location;
		EXPECT_TRUE(NavSys->ProjectPointToNavigation(FVector(50.f, 20.f, 30.f), Location));
		EXPECT_TRUE(Location.Location.Equals(FVector(50.f, 20.f, 0.f), 1.f)) << *Location.Location.ToString();
	}
}
