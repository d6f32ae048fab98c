/*
 * Checks that the bounds boxes in the build input decide which geometry becomes navmesh. One suite
 * lays two boxes over a single unbroken floor, so a separation between the halves can come only
 * from the gap between the boxes. The other puts a ceiling over the whole floor and raises the top
 * of the bounds until it takes the ceiling in.
 */
#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	// One 12 m floor under two bounds boxes that leave a gap between them.
	struct FBoundsCase
	{
		float Gap;
		bool bConnected;
	};

	void PrintTo(const FBoundsCase& Case, std::ostream* Stream)
	{
		*Stream << "gap " << Case.Gap;
	}

	class NavMeshBoundsTest : public testing::TestWithParam<FBoundsCase>
	{
	};

	TEST_P(NavMeshBoundsTest, SeparateBoundsMakeSeparateAreas)
	{
		// A gap of 20 ends the boxes at X = -10 and 10; a gap of 0 makes them meet at X = 0, where
		// the two parts must join.
		const float HalfGap = GetParam().Gap * 0.5f;
		FNavMeshBuildInput Input;
		AddFloor(Input, -600.f, -200.f, 600.f, 200.f);
		AddBounds(Input, -600.f, -200.f, -HalfGap, 200.f);
		AddBounds(Input, HalfGap, -200.f, 600.f, 200.f);
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(Input));

		const FVector Left(-300.f, 0.f, 0.f);
		const FVector Right(300.f, 0.f, 0.f);
		const FVector Small(20.f, 20.f, 50.f);
		FVector Location;
		EXPECT_TRUE(Mesh.ProjectPoint(Left, Location, Small));
		EXPECT_TRUE(Mesh.ProjectPoint(Right, Location, Small));
		EXPECT_EQ(Mesh.ProjectPoint(FVector(0.f, 0.f, 0.f), Location, Small), GetParam().bConnected);
		EXPECT_EQ(Mesh.TestPath(Left, Right, Small), GetParam().bConnected);
	}

	INSTANTIATE_TEST_SUITE_P(Gaps, NavMeshBoundsTest,
		testing::Values(FBoundsCase{0.f, true}, FBoundsCase{20.f, false}, FBoundsCase{200.f, false}));

	// A 4 m floor under a ceiling 1 m above it: the ceiling counts only if the bounds reach it.
	struct FCeilingCase
	{
		float BoundsTop;
		bool bWalkable;
	};

	void PrintTo(const FCeilingCase& Case, std::ostream* Stream)
	{
		*Stream << "bounds top " << Case.BoundsTop;
	}

	class NavMeshBoundsCeilingTest : public testing::TestWithParam<FCeilingCase>
	{
	};

	TEST_P(NavMeshBoundsCeilingTest, GeometryOutsideTheBoundsIsIgnored)
	{
		FNavMeshBuildInput Input;
		AddFloor(Input, -200.f, -200.f, 200.f, 200.f);
		Input.AddBox(FBox(FVector(-200.f, -200.f, 100.f), FVector(200.f, 200.f, 110.f)));
		Input.Bounds.Add(FBox(FVector(-200.f, -200.f, -100.f), FVector(200.f, 200.f, GetParam().BoundsTop)));
		FRecastNavMesh Mesh;
		// Build's result is left open, as the ceiling can leave nothing to walk on. The query
		// below reaches only up to Z = 50, so the ceiling's own top at 110 cannot pass for the
		// floor.
		Mesh.Build(Input);

		FVector Location;
		EXPECT_EQ(Mesh.ProjectPoint(FVector(0.f, 0.f, 0.f), Location, FVector(20.f, 20.f, 50.f)), GetParam().bWalkable);
	}

	INSTANTIATE_TEST_SUITE_P(Tops, NavMeshBoundsCeilingTest,
		testing::Values(FCeilingCase{90.f, true}, FCeilingCase{105.f, false}, FCeilingCase{400.f, false}));
}
