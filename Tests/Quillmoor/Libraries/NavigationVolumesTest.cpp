/*
 * Builds small levels of floors and navigation bounds volumes and checks how the library's
 * functions change where navigation exists and whether a path is found. Floors and volumes are
 * placed first and BeginPlay is called afterwards; in these levels a navigation system is present
 * once a volume has been placed and absent without one. Adding, updating or removing a volume
 * shows after the next Tick, while a rebuild takes effect at once.
 */
#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "PaperTestMeshes.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** Centres of the two rooms, 10 m apart along X, on floors whose top is at height 0. */
	const FVector WestRoom(0.f, 0.f, 0.f);
	const FVector EastRoom(1000.f, 0.f, 0.f);

	/** A level of square rooms 4 m wide, floors that navigation is built on, and navigation bounds volumes. */
	class FRoomsLevel
	{
	public:
		/** A floor slab 20 cm thick whose top is at height 0, centred at Center. */
		void PlaceFloor(const FVector& Center, const FVector& HalfSize)
		{
			AActor* Floor = Level.Spawn<AActor>();
			UStaticMeshComponent* Slab = NewObject<UStaticMeshComponent>(Floor, TEXT("FLOOR"));
			// HalfSize.Z is not used: the slab is 10 cm thick to either side of its centre,
			// whatever the caller passes.
			Slab->SetStaticMesh(PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(HalfSize.X, HalfSize.Y, 10.f)));
			Floor->SetRootComponent(Slab);
			// Lowering the centre by half the thickness brings the top to the height of Center.
			Slab->SetWorldLocation(Center - FVector(0.f, 0.f, 10.f));
			Slab->RegisterComponent();
		}

		void PlaceRooms(bool bCorridor)
		{
			PlaceFloor(WestRoom, FVector(200.f, 200.f, 0.f));
			PlaceFloor(EastRoom, FVector(200.f, 200.f, 0.f));
			if (bCorridor)
			{
				// The rooms end at X = 200 and begin again at X = 800. A slab centred at 500 with
				// half length 300 fills exactly that gap and touches both.
				PlaceFloor((WestRoom + EastRoom) / 2.f, FVector(300.f, 100.f, 0.f));
			}
		}

		/** Navigation bounds around Center: a volume of half size 100 cm scaled by Scale. */
		ANavMeshBoundsVolume* PlaceVolume(const FVector& Center, const FVector& Scale)
		{
			// A scale of (3, 3, 1) reaches 300 cm to each side and 100 cm up and down, enough to
			// enclose a room of half size 200.
			return Level.Spawn<ANavMeshBoundsVolume>(FTransform(FRotator::ZeroRotator, Center, Scale));
		}

		/** An actor standing at Location, to find a path to. */
		AActor* PlaceMarker(const FVector& Location)
		{
			AActor* Marker = Level.Spawn<AActor>();
			USceneComponent* Root = NewObject<USceneComponent>(Marker, TEXT("ROOT"));
			Marker->SetRootComponent(Root);
			Root->SetWorldLocation(Location);
			Root->RegisterComponent();
			return Marker;
		}

		UNavigationSystem* NavigationSystem() const
		{
			return Level->GetNavigationSystem();
		}

		/** Whether a point 20 cm above a floor point lies over the navigation mesh. */
		bool IsNavigable(const FVector& FloorPoint) const
		{
			FNavLocation Found;
			// The search reaches 50 cm sideways, so a point just past the edge of a floor can
			// still count as navigable. Points meant to be off the mesh must lie further out. The
			// navigation system must exist, as it is not checked here.
			return NavigationSystem()->ProjectPointToNavigation(FloorPoint + FVector(0.f, 0.f, 20.f), Found, FVector(50.f, 50.f, 100.f));
		}

		// Play is begun by each test through BeginPlay, once its floors and volumes are in place.
		FTestWorld Level{ false };
	};

	class FNavigationVolumesTest : public ::testing::Test, protected FRoomsLevel
	{
	};
}

TEST_F(FNavigationVolumesTest, VolumesHandedToTheNavigationDecideWhereItIs)
{
	PlaceRooms(false);
	ANavMeshBoundsVolume* Volume = PlaceVolume(WestRoom, FVector(3.f, 3.f, 1.f));
	Level.BeginPlay();
	ASSERT_NE(NavigationSystem(), nullptr);
	EXPECT_TRUE(IsNavigable(WestRoom));
	EXPECT_FALSE(IsNavigable(EastRoom));
	// The floor ends at Y = 200, so this point is 400 cm beyond it and far outside the search
	// range.
	EXPECT_FALSE(IsNavigable(WestRoom + FVector(0.f, 600.f, 0.f)));

	// A moved volume counts once the navigation is told and has updated.
	Volume->SetActorLocation(EastRoom);
	// Moving the actor and ticking is not enough: until the navigation is told, it keeps the old
	// bounds.
	Level.Tick();
	EXPECT_TRUE(IsNavigable(WestRoom));
	// The volume functions are not static, so they are called on the class default object.
	UPaperFunctionLibrary* Library = GetMutableDefault<UPaperFunctionLibrary>();
	Library->UpdateNavmeshVolume(Volume);
	// The update has been requested but not yet processed, so the old room still counts until the
	// next tick.
	EXPECT_TRUE(IsNavigable(WestRoom));
	Level.Tick();
	EXPECT_FALSE(IsNavigable(WestRoom));
	EXPECT_TRUE(IsNavigable(EastRoom));

	Library->RemoveNaveshVolumeFromWorld(Volume);
	Level.Tick();
	EXPECT_FALSE(IsNavigable(EastRoom));

	Library->AddNavmeshVolumeToWorld(Volume);
	Level.Tick();
	EXPECT_TRUE(IsNavigable(EastRoom));
}

