/*
 * Checks path tests, path finding and the query type in two rooms joined by one doorway. The
 * fixture starts with the door shut; a test opens it by destroying the door's actor and ticking
 * once, so that the navigation mesh is updated before the first query. Start and End face each
 * other across solid wall, which forces any complete path to bend through the doorway.
 */
#include "AI/Navigation/NavigationPath.h"
#include "AI/Navigation/NavigationSystem.h"
#include "CoreMinimal.h"
#include "NavigationTestLevel.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace
{
	/** The two rooms with the doorway open (the door gone) or shut. */
	class FNavigationPathTest : public FTwoRoomsLevel, public ::testing::WithParamInterface<bool>
	{
	protected:
		void SetUp() override
		{
			FTwoRoomsLevel::SetUp();
			if (GetParam())
			{
				Door->GetOwner()->Destroy();
				Level.Tick();
			}
		}
	};

	TEST_P(FNavigationPathTest, RoomsAreJoinedOnlyThroughTheDoorway)
	{
		const bool bOpen = GetParam();
		// Starts at a count no search can give, so the check below shows that it was written even
		// when the path fails.
		int32 NumVisitedNodes = -1;
		EXPECT_EQ(TestPath(Start, End, &NumVisitedNodes), bOpen);
		EXPECT_GT(NumVisitedNodes, 0);
		// Both ends are on the navigation either way.
		EXPECT_TRUE(Project(Start).IsSet());
		EXPECT_TRUE(Project(End).IsSet());

		const UNavigationPath* Path = UNavigationSystem::FindPathToLocationSynchronously(Level.GetWorld(), Start, End);
		ASSERT_NE(Path, nullptr);
		ASSERT_TRUE(Path->IsValid());
		// A shut door still gives a valid path object, one that leads only part of the way.
		EXPECT_EQ(Path->IsPartial(), !bOpen);
		EXPECT_TRUE(Path->PathPoints[0].Equals(Start, 1.f));
		// The straight line is 600 cm. The default radius of 35 keeps the path within |Y| < 40 in
		// the doorway, which makes it about 646 cm.
		if (bOpen)
		{
			EXPECT_TRUE(Path->PathPoints.Last().Equals(End, 1.f));
			// Through the doorway: longer than the straight line through the wall.
			EXPECT_GT(Path->GetPathLength(), FVector::Dist(Start, End) + 10.f);
		}
		else
		{
			EXPECT_LT(Path->PathPoints.Last().X, -50.f);
		}
	}

	INSTANTIATE_TEST_SUITE_P(Doorway, FNavigationPathTest, ::testing::Bool(),
		[](const ::testing::TestParamInfo<bool>& Info) { return Info.param ? "Open" : "Shut"; });

	using FNavigationPathQueryTest = FTwoRoomsLevel;

	TEST_F(FNavigationPathQueryTest, DefaultQueryAnswersFalseWithoutAFault)
	{
		const FPathFindingQuery Query;
		EXPECT_EQ(Query.StartLocation, FNavigationSystem::InvalidLocation);
		EXPECT_EQ(Query.EndLocation, FNavigationSystem::InvalidLocation);
		EXPECT_EQ(Query.NavData.Get(), nullptr);
		EXPECT_EQ(Query.QueryFilter, nullptr);
		EXPECT_EQ(Query.Owner.Get(), nullptr);
		for (const float Coordinate : {Query.StartLocation.X, Query.StartLocation.Y, Query.StartLocation.Z})
		{
			EXPECT_EQ(Coordinate, FLT_MAX);
		}

		// With the door open, a false answer can only come from the query's unset locations.
		Door->GetOwner()->Destroy();
		Level.Tick();
		int32 NumVisitedNodes = -1;
		EXPECT_FALSE(GetNavigationSystem()->TestPathSync(Query));
		EXPECT_FALSE(GetNavigationSystem()->TestPathSync(Query, EPathFindingMode::Regular, &NumVisitedNodes));
		EXPECT_EQ(NumVisitedNodes, 0);
	}

	TEST_F(FNavigationPathQueryTest, QueryWithoutNavigationDataSearchesTheMainData)
	{
		Door->GetOwner()->Destroy();
		Level.Tick();
		FPathFindingQuery Query;
		Query.StartLocation = Start;
		Query.EndLocation = End;
		EXPECT_TRUE(GetNavigationSystem()->TestPathSync(Query));
		EXPECT_TRUE(GetNavigationSystem()->TestPathSync(Query, EPathFindingMode::Hierarchical));
		// The floor ends at X = 500, so this end has no navigation near it.
		Query.EndLocation = FVector(2000.f, 0.f, 0.f);
		EXPECT_FALSE(GetNavigationSystem()->TestPathSync(Query));
	}

	TEST_F(FNavigationPathQueryTest, QueryNamesItsDataAndAgent)
	{
		const ANavigationData* MainNavData = GetNavigationSystem()->GetMainNavData();
		const FPathFindingQuery Query(Door, *MainNavData, Start, End);
		EXPECT_EQ(Query.NavData.Get(), MainNavData);
		EXPECT_EQ(Query.Owner.Get(), Door);
		EXPECT_EQ(Query.StartLocation, Start);
		EXPECT_EQ(Query.EndLocation, End);
		// No filter was passed; the constructor supplies one, unlike the default constructor.
		EXPECT_NE(Query.QueryFilter, nullptr);
		EXPECT_TRUE(Query.NavAgentProperties.IsEquivalent(FNavAgentProperties::DefaultProperties));
	}
}
