/*
 * Answers geometric queries: closest points and distances for lines and segments, intersections
 * with planes, boxes and spheres, reflection, and barycentric weights. Several distance functions
 * only measure the gap to a point that a closest-point function has found. A plane holds its
 * normal in X, Y, Z and, in W, the value of P | normal for points P on it. Nothing is kept between
 * calls.
 */
#include "Math/UnrealMathUtility.h"

#include "Math/Box.h"
#include "Math/Plane.h"
#include "Math/Sphere.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"

float FMath::PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin, FVector& OutClosestPoint)
{
	// Direction may have any length; a zero one normalizes to the zero vector, which makes Origin
	// the closest point.
	const FVector SafeDir = Direction.GetSafeNormal();
	OutClosestPoint = Origin + (SafeDir * ((Point - Origin) | SafeDir));
	return (OutClosestPoint - Point).Size();
}

float FMath::PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin)
{
	FVector ClosestPoint;
	return PointDistToLine(Point, Direction, Origin, ClosestPoint);
}

FVector FMath::ClosestPointOnSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	const FVector Segment = EndPoint - StartPoint;
	const FVector VectToPoint = Point - StartPoint;

	// Before the start.
	const float Dot1 = VectToPoint | Segment;
	// This also catches a zero-length segment, where Dot1 is 0, so the division below never meets
	// a zero Dot2.
	if (Dot1 <= 0)
	{
		return StartPoint;
	}

	// Beyond the end.
	const float Dot2 = Segment | Segment;
	if (Dot2 <= Dot1)
	{
		return EndPoint;
	}

	// The quotient is the fraction along the segment: from the origin to (10,0,0) with Point
	// (4,3,0) it is 40 / 100, giving (4,0,0).
	return StartPoint + Segment * (Dot1 / Dot2);
}

FVector2D FMath::ClosestPointOnSegment2D(const FVector2D& Point, const FVector2D& StartPoint, const FVector2D& EndPoint)
{
	const FVector2D Segment = EndPoint - StartPoint;
	const FVector2D VectToPoint = Point - StartPoint;

	const float Dot1 = VectToPoint | Segment;
	if (Dot1 <= 0)
	{
		return StartPoint;
	}

	const float Dot2 = Segment | Segment;
	if (Dot2 <= Dot1)
	{
		return EndPoint;
	}

	return StartPoint + Segment * (Dot1 / Dot2);
}

float FMath::PointDistToSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	const FVector ClosestPoint = ClosestPointOnSegment(Point, StartPoint, EndPoint);
	return (Point - ClosestPoint).Size();
}

float FMath::PointDistToSegmentSquared(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	const FVector ClosestPoint = ClosestPointOnSegment(Point, StartPoint, EndPoint);
	return (Point - ClosestPoint).SizeSquared();
}

FVector FMath::ClosestPointOnLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point)
{
	const FVector Line = LineEnd - LineStart;
	const float LengthSquared = Line.SizeSquared();
	if (LengthSquared <= 0.f)
	{
		return LineStart;
	}
	// The clamp keeps the result between LineStart and LineEnd, so the line is treated as a
	// segment here; ClosestPointOnInfiniteLine leaves T unclamped.
	const float T = Clamp(-((LineStart - Point) | Line) / LengthSquared, 0.f, 1.f);
	return LineStart + (T * Line);
}

FVector FMath::ClosestPointOnInfiniteLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point)
{
	const FVector Line = LineEnd - LineStart;
	const float LengthSquared = Line.SizeSquared();
	if (LengthSquared < SMALL_NUMBER)
	{
		return LineStart;
	}
	const float T = -((LineStart - Point) | Line) / LengthSquared;
	return LineStart + (T * Line);
}

