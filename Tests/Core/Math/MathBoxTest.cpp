/*
 * Checks boxes, spheres and the combined box-and-sphere bounds against results worked out by hand.
 * A typical test builds a small shape with whole-number corners, runs one operation and compares
 * the result, often through a shared helper that also demands the validity flag. Where many inputs
 * share one check, they sit in a local table whose row name or value is streamed into the failure
 * message. The tests share no state, so they can run in any order. Much of the care goes into
 * boundaries: touching, exactly containing, empty and zero-radius shapes.
 */
#include "MathTestHelpers.h"

#include "Math/Box.h"
#include "Math/BoxSphereBounds.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Sphere.h"
#include "Math/Transform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace
{
	// Requires a valid box before comparing corners, so it cannot be used to check an empty
	// result; tests for those read IsValid directly. EXPECT_TRUE does not stop the test, so the
	// corners are still compared and printed when the flag is wrong.
	void ExpectBox(const FBox& Box, const FVector& Min, const FVector& Max, float Tolerance = 1e-5f)
	{
		EXPECT_TRUE(Box.IsValid);
		EXPECT_VECTOR_NEAR(Box.Min, Min, Tolerance);
		EXPECT_VECTOR_NEAR(Box.Max, Max, Tolerance);
	}

	TEST(MathBox, GrowsFromEmpty)
	{
		FBox Box;
		EXPECT_FALSE(Box.IsValid);
		EXPECT_FALSE(FBox(ForceInit).IsValid);

		Box += FVector(1.f, 2.f, 3.f);
		ExpectBox(Box, FVector(1.f, 2.f, 3.f), FVector(1.f, 2.f, 3.f));
		// Each axis grows on its own: X extends Min down to -1, Y extends Max up to 5, and Z stays
		// flat at 3 because the new point has the same Z.
		Box += FVector(-1.f, 5.f, 3.f);
		ExpectBox(Box, FVector(-1.f, 2.f, 3.f), FVector(1.f, 5.f, 3.f));

		// An empty box adds nothing; adding to an empty box copies.
		Box += FBox(ForceInit);
		// An empty box holds zero corners, so a merge that ignored the flag would drag Min from
		// (-1, 2, 3) to (-1, 0, 0).
		ExpectBox(Box, FVector(-1.f, 2.f, 3.f), FVector(1.f, 5.f, 3.f));
		FBox Empty(ForceInit);
		Empty += Box;
		ExpectBox(Empty, FVector(-1.f, 2.f, 3.f), FVector(1.f, 5.f, 3.f));

		// Min.Y and Min.Z drop to 0 and Max.X rises to 2, while Min.X, Max.Y and Max.Z keep their
		// earlier, wider values.
		Box += FBox(FVector(0.f, 0.f, 0.f), FVector(2.f, 2.f, 2.f));
		ExpectBox(Box, FVector(-1.f, 0.f, 0.f), FVector(2.f, 5.f, 3.f));
		ExpectBox(FBox(FVector(0.f), FVector(1.f)) + FVector(3.f, -1.f, 0.5f), FVector(0.f, -1.f, 0.f), FVector(3.f, 1.f, 1.f));
	}

	TEST(MathBox, FromPoints)
	{
		const FVector Points[] = { FVector(1.f, -2.f, 0.f), FVector(-3.f, 4.f, 2.f), FVector(0.f, 0.f, -5.f) };
		// The corners mix coordinates of different points: Min takes X from the second, Y from the
		// first and Z from the third. With a count of 0 the result must stay invalid, even though
		// the pointer is good.
		ExpectBox(FBox(Points, 3), FVector(-3.f, -2.f, -5.f), FVector(1.f, 4.f, 2.f));
		EXPECT_FALSE(FBox(Points, 0).IsValid);
	}

	TEST(MathBox, CentreExtentAndSize)
	{
		// The spans are 4 on each axis, so the extent is the half size 2 and the volume 4 * 4 * 4
		// = 64. These values are exact in float, which is why a tolerance of 0 works here.
		const FBox Box(FVector(-1.f, -2.f, -3.f), FVector(3.f, 2.f, 1.f));
		EXPECT_VECTOR_NEAR(Box.GetCenter(), FVector(1.f, 0.f, -1.f), 0.f);
		EXPECT_VECTOR_NEAR(Box.GetExtent(), FVector(2.f, 2.f, 2.f), 0.f);
		EXPECT_VECTOR_NEAR(Box.GetSize(), FVector(4.f, 4.f, 4.f), 0.f);
		EXPECT_FLOAT_EQ(Box.GetVolume(), 64.f);
		FVector Center;
		FVector Extents;
		Box.GetCenterAndExtents(Center, Extents);
		EXPECT_VECTOR_NEAR(Center, FVector(1.f, 0.f, -1.f), 0.f);
		EXPECT_VECTOR_NEAR(Extents, FVector(2.f, 2.f, 2.f), 0.f);
		// BuildAABB takes a centre and half sizes, so feeding it the values just checked must give
		// back the original corners: 1 - 2 = -1 and 1 + 2 = 3 on X.
		ExpectBox(FBox::BuildAABB(FVector(1.f, 0.f, -1.f), FVector(2.f)), Box.Min, Box.Max);
		EXPECT_VECTOR_NEAR(Box[0], Box.Min, 0.f);
		EXPECT_VECTOR_NEAR(Box[1], Box.Max, 0.f);
	}

	// One coordinate on a face is enough to fail the strict test, as with (0, 1, 1), while the
	// inclusive test still accepts the far corner (2, 2, 2). PointBoxIntersection has to agree
	// with the inclusive form.
	TEST(MathBox, InsideIsStrictInsideOrOnIsNot)
	{
		const FBox Box(FVector(0.f), FVector(2.f));
		const struct
		{
			FVector Point;
			bool bInside;
			bool bInsideOrOn;
		} Cases[] = {
			{ FVector(1.f), true, true },
			{ FVector(0.f, 1.f, 1.f), false, true },
			{ FVector(2.f, 2.f, 2.f), false, true },
			{ FVector(2.1f, 1.f, 1.f), false, false },
			{ FVector(1.f, -0.1f, 1.f), false, false },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_EQ(Box.IsInside(Case.Point), Case.bInside) << ::testing::PrintToString(Case.Point);
			EXPECT_EQ(Box.IsInsideOrOn(Case.Point), Case.bInsideOrOn) << ::testing::PrintToString(Case.Point);
			EXPECT_EQ(FMath::PointBoxIntersection(Case.Point, Box), Case.bInsideOrOn) << ::testing::PrintToString(Case.Point);
		}
		EXPECT_TRUE(Box.IsInside(FBox(FVector(0.5f), FVector(1.5f))));
		// Containment of a box is strict too: sharing the corner at 0 already disqualifies the
		// inner box.
		EXPECT_FALSE(Box.IsInside(FBox(FVector(0.f), FVector(1.5f))));
		// The XY form ignores Z, so a height of 50 above a box that ends at 2 does not matter.
		EXPECT_TRUE(Box.IsInsideXY(FVector(1.f, 1.f, 50.f)));
	}

	TEST(MathBox, IntersectAndOverlap)
	{
		// Intersection is inclusive, so a shared face at X = 2 counts as a hit. The row apart on Z
		// only guards against a test that stops after X and Y.
		const FBox Box(FVector(0.f), FVector(2.f));
		const struct
		{
			const char* Name;
			FBox Other;
			bool bIntersects;
		} Cases[] = {
			{ "overlapping", FBox(FVector(1.f), FVector(3.f)), true },
			{ "touching a face", FBox(FVector(2.f, 0.f, 0.f), FVector(3.f, 1.f, 1.f)), true },
			{ "apart on X", FBox(FVector(2.5f, 0.f, 0.f), FVector(3.f, 1.f, 1.f)), false },
			{ "apart on Z only", FBox(FVector(0.f, 0.f, 3.f), FVector(1.f, 1.f, 4.f)), false },
			{ "containing", FBox(FVector(-5.f), FVector(5.f)), true },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_EQ(Box.Intersect(Case.Other), Case.bIntersects) << Case.Name;
			// The swapped call checks that the answer does not depend on which box is asked.
			EXPECT_EQ(Case.Other.Intersect(Box), Case.bIntersects) << Case.Name;
		}
		EXPECT_TRUE(Box.IntersectXY(FBox(FVector(0.f, 0.f, 3.f), FVector(1.f, 1.f, 4.f))));

		// The overlap takes the larger Min and the smaller Max per axis: X runs from max(0, 1) = 1
		// to min(2, 3) = 2, and Y from max(0, -1) = 0 to min(2, 1) = 1. Disjoint boxes must give
		// an invalid box, not one with Min above Max.
		ExpectBox(Box.Overlap(FBox(FVector(1.f, -1.f, 0.5f), FVector(3.f, 1.f, 1.5f))), FVector(1.f, 0.f, 0.5f), FVector(2.f, 1.f, 1.5f));
		EXPECT_FALSE(Box.Overlap(FBox(FVector(5.f), FVector(6.f))).IsValid);
	}

	TEST(MathBox, ExpandShiftAndMove)
	{
		const FBox Box(FVector(0.f), FVector(2.f));
		ExpectBox(Box.ExpandBy(1.f), FVector(-1.f), FVector(3.f));
		ExpectBox(Box.ExpandBy(FVector(1.f, 0.f, 2.f)), FVector(-1.f, 0.f, -2.f), FVector(3.f, 2.f, 4.f));
		// With two vectors the first is subtracted from Min and the second added to Max, so X
		// grows only downwards to -1 and Z only upwards to 2 + 3 = 5.
		ExpectBox(Box.ExpandBy(FVector(1.f, 0.f, 0.f), FVector(0.f, 0.f, 3.f)), FVector(-1.f, 0.f, 0.f), FVector(2.f, 2.f, 5.f));
		ExpectBox(Box.ShiftBy(FVector(10.f, 0.f, -1.f)), FVector(10.f, 0.f, -1.f), FVector(12.f, 2.f, 1.f));
		// MoveTo places the centre, not the Min corner, at the destination: a box of half size 1
		// moved to the origin spans -1 to 1.
		ExpectBox(Box.MoveTo(FVector(0.f)), FVector(-1.f), FVector(1.f));
	}

	TEST(MathBox, ClosestPointAndDistance)
	{
		const FBox Box(FVector(-1.f), FVector(1.f));
		// The point is clamped per axis: 5 becomes 1, 0.5 is already in range and stays, -3
		// becomes -1. A point inside the box is therefore its own closest point.
		EXPECT_VECTOR_NEAR(Box.GetClosestPointTo(FVector(5.f, 0.5f, -3.f)), FVector(1.f, 0.5f, -1.f), 0.f);
		EXPECT_VECTOR_NEAR(Box.GetClosestPointTo(FVector(0.2f)), FVector(0.2f), 0.f);
		EXPECT_FLOAT_EQ(Box.ComputeSquaredDistanceToPoint(FVector(5.f, 0.f, 0.f)), 16.f);
		// The gaps are 4 - 1 = 3 on X and 5 - 1 = 4 on Y, and the result is the square, 9 + 16 =
		// 25, without a root.
		EXPECT_FLOAT_EQ(Box.ComputeSquaredDistanceToPoint(FVector(4.f, -5.f, 0.f)), 25.f);
		EXPECT_FLOAT_EQ(Box.ComputeSquaredDistanceToPoint(FVector(0.5f)), 0.f);
	}

	TEST(MathBox, TransformByGivesTheBoundsOfTheMovedBox)
	{
		const FBox Box(FVector(0.f), FVector(2.f, 1.f, 1.f));
		// A yaw of 90 degrees sends (x, y) to (-y, x). The box spanning 0 to 2 on X and 0 to 1 on
		// Y becomes -1 to 0 and 0 to 2, and the translation then shifts X to 9 to 10.
		const FTransform Turn(FRotator(0.f, 90.f, 0.f), FVector(10.f, 0.f, 0.f));
		ExpectBox(Box.TransformBy(Turn), FVector(9.f, 0.f, 0.f), FVector(10.f, 2.f, 1.f));
		ExpectBox(Box.TransformBy(Turn.ToMatrixWithScale()), FVector(9.f, 0.f, 0.f), FVector(10.f, 2.f, 1.f));

		const FTransform Scaled(FQuat::Identity, FVector(0.f, 0.f, 5.f), FVector(2.f, 3.f, -1.f));
		// The negative Z scale mirrors the range 0 to 1 into -1 to 0, and adding 5 gives 4 to 5.
		// The corners swap roles on that axis, so Min and Max must be sorted again.
		ExpectBox(Box.TransformBy(Scaled), FVector(0.f, 0.f, 4.f), FVector(4.f, 3.f, 5.f));

		// A 45 degree turn of a unit cube widens it to the diagonal.
		const FBox Cube(FVector(-1.f), FVector(1.f));
		ExpectBox(Cube.TransformBy(FTransform(FRotator(0.f, 45.f, 0.f))), FVector(-1.4142135f, -1.4142135f, -1.f), FVector(1.4142135f, 1.4142135f, 1.f));

		// An empty box stays empty; the translation must not turn its zero corners into a valid
		// box at X = 10.
		EXPECT_FALSE(FBox(ForceInit).TransformBy(Turn).IsValid);

		// The round trip returns the same box because a quarter turn keeps its faces on the axes.
		// After a 45 degree turn the bounds would have widened and could not shrink back.
		ExpectBox(Box.TransformBy(Turn).InverseTransformBy(Turn), Box.Min, Box.Max);
	}

	TEST(MathBox, LineBoxIntersection)
	{
		// The two corner rows differ in how far the line runs from the corner (-1, -1). On the
		// missing one x + y is -3.5, beyond the corner's -2; on the cutting one it is -1.5,
		// inside. The missing segment's own bounds still cover the box in X and Y, so comparing
		// bounds alone would wrongly report a hit.
		const FBox Box(FVector(-1.f), FVector(1.f));
		const struct
		{
			const char* Name;
			FVector Start;
			FVector End;
			bool bHits;
		} Cases[] = {
			{ "through the middle", FVector(-5.f, 0.f, 0.f), FVector(5.f, 0.f, 0.f), true },
			{ "passing beside", FVector(-5.f, 2.f, 0.f), FVector(5.f, 2.f, 0.f), false },
			{ "starting inside", FVector(0.f), FVector(0.5f, 0.f, 0.f), true },
			{ "stopping short", FVector(-5.f, 0.f, 0.f), FVector(-2.f, 0.f, 0.f), false },
			{ "ending on the face", FVector(-5.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f), true },
			{ "missing the corner", FVector(-5.f, 1.5f, 0.f), FVector(1.5f, -5.f, 0.f), false },
			{ "cutting across a corner", FVector(-3.f, 1.5f, 0.f), FVector(1.5f, -3.f, 0.f), true },
			{ "pointing away", FVector(3.f, 0.f, 0.f), FVector(8.f, 0.f, 0.f), false },
		};
		for (const auto& Case : Cases)
		{
			// The last argument is the whole segment vector, not a unit direction.
			EXPECT_EQ(FMath::LineBoxIntersection(Box, Case.Start, Case.End, Case.End - Case.Start), Case.bHits) << Case.Name;
		}
	}

	TEST(MathBox, SphereAgainstBox)
	{
		const FBox Box(FVector(-1.f), FVector(1.f));
		// The overload with a separate centre takes the squared radius. The nearest box point (1,
		// 0, 0) is 2 away, so 4 just touches and 3.9 misses.
		EXPECT_TRUE(FMath::SphereAABBIntersection(FVector(3.f, 0.f, 0.f), 4.f, Box));
		EXPECT_FALSE(FMath::SphereAABBIntersection(FVector(3.f, 0.f, 0.f), 3.9f, Box));
		EXPECT_TRUE(FMath::SphereAABBIntersection(FVector(0.5f), 0.01f, Box));
		// The FSphere overload takes a plain radius. The nearest point is the edge at (1, 1, 0),
		// sqrt(2) or about 1.414 away, which lies between 1.5 and 1.4.
		EXPECT_TRUE(FMath::SphereAABBIntersection(FSphere(FVector(2.f, 2.f, 0.f), 1.5f), Box));
		EXPECT_FALSE(FMath::SphereAABBIntersection(FSphere(FVector(2.f, 2.f, 0.f), 1.4f), Box));
	}

	TEST(MathBox, LineSphereIntersection)
	{
		const FVector Dir(1.f, 0.f, 0.f);
		EXPECT_TRUE(FMath::LineSphereIntersection(FVector(-5.f, 0.f, 0.f), Dir, 10.f, FVector(0.f), 1.f));
		EXPECT_FALSE(FMath::LineSphereIntersection(FVector(-5.f, 2.f, 0.f), Dir, 10.f, FVector(0.f), 1.f));
		// The length limits the test: starting at X = -5, a reach of 3 ends at -2, short of the
		// sphere's surface at -1.
		EXPECT_FALSE(FMath::LineSphereIntersection(FVector(-5.f, 0.f, 0.f), Dir, 3.f, FVector(0.f), 1.f));
	}

	TEST(MathBox, TextForm)
	{
		EXPECT_STREQ(*FBox(FVector(0.f), FVector(1.f, 2.f, 3.f)).ToString(), "IsValid=true, Min=(X=0.000 Y=0.000 Z=0.000), Max=(X=1.000 Y=2.000 Z=3.000)");
		EXPECT_STREQ(*FBox(ForceInit).ToString(), "IsValid=false, Min=(X=0.000 Y=0.000 Z=0.000), Max=(X=0.000 Y=0.000 Z=0.000)");
	}

	TEST(MathSphere, ContainmentAndIntersection)
	{
		const FSphere Sphere(FVector(0.f), 2.f);
		EXPECT_TRUE(Sphere.IsInside(FVector(0.f, 2.f, 0.f)));
		EXPECT_FALSE(Sphere.IsInside(FVector(0.f, 2.1f, 0.f)));
		// The sphere passed in is the container. A distance of 0.5 plus radius 1 fits within 2,
		// while 1.5 + 1 = 2.5 does not.
		EXPECT_TRUE(FSphere(FVector(0.5f, 0.f, 0.f), 1.f).IsInside(Sphere));
		EXPECT_FALSE(FSphere(FVector(1.5f, 0.f, 0.f), 1.f).IsInside(Sphere));
		EXPECT_FALSE(FSphere(FVector(0.f), 3.f).IsInside(Sphere));
		// Touching counts as intersecting: the centres are 3 apart and the radii add up to 2 + 1 =
		// 3.
		EXPECT_TRUE(Sphere.Intersects(FSphere(FVector(3.f, 0.f, 0.f), 1.f)));
		EXPECT_FALSE(Sphere.Intersects(FSphere(FVector(3.1f, 0.f, 0.f), 1.f)));
		EXPECT_NEAR(FSphere(FVector(0.f), 3.f).GetVolume(), 36.f * PI, 1e-3f);
	}

	TEST(MathSphere, FromPointsHoldsThemAll)
	{
		const FVector Points[] = { FVector(-1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 2.f, 0.f) };
		const FSphere Sphere(Points, 3);
		// The centre is the middle of the points' bounds, X from -1 to 1 and Y from 0 to 2. Their
		// average would have Y at about 0.667 instead.
		EXPECT_VECTOR_NEAR(Sphere.Center, FVector(0.f, 1.f, 0.f), 1e-6f);
		// The farthest points lie sqrt(1 + 1) from that centre. The extra 0.1 percent absorbs
		// rounding, which lets the loop below demand containment with a tolerance of 0.
		EXPECT_NEAR(Sphere.W, FMath::Sqrt(2.f) * 1.001f, 1e-5f);
		for (const FVector& Point : Points)
		{
			EXPECT_TRUE(Sphere.IsInside(Point, 0.f));
		}
		EXPECT_EQ(FSphere(Points, 0).W, 0.f);
	}

	TEST(MathSphere, TransformScalesTheRadiusByTheLargestAxis)
	{
		const FSphere Sphere(FVector(1.f, 0.f, 0.f), 2.f);
		// The largest scale, 3 on Y, sets the radius to 2 * 3 = 6, although the centre is offset
		// along X, where the scale is 1. Scaling comes before the turn, so (1, 0, 0) stays as it
		// is, turns to (0, 1, 0) and is then lifted by 10.
		const FTransform Transform(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 10.f), FVector(1.f, 3.f, 2.f));
		const FSphere Moved = Sphere.TransformBy(Transform);
		EXPECT_VECTOR_NEAR(Moved.Center, FVector(0.f, 1.f, 10.f), 1e-5f);
		EXPECT_FLOAT_EQ(Moved.W, 6.f);
		const FSphere MovedByMatrix = Sphere.TransformBy(Transform.ToMatrixWithScale());
		EXPECT_VECTOR_NEAR(MovedByMatrix.Center, FVector(0.f, 1.f, 10.f), 1e-5f);
		EXPECT_NEAR(MovedByMatrix.W, 6.f, 1e-5f);
	}

	TEST(MathSphere, MergingKeepsBoth)
	{
		// Separate spheres merge into the smallest one around both: in the second row Y spans -1
		// to 13, giving centre 6 and radius 7. If one already holds the other, the larger comes
		// back unchanged. A zero radius means empty, so that sphere's position at (7, 7, 7) must
		// not widen the result.
		const struct
		{
			const char* Name;
			FSphere A;
			FSphere B;
			FSphere Expected;
		} Cases[] = {
			{ "apart", FSphere(FVector(0.f), 1.f), FSphere(FVector(10.f, 0.f, 0.f), 1.f), FSphere(FVector(5.f, 0.f, 0.f), 6.f) },
			{ "different sizes", FSphere(FVector(0.f), 1.f), FSphere(FVector(0.f, 10.f, 0.f), 3.f), FSphere(FVector(0.f, 6.f, 0.f), 7.f) },
			{ "one holds the other", FSphere(FVector(0.f), 5.f), FSphere(FVector(1.f, 0.f, 0.f), 2.f), FSphere(FVector(0.f), 5.f) },
			{ "held by the other", FSphere(FVector(1.f, 0.f, 0.f), 2.f), FSphere(FVector(0.f), 5.f), FSphere(FVector(0.f), 5.f) },
			{ "empty first", FSphere(FVector(7.f), 0.f), FSphere(FVector(1.f), 2.f), FSphere(FVector(1.f), 2.f) },
		};
		for (const auto& Case : Cases)
		{
			const FSphere Merged = Case.A + Case.B;
			EXPECT_TRUE(Merged.Equals(Case.Expected, 1e-4f)) << Case.Name << ": " << *Merged.ToString();
		}
	}

	TEST(MathBoxSphereBounds, FromBoxSphereAndPoints)
	{
		const FBox Box(FVector(-1.f, -2.f, -2.f), FVector(1.f, 2.f, 2.f));
		const FBoxSphereBounds FromBox(Box);
		EXPECT_VECTOR_NEAR(FromBox.Origin, FVector(0.f), 0.f);
		EXPECT_VECTOR_NEAR(FromBox.BoxExtent, FVector(1.f, 2.f, 2.f), 0.f);
		// The radius made from a box alone reaches its corners: sqrt(1 + 4 + 4) = 3.
		EXPECT_FLOAT_EQ(FromBox.SphereRadius, 3.f);
		ExpectBox(FromBox.GetBox(), Box.Min, Box.Max);
		EXPECT_TRUE(FromBox.GetSphere().Equals(FSphere(FVector(0.f), 3.f)));

		// A sphere smaller than the box's corners keeps the smaller radius.
		const FBoxSphereBounds Tight(Box, FSphere(FVector(0.f), 2.5f));
		EXPECT_FLOAT_EQ(Tight.SphereRadius, 2.5f);

		const FBoxSphereBounds FromSphere(FSphere(FVector(1.f, 2.f, 3.f), 4.f));
		EXPECT_VECTOR_NEAR(FromSphere.BoxExtent, FVector(4.f), 0.f);
		EXPECT_FLOAT_EQ(FromSphere.SphereRadius, 4.f);

		const FVector Points[] = { FVector(-2.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, -1.f, 0.f) };
		const FBoxSphereBounds FromPoints(Points, 4);
		EXPECT_VECTOR_NEAR(FromPoints.Origin, FVector(0.f), 0.f);
		EXPECT_VECTOR_NEAR(FromPoints.BoxExtent, FVector(2.f, 1.f, 0.f), 0.f);
		// The radius follows the farthest point, 2 away, rather than the corner of the bounds at
		// sqrt(5), about 2.236.
		EXPECT_FLOAT_EQ(FromPoints.SphereRadius, 2.f);

		EXPECT_VECTOR_NEAR(FromBox.GetBoxExtrema(1), Box.Max, 0.f);
		EXPECT_VECTOR_NEAR(FromBox.GetBoxExtrema(0), Box.Min, 0.f);
		EXPECT_FLOAT_EQ(FromBox.ExpandBy(1.f).SphereRadius, 4.f);
		// The nearest box point is (1, 0, 0), 2 away, and the result is squared.
		EXPECT_FLOAT_EQ(FromBox.ComputeSquaredDistanceFromBoxToPoint(FVector(3.f, 0.f, 0.f)), 4.f);
	}

	TEST(MathBoxSphereBounds, UnionHoldsBoth)
	{
		// The radius 1 is less than the box's half diagonal sqrt(3), so the union's radius shows
		// which of the two it was built from. On X the boxes span -1 to 11, hence centre 5 and
		// extent 6.
		const FBoxSphereBounds A(FVector(0.f), FVector(1.f), 1.f);
		const FBoxSphereBounds B(FVector(10.f, 0.f, 0.f), FVector(1.f), 1.f);
		const FBoxSphereBounds Both = A + B;
		EXPECT_VECTOR_NEAR(Both.Origin, FVector(5.f, 0.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Both.BoxExtent, FVector(6.f, 1.f, 1.f), 1e-5f);
		// The spheres about the new centre reach 6; the box's corners would need more.
		EXPECT_FLOAT_EQ(Both.SphereRadius, 6.f);
		EXPECT_TRUE(FBoxSphereBounds::SpheresIntersect(Both, A));
		EXPECT_FALSE(FBoxSphereBounds::SpheresIntersect(A, B));
		EXPECT_FALSE(FBoxSphereBounds::BoxesIntersect(A, B));
		EXPECT_TRUE(FBoxSphereBounds::BoxesIntersect(Both, B));
		EXPECT_TRUE(Union(A, B) == Both);
	}

	TEST(MathBoxSphereBounds, TransformBy)
	{
		const FBoxSphereBounds Bounds(FVector(1.f, 0.f, 0.f), FVector(1.f), FMath::Sqrt(3.f));

		// Each turned X and Y extent is cos 45 + sin 45, about 1.414. The corners of that wider
		// box are sqrt(5) away, so the radius must stay at the original, smaller sqrt(3).
		const FBoxSphereBounds Turned = Bounds.TransformBy(FTransform(FRotator(0.f, 45.f, 0.f), FVector(0.f, 0.f, 2.f)));
		EXPECT_VECTOR_NEAR(Turned.Origin, FVector(0.70710678f, 0.70710678f, 2.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Turned.BoxExtent, FVector(1.4142135f, 1.4142135f, 1.f), 1e-5f);
		EXPECT_NEAR(Turned.SphereRadius, FMath::Sqrt(3.f), 1e-5f);

		// Stretched along one axis the box's corners are closer than the scaled sphere.
		const FBoxSphereBounds Stretched = Bounds.TransformBy(FTransform(FQuat::Identity, FVector(0.f), FVector(1.f, 1.f, 10.f)));
		EXPECT_VECTOR_NEAR(Stretched.BoxExtent, FVector(1.f, 1.f, 10.f), 1e-5f);
		// The corner distance is sqrt(1 + 1 + 100), about 10.1, against 10 * sqrt(3), about 17.3,
		// for the scaled sphere.
		EXPECT_NEAR(Stretched.SphereRadius, FMath::Sqrt(102.f), 1e-4f);
	}

	TEST(MathBoxSphereBounds, TextForm)
	{
		// The expected text is exact: the origin has no parentheses, unlike the extent, and the
		// radius prints six decimals where the vectors print three.
		EXPECT_STREQ(*FBoxSphereBounds(FVector(1.f, 2.f, 3.f), FVector(4.f, 5.f, 6.f), 7.5f).ToString(), "Origin=X=1.000 Y=2.000 Z=3.000, BoxExtent=(X=4.000 Y=5.000 Z=6.000), SphereRadius=(7.500000)");
	}
}
