#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/RecastNavMesh.h"
#include "Components/BoxComponent.h"
#include "CoreMinimal.h"
#include "NavigationTestLevel.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <ostream>

namespace
{
	/**
	 * An 11 m by 8 m hall in its bounds: the default agent's mesh has 2 by 2 tiles of 5.6 m, with seams along
	 * X = 10 and Y = -160. Crates stand on the floor, one of them across a seam.
	 */
	class FNavigationHallLevel : public FNavigationTestLevel
	{
	public:
		void SetUp() override
		{
			SpawnFloor(-550.f, -400.f, 550.f, 400.f);
			WestCrate = SpawnBlock(FBox(FVector(-450.f, -150.f, 0.f), FVector(-350.f, 50.f, 120.f)));
			SeamCrate = SpawnBlock(FBox(FVector(-100.f, -40.f, 0.f), FVector(20.f, 40.f, 200.f)));
			SpawnBlock(FBox(FVector(150.f, 100.f, 0.f), FVector(400.f, 180.f, 60.f)));
			SpawnBounds(-550.f, -400.f, 550.f, 400.f);
			ASSERT_NE(GetNavigationSystem(), nullptr);
			const ARecastNavMesh* NavMesh = Cast<ARecastNavMesh>(GetNavigationSystem()->GetMainNavData());
			ASSERT_NE(NavMesh, nullptr);
			ASSERT_EQ(NavMesh->GetNavMeshTileCount(), 4);
		}

		/** A box of 60 cm that simulates physics, placed at Location: at rest, too high a step for the agent. */
		UBoxComponent* SpawnFallingBox(const FVector& Location)
		{
			return SpawnComponentActor<UBoxComponent>(FTransform(Location),
				[](UBoxComponent& Box)
				{
					Box.InitBoxExtent(FVector(30.f));
					Box.SetCollisionProfileName(TEXT("PhysicsActor"));
					Box.SetSimulatePhysics(true);
				});
		}

		/** Projections (small and wide extents) and path tests over a grid of points 50 cm apart. */
		struct FAnswers
		{
			TArray<TOptional<FVector>> Projections;
			TArray<bool> bPaths;

			bool operator==(const FAnswers& Other) const
			{
				return Projections == Other.Projections && bPaths == Other.bPaths;
			}
		};

		FAnswers Ask() const
		{
			FAnswers Answers;
			TArray<FVector> Points;
			for (float Y = -375.f; Y <= 375.f; Y += 50.f)
			{
				for (float X = -525.f; X <= 525.f; X += 50.f)
				{
					Points.Add(FVector(X, Y, 20.f));
				}
			}
			for (const FVector& Extent : {FVector(10.f, 10.f, 50.f), FVector(150.f, 150.f, 100.f)})
			{
				for (const FVector& Point : Points)
				{
					Answers.Projections.Add(Project(Point, Extent));
				}
			}
			for (int32 Index = 0; Index + 40 < Points.Num(); Index += 7)
			{
				Answers.bPaths.Add(TestPath(Points[Index], Points[Index + 40]));
			}
			return Answers;
		}

		/** The answers now, then the answers after a full build of the level as it is. */
		void ExpectAnswersOfAFullBuild()
		{
			const FAnswers Updated = Ask();
			GetNavigationSystem()->Build();
			const FAnswers Built = Ask();
			int32 Mismatches = 0;
			for (int32 Index = 0; Index < Built.Projections.Num(); ++Index)
			{
				Mismatches += Updated.Projections[Index] != Built.Projections[Index];
			}
			EXPECT_EQ(Mismatches, 0) << "of " << Built.Projections.Num() << " projections";
			EXPECT_EQ(Updated.bPaths, Built.bPaths);
		}

		UBoxComponent* WestCrate = nullptr;
		UBoxComponent* SeamCrate = nullptr;
	};

	struct FHallChange
	{
		const char* Name;
		std::function<void(FNavigationHallLevel& Level, UBoxComponent& West, UBoxComponent& Seam)> Apply;
		/** Game time to let pass after the change, in s. */
		float Seconds;
	};

	void PrintTo(const FHallChange& Change, std::ostream* Stream)
	{
		*Stream << Change.Name;
	}

	class FNavigationDirtyAreaTest : public FNavigationHallLevel, public ::testing::WithParamInterface<FHallChange>
	{
	};

