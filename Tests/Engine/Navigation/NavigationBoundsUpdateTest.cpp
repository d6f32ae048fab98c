/*
 * Tests when added, removed and moved navigation bounds change the navigation mesh. SetUp starts
 * with the west end covered and the east end not, and the tests then change the bounds and project
 * WestPoint and EastPoint onto the mesh. A change reported to the navigation system waits for the
 * next Level.Tick(), while Build() applies the volumes at once.
 */
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "CoreMinimal.h"
#include "NavigationTestLevel.h"

#include <gtest/gtest.h>

namespace
{
	/** A long floor from X = -200 to 1000; navigation bounds cover its west end only. */
	class FNavigationBoundsUpdateTest : public FNavigationTestLevel
	{
	protected:
		void SetUp() override
		{
			SpawnFloor(-200.f, -200.f, 1000.f, 200.f);
			West = SpawnBounds(-200.f, -200.f, 200.f, 200.f);
			ASSERT_NE(GetNavigationSystem(), nullptr);
			ASSERT_TRUE(IsOnNavigation(WestPoint));
			// The tests rely on this start: EastPoint at X = 600 lies 400 beyond the edge of the
			// west bounds.
			ASSERT_FALSE(IsOnNavigation(EastPoint));
		}

		bool IsOnNavigation(const FVector& Point) const
		{
			// The small horizontal extent keeps a point from snapping to mesh far away: EastPoint
			// searches X from 580 to 620.
			return Project(Point, FVector(20.f, 20.f, 50.f)).IsSet();
		}

		const FVector WestPoint = FVector(0.f, 0.f, 0.f);
		const FVector EastPoint = FVector(600.f, 0.f, 0.f);
		ANavMeshBoundsVolume* West = nullptr;
	};

	TEST_F(FNavigationBoundsUpdateTest, AddedBoundsTakeEffectAtTheNextUpdate)
	{
		ANavMeshBoundsVolume* East = SpawnBounds(400.f, -200.f, 800.f, 200.f);
		EXPECT_TRUE(GetNavigationSystem()->IsNavigationDirty());
		EXPECT_FALSE(IsOnNavigation(EastPoint));
		Level.Tick();
		EXPECT_TRUE(IsOnNavigation(EastPoint));
		EXPECT_TRUE(IsOnNavigation(WestPoint));

		// Added again (as the module's volume bookkeeping may): nothing changes.
		GetNavigationSystem()->OnNavigationBoundsAdded(East);
		Level.Tick();
		// West and East are counted once each, although East was added twice.
		EXPECT_EQ(GetNavigationSystem()->GetNavigationBounds().Num(), 2);
		EXPECT_TRUE(IsOnNavigation(EastPoint));
	}

	TEST_F(FNavigationBoundsUpdateTest, RemovedBoundsTakeEffectAtTheNextUpdate)
	{
		ANavMeshBoundsVolume* East = SpawnBounds(400.f, -200.f, 800.f, 200.f);
		Level.Tick();
		ASSERT_TRUE(IsOnNavigation(EastPoint));

		East->Destroy();
		// The old mesh still answers until the tick, even though the volume has been destroyed.
		EXPECT_TRUE(IsOnNavigation(EastPoint));
		Level.Tick();
		EXPECT_FALSE(IsOnNavigation(EastPoint));

		// A volume that stays in the level but is removed from navigation.
		GetNavigationSystem()->OnNavigationBoundsRemoved(West);
		EXPECT_TRUE(IsOnNavigation(WestPoint));
		Level.Tick();
		EXPECT_FALSE(IsOnNavigation(WestPoint));
		EXPECT_EQ(GetNavigationSystem()->GetNavigationBounds().Num(), 0);
	}

	TEST_F(FNavigationBoundsUpdateTest, MovedBoundsTakeEffectOnceUpdatedAtTheNextUpdate)
	{
		// The move shifts the bounds from X = -200..200 to 400..800, so they cover EastPoint and
		// no longer WestPoint. Moving the actor alone does not update navigation, as the tick
		// below shows.
		West->SetActorLocation(West->GetActorLocation() + FVector(600.f, 0.f, 0.f));
		Level.Tick();
		EXPECT_TRUE(IsOnNavigation(WestPoint));
		EXPECT_FALSE(IsOnNavigation(EastPoint));

		GetNavigationSystem()->OnNavigationBoundsUpdated(West);
		EXPECT_TRUE(IsOnNavigation(WestPoint));
		Level.Tick();
		EXPECT_FALSE(IsOnNavigation(WestPoint));
		EXPECT_TRUE(IsOnNavigation(EastPoint));
	}

	TEST_F(FNavigationBoundsUpdateTest, BuildTakesEveryVolumeAsItIsAtOnce)
	{
		West->SetActorLocation(West->GetActorLocation() + FVector(600.f, 0.f, 0.f));
		GetNavigationSystem()->OnNavigationBoundsRemoved(West);
		// Build takes in West again at its new place, although it was just removed from
		// navigation.
		GetNavigationSystem()->Build();
		EXPECT_FALSE(GetNavigationSystem()->IsNavigationDirty());
		EXPECT_FALSE(IsOnNavigation(WestPoint));
		EXPECT_TRUE(IsOnNavigation(EastPoint));
	}

	TEST_F(FNavigationBoundsUpdateTest, PausedWorldKeepsChangesForLater)
	{
		SpawnBounds(400.f, -200.f, 800.f, 200.f);
		Level->SetPause(true);
		// This tick runs while the world is paused, so the new bounds must stay pending rather
		// than be applied or lost.
		Level.Tick();
		EXPECT_FALSE(IsOnNavigation(EastPoint));
		Level->SetPause(false);
		Level.Tick();
		EXPECT_TRUE(IsOnNavigation(EastPoint));
	}
}
