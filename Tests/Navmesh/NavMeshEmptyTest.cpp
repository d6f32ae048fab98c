/*
 * Checks that a mesh with nothing to walk on reports itself empty and fails queries without
 * touching their outputs. A table of fillers produces the inputs. The parameterized tests build
 * each one on a new mesh and again over a working mesh, and ExpectEveryQueryFails makes the same
 * checks after both. A mesh that was never built goes through that helper too.
 */
#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{
	struct FEmptyCase
	{
		const char* Name;
		std::function<void(FNavMeshBuildInput&)> Fill;
	};

	const FEmptyCase EmptyCases[] = {
		{"NoGeometry", [](FNavMeshBuildInput& Input) { AddBounds(Input, -200.f, -200.f, 200.f, 200.f); }},
		{"NoBounds", [](FNavMeshBuildInput& Input) { AddFloor(Input, -200.f, -200.f, 200.f, 200.f); }},
		{"GeometryOutsideTheBounds",
			[](FNavMeshBuildInput& Input)
			{
				AddFloor(Input, -200.f, -200.f, 200.f, 200.f);
				AddBounds(Input, 1000.f, 1000.f, 1400.f, 1400.f);
			}},
		{"NothingWalkable",
			[](FNavMeshBuildInput& Input)
			{
				// The only level surface to stand on is the wall's top, 20 cm wide, which is too
				// narrow once a radius is taken off both sides.
				Input.AddBox(FBox(FVector(-10.f, -200.f, 0.f), FVector(10.f, 200.f, 300.f)));
				AddBounds(Input, -200.f, -200.f, 200.f, 200.f);
			}},
	};

	void PrintTo(const FEmptyCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	void ExpectEveryQueryFails(const FRecastNavMesh& Mesh)
	{
		EXPECT_TRUE(Mesh.IsEmpty());
		EXPECT_EQ(Mesh.GetPolyCount(), 0);
		const FVector Untouched(7.f, 8.f, 9.f);
		FVector Location = Untouched;
		// This box covers the whole floor used in the rebuild test, so polygons left over from the
		// earlier build would be found here.
		EXPECT_FALSE(Mesh.ProjectPoint(FVector(0.f, 0.f, 0.f), Location, FVector(1000.f, 1000.f, 1000.f)));
		EXPECT_EQ(Location, Untouched);
		const FNavMeshPath Path = Mesh.FindPath(FVector(-100.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f));
		EXPECT_FALSE(Path.bComplete);
		EXPECT_EQ(Path.Points.Num(), 0);
		EXPECT_FALSE(Mesh.TestPath(FVector(-100.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f)));
	}

	class NavMeshEmptyTest : public testing::TestWithParam<FEmptyCase>
	{
	};

	TEST_P(NavMeshEmptyTest, EmptyBuildFailsEveryQuery)
	{
		FNavMeshBuildInput Input;
		GetParam().Fill(Input);
		FRecastNavMesh Mesh;
		EXPECT_FALSE(Mesh.Build(Input));
		ExpectEveryQueryFails(Mesh);
	}

	TEST_P(NavMeshEmptyTest, EmptyRebuildDropsTheOldMesh)
	{
		FNavMeshBuildInput Floor;
		AddFloor(Floor, -200.f, -200.f, 200.f, 200.f);
		AddBounds(Floor, -200.f, -200.f, 200.f, 200.f);
		FRecastNavMesh Mesh;
		// These asserts prove that the old mesh answered before, so the failures after the second
		// Build show that it was dropped.
		ASSERT_TRUE(Mesh.Build(Floor));
		ASSERT_TRUE(Mesh.TestPath(FVector(-100.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f)));

		FNavMeshBuildInput Input;
		GetParam().Fill(Input);
		EXPECT_FALSE(Mesh.Build(Input));
		ExpectEveryQueryFails(Mesh);
	}

	INSTANTIATE_TEST_SUITE_P(Inputs, NavMeshEmptyTest, testing::ValuesIn(EmptyCases),
		[](const testing::TestParamInfo<FEmptyCase>& Info) { return Info.param.Name; });

	TEST(NavMeshEmptyTest, UnbuiltMeshFailsEveryQuery)
	{
		ExpectEveryQueryFails(FRecastNavMesh());
	}
}