	const FHallChange HallChanges[] = {
		{"MovedAcrossASeam",
			[](FNavigationHallLevel&, UBoxComponent& West, UBoxComponent&)
			{ West.GetOwner()->SetActorLocation(West.GetComponentLocation() + FVector(380.f, 120.f, 0.f)); },
			0.25f},
		{"MovedTwice",
			[](FNavigationHallLevel&, UBoxComponent& West, UBoxComponent& Seam)
			{
				Seam.GetOwner()->SetActorLocation(FVector(300.f, -150.f, 100.f));
				West.GetOwner()->SetActorLocation(FVector(-200.f, 200.f, 60.f));
				Seam.GetOwner()->SetActorLocation(FVector(-300.f, -150.f, 100.f));
			},
			0.25f},
		{"Removed", [](FNavigationHallLevel&, UBoxComponent&, UBoxComponent& Seam) { Seam.GetOwner()->Destroy(); }, 0.25f},
		{"Resized", [](FNavigationHallLevel&, UBoxComponent&, UBoxComponent& Seam) { Seam.SetBoxExtent(FVector(150.f, 40.f, 100.f)); },
			0.25f},
		{"FellAndCameToRest",
			[](FNavigationHallLevel& Level, UBoxComponent&, UBoxComponent&) { Level.SpawnFallingBox(FVector(250.f, -150.f, 150.f)); },
			4.f},
	};

	TEST_P(FNavigationDirtyAreaTest, AnswersAfterTheUpdateAreThoseOfAFullBuild)
	{
		UNavigationSystem* NavSys = GetNavigationSystem();
		const FAnswers Before = Ask();
		const int32 Builds = NavSys->GetBuildCount();
		GetParam().Apply(*this, *WestCrate, *SeamCrate);
		Level.RunFor(GetParam().Seconds);
		EXPECT_FALSE(NavSys->IsNavigationDirty());
		EXPECT_GT(NavSys->GetBuildCount(), Builds);
		// The change shows in the answers.
		EXPECT_FALSE(Ask() == Before);
		ExpectAnswersOfAFullBuild();
	}

	INSTANTIATE_TEST_SUITE_P(Changes, FNavigationDirtyAreaTest, ::testing::ValuesIn(HallChanges),
		[](const ::testing::TestParamInfo<FHallChange>& Info) { return std::string(Info.param.Name); });

	using FNavigationRestTest = FNavigationHallLevel;

	TEST_F(FNavigationRestTest, ABoxThatCameToRestIsInTheMeshAtTheNextProcessing)
	{
		UNavigationSystem* NavSys = GetNavigationSystem();
		UBoxComponent* Box = SpawnFallingBox(FVector(250.f, -150.f, 150.f));
		// Falling, bouncing and settling take well under three seconds; sleeping comes later.
		int32 Frames = 0;
		FVector Last = Box->GetComponentLocation();
		int32 StillFrames = 0;
		while (StillFrames < 4 && Frames < 64 * 5)
		{
			Level.Tick();
			++Frames;
			StillFrames = Box->GetComponentLocation() == Last ? StillFrames + 1 : 0;
			Last = Box->GetComponentLocation();
		}
		ASSERT_GE(StillFrames, 4) << "the box did not come to rest";
		ASSERT_NEAR(Last.Z, 30.f, 1.f);
		// Within one processing interval of its last move.
		Level.RunFor(1.f / NavSys->DirtyAreasUpdateFreq);
		EXPECT_FALSE(NavSys->IsNavigationDirty());
		EXPECT_FALSE(Project(FVector(Last.X, Last.Y, 0.f), FVector(10.f, 10.f, 50.f)).IsSet());
		EXPECT_TRUE(Project(FVector(Last.X, Last.Y + 100.f, 0.f), FVector(10.f, 10.f, 50.f)).IsSet());
	}

	// A crate pushed along every frame for two seconds, with dirty areas processed at most this often.
	class FNavigationMovingCrateTest : public FNavigationHallLevel, public ::testing::WithParamInterface<float>
	{
	};

