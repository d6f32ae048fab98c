/*
 * Checks the two directions of a convex element's conversion: GetPlanes turns vertices into
 * outward face planes, and HullFromPlanes turns planes back into corner vertices. Most cases take
 * a box's planes, add a cutting plane and rebuild, passing the box's vertices along so that
 * surviving corners come back bit for bit. The remaining cases cover inputs that enclose no
 * volume.
 */
#include "PhysicsEngine/ConvexElem.h"

#include <gtest/gtest.h>

namespace
{
	/** A cube of half size HalfSize, with a point inside it and one in the middle of a face. */
	FKConvexElem MakeCubeWithExtraPoints(float HalfSize)
	{
		FKConvexElem Cube = FKConvexElem::MakeBox(FVector(HalfSize));
		// Neither extra point is a corner. With HalfSize 2 they are (0.2, -0.4, 0.6) and (2, 0,
		// 0); the second lies in the +X face, so it must not yield a seventh plane.
		Cube.VertexData.Add(FVector(0.1f * HalfSize, -0.2f * HalfSize, 0.3f * HalfSize));
		Cube.VertexData.Add(FVector(HalfSize, 0.f, 0.f));
		return Cube;
	}

	/** The largest PlaneDot of a point over the planes. */
	float MaxPlaneDot(const TArray<FPlane>& Planes, const FVector& Point)
	{
		// With no planes this start value is returned and would pass an upper bound check, so
		// callers assert the plane count first.
		float Max = -BIG_NUMBER;
		for (const FPlane& Plane : Planes)
		{
			Max = FMath::Max(Max, Plane.PlaneDot(Point));
		}
		return Max;
	}

	class ConvexElemPlanesTest : public ::testing::TestWithParam<float>
	{
	};
}

// Small and large cubes alike: plane finding must not depend on absolute tolerances.
TEST_P(ConvexElemPlanesTest, CubeGivesItsSixFacesPointingOut)
{
	const float HalfSize = GetParam();
	const FKConvexElem Cube = MakeCubeWithExtraPoints(HalfSize);

	TArray<FPlane> Planes;
	Cube.GetPlanes(Planes);

	ASSERT_EQ(Planes.Num(), 6);
	for (const FPlane& Plane : Planes)
	{
		const FVector Normal(Plane.X, Plane.Y, Plane.Z);
		EXPECT_NEAR(Normal.Size(), 1.f, 1e-5f);
		// A unit normal's absolute components add up to 1 when a single one is nonzero; a diagonal
		// (0.707, 0.707, 0) would give 1.414.
		EXPECT_NEAR(FMath::Abs(Normal.X) + FMath::Abs(Normal.Y) + FMath::Abs(Normal.Z), 1.f, 1e-5f) << "an axis-aligned face";
		EXPECT_NEAR(Plane.W, HalfSize, HalfSize * 1e-5f) << "the face lies HalfSize out from the centre";
		EXPECT_LT(Plane.PlaneDot(FVector::ZeroVector), 0.f) << "the centre is inside";
	}
	for (const FVector& Point : Cube.VertexData)
	{
		EXPECT_LE(MaxPlaneDot(Planes, Point), HalfSize * 1e-5f);
	}
}

TEST_P(ConvexElemPlanesTest, SlicedCubeKeepsItsOwnCornersAndGainsTheCut)
{
	const float HalfSize = GetParam();
	const FKConvexElem Cube = MakeCubeWithExtraPoints(HalfSize);
	TArray<FPlane> Planes;
	Cube.GetPlanes(Planes);
	// Keep what lies in front of x = HalfSize / 2 (the slice plane with every component negated).
	const FPlane Slice(FVector(1.f, 0.f, 0.f), 0.5f * HalfSize);
	// Negative PlaneDot is the kept side. For HalfSize 2 the flipped plane gives 1 - x: -1 at x =
	// 2, which stays, and 3 at x = -2, which goes.
	Planes.Add(Slice.Flip());

	FKConvexElem Sliced;
	ASSERT_TRUE(Sliced.HullFromPlanes(Planes, Cube.VertexData));

	ASSERT_EQ(Sliced.VertexData.Num(), 8);
	int32 NumOriginal = 0;
	for (const FVector& Corner : Sliced.VertexData)
	{
		// Contains compares exactly, so a corner recomputed with rounding error would land in the
		// other branch and fail there.
		if (Cube.VertexData.Contains(Corner))
		{
			++NumOriginal;
			EXPECT_EQ(Corner.X, HalfSize);
		}
		else
		{
			EXPECT_NEAR(Corner.X, 0.5f * HalfSize, HalfSize * 1e-5f);
			EXPECT_NEAR(FMath::Abs(Corner.Y), HalfSize, HalfSize * 1e-5f);
			EXPECT_NEAR(FMath::Abs(Corner.Z), HalfSize, HalfSize * 1e-5f);
		}
	}
	EXPECT_EQ(NumOriginal, 4) << "corners on the kept side are the cube's own vertices, exactly";
	EXPECT_TRUE(Sliced.ElemBox.IsValid);
	EXPECT_NEAR(Sliced.ElemBox.Min.X, 0.5f * HalfSize, HalfSize * 1e-5f);
	EXPECT_EQ(Sliced.ElemBox.Max.X, HalfSize);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConvexElemPlanesTest, ::testing::Values(0.5f, 2.f, 50.f, 2000.f));

