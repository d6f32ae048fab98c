/*
 * Checks how raw triangles and transformed boxes decide which side counts as ground. The triangle
 * test feeds the same corners in both index orders and expects a mesh from one order only. The box
 * suite moves, turns and mirrors a slab, then looks for its top face at the expected height.
 */
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	// A 4 m square at z = 0 made of two triangles.
	TEST(NavMeshBuildInputTest, OnlyUpFacingTrianglesAreWalkable)
	{
		const TArray<FVector> Corners = {
			FVector(-200.f, -200.f, 0.f), FVector(200.f, -200.f, 0.f), FVector(200.f, 200.f, 0.f), FVector(-200.f, 200.f, 0.f)};
		// The edges from corner 0 to corners 1 and 2 have the cross product (400, 0, 0) x (400,
		// 400, 0), which points to +Z. Swapping the last two indices turns it to -Z.
		const TArray<int32> FacingUp = {0, 1, 2, 0, 2, 3};
		const TArray<int32> FacingDown = {0, 2, 1, 0, 3, 2};
		for (const bool bUp : {true, false})
		{
			FNavMeshBuildInput Input;
			Input.AddTriangles(Corners, bUp ? FacingUp : FacingDown);
			AddBounds(Input, -200.f, -200.f, 200.f, 200.f);
			ASSERT_EQ(Input.GetTriangleCount(), 2);
			FRecastNavMesh Mesh;
			EXPECT_EQ(Mesh.Build(Input), bUp);
			FVector Location;
			EXPECT_EQ(Mesh.ProjectPoint(FVector(30.f, 40.f, 20.f), Location, FVector(20.f, 20.f, 30.f)), bUp);
		}
	}

	struct FOrientedBoxCase
	{
		const char* Name;
		FTransform BoxToWorld;
	};

	void PrintTo(const FOrientedBoxCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class NavMeshOrientedBoxTest : public testing::TestWithParam<FOrientedBoxCase>
	{
	};

	// A 3 m by 3 m by 20 cm slab, turned about Z or mirrored: its top stays walkable.
	TEST_P(NavMeshOrientedBoxTest, TopOfAnOrientedBoxIsWalkable)
	{
		const FTransform& BoxToWorld = GetParam().BoxToWorld;
		FNavMeshBuildInput Input;
		Input.AddBox(BoxToWorld, FVector(150.f, 150.f, 10.f));
		AddBounds(Input, -300.f, -300.f, 300.f, 300.f);
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(Input));

		// The box is given by half sizes, so its top is 10 above its centre: 40 + 10 = 50. Abs
		// keeps that true for UpsideDown, whose Z scale is -1.
		const float TopZ = BoxToWorld.GetLocation().Z + 10.f * FMath::Abs(BoxToWorld.GetScale3D().Z);
		FVector Location;
		ASSERT_TRUE(Mesh.ProjectPoint(BoxToWorld.GetLocation() + FVector(0.f, 0.f, 30.f), Location, FVector(20.f, 20.f, 40.f)));
		EXPECT_NEAR(Location.Z, TopZ, 0.5f);
	}

	// A negative scale on one axis reverses the winding of triangles, so Mirrored and UpsideDown
	// pass only if the top face still ends up facing up.
	INSTANTIATE_TEST_SUITE_P(Transforms, NavMeshOrientedBoxTest,
		testing::Values(FOrientedBoxCase{"Translated", FTransform(FVector(20.f, -30.f, 40.f))},
			FOrientedBoxCase{"Turned", FTransform(FRotator(0.f, 30.f, 0.f), FVector(0.f, 0.f, 40.f))},
			FOrientedBoxCase{"Mirrored", FTransform(FRotator(0.f, 0.f, 0.f), FVector(0.f, 0.f, 40.f), FVector(-1.f, 1.f, 1.f))},
			FOrientedBoxCase{"UpsideDown", FTransform(FRotator(0.f, 0.f, 0.f), FVector(0.f, 0.f, 40.f), FVector(1.f, 1.f, -1.f))}),
		[](const testing::TestParamInfo<FOrientedBoxCase>& Info) { return Info.param.Name; });
}