TEST_F(FNavigationVolumesTest, ARebuildTakesTheVolumesAsTheyAreAtOnce)
{
	PlaceRooms(false);
	ANavMeshBoundsVolume* Volume = PlaceVolume(WestRoom, FVector(3.f, 3.f, 1.f));
	Level.BeginPlay();
	ASSERT_NE(NavigationSystem(), nullptr);
	const int32 Builds = NavigationSystem()->GetBuildCount();

	Volume->SetActorLocation(EastRoom);
	// Neither UpdateNavmeshVolume nor Tick is called: the rebuild reads the volume's present place
	// itself and has finished when it returns.
	UPaperFunctionLibrary::RebuildNavmesh(NavigationSystem());
	EXPECT_EQ(NavigationSystem()->GetBuildCount(), Builds + 1);
	EXPECT_FALSE(IsNavigable(WestRoom));
	EXPECT_TRUE(IsNavigable(EastRoom));
	UPaperFunctionLibrary::RebuildNavmesh(nullptr);
}

TEST_F(FNavigationVolumesTest, WithoutNavigationTheVolumeFunctionsDoNothing)
{
	PlaceRooms(false);
	// No volume was placed, which is why the level has no navigation system.
	Level.BeginPlay();
	ASSERT_EQ(NavigationSystem(), nullptr);
	// Created without being spawned into a level, so the functions get a volume that is valid but
	// stands nowhere, besides the null one.
	ANavMeshBoundsVolume* Unplaced = NewObject<ANavMeshBoundsVolume>();
	UPaperFunctionLibrary* Library = GetMutableDefault<UPaperFunctionLibrary>();
	for (ANavMeshBoundsVolume* Volume : { static_cast<ANavMeshBoundsVolume*>(nullptr), Unplaced })
	{
		Library->AddNavmeshVolumeToWorld(Volume);
		Library->UpdateNavmeshVolume(Volume);
		Library->RemoveNaveshVolumeFromWorld(Volume);
	}
	EXPECT_FALSE(UPaperFunctionLibrary::DoesQueryPathExist(WestRoom, PlaceMarker(EastRoom)));
	// The calls above must not have created a navigation system either.
	EXPECT_EQ(NavigationSystem(), nullptr);
}

TEST(NavigationPaths, APathRunsBetweenRoomsOnlyThroughACorridor)
{
	struct FPathRow
	{
		const TCHAR* Name;
		bool bCorridor;
		bool bPath;
	};
	const FPathRow Rows[] = { { TEXT("joined"), true, true }, { TEXT("apart"), false, false } };
	for (const FPathRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// A new level for each row, so that a corridor from one cannot join the rooms of the
		// other.
		FRoomsLevel Rooms;
		Rooms.PlaceRooms(Row.bCorridor);
		// The volume spans X from -300 to 1300 and Y from -300 to 300. It encloses both rooms in
		// either row, so the corridor alone decides the result.
		Rooms.PlaceVolume((WestRoom + EastRoom) / 2.f, FVector(8.f, 3.f, 1.f));
		Rooms.Level.BeginPlay();
		ASSERT_NE(Rooms.NavigationSystem(), nullptr);
		const FVector Start = WestRoom + FVector(-100.f, 50.f, 20.f);

		EXPECT_EQ(UPaperFunctionLibrary::DoesQueryPathExist(Start, Rooms.PlaceMarker(EastRoom + FVector(100.f, -50.f, 20.f))), Row.bPath);
		// A goal in the starting room is reachable in both rows, which rules out a missing mesh as
		// the reason for a failed path.
		EXPECT_TRUE(UPaperFunctionLibrary::DoesQueryPathExist(Start, Rooms.PlaceMarker(WestRoom + FVector(100.f, 100.f, 20.f))));
		// At Y = 900 the goal is off the floor and outside the volume, so even the corridor does
		// not lead to it.
		EXPECT_FALSE(UPaperFunctionLibrary::DoesQueryPathExist(Start, Rooms.PlaceMarker(EastRoom + FVector(0.f, 900.f, 20.f))));
		EXPECT_FALSE(UPaperFunctionLibrary::DoesQueryPathExist(Start, nullptr));
	}
}
