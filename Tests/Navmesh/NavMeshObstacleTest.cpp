/*
 * Checks projection and paths around a box standing on the floor. SetUp builds a new mesh for each
 * test and keeps the agent's radius and cell size, which serve as expected distance and tolerance.
 * The box keeps the agent's centre one radius away, so a point inside its footprint is either
 * missed or moved out by that much, and a path has to bend around it.
 */
#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

namespace
{
	// A 4 m floor with a 1 m box standing in its middle.
	constexpr float BoxHalf = 50.f;

	class NavMeshObstacleTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			FNavMeshBuildInput Input;
			AddFloor(Input, -200.f, -200.f, 200.f, 200.f);
			Input.AddBox(FBox(FVector(-BoxHalf, -BoxHalf, 0.f), FVector(BoxHalf, BoxHalf, 2.f * BoxHalf)));
			AddBounds(Input, -200.f, -200.f, 200.f, 200.f);
			ASSERT_TRUE(Mesh.Build(Input));
			Radius = Mesh.GetAgent().Radius;
			CellSize = GetCellSize(Mesh.GetAgent());
		}

		/** Distance from the box's footprint, in cm (negative inside). */
		float GetClearance(const FVector& Point) const
		{
			// The larger axis decides: (70, 20) gives 70 - 50 = 20 and (20, 0) gives -30. Off a
			// corner this is less than the straight distance: (80, 80) gives 30, not 42.4.
			return FMath::Max(FMath::Abs(Point.X), FMath::Abs(Point.Y)) - BoxHalf;
		}

		FRecastNavMesh Mesh;
		float Radius = 0.f;
		float CellSize = 0.f;
	};

	TEST_F(NavMeshObstacleTest, PointInsideTheFootprintFailsWithASmallExtent)
	{
		const FVector Untouched(1.f, 2.f, 3.f);
		FVector Location = Untouched;
		EXPECT_FALSE(Mesh.ProjectPoint(FVector(20.f, 0.f, 0.f), Location, FVector(30.f, 30.f, 50.f)));
		EXPECT_EQ(Location, Untouched);
	}

	TEST_F(NavMeshObstacleTest, PointInsideTheFootprintGoesOutByTheRadius)
	{
		FVector Location;
		// From X = 20 the +X side is the nearest way out, at 30 plus the radius against 50 plus
		// the radius along Y, so there is one right answer.
		ASSERT_TRUE(Mesh.ProjectPoint(FVector(20.f, 0.f, 0.f), Location, FVector(100.f, 100.f, 50.f)));
		EXPECT_NEAR(Location.X, BoxHalf + Radius, CellSize + 0.5f);
		EXPECT_GE(Location.X, BoxHalf + Radius - 0.5f);
		EXPECT_NEAR(Location.Y, 0.f, CellSize);
		EXPECT_NEAR(Location.Z, 0.f, 0.5f);
	}

	TEST_F(NavMeshObstacleTest, PathGoesAroundTheBoxAtTheRadius)
	{
		const FVector Start(-150.f, 10.f, 0.f);
		const FVector End(150.f, 10.f, 0.f);
		const FNavMeshPath Path = Mesh.FindPath(Start, End);
		ASSERT_TRUE(Path.bComplete);
		ASSERT_GE(Path.Points.Num(), 3);
		EXPECT_TRUE(Path.Points[0].Equals(Start, 0.5f));
		EXPECT_TRUE(Path.Points.Last().Equals(End, 0.5f));
		// Even a path touching the box's corners would measure about 2 * 107.7 + 100 = 315, so the
		// limit of 310 holds for any radius.
		EXPECT_GT(Path.Length, FVector::Dist(Start, End) + 10.f);
		for (int32 Index = 1; Index < Path.Points.Num(); ++Index)
		{
			const FVector& From = Path.Points[Index - 1];
			const FVector& To = Path.Points[Index];
			for (float Alpha = 0.f; Alpha <= 1.f; Alpha += 0.05f)
			{
				// Sampling along the segment catches a line that cuts a corner between two good
				// points.
				EXPECT_GE(GetClearance(From + (To - From) * Alpha), Radius - CellSize) << "segment " << Index;
			}
		}
	}
}
