/*
 * Checks the two limits on ground an agent can move over: the height of a step and the angle of a
 * slope. The step suite builds a floor with a platform, confirms that the platform itself is
 * walkable, and then asks whether a path climbs onto it. The slope suite tilts a lone slab and
 * projects points onto its top face, so a hit or a miss shows directly whether the angle is
 * accepted.
 */
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	// A 4 m floor whose +X half is a platform of the given height; the default agent climbs 35 cm.
	struct FStepCase
	{
		float Height;
		bool bClimbable;
	};

	void PrintTo(const FStepCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Height << " cm";
	}

	class NavMeshStepTest : public testing::TestWithParam<FStepCase>
	{
	};

	TEST_P(NavMeshStepTest, StepsUpToTheClimbAreWalkable)
	{
		const FStepCase& Case = GetParam();
		FNavMeshBuildInput Input;
		AddFloor(Input, -200.f, -200.f, 200.f, 200.f);
		Input.AddBox(FBox(FVector(0.f, -200.f, 0.f), FVector(200.f, 200.f, Case.Height)));
		AddBounds(Input, -200.f, -200.f, 200.f, 200.f);
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(Input));
		ASSERT_LT(Case.Height, Mesh.GetAgent().Height);

		const FVector Start(-120.f, 0.f, 0.f);
		const FVector End(120.f, 0.f, Case.Height);
		FVector OnPlatform;
		// The platform must be walkable at each height, even the unclimbable 45 and 70, so that a
		// failing path below is due to the step and not to a missing goal.
		ASSERT_TRUE(Mesh.ProjectPoint(End, OnPlatform, FVector(20.f, 20.f, 20.f)));
		EXPECT_NEAR(OnPlatform.Z, Case.Height, 0.5f);
		EXPECT_EQ(Mesh.TestPath(Start, End), Case.bClimbable);
		const FNavMeshPath Path = Mesh.FindPath(Start, End);
		EXPECT_EQ(Path.bComplete, Case.bClimbable);
		ASSERT_GT(Path.Points.Num(), 0);
		// An unclimbable step still gives a path, but a partial one that ends on the lower floor
		// at Z = 0.
		EXPECT_NEAR(Path.Points.Last().Z, Case.bClimbable ? Case.Height : 0.f, 0.5f);
	}

	INSTANTIATE_TEST_SUITE_P(Heights, NavMeshStepTest,
		testing::Values(FStepCase{10.f, true}, FStepCase{30.f, true}, FStepCase{45.f, false}, FStepCase{70.f, false}));

	// A 5 m by 3 m slab tilted about Y, alone in the bounds; the default agent walks up to 45 degrees.
	struct FSlopeCase
	{
		float Degrees;
		bool bWalkable;
	};

	void PrintTo(const FSlopeCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Degrees << " degrees";
	}

	class NavMeshSlopeTest : public testing::TestWithParam<FSlopeCase>
	{
	};

	TEST_P(NavMeshSlopeTest, SlopesUpToTheMaxSlopeAreWalkable)
	{
		const FSlopeCase& Case = GetParam();
		const FTransform SlabToWorld(FRotator(Case.Degrees, 0.f, 0.f), FVector(0.f, 0.f, 200.f));
		FNavMeshBuildInput Input;
		Input.AddBox(SlabToWorld, FVector(250.f, 150.f, 5.f));
		AddBounds(Input, -400.f, -400.f, 400.f, 400.f);
		FRecastNavMesh Mesh;
		Mesh.Build(Input);

		// Points on the top face, halfway between its centre and its sides.
		for (const FVector& Local : {FVector(0.f, 0.f, 5.f), FVector(-100.f, 50.f, 5.f), FVector(100.f, -50.f, 5.f)})
		{
			const FVector OnTop = SlabToWorld.TransformPosition(Local);
			FVector Location;
			const bool bHit = Mesh.ProjectPoint(OnTop + FVector(0.f, 0.f, 10.f), Location, FVector(20.f, 20.f, 30.f));
			ASSERT_EQ(bHit, Case.bWalkable) << "at " << Local.X << ", " << Local.Y;
			if (bHit)
			{
				// The nearest point in 3D from 10 cm above a 40 degree slope lies about 10 * sin
				// 40 * cos 40 = 4.9 cm to the side, so this tolerance holds only if the point is
				// projected straight down.
				EXPECT_NEAR(Location.X, OnTop.X, 0.5f);
				EXPECT_NEAR(Location.Y, OnTop.Y, 0.5f);
				EXPECT_NEAR(Location.Z, OnTop.Z, 0.5f);
			}
		}
	}

	INSTANTIATE_TEST_SUITE_P(Angles, NavMeshSlopeTest,
		testing::Values(FSlopeCase{20.f, true}, FSlopeCase{40.f, true}, FSlopeCase{50.f, false}, FSlopeCase{65.f, false}));
}