TEST(ConvexElemPlanes, CornersWhereMoreThanThreePlanesMeetAreKeptOnce)
{
	// A square pyramid: four faces meet at the apex.
	FKConvexElem Pyramid(TArray<FVector>{FVector(-10.f, -10.f, 0.f), FVector(10.f, -10.f, 0.f), FVector(10.f, 10.f, 0.f),
		FVector(-10.f, 10.f, 0.f), FVector(0.f, 0.f, 10.f)});
	TArray<FPlane> Planes;
	Pyramid.GetPlanes(Planes);
	ASSERT_EQ(Planes.Num(), 5);

	FKConvexElem Rebuilt;
	// With no source vertices the corners come from plane intersections alone. The apex's four
	// side planes form four triples that all meet at (0, 0, 10) and must merge into one vertex.
	ASSERT_TRUE(Rebuilt.HullFromPlanes(Planes, TArray<FVector>()));
	EXPECT_EQ(Rebuilt.VertexData.Num(), 5);
	for (const FVector& Corner : Pyramid.VertexData)
	{
		EXPECT_TRUE(Rebuilt.VertexData.ContainsByPredicate([&Corner](const FVector& V) { return V.Equals(Corner, 1e-3f); })) << *Corner.ToString();
	}
}

TEST(ConvexElemPlanes, ThinSheetSlicedAcrossItsDiagonal)
{
	// A sheet of paper, 30 x 20 cm and half a millimetre thick, cut by a vertical plane along x + y = 0.
	const FKConvexElem Sheet = FKConvexElem::MakeBox(FVector(15.f, 10.f, 0.025f));
	TArray<FPlane> Planes;
	Sheet.GetPlanes(Planes);
	ASSERT_EQ(Planes.Num(), 6);
	Planes.Add(FPlane(FVector(1.f, 1.f, 0.f).GetSafeNormal(), 0.f).Flip());

	FKConvexElem Kept;
	ASSERT_TRUE(Kept.HullFromPlanes(Planes, Sheet.VertexData));

	// The kept side is x + y > 0. The cut line meets y = 10 at x = -10 and y = -10 at x = 10.
	const FVector2D Expected[] = {FVector2D(15.f, 10.f), FVector2D(15.f, -10.f), FVector2D(-10.f, 10.f), FVector2D(10.f, -10.f)};
	ASSERT_EQ(Kept.VertexData.Num(), 8);
	for (const FVector2D& Corner : Expected)
	{
		// The two levels are only 0.05 apart, so merging corners at that distance would collapse
		// the sheet.
		for (const float Z : {-0.025f, 0.025f})
		{
			const FVector Point(Corner.X, Corner.Y, Z);
			EXPECT_TRUE(Kept.VertexData.ContainsByPredicate([&Point](const FVector& V) { return V.Equals(Point, 1e-4f); })) << *Point.ToString();
		}
	}
}

TEST(ConvexElemPlanes, PlanesWithoutAVolumeGiveNoHull)
{
	const FKConvexElem Cube = FKConvexElem::MakeBox(FVector(10.f));
	TArray<FPlane> Planes;
	Cube.GetPlanes(Planes);

	TArray<FPlane> CutAway = Planes;
	// PlaneDot here is 20 - x, at least 10 anywhere in the cube, so nothing is left.
	CutAway.Add(FPlane(FVector(-1.f, 0.f, 0.f), -20.f));
	TArray<FPlane> TooFew(Planes);
	TooFew.SetNum(3);

	for (const TArray<FPlane>* Case : {&CutAway, &TooFew})
	{
		// Starting from a filled hull shows that failure clears the old vertices and bounds.
		FKConvexElem Hull = Cube;
		EXPECT_FALSE(Hull.HullFromPlanes(*Case, Cube.VertexData));
		EXPECT_EQ(Hull.VertexData.Num(), 0);
		EXPECT_FALSE(Hull.ElemBox.IsValid);
	}
}

TEST(ConvexElemPlanes, FlatPointsHaveNoPlanes)
{
	const FKConvexElem Flat(TArray<FVector>{FVector(0.f, 0.f, 0.f), FVector(10.f, 0.f, 0.f), FVector(10.f, 10.f, 0.f), FVector(0.f, 10.f, 0.f)});
	TArray<FPlane> Planes;
	Flat.GetPlanes(Planes);
	EXPECT_EQ(Planes.Num(), 0);
}
