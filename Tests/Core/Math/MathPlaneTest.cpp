/*
 * Checks planes and the intersection, closest point, reflection and barycentric helpers of FMath.
 * A plane holds a normal N and a W such that N | P = W for points on it, so W is the distance from
 * the origin along a unit normal. The first tests fix that convention through construction, signed
 * distance and transformation, and the later ones build on it. Most tests run a local table of
 * inputs with answers worked out by hand.
 */
#include "MathTestHelpers.h"

#include "Math/Matrix.h"
#include "Math/Plane.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/ScaleMatrix.h"
#include "Math/TranslationMatrix.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace
{
	TEST(MathPlane, ConstructionsAgreeOnNormalAndW)
	{
		const FPlane FromComponents(0.f, 0.f, 1.f, 5.f);
		const FPlane FromPointAndNormal(FVector(3.f, -4.f, 5.f), FVector(0.f, 0.f, 1.f));
		const FPlane FromNormalAndW(FVector(0.f, 0.f, 1.f), 5.f);
		// The normal is the cross product of the edges from the first point: (1, 0, 0) ^ (0, 1, 0)
		// = (0, 0, 1), and W is 5. Swapping the last two points negates both, as the reversed
		// plane below shows.
		const FPlane FromPoints(FVector(0.f, 0.f, 5.f), FVector(1.f, 0.f, 5.f), FVector(0.f, 1.f, 5.f));
		for (const FPlane& Plane : { FromPointAndNormal, FromNormalAndW, FromPoints })
		{
			EXPECT_TRUE(Plane.Equals(FromComponents)) << *Plane.ToString();
		}

		// The winding of the points picks the side the normal faces.
		const FPlane Reversed(FVector(0.f, 0.f, 5.f), FVector(0.f, 1.f, 5.f), FVector(1.f, 0.f, 5.f));
		EXPECT_TRUE(Reversed.Equals(FPlane(0.f, 0.f, -1.f, -5.f))) << *Reversed.ToString();

		// The normal of a plane through points is unit length whatever the triangle's size.
		const FPlane Tilted(FVector(0.f, 0.f, 0.f), FVector(10.f, 0.f, 10.f), FVector(0.f, 10.f, 0.f));
		// The raw cross product of the two edges is (-100, 0, 100), about 141 long, so this fails
		// if the constructor skips normalization. Converting the plane to FVector keeps the normal
		// and drops W.
		EXPECT_NEAR(FVector(Tilted).Size(), 1.f, 1e-6f);
		EXPECT_NEAR(Tilted.W, 0.f, 1e-6f);
	}

	TEST(MathPlane, PlaneDotIsTheSignedDistance)
	{
		// PlaneDot is N | P - W: the point at height 7 gives 7 - 5 = 2, and the origin gives -5.
		const FPlane Plane(FVector(0.f, 0.f, 5.f), FVector(0.f, 0.f, 1.f));
		const struct
		{
			FVector Point;
			float Distance;
		} Cases[] = {
			{ FVector(1.f, 1.f, 7.f), 2.f },
			{ FVector(0.f, 0.f, 0.f), -5.f },
			{ FVector(-9.f, 4.f, 5.f), 0.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_FLOAT_EQ(Plane.PlaneDot(Case.Point), Case.Distance) << ::testing::PrintToString(Case.Point);
			// Flip negates the normal and W together. The plane covers the same points, and the
			// distance changes sign.
			EXPECT_FLOAT_EQ(Plane.Flip().PlaneDot(Case.Point), -Case.Distance) << ::testing::PrintToString(Case.Point);
		}

		const FPlane Diagonal(FVector(0.6f, 0.8f, 0.f), 5.f);
		EXPECT_FLOAT_EQ(Diagonal.PlaneDot(FVector(3.f, 4.f, 100.f)), 0.f);
		EXPECT_FLOAT_EQ(Diagonal.PlaneDot(FVector(0.f)), -5.f);
	}

	TEST(MathPlane, TransformByMovesThePlane)
	{
		// The plane z = 2. Stretching by 2 along the normal moves it to z = 4 with the normal
		// still of unit length. The mirror moves it to z = -2, written as normal -Z with W still
		// 2, so the normal is carried through the mirror.
		const FPlane Plane(0.f, 0.f, 1.f, 2.f);
		const struct
		{
			const char* Name;
			FMatrix Matrix;
			FPlane Expected;
		} Cases[] = {
			{ "translation", FTranslationMatrix(FVector(7.f, 8.f, 3.f)), FPlane(0.f, 0.f, 1.f, 5.f) },
			{ "pitch turns +Z to -X", FRotationMatrix(FRotator(90.f, 0.f, 0.f)), FPlane(-1.f, 0.f, 0.f, 2.f) },
			{ "stretch along the normal", FScaleMatrix(FVector(1.f, 1.f, 2.f)), FPlane(0.f, 0.f, 1.f, 4.f) },
			{ "stretch across the normal", FScaleMatrix(FVector(3.f, 5.f, 1.f)), FPlane(0.f, 0.f, 1.f, 2.f) },
			{ "mirror through the plane's normal", FScaleMatrix(FVector(1.f, 1.f, -1.f)), FPlane(0.f, 0.f, -1.f, 2.f) },
		};
		for (const auto& Case : Cases)
		{
			const FPlane Result = Plane.TransformBy(Case.Matrix);
			EXPECT_TRUE(Result.Equals(Case.Expected, 1e-5f)) << Case.Name << ": " << *Result.ToString();
		}

		// Points on the plane stay on the transformed plane under a general matrix.
		const FMatrix General = FScaleMatrix(FVector(1.f, 2.f, 0.5f)) * FRotationMatrix(FRotator(20.f, 30.f, 40.f)) * FTranslationMatrix(FVector(1.f, 2.f, 3.f));
		const FPlane Moved = Plane.TransformBy(General);
		for (const FVector& OnPlane : { FVector(0.f, 0.f, 2.f), FVector(3.f, -1.f, 2.f), FVector(-5.f, 4.f, 2.f) })
		{
			EXPECT_NEAR(Moved.PlaneDot(FVector(General.TransformPosition(OnPlane))), 0.f, 1e-4f);
		}
	}

	TEST(MathPlane, LinePlaneIntersection)
	{
		// The hit is at t = (W - N | Point1) / (N | (Point2 - Point1)). The second case gives (4 -
		// 1) / 6 = 0.5 and so (2, 2, 4); the third gives t = 4, beyond Point2.
		const FPlane Plane(0.f, 0.f, 1.f, 4.f);
		const struct
		{
			FVector Point1;
			FVector Point2;
			FVector Expected;
		} Cases[] = {
			{ FVector(0.f, 0.f, 0.f), FVector(0.f, 0.f, 10.f), FVector(0.f, 0.f, 4.f) },
			{ FVector(1.f, 1.f, 1.f), FVector(3.f, 3.f, 7.f), FVector(2.f, 2.f, 4.f) },
			// The line, not only the segment, is intersected.
			{ FVector(0.f, 0.f, 0.f), FVector(1.f, 0.f, 1.f), FVector(4.f, 0.f, 4.f) },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_VECTOR_NEAR(FMath::LinePlaneIntersection(Case.Point1, Case.Point2, Plane), Case.Expected, 1e-5f);
			// The overload taking a point and a normal must agree. The point (9, -3, 4) is far
			// from the hits, since any point on the plane describes it.
			EXPECT_VECTOR_NEAR(FMath::LinePlaneIntersection(Case.Point1, Case.Point2, FVector(9.f, -3.f, 4.f), FVector(0.f, 0.f, 1.f)), Case.Expected, 1e-5f);
		}
	}

	TEST(MathPlane, RayPlaneIntersection)
	{
		// The direction need not be unit length: t = (4 - 10) / -2 = 3, which lands at height 4.
		EXPECT_VECTOR_NEAR(FMath::RayPlaneIntersection(FVector(1.f, 2.f, 10.f), FVector(0.f, 0.f, -2.f), FPlane(0.f, 0.f, 1.f, 4.f)), FVector(1.f, 2.f, 4.f), 1e-5f);
		// Behind the origin counts too: the ray is a whole line.
		EXPECT_VECTOR_NEAR(FMath::RayPlaneIntersection(FVector(1.f, 2.f, 10.f), FVector(0.f, 0.f, 1.f), FPlane(0.f, 0.f, 1.f, 4.f)), FVector(1.f, 2.f, 4.f), 1e-5f);
		const FVector Hit = FMath::RayPlaneIntersection(FVector(0.f), FVector(1.f, 0.f, 0.f), FPlane(FVector(0.6f, 0.8f, 0.f), 5.f));
		EXPECT_VECTOR_NEAR(Hit, FVector(5.f / 0.6f, 0.f, 0.f), 1e-4f);
	}

	TEST(MathPlane, SegmentPlaneIntersection)
	{
		const FPlane Plane(0.f, 0.f, 1.f, 4.f);
		FVector Hit;
		EXPECT_TRUE(FMath::SegmentPlaneIntersection(FVector(1.f, 1.f, 0.f), FVector(1.f, 1.f, 8.f), Plane, Hit));
		EXPECT_VECTOR_NEAR(Hit, FVector(1.f, 1.f, 4.f), 1e-5f);
		// Crosses from the positive side to the negative one, the reverse of the case above; both
		// directions count as hits.
		EXPECT_TRUE(FMath::SegmentPlaneIntersection(FVector(0.f, 0.f, 8.f), FVector(4.f, 0.f, 0.f), Plane, Hit));
		EXPECT_VECTOR_NEAR(Hit, FVector(2.f, 0.f, 4.f), 1e-5f);

		// A recognizable value that a miss must leave in place. It is checked once after three
		// misses: a segment that ends short of the plane, one parallel to it and one of zero
		// length. In the last two the divisor N | (End - Start) is 0.
		const FVector Untouched(-1.f);
		Hit = Untouched;
		EXPECT_FALSE(FMath::SegmentPlaneIntersection(FVector(0.f, 0.f, 0.f), FVector(0.f, 0.f, 3.f), Plane, Hit));
		EXPECT_FALSE(FMath::SegmentPlaneIntersection(FVector(0.f, 0.f, 1.f), FVector(5.f, 0.f, 1.f), Plane, Hit));
		EXPECT_FALSE(FMath::SegmentPlaneIntersection(FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), Plane, Hit));
		EXPECT_VECTOR_NEAR(Hit, Untouched, 0.f);
	}

	TEST(MathPlane, PointsLinesAndSegments)
	{
		const FVector Start(0.f, 0.f, 0.f);
		const FVector End(10.f, 0.f, 0.f);
		// OnSegment is limited to the end points, OnLine is not. For (-4, 3, 0) the segment
		// answers (0, 0, 0) at distance 5 and the line (-4, 0, 0) at distance 3.
		const struct
		{
			FVector Point;
			FVector OnSegment;
			FVector OnLine;
		} Cases[] = {
			{ FVector(5.f, 3.f, 0.f), FVector(5.f, 0.f, 0.f), FVector(5.f, 0.f, 0.f) },
			{ FVector(-4.f, 3.f, 0.f), FVector(0.f, 0.f, 0.f), FVector(-4.f, 0.f, 0.f) },
			{ FVector(14.f, 0.f, -3.f), FVector(10.f, 0.f, 0.f), FVector(14.f, 0.f, 0.f) },
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(::testing::PrintToString(Case.Point));
			EXPECT_VECTOR_NEAR(FMath::ClosestPointOnSegment(Case.Point, Start, End), Case.OnSegment, 1e-5f);
			// Despite its name, ClosestPointOnLine stops at the end points like the segment
			// version; ClosestPointOnInfiniteLine is the unbounded one. Both take the point last,
			// while ClosestPointOnSegment takes it first.
			EXPECT_VECTOR_NEAR(FMath::ClosestPointOnLine(Start, End, Case.Point), Case.OnSegment, 1e-5f);
			EXPECT_VECTOR_NEAR(FMath::ClosestPointOnInfiniteLine(Start, End, Case.Point), Case.OnLine, 1e-5f);
			EXPECT_NEAR(FMath::PointDistToSegment(Case.Point, Start, End), (Case.Point - Case.OnSegment).Size(), 1e-5f);
			EXPECT_NEAR(FMath::PointDistToSegmentSquared(Case.Point, Start, End), (Case.Point - Case.OnSegment).SizeSquared(), 1e-4f);

			FVector Foot;
			// Takes a direction and an origin instead of two points. The direction passed here has
			// length 10, so the function has to allow for its length.
			EXPECT_NEAR(FMath::PointDistToLine(Case.Point, End - Start, Start, Foot), (Case.Point - Case.OnLine).Size(), 1e-5f);
			EXPECT_VECTOR_NEAR(Foot, Case.OnLine, 1e-5f);
		}

		// A degenerate segment is its start point.
		EXPECT_VECTOR_NEAR(FMath::ClosestPointOnLine(Start, Start, FVector(3.f)), Start, 0.f);
		// With equal end points the line has no direction and projecting onto it would divide by
		// zero; the start point is expected instead.
		EXPECT_VECTOR_NEAR(FMath::ClosestPointOnInfiniteLine(Start, Start, FVector(3.f)), Start, 0.f);
		EXPECT_TRUE(FMath::ClosestPointOnSegment2D(FVector2D(5.f, 5.f), FVector2D(0.f, 0.f), FVector2D(4.f, 0.f)).Equals(FVector2D(4.f, 0.f)));
	}

	TEST(MathPlane, SegmentToSegmentClosestPoints)
	{
		// A1 to B1 is the first segment and A2 to B2 the second; P1 and P2 are the closest points
		// on them. The last two rows contain segments of zero length, which is why the loop calls
		// the Safe variant.
		const struct
		{
			const char* Name;
			FVector A1;
			FVector B1;
			FVector A2;
			FVector B2;
			FVector P1;
			FVector P2;
		} Cases[] = {
			{ "crossing above", FVector(-1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, -1.f, 2.f), FVector(0.f, 1.f, 2.f), FVector(0.f), FVector(0.f, 0.f, 2.f) },
			{ "end points closest", FVector(0.f), FVector(1.f, 0.f, 0.f), FVector(3.f, 1.f, 0.f), FVector(3.f, 5.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(3.f, 1.f, 0.f) },
			{ "point and segment", FVector(2.f, 3.f, 0.f), FVector(2.f, 3.f, 0.f), FVector(0.f), FVector(4.f, 0.f, 0.f), FVector(2.f, 3.f, 0.f), FVector(2.f, 0.f, 0.f) },
			{ "two points", FVector(1.f), FVector(1.f), FVector(2.f), FVector(2.f), FVector(1.f), FVector(2.f) },
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FVector P1;
			FVector P2;
			FMath::SegmentDistToSegmentSafe(Case.A1, Case.B1, Case.A2, Case.B2, P1, P2);
			EXPECT_VECTOR_NEAR(P1, Case.P1, 1e-5f);
			EXPECT_VECTOR_NEAR(P2, Case.P2, 1e-5f);
		}

		// Parallel segments: the points found are as close as any.
		FVector P1;
		FVector P2;
		// The segments overlap for x from 2 to 4, where many pairs of points are equally close, so
		// the test fixes the distance and not the points.
		FMath::SegmentDistToSegment(FVector(0.f), FVector(4.f, 0.f, 0.f), FVector(2.f, 1.f, 0.f), FVector(6.f, 1.f, 0.f), P1, P2);
		EXPECT_NEAR((P1 - P2).Size(), 1.f, 1e-5f);
	}

	TEST(MathPlane, ReflectionAndBarycentricWeights)
	{
		// The normal has length 3 and must be normalized first. With (0, 0, 1) the dot product is
		// -1, and (1, 0, -1) + 2 * (0, 0, 1) gives (1, 0, 1).
		EXPECT_VECTOR_NEAR(FMath::GetReflectionVector(FVector(1.f, 0.f, -1.f), FVector(0.f, 0.f, 3.f)), FVector(1.f, 0.f, 1.f), 1e-6f);

		const FVector A(0.f, 0.f, 0.f);
		const FVector B(4.f, 0.f, 0.f);
		const FVector C(0.f, 4.f, 0.f);
		EXPECT_VECTOR_NEAR(FMath::ComputeBaryCentric2D(A, A, B, C), FVector(1.f, 0.f, 0.f), 1e-6f);
		EXPECT_VECTOR_NEAR(FMath::ComputeBaryCentric2D(C, A, B, C), FVector(0.f, 0.f, 1.f), 1e-6f);
		// The weights come in the order A, B, C and sum to 1: 0.25 * B + 0.25 * C is (1, 1, 0),
		// which leaves 0.5 for A.
		EXPECT_VECTOR_NEAR(FMath::ComputeBaryCentric2D(FVector(1.f, 1.f, 0.f), A, B, C), FVector(0.5f, 0.25f, 0.25f), 1e-6f);
		// The point is projected onto the triangle's plane first.
		EXPECT_VECTOR_NEAR(FMath::ComputeBaryCentric2D(FVector(1.f, 1.f, 9.f), A, B, C), FVector(0.5f, 0.25f, 0.25f), 1e-6f);
	}

	TEST(MathPlane, TextForm)
	{
		EXPECT_STREQ(*FPlane(0.f, 0.f, 1.f, 2.5f).ToString(), "X=0.000 Y=0.000 Z=1.000 W=2.500");
	}
}