	TEST_P(FNavigationMovingCrateTest, RebuildsNoMoreOftenThanTheUpdateFrequencyAllows)
	{
		const float Frequency = GetParam();
		UNavigationSystem* NavSys = GetNavigationSystem();
		NavSys->DirtyAreasUpdateFreq = Frequency;
		const int32 Builds = NavSys->GetBuildCount();
		constexpr int32 Frames = 128;
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			WestCrate->GetOwner()->SetActorLocation(WestCrate->GetComponentLocation() + FVector(5.f, 0.f, 0.f));
			Level.Tick();
		}
		const float Seconds = Frames * FTestWorld::DefaultDeltaSeconds;
		const int32 Updates = NavSys->GetBuildCount() - Builds;
		if (Frequency > 0.f)
		{
			EXPECT_LE(Updates, FMath::CeilToInt(Frequency * Seconds) + 1);
			// Processing still happens while the crate moves, about as often as allowed.
			EXPECT_GE(Updates, FMath::FloorToInt(Frequency * Seconds / 2.f));
		}
		else
		{
			EXPECT_EQ(Updates, Frames);
		}
		// Stopped: at the next processing the mesh has the crate where it stands.
		Level.RunFor(Frequency > 0.f ? 1.f / Frequency : FTestWorld::DefaultDeltaSeconds);
		EXPECT_FALSE(NavSys->IsNavigationDirty());
		ExpectAnswersOfAFullBuild();
	}

	INSTANTIATE_TEST_SUITE_P(Frequencies, FNavigationMovingCrateTest, ::testing::Values(0.f, 4.f, 10.f, 30.f),
		[](const ::testing::TestParamInfo<float>& Info) { return std::to_string(static_cast<int>(Info.param)) + "Hz"; });

	TEST_F(FNavigationRestTest, QueriesAnswerFromTheCurrentTilesUntilTheNextProcessing)
	{
		UNavigationSystem* NavSys = GetNavigationSystem();
		NavSys->DirtyAreasUpdateFreq = 4.f;
		const FVector Target(250.f, -150.f, 0.f);
		const FVector Extent(10.f, 10.f, 50.f);
		ASSERT_TRUE(Project(Target).IsSet());
		// A first move is processed at the next update; the next one waits for a quarter of a second.
		WestCrate->GetOwner()->SetActorLocation(FVector(-200.f, 200.f, 60.f));
		Level.Tick();
		ASSERT_FALSE(NavSys->IsNavigationDirty());
		WestCrate->GetOwner()->SetActorLocation(FVector(Target.X, Target.Y, 60.f));
		Level.Tick();
		EXPECT_TRUE(NavSys->IsNavigationDirty());
		EXPECT_TRUE(Project(Target, Extent).IsSet());
		EXPECT_TRUE(TestPath(FVector(-500.f, -350.f, 0.f), Target));
		Level.RunFor(0.25f);
		EXPECT_FALSE(NavSys->IsNavigationDirty());
		EXPECT_FALSE(Project(Target, Extent).IsSet());
	}

	TEST_F(FNavigationRestTest, EditsAreProcessedAtTheNextUpdateEvenRightAfterAMove)
	{
		UNavigationSystem* NavSys = GetNavigationSystem();
		NavSys->DirtyAreasUpdateFreq = 1.f;
		WestCrate->GetOwner()->SetActorLocation(FVector(-200.f, 200.f, 60.f));
		Level.Tick();
		ASSERT_FALSE(NavSys->IsNavigationDirty());
		SeamCrate->GetOwner()->Destroy();
		Level.Tick();
		EXPECT_FALSE(NavSys->IsNavigationDirty());
		EXPECT_TRUE(Project(FVector(-40.f, 0.f, 0.f), FVector(10.f, 10.f, 50.f)).IsSet());
	}

	// Query extents at the navigation system.
	using FNavigationQueryExtentTest = FNavigationHallLevel;

	TEST_F(FNavigationQueryExtentTest, BadExtentsAreRefusedAndHugeOnesAnswer)
	{
		const UNavigationSystem* NavSys = GetNavigationSystem();
		const FVector Point(500.f, 250.f, 30.f);
		const FNavLocation Untouched(FVector(1.f, 2.f, 3.f), 4);
		for (const FVector& Extent : {FVector(-10.f, 50.f, 50.f), FVector(50.f, 50.f, std::numeric_limits<float>::quiet_NaN()),
				 FVector(std::numeric_limits<float>::infinity())})
		{
			FNavLocation Location = Untouched;
			EXPECT_FALSE(NavSys->ProjectPointToNavigation(Point, Location, Extent)) << *Extent.ToString();
			EXPECT_EQ(Location.Location, Untouched.Location);
			EXPECT_EQ(Location.NodeRef, Untouched.NodeRef);
		}
		FNavLocation Expected;
		ASSERT_TRUE(NavSys->ProjectPointToNavigation(FVector(2000.f, 900.f, 400.f), Expected, FVector(5000.f)));
		for (const float Extent : {1e8f, FLT_MAX})
		{
			FNavLocation Location;
			ASSERT_TRUE(NavSys->ProjectPointToNavigation(FVector(2000.f, 900.f, 400.f), Location, FVector(Extent)));
			EXPECT_EQ(Location.Location, Expected.Location);
		}
	}
}
