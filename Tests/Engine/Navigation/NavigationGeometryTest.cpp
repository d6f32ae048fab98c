/*
 * Tests that the navigation mesh follows collision changes in a level of two rooms joined by a
 * doorway. A relevant change marks the navigation system dirty, path queries keep answering from
 * the old mesh, and the next Level.Tick() rebuilds it; the door tests check the path from Start to
 * End before and after that tick. The last test counts builds instead, to show that irrelevant
 * changes cause none and that several changes in one frame cause one.
 */
#include "AI/Navigation/NavigationSystem.h"
#include "Components/BoxComponent.h"
#include "CoreMinimal.h"
#include "Engine/CollisionProfile.h"
#include "NavigationTestLevel.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{
	// Changes to the door of the two rooms: each opens the doorway at the next navigation update.
	struct FDoorChange
	{
		// Also serves as the test name suffix, so it must be unique in the table and hold only
		// characters that GoogleTest accepts in names.
		const char* Name;
		std::function<void(UBoxComponent& Door)> Apply;
	};

	// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of
	// the raw bytes of the struct.
	void PrintTo(const FDoorChange& Change, std::ostream* Stream)
	{
		*Stream << Change.Name;
	}

	const FDoorChange DoorChanges[] = {
		{"CannotAffectNavigation", [](UBoxComponent& Door) { Door.SetCanEverAffectNavigation(false); }},
		{"NoCollision", [](UBoxComponent& Door) { Door.SetCollisionEnabled(ECollisionEnabled::NoCollision); }},
		{"OverlapsEverything", [](UBoxComponent& Door) { Door.SetCollisionResponseToAllChannels(ECR_Overlap); }},
		{"BlocksOnlyVisibility",
			[](UBoxComponent& Door)
			{
				// The order matters: setting all channels last would also overwrite the Visibility
				// response.
				Door.SetCollisionResponseToAllChannels(ECR_Ignore);
				Door.SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
			}},
		{"ActorCollisionOff", [](UBoxComponent& Door) { Door.GetOwner()->SetActorEnableCollision(false); }},
		{"MovedOutOfTheBounds", [](UBoxComponent& Door) { Door.GetOwner()->SetActorLocation(FVector(0.f, 1000.f, 0.f)); }},
		// A slab from 190 to 210 cm up: the 144 cm agent walks under it.
		{"ShrunkToALintel", [](UBoxComponent& Door) { Door.SetBoxExtent(FVector(50.f, 75.f, 10.f)); }},
		{"ComponentDestroyed", [](UBoxComponent& Door) { Door.DestroyComponent(); }},
		{"ActorDestroyed", [](UBoxComponent& Door) { Door.GetOwner()->Destroy(); }},
	};

	// GoogleTest creates a new fixture for each parameter, so one door change does not carry over
	// into the next.
	class FNavigationDoorChangeTest : public FTwoRoomsLevel, public ::testing::WithParamInterface<FDoorChange>
	{
	};

	TEST_P(FNavigationDoorChangeTest, OpensTheDoorwayAtTheNextUpdate)
	{
		ASSERT_FALSE(TestPath(Start, End));
		GetParam().Apply(*Door);
		EXPECT_TRUE(GetNavigationSystem()->IsNavigationDirty());
		// The path is still blocked here, because the change has been noted but the mesh has not
		// been rebuilt.
		EXPECT_FALSE(TestPath(Start, End));
		Level.Tick();
		EXPECT_FALSE(GetNavigationSystem()->IsNavigationDirty());
		EXPECT_TRUE(TestPath(Start, End));
	}

	INSTANTIATE_TEST_SUITE_P(Changes, FNavigationDoorChangeTest, ::testing::ValuesIn(DoorChanges),
		[](const ::testing::TestParamInfo<FDoorChange>& Info) { return std::string(Info.param.Name); });

	// Ways a door comes back: each shuts the doorway at the next navigation update.
	using FNavigationDoorwayTest = FTwoRoomsLevel;

	TEST_F(FNavigationDoorwayTest, DoorAffectingNavigationAgainShutsTheDoorway)
	{
		Door->SetCanEverAffectNavigation(false);
		Level.Tick();
		// The doorway must be open first, or the final check would pass without the door having
		// come back.
		ASSERT_TRUE(TestPath(Start, End));
		Door->SetCanEverAffectNavigation(true);
		EXPECT_TRUE(TestPath(Start, End));
		Level.Tick();
		EXPECT_FALSE(TestPath(Start, End));
	}

	TEST_F(FNavigationDoorwayTest, NewDoorShutsTheDoorway)
	{
		Door->GetOwner()->Destroy();
		Level.Tick();
		ASSERT_TRUE(TestPath(Start, End));
		// The new block fills the doorway from -DoorHalfWidth to DoorHalfWidth in Y and stands 300
		// high.
		SpawnBlock(FBox(FVector(-50.f, -DoorHalfWidth, 0.f), FVector(50.f, DoorHalfWidth, 300.f)));
		EXPECT_TRUE(TestPath(Start, End));
		Level.Tick();
		EXPECT_FALSE(TestPath(Start, End));
	}

	TEST_F(FNavigationDoorwayTest, EachUpdateRebuildsOnceAndOnlyForRelevantChanges)
	{
		UNavigationSystem* NavSys = GetNavigationSystem();
		UBoxComponent* Outside = SpawnBlock(FBox(FVector(2000.f, 0.f, 0.f), FVector(2100.f, 100.f, 100.f)));
		UBoxComponent* Trigger = SpawnComponentActor<UBoxComponent>(FTransform(FVector(-250.f, -50.f, 50.f)),
			[](UBoxComponent& Box) { Box.SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName); });
		// The count is taken after both spawns but before a tick, so a rebuild caused by either
		// spawn would show in the next check.
		const int32 Builds = NavSys->GetBuildCount();
		Level.Tick();
		EXPECT_EQ(NavSys->GetBuildCount(), Builds);

		// Geometry outside the bounds, or without collision, changes nothing.
		Outside->GetOwner()->SetActorLocation(FVector(2500.f, 0.f, 0.f));
		Trigger->GetOwner()->SetActorLocation(FVector(-250.f, 50.f, 50.f));
		Trigger->SetBoxExtent(FVector(50.f));
		EXPECT_FALSE(NavSys->IsNavigationDirty());
		Level.Tick();
		EXPECT_EQ(NavSys->GetBuildCount(), Builds);

		// Several changes in a frame: one rebuild.
		Door->GetOwner()->SetActorLocation(FVector(0.f, 20.f, 150.f));
		// The resize follows a move of the same door and precedes a new block, giving three
		// relevant changes before the tick.
		Door->SetBoxExtent(FVector(40.f, 60.f, 150.f));
		SpawnBlock(FBox(FVector(200.f, 0.f, 0.f), FVector(220.f, 20.f, 100.f)));
		Level.Tick();
		EXPECT_EQ(NavSys->GetBuildCount(), Builds + 1);
		Level.Tick();
		// A second tick without changes must not build again, which shows that the first one left
		// nothing pending.
		EXPECT_EQ(NavSys->GetBuildCount(), Builds + 1);
	}
}
