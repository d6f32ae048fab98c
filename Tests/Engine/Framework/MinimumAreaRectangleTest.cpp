/*
 * Tests UKismetMathLibrary::MinimumAreaRectangle, which fits a rectangle to points as seen along a
 * normal. Each test passes its points to Enclose, which gathers the function's outputs in one
 * FRectangle. The parameterized test turns a known rectangle by several yaws and works out which
 * of its edges should become the X axis; the others cover scattered, missing, single, collinear
 * and wall points. Where either side may be the longer one, the checks use the larger and smaller
 * side.
 */
#include "CoreMinimal.h"
#include "Kismet/KismetMathLibrary.h"

#include <gtest/gtest.h>

namespace
{
	// The defaults differ from a zero result, so the test without points fails if the function
	// returns without writing its outputs.
	struct FRectangle
	{
		FVector Center = FVector(-1.f, -1.f, -1.f);
		FRotator Rotation = FRotator(1.f, 1.f, 1.f);
		float SideX = -1.f;
		float SideY = -1.f;
	};

	FRectangle Enclose(const TArray<FVector>& Points, const FVector& Normal = FVector(0.f, 0.f, 1.f))
	{
		FRectangle Result;
		// The null first argument is the world context object; the tests run without a world.
		UKismetMathLibrary::MinimumAreaRectangle(nullptr, Points, Normal, Result.Center, Result.Rotation, Result.SideX, Result.SideY);
		return Result;
	}

	/** The corners of a Length x Width rectangle turned by Yaw about Center, with points inside and on its edges,
	 * in a scrambled order. */
	TArray<FVector> TurnedRectanglePoints(const FVector& Center, float Yaw, float Length, float Width)
	{
		const FRotator Turn(0.f, Yaw, 0.f);
		TArray<FVector> Local = { FVector(0.5f, 0.5f, 0.f), FVector(-0.2f, 0.1f, 0.f), FVector(-0.5f, 0.5f, 0.f),
			FVector(0.f, -0.5f, 0.f), FVector(-0.5f, -0.5f, 0.f), FVector(0.3f, -0.4f, 0.f), FVector(0.5f, -0.5f, 0.f),
			FVector(0.5f, 0.f, 0.f) };
		TArray<FVector> Points;
		for (const FVector& Unit : Local)
		{
			// Unit coordinates run from -0.5 to 0.5 and are scaled before the turn: (0.5, 0.5) in
			// a 400 x 250 rectangle becomes (200, 125), which is then turned and moved.
			Points.Add(Center + Turn.RotateVector(FVector(Unit.X * Length, Unit.Y * Width, 0.f)));
		}
		return Points;
	}

	class FMinimumAreaRectangleTurnTest : public ::testing::TestWithParam<float>
	{
	};
}

TEST_P(FMinimumAreaRectangleTurnTest, ATurnedRectangleIsFoundWithItsXAxisNearestWorldX)
{
	const float Yaw = GetParam();
	const FVector Center(50.f, -20.f, 10.f);
	const FRectangle Found = Enclose(TurnedRectanglePoints(Center, Yaw, 400.f, 250.f));

	// The rectangle's edge directions are Yaw + k * 90; the one in (-45, 45] is its X axis.
	const float Turns = FMath::CeilToFloat((Yaw - 45.f) / 90.f);
	// A yaw of 60 gives Turns = ceil(15 / 90) = 1 and an expected yaw of -30; a yaw of exactly 45
	// gives 0 turns and stays 45.
	const float ExpectedYaw = Yaw - Turns * 90.f;
	// An odd number of quarter turns swaps the sides. Fmod keeps the sign of its first argument,
	// so Abs is needed for a yaw of -100, where Turns is -1.
	const bool bSwapped = FMath::Abs(FMath::Fmod(Turns, 2.f)) == 1.f;
	EXPECT_NEAR(Found.Rotation.Yaw, ExpectedYaw, 1e-2f);
	EXPECT_NEAR(Found.Rotation.Pitch, 0.f, 1e-3f);
	EXPECT_NEAR(Found.Rotation.Roll, 0.f, 1e-3f);
	EXPECT_NEAR(Found.SideX, bSwapped ? 250.f : 400.f, 1e-2f);
	EXPECT_NEAR(Found.SideY, bSwapped ? 400.f : 250.f, 1e-2f);
	EXPECT_TRUE(Found.Center.Equals(Center, 1e-2f)) << *Found.Center.ToString();
}

