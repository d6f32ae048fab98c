/*
 * Builds small levels for agents of different sizes and checks how radius and height shape the
 * walkable area. Each case fills an FNavMeshBuildInput, builds an FRecastNavMesh from it and then
 * queries the result. One suite varies both sizes on an open floor and measures where the area
 * stops. The other fixes the radius at 20 and varies the height under a slab.
 */
#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	struct FAgentCase
	{
		float Radius;
		float Height;
	};

	// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to
	// stay in the namespace of its type; without it a failure shows raw bytes.
	void PrintTo(const FAgentCase& Case, std::ostream* Stream)
	{
		*Stream << "radius " << Case.Radius << " height " << Case.Height;
	}

	FNavMeshAgent MakeAgent(const FAgentCase& Case)
	{
		FNavMeshAgent Agent;
		Agent.Radius = Case.Radius;
		Agent.Height = Case.Height;
		return Agent;
	}

	class NavMeshAgentSizeTest : public testing::TestWithParam<FAgentCase>
	{
	};

	// A bare 4 m floor: walkable area ends one radius inside its edges, plus the ledge cell at most.
	TEST_P(NavMeshAgentSizeTest, FloorIsWalkableUpToOneRadiusFromItsEdges)
	{
		FNavMeshBuildInput Input;
		Input.Agent = MakeAgent(GetParam());
		AddFloor(Input, -200.f, -200.f, 200.f, 200.f);
		AddBounds(Input, -200.f, -200.f, 200.f, 200.f);
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(Input));
		const float Radius = Input.Agent.Radius;
		const float CellSize = GetCellSize(Input.Agent);

		FVector Location;
		// The query box spans X from 99 to 299, so it still reaches the edge of the area for the
		// widest agent, at 200 - 35 = 165.
		ASSERT_TRUE(Mesh.ProjectPoint(FVector(199.f, 0.f, 0.f), Location, FVector(100.f, 50.f, 50.f)));
		EXPECT_LE(Location.X, 200.f - Radius + 0.5f);
		EXPECT_GE(Location.X, 200.f - Radius - 2.f * CellSize - 0.5f);
		EXPECT_NEAR(Location.Z, 0.f, 0.5f);

		const FVector Start(-150.f, -150.f, 0.f);
		const FVector End(150.f, 150.f, 0.f);
		const FNavMeshPath Path = Mesh.FindPath(Start, End);
		ASSERT_TRUE(Path.bComplete);
		EXPECT_NEAR(Path.Length, FVector::Dist(Start, End), 0.5f);
	}

	INSTANTIATE_TEST_SUITE_P(Sizes, NavMeshAgentSizeTest,
		testing::Values(FAgentCase{10.f, 50.f}, FAgentCase{10.f, 180.f}, FAgentCase{20.f, 100.f}, FAgentCase{35.f, 144.f},
			FAgentCase{35.f, 180.f}));

	// A 4 m floor with a ceiling slab over its middle, 1 m above it.
	struct FHeadroomCase
	{
		float Height;
		bool bFitsUnder;
	};

	void PrintTo(const FHeadroomCase& Case, std::ostream* Stream)
	{
		*Stream << "height " << Case.Height;
	}

	class NavMeshHeadroomTest : public testing::TestWithParam<FHeadroomCase>
	{
	};

	TEST_P(NavMeshHeadroomTest, AgentsTallerThanAnOpeningDoNotWalkUnderIt)
	{
		FNavMeshBuildInput Input;
		Input.Agent = MakeAgent({20.f, GetParam().Height});
		AddFloor(Input, -200.f, -200.f, 200.f, 200.f);
		// The slab spans the floor's full depth in Y, so a path from X = -150 to 150 has no way
		// round it. Its underside at 100 lets 90 through and stops 120, while the strips beside it
		// stay walkable, so Build succeeds either way.
		Input.AddBox(FBox(FVector(-100.f, -200.f, 100.f), FVector(100.f, 200.f, 110.f)));
		AddBounds(Input, -200.f, -200.f, 200.f, 200.f);
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(Input));

		FVector Location;
		EXPECT_EQ(Mesh.ProjectPoint(FVector(0.f, 0.f, 0.f), Location, FVector(20.f, 20.f, 50.f)), GetParam().bFitsUnder);
		EXPECT_EQ(Mesh.TestPath(FVector(-150.f, 0.f, 0.f), FVector(150.f, 0.f, 0.f)), GetParam().bFitsUnder);
	}

	INSTANTIATE_TEST_SUITE_P(Heights, NavMeshHeadroomTest,
		testing::Values(FHeadroomCase{50.f, true}, FHeadroomCase{90.f, true}, FHeadroomCase{120.f, false},
			FHeadroomCase{180.f, false}));
}
