/*
 * Picks indexed triangles near a box and cuts them to the navigation bounds, giving loose corners.
 * FindTrianglesTouching is the coarse pass; the offsets into Input.Indices that it appends are the
 * list ClipTrianglesToBounds takes. The second pass copies triangles wholly inside a clip box and
 * cuts the others plane by plane. Both append, so a caller that wants a fresh result empties the
 * array first.
 */
#include "NavMeshClipping.h"

#include "Math/Box.h"
#include "Math/UnrealMathUtility.h"
#include "NavMeshBuildInput.h"

namespace
{
	// A triangle clipped by six planes has at most nine corners.
	constexpr int32 MaxClippedCorners = 9;

	struct FClipPolygon
	{
		// Cutting a convex polygon by one plane adds at most one corner, so six planes take 3
		// corners to 9; one slot is spare.
		FVector Corners[MaxClippedCorners + 1];
		int32 Num = 0;
	};

	/** Keeps the part of Polygon where Sign * (P[Axis] - Plane) <= 0. */
	void ClipByPlane(const FClipPolygon& Polygon, int32 Axis, float Plane, float Sign, FClipPolygon& OutPolygon)
	{
		OutPolygon.Num = 0;
		for (int32 Index = 0; Index < Polygon.Num; ++Index)
		{
			const FVector& A = Polygon.Corners[Index];
			// The modulo closes the ring from the last corner to the first. An empty polygon skips
			// the loop, so it never divides by zero.
			const FVector& B = Polygon.Corners[(Index + 1) % Polygon.Num];
			// Sign -1 keeps coordinates at or above Plane, +1 those at or below. With a minimum of
			// 10, a corner at 4 gets -1 * (4 - 10) = 6 and is dropped.
			const float DistA = Sign * (A[Axis] - Plane);
			const float DistB = Sign * (B[Axis] - Plane);
			if (DistA <= 0.f)
			{
				OutPolygon.Corners[OutPolygon.Num++] = A;
			}
			// Strict signs: a corner exactly on the plane was already kept above and must not be
			// added again as a crossing.
			if ((DistA < 0.f && DistB > 0.f) || (DistA > 0.f && DistB < 0.f))
			{
				// The signs differ, so the divisor is not zero. Distances -2 and 6 give -2 / -8 =
				// 0.25, a quarter of the way from A to B.
				const float Alpha = DistA / (DistA - DistB);
				OutPolygon.Corners[OutPolygon.Num++] = A + (B - A) * Alpha;
			}
		}
	}

	bool IsTriangleInside(const FVector (&Triangle)[3], const FBox& Box)
	{
		return Box.IsInsideOrOn(Triangle[0]) && Box.IsInsideOrOn(Triangle[1]) && Box.IsInsideOrOn(Triangle[2]);
	}

	// Compares bounding boxes only, so a triangle that passes a corner of Box may be accepted;
	// clipping then leaves nothing to add.
	bool DoesTriangleTouch(const FVector (&Triangle)[3], const FBox& Box)
	{
		const FVector Min = Triangle[0].ComponentMin(Triangle[1]).ComponentMin(Triangle[2]);
		const FVector Max = Triangle[0].ComponentMax(Triangle[1]).ComponentMax(Triangle[2]);
		return Min.X <= Box.Max.X && Max.X >= Box.Min.X && Min.Y <= Box.Max.Y && Max.Y >= Box.Min.Y
			&& Min.Z <= Box.Max.Z && Max.Z >= Box.Min.Z;
	}

	void AppendClipped(const FVector (&Triangle)[3], const FBox& Box, TArray<FVector>& OutTriangles)
	{
		FClipPolygon Polygons[2];
		Polygons[0].Num = 3;
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			Polygons[0].Corners[Corner] = Triangle[Corner];
		}
		int32 Current = 0;
		// Each axis clips into the other buffer and back, so the result is in Polygons[Current]
		// again after both planes.
		for (int32 Axis = 0; Axis < 3 && Polygons[Current].Num >= 3; ++Axis)
		{
			ClipByPlane(Polygons[Current], Axis, Box.Min[Axis], -1.f, Polygons[1 - Current]);
			ClipByPlane(Polygons[1 - Current], Axis, Box.Max[Axis], 1.f, Polygons[Current]);
		}
		const FClipPolygon& Clipped = Polygons[Current];
		// Fans out from corner 0, which keeps the winding: 5 corners give 3 triangles, and fewer
		// than 3 give none.
		for (int32 Corner = 2; Corner < Clipped.Num; ++Corner)
		{
			OutTriangles.Add(Clipped.Corners[0]);
			OutTriangles.Add(Clipped.Corners[Corner - 1]);
			OutTriangles.Add(Clipped.Corners[Corner]);
		}
	}
}

void FindTrianglesTouching(const FNavMeshBuildInput& Input, const FBox& Box, TArray<int32>& OutTriangleStarts)
{
	checkf(Input.Indices.Num() % 3 == 0, "Triangle indexes come in threes, got %d", Input.Indices.Num());
	for (int32 First = 0; First < Input.Indices.Num(); First += 3)
	{
		const FVector& A = Input.Vertices[Input.Indices[First]];
		const FVector& B = Input.Vertices[Input.Indices[First + 1]];
		const FVector& C = Input.Vertices[Input.Indices[First + 2]];
		if (FMath::Min3(A.X, B.X, C.X) <= Box.Max.X && FMath::Max3(A.X, B.X, C.X) >= Box.Min.X
			&& FMath::Min3(A.Y, B.Y, C.Y) <= Box.Max.Y && FMath::Max3(A.Y, B.Y, C.Y) >= Box.Min.Y)
		{
			OutTriangleStarts.Add(First);
		}
	}
}

void ClipTrianglesToBounds(const FNavMeshBuildInput& Input, const TArray<FBox>& Bounds, const TArray<int32>& TriangleStarts,
	const FBox& Box, TArray<FVector>& OutTriangles)
{
	for (const FBox& BoundsBox : Bounds)
	{
		if (!BoundsBox.Intersect(Box))
		{
			continue;
		}
		const FBox ClipBox = BoundsBox.Overlap(Box);
		for (const int32 First : TriangleStarts)
		{
			const FVector Triangle[3] = {
				Input.Vertices[Input.Indices[First]],
				Input.Vertices[Input.Indices[First + 1]],
				Input.Vertices[Input.Indices[First + 2]],
			};
			if (IsTriangleInside(Triangle, ClipBox))
			{
				OutTriangles.Append(Triangle, 3);
			}
			else if (DoesTriangleTouch(Triangle, ClipBox))
			{
				AppendClipped(Triangle, ClipBox, OutTriangles);
			}
		}
	}
}
