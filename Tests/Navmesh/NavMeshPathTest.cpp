/*
 * Checks path finding between two rooms divided by a wall that is either sealed or has a corridor
 * through it. MakeRooms produces both layouts, and Start and End are fixed points in opposite
 * rooms, so the tests differ only in the layout and in what they ask. Together they cover complete
 * and partial paths, rebuilding in place, equal results from equal input, the visited node count
 * of TestPath and the polygon references from ProjectPoint.
 */
#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

namespace
{
	// Two 4.5 m rooms on one floor, split by a 1 m thick wall; the corridor is a 1.5 m gap in it.
	constexpr float WallHalfThickness = 50.f;
	constexpr float CorridorHalfWidth = 75.f;

	FNavMeshBuildInput MakeRooms(bool bCorridor)
	{
		FNavMeshBuildInput Input;
		AddFloor(Input, -500.f, -200.f, 500.f, 200.f);
		if (bCorridor)
		{
			// The two pieces run from the floor's edges at Y = -200 and 200 to Y = -75 and 75, so
			// the corridor is the only way through.
			Input.AddBox(FBox(FVector(-WallHalfThickness, -200.f, 0.f), FVector(WallHalfThickness, -CorridorHalfWidth, 250.f)));
			Input.AddBox(FBox(FVector(-WallHalfThickness, CorridorHalfWidth, 0.f), FVector(WallHalfThickness, 200.f, 250.f)));
		}
		else
		{
			Input.AddBox(FBox(FVector(-WallHalfThickness, -200.f, 0.f), FVector(WallHalfThickness, 200.f, 250.f)));
		}
		AddBounds(Input, -500.f, -200.f, 500.f, 200.f);
		return Input;
	}

	bool IsInsideWall(const FVector& Point)
	{
		// Strict comparisons let a point on a wall face pass. This describes the layout with the
		// corridor: in the sealed one (0, 0) is in the wall too, yet gives false.
		return FMath::Abs(Point.X) < WallHalfThickness && FMath::Abs(Point.Y) > CorridorHalfWidth;
	}

	// Both ends sit beside the wall, so the straight line between them crosses it.
	const FVector Start(-300.f, 150.f, 0.f);
	const FVector End(300.f, 150.f, 0.f);

	TEST(NavMeshPathTest, CorridorJoinsTheRooms)
	{
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(MakeRooms(true)));
		EXPECT_TRUE(Mesh.TestPath(Start, End));

		const FNavMeshPath Path = Mesh.FindPath(Start, End);
		ASSERT_TRUE(Path.bComplete);
		EXPECT_FALSE(Path.IsPartial());
		// Start and End lie at Y = 150 and the corridor's side at Y = 75, so the path has to turn
		// at both mouths of the corridor: two ends plus two turns.
		ASSERT_GE(Path.Points.Num(), 4);
		EXPECT_TRUE(Path.Points[0].Equals(Start, 0.5f));
		EXPECT_TRUE(Path.Points.Last().Equals(End, 0.5f));

