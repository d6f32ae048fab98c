/*
 * Checks how queries treat extreme extents and points. Negative, NaN and infinite values have to
 * be refused without writing to the outputs, huge finite extents have to act like a box over the
 * whole mesh, and zero is allowed. Both fixtures share one static mesh pointer: the refused query
 * fixture inherits it, along with the set-up that builds the mesh and the tear-down that clears it
 * for the next suite.
 */
#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <ostream>

namespace
{
	// A 4 m floor in its bounds, with a crate in its middle.
	class NavMeshQueryExtentTest : public testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			FNavMeshBuildInput Input;
			AddFloor(Input, -200.f, -200.f, 200.f, 200.f);
			Input.AddBox(FBox(FVector(-50.f, -50.f, 0.f), FVector(50.f, 50.f, 100.f)));
			AddBounds(Input, -200.f, -200.f, 200.f, 200.f);
			Mesh = new FRecastNavMesh();
			ASSERT_TRUE(Mesh->Build(Input));
		}

		static void TearDownTestSuite()
		{
			delete Mesh;
			Mesh = nullptr;
		}

		static FRecastNavMesh* Mesh;
	};

	FRecastNavMesh* NavMeshQueryExtentTest::Mesh = nullptr;

	// An ordered comparison with NaN is false, so a check such as Extent < 0 lets it through; that
	// is why it has cases of its own.
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();

	struct FRefusedCase
	{
		const char* Name;
		FVector Point;
		FVector Extent;
	};

	void PrintTo(const FRefusedCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// The base fixture already derives from testing::Test, so the parameter comes from
	// WithParamInterface; TestWithParam would bring in a second Test base.
	class NavMeshRefusedQueryTest : public NavMeshQueryExtentTest, public testing::WithParamInterface<FRefusedCase>
	{
	};

	// Each point would project onto the floor with a sound extent of 100 cm.
	const FRefusedCase RefusedCases[] = {
		{"NegativeHorizontalExtent", FVector(100.f, 100.f, 0.f), FVector(-100.f, 100.f, 100.f)},
		{"NegativeVerticalExtent", FVector(100.f, 100.f, 0.f), FVector(100.f, 100.f, -1.f)},
		{"NaNExtent", FVector(100.f, 100.f, 0.f), FVector(100.f, NaN, 100.f)},
		{"InfiniteExtent", FVector(100.f, 100.f, 0.f), FVector(Infinity, 100.f, 100.f)},
		{"MinusInfiniteExtent", FVector(100.f, 100.f, 0.f), FVector(100.f, 100.f, -Infinity)},
		{"NaNPoint", FVector(NaN, 100.f, 0.f), FVector(100.f, 100.f, 100.f)},
		{"InfinitePoint", FVector(100.f, Infinity, 0.f), FVector(100.f, 100.f, 100.f)},
	};

	TEST_P(NavMeshRefusedQueryTest, FindsNothingAndLeavesTheOutputs)
	{
		const FRefusedCase& Case = GetParam();
		const FVector Untouched(-1.f, -2.f, -3.f);
		FVector Location = Untouched;
		uint64 Ref = 99;
		EXPECT_FALSE(Mesh->ProjectPoint(Case.Point, Location, Case.Extent));
		EXPECT_FALSE(Mesh->ProjectPoint(Case.Point, Location, Ref, Case.Extent));
		EXPECT_EQ(Location, Untouched);
		EXPECT_EQ(Ref, 99u);
		// This start lies on open floor, so a refusal comes from the case's own point or extent.
		const FVector Other(-120.f, -120.f, 0.f);
		EXPECT_FALSE(Mesh->TestPath(Other, Case.Point, Case.Extent));
		EXPECT_EQ(Mesh->FindPath(Other, Case.Point, Case.Extent).Points.Num(), 0);
		// The same query with a sound extent is found: the refusal is the extent's or the point's.
		const FVector SoundExtent(100.f, 100.f, 100.f);
		// ContainsNaN is true for infinite components too, so InfinitePoint expects a miss here as
		// well. This call may write Location, so it has to come after the check that the refused
		// queries left it alone.
		EXPECT_EQ(Mesh->ProjectPoint(Case.Point, Location, SoundExtent), !Case.Point.ContainsNaN());
	}

	INSTANTIATE_TEST_SUITE_P(Queries, NavMeshRefusedQueryTest, testing::ValuesIn(RefusedCases),
		[](const testing::TestParamInfo<FRefusedCase>& Info) { return Info.param.Name; });

	TEST_F(NavMeshQueryExtentTest, HugeExtentsFindWhatAnExtentOverTheWholeMeshFinds)
	{
		for (const FVector& Point : {FVector(3000.f, 500.f, 800.f), FVector(20.f, 0.f, 0.f), FVector(-150.f, 120.f, -400.f)})
		{
			FVector Expected;
			// From X = 3000 an extent of 10000 still covers the whole mesh, so its answer can
			// serve as the reference.
			ASSERT_TRUE(Mesh->ProjectPoint(Point, Expected, FVector(10000.f))) << *Point.ToString();
			// Squaring 1e30 or doubling FLT_MAX overflows a float, and near 1e8 floats are 8
			// apart, so plain arithmetic on these extents could lose the result.
			for (const float Extent : {1e8f, 1e30f, FLT_MAX})
			{
				FVector Location;
				ASSERT_TRUE(Mesh->ProjectPoint(Point, Location, FVector(Extent))) << Extent;
				EXPECT_EQ(Location, Expected) << Extent;
			}
			EXPECT_TRUE(Mesh->TestPath(FVector(-150.f, -150.f, 0.f), Point, FVector(1e8f)));
		}
	}

	TEST_F(NavMeshQueryExtentTest, ZeroExtentFindsOnlyTheFloorRightUnderThePoint)
	{
		FVector Location;
		EXPECT_TRUE(Mesh->ProjectPoint(FVector(150.f, 0.f, 0.f), Location, FVector(0.f)));
		EXPECT_NEAR(Location.X, 150.f, 0.01f);
		// A point 10 cm above the floor is already a miss, and at the origin the crate covers the
		// floor.
		EXPECT_FALSE(Mesh->ProjectPoint(FVector(150.f, 0.f, 10.f), Location, FVector(0.f)));
		EXPECT_FALSE(Mesh->ProjectPoint(FVector(0.f, 0.f, 0.f), Location, FVector(0.f)));
	}
}
