/*
 * Checks where points land when projected onto a flat floor, and that they miss when the query box
 * does not reach it. The mesh is built once per suite, held in a static pointer and only queried
 * by the tests. A table pairs each point and extent with the expected outcome; cases that land on
 * an edge get one cell of extra tolerance, as the edge's place depends on the cell size. A last
 * test compares the default extent with the agent's own.
 */
#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	// A floor 8 m by 4 m with its top at an odd height; only its middle 4 m by 4 m is inside the bounds.
	constexpr float FloorZ = 12.3f;

	struct FProjectionCase
	{
		const char* Name;
		FVector Point;
		FVector Extent;
		bool bHit;
		FVector Expected;
		/** Allowed distance to Expected per axis, in cells (horizontal) on top of 0.5 cm. */
		float CellsOff;
	};

	void PrintTo(const FProjectionCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class NavMeshProjectionTest : public testing::TestWithParam<FProjectionCase>
	{
	protected:
		// GoogleTest treats Floor/NavMeshProjectionTest and the plain TEST_F suite as separate
		// suites, so this runs once for each, and TearDownTestSuite clears the pointer in between.
		static void SetUpTestSuite()
		{
			FNavMeshBuildInput Input;
			AddFloor(Input, -400.f, -200.f, 400.f, 200.f, FloorZ);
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

	FRecastNavMesh* NavMeshProjectionTest::Mesh = nullptr;

	// Walkable area ends one radius inside the bounds and the floor's edges, and a cell more at most
	// (the ledge cell): expect the middle of that cell, give or take one.
	const float Edge = 200.f - FNavMeshAgent().Radius - FNavMeshAgent().Radius / 3.f;

	// Extents are half sizes. A point 4 above the floor with a vertical extent of 5 reaches 1
	// below it and hits, while one 6 above stops 1 short. From Y = 300 an extent of 50 reaches
	// back to 250, short of the edge at 200, but one of 200 reaches 100 and finds it.
	// OnFloorOutsideBounds misses although the floor runs on to X = 400, because the mesh ends
	// with the bounds.
	const FProjectionCase ProjectionCases[] = {
		{"AtFloorHeight", FVector(0.f, 0.f, FloorZ), FVector(50.f, 50.f, 50.f), true, FVector(0.f, 0.f, FloorZ), 0.f},
		{"AboveFloor", FVector(40.f, -30.f, FloorZ + 40.f), FVector(50.f, 50.f, 50.f), true, FVector(40.f, -30.f, FloorZ), 0.f},
		{"BelowFloorTop", FVector(-60.f, 70.f, FloorZ - 8.f), FVector(50.f, 50.f, 10.f), true, FVector(-60.f, 70.f, FloorZ), 0.f},
		{"FloorJustInsideVerticalExtent", FVector(0.f, 0.f, FloorZ + 4.f), FVector(50.f, 50.f, 5.f), true, FVector(0.f, 0.f, FloorZ), 0.f},
		{"FloorJustOutsideVerticalExtent", FVector(0.f, 0.f, FloorZ + 6.f), FVector(50.f, 50.f, 5.f), false, FVector(), 0.f},
		{"FarAboveFloor", FVector(0.f, 0.f, FloorZ + 80.f), FVector(50.f, 50.f, 50.f), false, FVector(), 0.f},
		{"BeyondFloorEdge", FVector(0.f, 300.f, FloorZ), FVector(50.f, 50.f, 50.f), false, FVector(), 0.f},
		{"BeyondFloorEdgeWideExtent", FVector(0.f, 300.f, FloorZ), FVector(50.f, 200.f, 50.f), true, FVector(0.f, Edge, FloorZ), 1.f},
		{"OnFloorOutsideBounds", FVector(300.f, 0.f, FloorZ), FVector(50.f, 50.f, 50.f), false, FVector(), 0.f},
		{"NearBoundsSide", FVector(190.f, 10.f, FloorZ), FVector(50.f, 50.f, 50.f), true, FVector(Edge, 10.f, FloorZ), 1.f},
	};

	TEST_P(NavMeshProjectionTest, ProjectsOntoTheFloorWithinTheExtent)
	{
		const FProjectionCase& Case = GetParam();
		const FVector Untouched(-1234.f, 5678.f, -91.f);
		FVector Location = Untouched;
		ASSERT_EQ(Mesh->ProjectPoint(Case.Point, Location, Case.Extent), Case.bHit);
		if (!Case.bHit)
		{
			EXPECT_EQ(Location, Untouched);
			// A miss has no place to compare with, so the checks below have to be skipped.
			return;
		}
		const float Tolerance = 0.5f + Case.CellsOff * GetCellSize(Mesh->GetAgent());
		EXPECT_NEAR(Location.X, Case.Expected.X, Tolerance);
		EXPECT_NEAR(Location.Y, Case.Expected.Y, Tolerance);
		EXPECT_NEAR(Location.Z, Case.Expected.Z, 0.5f);
	}

	INSTANTIATE_TEST_SUITE_P(Floor, NavMeshProjectionTest, testing::ValuesIn(ProjectionCases),
		[](const testing::TestParamInfo<FProjectionCase>& Info) { return Info.param.Name; });

	TEST_F(NavMeshProjectionTest, DefaultExtentIsTheAgents)
	{
		const FVector Extent = Mesh->GetAgent().DefaultQueryExtent;
		FVector WithDefault;
		FVector WithExplicit;
		for (const float Height : {Extent.Z - 20.f, Extent.Z + 20.f})
		{
			const FVector Point(10.f, 20.f, FloorZ + Height);
			const bool bDefault = Mesh->ProjectPoint(Point, WithDefault);
			EXPECT_EQ(bDefault, Mesh->ProjectPoint(Point, WithExplicit, Extent));
			// Equality alone would also hold if both calls missed. This demands a hit 20 cm inside
			// the vertical extent and a miss 20 cm beyond it.
			EXPECT_EQ(bDefault, Height < Extent.Z);
		}
	}
}