		float Length = 0.f;
		for (int32 Index = 1; Index < Path.Points.Num(); ++Index)
		{
			const FVector& From = Path.Points[Index - 1];
			const FVector& To = Path.Points[Index];
			Length += FVector::Dist(From, To);
			EXPECT_NEAR(To.Z, 0.f, 0.5f);
			for (float Alpha = 0.f; Alpha <= 1.f; Alpha += 0.05f)
			{
				EXPECT_FALSE(IsInsideWall(From + (To - From) * Alpha)) << "segment " << Index;
			}
		}
		EXPECT_NEAR(Path.Length, Length, 0.1f);
		// At least the way through the middle of the wall, one radius inside the corridor.
		const FVector Doorway(0.f, CorridorHalfWidth - Mesh.GetAgent().Radius, 0.f);
		// Both ends lie at Y = 150, so crossing X = 0 deeper in the corridor only adds length.
		// With a radius of 0 the limit would be about 2 * 309.2 = 618.5, against 600 for the
		// straight line.
		EXPECT_GE(Path.Length, FVector::Dist(Start, Doorway) + FVector::Dist(Doorway, End) - 0.5f);
	}

	TEST(NavMeshPathTest, SealedRoomsHaveOnlyAPartialPath)
	{
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(MakeRooms(false)));
		FVector Location;
		// End must lie on the mesh, so that the missing path is the wall's doing.
		ASSERT_TRUE(Mesh.ProjectPoint(End, Location));
		EXPECT_FALSE(Mesh.TestPath(Start, End));

		const FNavMeshPath Path = Mesh.FindPath(Start, End);
		EXPECT_FALSE(Path.bComplete);
		ASSERT_TRUE(Path.IsPartial());
		EXPECT_TRUE(Path.Points[0].Equals(Start, 0.5f));
		EXPECT_LT(Path.Points.Last().X, -WallHalfThickness);
	}

	TEST(NavMeshPathTest, RebuildReplacesTheMesh)
	{
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(MakeRooms(true)));
		ASSERT_TRUE(Mesh.TestPath(Start, End));
		// Going from open to sealed shows that the corridor's polygons are gone; a mesh that kept
		// them would still find a path.
		ASSERT_TRUE(Mesh.Build(MakeRooms(false)));
		EXPECT_FALSE(Mesh.TestPath(Start, End));
		ASSERT_TRUE(Mesh.Build(MakeRooms(true)));
		EXPECT_TRUE(Mesh.TestPath(Start, End));
	}

	TEST(NavMeshPathTest, SameInputGivesTheSameMeshAndPath)
	{
		FRecastNavMesh First;
		FRecastNavMesh Second;
		ASSERT_TRUE(First.Build(MakeRooms(true)));
		ASSERT_TRUE(Second.Build(MakeRooms(true)));
		EXPECT_GT(First.GetPolyCount(), 0);
		EXPECT_EQ(First.GetPolyCount(), Second.GetPolyCount());
		const FNavMeshPath FirstPath = First.FindPath(Start, End);
		const FNavMeshPath SecondPath = Second.FindPath(Start, End);
		ASSERT_TRUE(FirstPath.bComplete);
		EXPECT_EQ(FirstPath.Points, SecondPath.Points);
		EXPECT_EQ(FirstPath.Length, SecondPath.Length);
	}

	TEST(NavMeshPathTest, TestPathCountsTheNodesItsSearchVisited)
	{
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(MakeRooms(false)));
		// This is a copy, so it does not depend on the mesh, which is rebuilt further down.
		const FVector Extent = Mesh.GetAgent().DefaultQueryExtent;
		int32 NumVisitedNodes = -1;
		EXPECT_FALSE(Mesh.TestPath(Start, End, Extent, NumVisitedNodes));
		// The search tried every polygon of the start's room: at least the start's, at most the mesh's.
		EXPECT_GE(NumVisitedNodes, 1);
		EXPECT_LE(NumVisitedNodes, Mesh.GetPolyCount());

		// The goal at Z = 2000 cannot be projected, so there is nothing to search and the count
		// left by the call above must be overwritten with 0.
		EXPECT_FALSE(Mesh.TestPath(Start, FVector(0.f, 0.f, 2000.f), Extent, NumVisitedNodes));
		EXPECT_EQ(NumVisitedNodes, 0);

		ASSERT_TRUE(Mesh.Build(MakeRooms(true)));
		EXPECT_TRUE(Mesh.TestPath(Start, End, Extent, NumVisitedNodes));
		// Polygons in a Recast mesh are convex and the straight line from Start to End crosses the
		// wall, so one polygon cannot hold both.
		EXPECT_GE(NumVisitedNodes, 2);
	}

	TEST(NavMeshPathTest, ProjectionNamesThePolygonItFound)
	{
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(MakeRooms(false)));
		const FVector Extent = Mesh.GetAgent().DefaultQueryExtent;
		FVector StartLocation;
		FVector EndLocation;
		uint64 StartRef = 0;
		uint64 EndRef = 0;
		ASSERT_TRUE(Mesh.ProjectPoint(Start, StartLocation, StartRef, Extent));
		ASSERT_TRUE(Mesh.ProjectPoint(End, EndLocation, EndRef, Extent));
		EXPECT_NE(StartRef, 0u);
		EXPECT_NE(EndRef, 0u);
		// The sealed rooms share no polygon.
		EXPECT_NE(StartRef, EndRef);
		FVector Location;
		EXPECT_TRUE(Mesh.ProjectPoint(Start, Location));
		EXPECT_EQ(Location, StartLocation);

		const FVector Untouched(1.f, 2.f, 3.f);
		Location = Untouched;
		uint64 Ref = 77;
		EXPECT_FALSE(Mesh.ProjectPoint(FVector(0.f, 0.f, 2000.f), Location, Ref, Extent));
		EXPECT_EQ(Location, Untouched);
		EXPECT_EQ(Ref, 77u);
	}
}
