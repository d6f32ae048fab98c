/*
 * Checks how points are projected onto the navigation mesh and how agents of different sizes are
 * matched to navigation data. The fixture is one floor with a pillar, so expected positions follow
 * from the agent's radius and the distance to a wall or edge. Asking for the data of an agent that
 * matches none creates a further set, which can be queried straight away without a tick. The
 * number of sets in the system is therefore what tells sharing from creating.
 */
#include "AI/Navigation/NavigationSystem.h"
#include "CoreMinimal.h"
#include "NavigationTestLevel.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	/** A 4 m room with a pillar (60 cm square, through the bounds' top) around (100, 100). */
	class FNavigationProjectionTest : public FNavigationTestLevel
	{
	protected:
		void SetUp() override
		{
			SpawnFloor(-200.f, -200.f, 200.f, 200.f);
			// The pillar rises to 300, above the bounds' top at 250, so its upper face cannot
			// become a second walkable surface.
			SpawnBlock(FBox(FVector(70.f, 70.f, 0.f), FVector(130.f, 130.f, 300.f)));
			SpawnBounds(-200.f, -200.f, 200.f, 200.f);
			ASSERT_NE(GetNavigationSystem(), nullptr);
		}
	};

	struct FProjectionCase
	{
		const char* Name;
		FVector Point;
		FVector Extent;
		bool bFound;
		/** Where the projection lands, when found. */
		FVector Expected;
		// Allows for the cell size where an edge decides the result. Beside the floor, the mesh
		// begins 35 to 47 cm in from X = -200, between -165 and -153; the table expects the
		// middle, -159, give or take 7.
		float Tolerance;
	};

	void PrintTo(const FProjectionCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FNavigationProjectionCaseTest : public FNavigationProjectionTest, public ::testing::WithParamInterface<FProjectionCase>
	{
	};

	TEST_P(FNavigationProjectionCaseTest, ProjectsOntoTheFloorOrLeavesTheLocation)
	{
		const FProjectionCase& Case = GetParam();
		// Recognisable values, together with node 7 below, that show whether a failed projection
		// leaves its output alone and a successful one replaces both parts.
		const FVector Untouched(11.f, 22.f, 33.f);
		FNavLocation Location(Untouched, 7);
		const bool bFound = GetNavigationSystem()->ProjectPointToNavigation(Case.Point, Location, Case.Extent);
		ASSERT_EQ(bFound, Case.bFound);
		if (Case.bFound)
		{
			EXPECT_TRUE(Location.Location.Equals(Case.Expected, Case.Tolerance)) << *Location.Location.ToString();
			EXPECT_TRUE(Location.HasNodeRef());
			EXPECT_NE(Location.NodeRef, NavNodeRef(7));
		}
		else
		{
			EXPECT_EQ(Location.Location, Untouched);
			EXPECT_EQ(Location.NodeRef, NavNodeRef(7));
		}
	}

	// The default agent keeps 35 cm (and up to a 12 cm cell more) from walls and edges.
	const FProjectionCase ProjectionCases[] = {
		{"OnTheFloor", FVector(-100.f, -50.f, 0.f), INVALID_NAVEXTENT, true, FVector(-100.f, -50.f, 0.f), 1.f},
		{"AboveTheFloorWithinTheDefaultExtent", FVector(-100.f, -50.f, 200.f), INVALID_NAVEXTENT, true, FVector(-100.f, -50.f, 0.f), 1.f},
		{"AboveAGivenExtent", FVector(-100.f, -50.f, 200.f), FVector(50.f, 50.f, 100.f), false, FVector::ZeroVector, 0.f},
		{"BesideTheFloorWithinTheExtent", FVector(-230.f, -50.f, 0.f), FVector(100.f, 50.f, 50.f), true, FVector(-159.f, -50.f, 0.f), 7.f},
		{"FarFromTheFloor", FVector(-700.f, -50.f, 0.f), FVector(100.f, 100.f, 100.f), false, FVector::ZeroVector, 0.f},
		{"InsideThePillarWithASmallExtent", FVector(100.f, 100.f, 0.f), FVector(10.f, 10.f, 50.f), false, FVector::ZeroVector, 0.f},
		{"InsideThePillarPushedOutOfIt", FVector(100.f, 80.f, 0.f), FVector(100.f, 100.f, 50.f), true, FVector(100.f, 29.f, 0.f), 7.f},
		{"TheInvalidLocation", FNavigationSystem::InvalidLocation, FVector(500.f, 500.f, 500.f), false, FVector::ZeroVector, 0.f},
	};

	INSTANTIATE_TEST_SUITE_P(Points, FNavigationProjectionCaseTest, ::testing::ValuesIn(ProjectionCases),
		[](const ::testing::TestParamInfo<FProjectionCase>& Info) { return std::string(Info.param.Name); });

	TEST_F(FNavigationProjectionTest, QueriesWithoutNavigationDataUseTheMainData)
	{
		UNavigationSystem* NavSys = GetNavigationSystem();
		FNavLocation WithMain;
		FNavLocation WithDefault;
		const FVector Point(150.f, 20.f, 0.f);
		ASSERT_TRUE(NavSys->ProjectPointToNavigation(Point, WithMain, FVector(100.f), NavSys->GetMainNavData()));
		// Null data must fall back to the main data, and the default filter must act like none
		// given, so the two results have to be identical.
		ASSERT_TRUE(NavSys->ProjectPointToNavigation(Point, WithDefault, FVector(100.f), nullptr, FNavigationQueryFilter::GetDefault()));
		EXPECT_EQ(WithMain.Location, WithDefault.Location);
		EXPECT_EQ(WithMain.NodeRef, WithDefault.NodeRef);
	}

	TEST_F(FNavigationProjectionTest, DataOfASmallAgentReachesCloserToWalls)
	{
		UNavigationSystem* NavSys = GetNavigationSystem();
		// The first request for this size creates its data, which raises the count from one to
		// two.
		ANavigationData* SmallData = NavSys->GetNavDataForProps(FNavAgentProperties(10.f, 10.f));
		ASSERT_NE(SmallData, nullptr);
		ASSERT_NE(SmallData, NavSys->GetMainNavData());
		EXPECT_EQ(SmallData->GetConfig().AgentRadius, 10.f);
		EXPECT_EQ(SmallData->GetConfig().AgentHeight, 10.f);
		EXPECT_EQ(NavSys->GetNavDataSet().Num(), 2);

		// 15 cm from the pillar's west face: the small agent stands nearly there, the default one 35 cm off.
		const FVector NearWall(55.f, 100.f, 0.f);
		// Wide enough to reach the mesh from anywhere in the room, so the result is the nearest
		// point and not a limit of the search.
		const FVector Extent(500.f, 500.f, 500.f);
		FNavLocation Small;
		FNavLocation Default;
		ASSERT_TRUE(NavSys->ProjectPointToNavigation(NearWall, Small, Extent, SmallData));
		ASSERT_TRUE(NavSys->ProjectPointToNavigation(NearWall, Default, Extent));
		// The small agent's mesh reaches to 10 cm from the pillar, X = 60, so the point at 55 is
		// already on it and hardly moves.
		EXPECT_LT(FVector::Dist(Small.Location, NearWall), 1.f) << *Small.Location.ToString();
		EXPECT_LE(Small.Location.X, 70.f - 10.f + 0.5f);
		// The default agent must stay west of X = 35, at least 20 cm from the point at 55; half a
		// centimetre is left for rounding.
		EXPECT_GE(FVector::Dist(Default.Location, NearWall), 35.f - 15.f - 0.5f) << *Default.Location.ToString();
		EXPECT_LE(Default.Location.X, 70.f - 35.f + 0.5f);
	}

	struct FAgentCase
	{
		const char* Name;
		FNavAgentProperties Agent;
		/** Whether the agent gets the data of the 10 by 10 agent, else the main data. */
		bool bSmallData;
	};

	void PrintTo(const FAgentCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FNavigationAgentCaseTest : public FNavigationProjectionTest, public ::testing::WithParamInterface<FAgentCase>
	{
	};

	TEST_P(FNavigationAgentCaseTest, EquivalentAgentsShareData)
	{
		UNavigationSystem* NavSys = GetNavigationSystem();
		// Asked for first, so that the small data exists before the case's agent is matched
		// against it.
		const ANavigationData* SmallData = NavSys->GetNavDataForProps(FNavAgentProperties(10.f, 10.f));
		const ANavigationData* Expected = GetParam().bSmallData ? SmallData : NavSys->GetMainNavData();
		EXPECT_EQ(NavSys->GetNavDataForProps(GetParam().Agent), Expected);
		// The cast selects the const overload, which must find the same data.
		EXPECT_EQ(static_cast<const UNavigationSystem*>(NavSys)->GetNavDataForProps(GetParam().Agent), Expected);
		// Still two sets: the case's agent was given an existing one.
		EXPECT_EQ(NavSys->GetNavDataSet().Num(), 2);
	}

	// A 13 by 7 agent differs from the 10 by 10 one by 3 in each size and shares its data; 34 by
	// 140 is as near to the default agent's 35 by 144. Agents with no size or a zero radius get
	// the main data.
	const FAgentCase AgentCases[] = {
		{"TheSameAgent", FNavAgentProperties(10.f, 10.f), true},
		{"WithinFiveCentimetres", FNavAgentProperties(13.f, 7.f), true},
		{"TheDefaultAgent", FNavAgentProperties(35.f, 144.f), false},
		{"NearTheDefaultAgent", FNavAgentProperties(34.f, 140.f), false},
		{"NoSize", FNavAgentProperties(), false},
		{"ZeroRadius", FNavAgentProperties(0.f, 100.f), false},
	};

	INSTANTIATE_TEST_SUITE_P(Agents, FNavigationAgentCaseTest, ::testing::ValuesIn(AgentCases),
		[](const ::testing::TestParamInfo<FAgentCase>& Info) { return std::string(Info.param.Name); });

	TEST_F(FNavigationProjectionTest, AnotherAgentGetsDataOfItsOwn)
	{
		UNavigationSystem* NavSys = GetNavigationSystem();
		const ANavigationData* SmallData = NavSys->GetNavDataForProps(FNavAgentProperties(10.f, 10.f));
		// The radius equals the small agent's, but the height differs by 90, so one matching size
		// is not enough to share data.
		const ANavigationData* TallData = NavSys->GetNavDataForProps(FNavAgentProperties(10.f, 100.f));
		EXPECT_NE(TallData, SmallData);
		EXPECT_NE(TallData, NavSys->GetMainNavData());
		EXPECT_EQ(NavSys->GetNavDataSet().Num(), 3);
		FNavLocation Location;
		EXPECT_TRUE(NavSys->ProjectPointToNavigation(FVector(55.f, 100.f, 0.f), Location, FVector(50.f), TallData));
	}
}