INSTANTIATE_TEST_SUITE_P(Yaws, FMinimumAreaRectangleTurnTest, ::testing::Values(0.f, 30.f, 45.f, 60.f, 90.f, 135.f, -20.f, -100.f));

TEST(FMinimumAreaRectangleTest, EveryPointLiesInsideTheRectangleFound)
{
	const TArray<FVector> Points = { FVector(0.f, 0.f, 0.f), FVector(300.f, 40.f, 0.f), FVector(260.f, 220.f, 0.f),
		FVector(20.f, 180.f, 0.f), FVector(150.f, -30.f, 0.f), FVector(120.f, 120.f, 0.f) };
	const FRectangle Found = Enclose(Points);

	const FQuat Rotation = Found.Rotation.Quaternion();
	for (const FVector& Point : Points)
	{
		// In the rectangle's own frame, centred on zero, containment is a comparison with half of
		// each side.
		const FVector Local = Rotation.UnrotateVector(Point - Found.Center);
		EXPECT_LE(FMath::Abs(Local.X), Found.SideX * 0.5f + 1e-2f) << *Point.ToString();
		EXPECT_LE(FMath::Abs(Local.Y), Found.SideY * 0.5f + 1e-2f) << *Point.ToString();
	}
	// No rectangle aligned with world X encloses them in less area.
	EXPECT_LT(Found.SideX * Found.SideY, 300.f * 250.f);
}

TEST(FMinimumAreaRectangleTest, NoPointsGiveAZeroRectangle)
{
	const FRectangle Found = Enclose({});

	EXPECT_EQ(Found.Center, FVector::ZeroVector);
	EXPECT_EQ(Found.Rotation, FRotator::ZeroRotator);
	EXPECT_EQ(Found.SideX, 0.f);
	EXPECT_EQ(Found.SideY, 0.f);
}

TEST(FMinimumAreaRectangleTest, DegeneratePointSetsGiveZeroSides)
{
	const FRectangle Single = Enclose({ FVector(7.f, 8.f, 9.f) });
	EXPECT_TRUE(Single.Center.Equals(FVector(7.f, 8.f, 9.f)));
	EXPECT_EQ(Single.SideX, 0.f);
	EXPECT_EQ(Single.SideY, 0.f);

	const FRectangle Line = Enclose({ FVector(0.f, 0.f, 0.f), FVector(30.f, 30.f, 0.f), FVector(100.f, 100.f, 0.f) });
	EXPECT_NEAR(Line.SideX * Line.SideY, 0.f, 1e-3f);
	// Either side may carry the length, here 100 * sqrt(2), about 141.42.
	EXPECT_NEAR(FMath::Max(Line.SideX, Line.SideY), 100.f * FMath::Sqrt(2.f), 1e-2f);
	EXPECT_TRUE(Line.Center.Equals(FVector(50.f, 50.f, 0.f), 1e-2f));
}

TEST(FMinimumAreaRectangleTest, PointsAreSeenAlongTheSampleSurfaceNormal)
{
	// A 60 x 20 rectangle on a wall facing X, drawn with some depth noise.
	const TArray<FVector> Points = { FVector(1.f, -30.f, -10.f), FVector(-1.f, 30.f, -10.f), FVector(2.f, 30.f, 10.f),
		FVector(0.f, -30.f, 10.f) };
	const FRectangle Found = Enclose(Points, FVector(1.f, 0.f, 0.f));

	const FQuat Rotation = Found.Rotation.Quaternion();
	EXPECT_TRUE(Rotation.GetAxisZ().Equals(FVector(1.f, 0.f, 0.f), 1e-3f)) << *Rotation.GetAxisZ().ToString();
	EXPECT_NEAR(FMath::Max(Found.SideX, Found.SideY), 60.f, 1e-2f);
	EXPECT_NEAR(FMath::Min(Found.SideX, Found.SideY), 20.f, 1e-2f);
	// The depths 1, -1, 2 and 0 average 0.5, which is also the middle of their range.
	EXPECT_NEAR(Found.Center.X, 0.5f, 1e-3f);
}