// Minimises the distance between A1 + D1 * S and A2 + D2 * T with S and T held in 0..1. S is
// solved on the infinite lines and clamped, T is derived from it, and if T has to be clamped, S is
// solved again for that end point. Near-zero lengths are handled apart because A and E are
// divisors.
void FMath::SegmentDistToSegmentSafe(FVector A1, FVector B1, FVector A2, FVector B2, FVector& OutP1, FVector& OutP2)
{
	const FVector D1 = B1 - A1;
	const FVector D2 = B2 - A2;
	const FVector R = A1 - A2;
	const float A = D1 | D1;
	const float E = D2 | D2;
	const float F = D2 | R;

	float S = 0.f;
	float T = 0.f;
	if (A <= SMALL_NUMBER && E <= SMALL_NUMBER)
	{
		// Both segments are points.
	}
	else if (A <= SMALL_NUMBER)
	{
		T = Clamp(F / E, 0.f, 1.f);
	}
	else
	{
		const float C = D1 | R;
		if (E <= SMALL_NUMBER)
		{
			S = Clamp(-C / A, 0.f, 1.f);
		}
		else
		{
			const float B = D1 | D2;
			const float Denom = A * E - B * B;
			// Parallel segments: any S works, take the start.
			S = Denom != 0.f ? Clamp((B * F - C * E) / Denom, 0.f, 1.f) : 0.f;
			// For (0,0,0)-(10,0,0) and (12,1,0)-(12,5,0), S is 1.2 clamped to 1 and T is -4 / 16.
			// T then becomes 0 and S is 120 / 100 clamped to 1, giving (10,0,0) and (12,1,0).
			T = (B * S + F) / E;
			if (T < 0.f)
			{
				T = 0.f;
				S = Clamp(-C / A, 0.f, 1.f);
			}
			else if (T > 1.f)
			{
				T = 1.f;
				S = Clamp((B - C) / A, 0.f, 1.f);
			}
		}
	}

	OutP1 = A1 + D1 * S;
	OutP2 = A2 + D2 * T;
}

void FMath::SegmentDistToSegment(FVector A1, FVector B1, FVector A2, FVector B2, FVector& OutP1, FVector& OutP2)
{
	SegmentDistToSegmentSafe(A1, B1, A2, B2, OutP1, OutP2);
}

FVector FMath::LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FVector& PlaneOrigin, const FVector& PlaneNormal)
{
	// The line must not be parallel to the plane, which would make the divisor 0. The factor is
	// not clamped, so the hit may lie outside Point1..Point2. PlaneNormal may have any non-zero
	// length, as it cancels out.
	return Point1 + (Point2 - Point1) * (((PlaneOrigin - Point1) | PlaneNormal) / ((Point2 - Point1) | PlaneNormal));
}

FVector FMath::LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FPlane& Plane)
{
	return Point1 + (Point2 - Point1) * ((Plane.W - (Point1 | Plane)) / ((Point2 - Point1) | Plane));
}

FVector FMath::RayPlaneIntersection(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane)
{
	const FVector PlaneNormal(Plane.X, Plane.Y, Plane.Z);
	// This point lies on the plane only if the normal has unit length. A negative Distance is
	// accepted and gives a point behind RayOrigin.
	const FVector PlaneOrigin = PlaneNormal * Plane.W;
	const float Distance = ((PlaneOrigin - RayOrigin) | PlaneNormal) / (RayDirection | PlaneNormal);
	return RayOrigin + RayDirection * Distance;
}

bool FMath::SegmentPlaneIntersection(const FVector& StartPoint, const FVector& EndPoint, const FPlane& Plane, FVector& OutIntersectionPoint)
{
	const FVector Segment = EndPoint - StartPoint;
	const float SegmentLength = Segment.Size();
	if (SegmentLength <= SMALL_NUMBER)
	{
		return false;
	}
	const FVector SegmentDir = Segment / SegmentLength;
	const float DirDotNormal = SegmentDir | Plane;
	// A parallel segment counts as a miss even when it lies in the plane. Whenever the result is
	// false, OutIntersectionPoint is left unwritten.
	if (IsNearlyZero(DirDotNormal))
	{
		return false;
	}
	const float DistToIntersection = (Plane.W - (StartPoint | Plane)) / DirDotNormal;
	if (DistToIntersection < 0.f || DistToIntersection > SegmentLength)
	{
		return false;
	}
	OutIntersectionPoint = StartPoint + SegmentDir * DistToIntersection;
	return true;
}

bool FMath::LineBoxIntersection(const FBox& Box, const FVector& Start, const FVector& End, const FVector& Direction)
{
	return LineBoxIntersection(Box, Start, End, Direction, Direction.Reciprocal());
}

// Direction must be End - Start, so that times run from 0 to 1 along the segment. On an axis where
// it is 0, the segment either starts within the slab or is rejected because End is outside too, so
// that axis's reciprocal is never used.
bool FMath::LineBoxIntersection(const FBox& Box, const FVector& Start, const FVector& End, const FVector& Direction, const FVector& OneOverDirection)
{
	// Per axis, the time at which the segment enters the slab (0 when it starts inside it).
	FVector Time(0.f);
	bool bStartIsOutside = false;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (Start[Axis] < Box.Min[Axis])
		{
			bStartIsOutside = true;
			if (End[Axis] < Box.Min[Axis])
			{
				return false;
			}
			Time[Axis] = (Box.Min[Axis] - Start[Axis]) * OneOverDirection[Axis];
		}
		else if (Start[Axis] > Box.Max[Axis])
		{
			bStartIsOutside = true;
			if (End[Axis] > Box.Max[Axis])
			{
				return false;
			}
			Time[Axis] = (Box.Max[Axis] - Start[Axis]) * OneOverDirection[Axis];
		}
	}

	if (!bStartIsOutside)
	{
		return true;
	}

	// The segment can be in the box only after its latest slab entry. Going from x=-5 to x=5 into
	// a box from -1 to 1 gives (-1+5) * 0.1 = 0.4, so Hit.X is -1, within the tolerance that
	// absorbs rounding at the face.
	const float MaxTime = Max3(Time.X, Time.Y, Time.Z);
	if (MaxTime >= 0.0f && MaxTime <= 1.0f)
	{
		const FVector Hit = Start + Direction * MaxTime;
		constexpr float BoxSideThreshold = 0.1f;
		if (Hit.X > Box.Min.X - BoxSideThreshold && Hit.X < Box.Max.X + BoxSideThreshold
			&& Hit.Y > Box.Min.Y - BoxSideThreshold && Hit.Y < Box.Max.Y + BoxSideThreshold
			&& Hit.Z > Box.Min.Z - BoxSideThreshold && Hit.Z < Box.Max.Z + BoxSideThreshold)
		{
			return true;
		}
	}
	return false;
}

// Dir must be a unit vector and Length the non-zero length of the segment, because V is used as a
// distance along Dir.
bool FMath::LineSphereIntersection(const FVector& Start, const FVector& Dir, float Length, const FVector& Origin, float Radius)
{
	const FVector EO = Start - Origin;
	const float V = (Dir | (Origin - Start));
	const float Disc = Radius * Radius - ((EO | EO) - V * V);
	if (Disc < 0)
	{
		return false;
	}
	// Only the entry point is tested, so a start inside the sphere gives a negative Time and
	// false. From the origin along X with Length 10, a centre at x=5 and Radius 2, V is 5, Disc is
	// 4 and Time is (5-2)/10 = 0.3.
	const float Time = (V - Sqrt(Disc)) / Length;
	return Time >= 0 && Time <= 1;
}

float FMath::ComputeSquaredDistanceFromBoxToPoint(const FVector& Mins, const FVector& Maxs, const FVector& Point)
{
	// Only axes on which the point is outside add to the sum, so a point in or on the box gives 0.
	float DistSquared = 0.f;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (Point[Axis] < Mins[Axis])
		{
			DistSquared += Square(Point[Axis] - Mins[Axis]);
		}
		else if (Point[Axis] > Maxs[Axis])
		{
			DistSquared += Square(Point[Axis] - Maxs[Axis]);
		}
	}
	return DistSquared;
}

bool FMath::SphereAABBIntersection(const FVector& SphereCenter, float RadiusSquared, const FBox& AABB)
{
	return ComputeSquaredDistanceFromBoxToPoint(AABB.Min, AABB.Max, SphereCenter) <= RadiusSquared;
}

bool FMath::SphereAABBIntersection(const FSphere& Sphere, const FBox& AABB)
{
	return SphereAABBIntersection(Sphere.Center, Square(Sphere.W), AABB);
}

bool FMath::PointBoxIntersection(const FVector& Point, const FBox& Box)
{
	return Box.IsInsideOrOn(Point);
}

FVector FMath::GetReflectionVector(const FVector& Direction, const FVector& SurfaceNormal)
{
	const FVector Normal = SurfaceNormal.GetSafeNormal();
	// Subtracting the part along the normal twice reverses it: (1,0,-1) against (0,0,1) becomes
	// (1,0,1).
	return Direction - 2 * (Direction | Normal) * Normal;
}

FVector FMath::ComputeBaryCentric2D(const FVector& Point, const FVector& A, const FVector& B, const FVector& C)
{
	const FVector TriNorm = (B - A) ^ (C - A);
	checkf(TriNorm.SizeSquared() > SMALL_NUMBER, "Collinear points in FMath::ComputeBaryCentric2D()");

	const FVector N = TriNorm.GetSafeNormal();

	// Twice the area of ABC, and of the sub-triangles opposite A and B.
	const float AreaABCInv = 1.0f / (N | TriNorm);
	// The dot product with N keeps the sign, so a weight turns negative when Point is beyond the
	// opposite edge. Any offset of Point along N has no effect.
	const float AreaPBC = N | ((B - Point) ^ (C - Point));
	const float WeightA = AreaPBC * AreaABCInv;
	const float AreaPCA = N | ((C - Point) ^ (A - Point));
	const float WeightB = AreaPCA * AreaABCInv;

	return FVector(WeightA, WeightB, 1.0f - WeightA - WeightB);
}
