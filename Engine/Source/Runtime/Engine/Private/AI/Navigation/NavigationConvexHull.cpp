/*
 * Builds a convex hull point by point. BuildSimplex picks a starting tetrahedron; AddPoint then
 * replaces the faces that an outside point can see with new faces reaching to that point.
 * Triangulate recentres the points, derives the tolerance and runs these steps in order, since
 * AddPoint relies on the faces and the interior point that BuildSimplex sets. Replaced faces are
 * flagged rather than erased, so face indexes stay valid, and GetTriangles skips them.
 */
#include "NavigationConvexHull.h"

namespace
{
	/** Points closer to a face's plane than this fraction of the points' size count as on it. */
	constexpr float PlaneToleranceScale = 1e-5f;

	// A point P lies on the plane when Normal | P equals Distance. Normal points away from the
	// hull's interior, and the corner order agrees with it.
	struct FHullFace
	{
		int32 V[3];
		FVector Normal;
		float Distance;
		bool bRemoved;
	};

	class FHullBuilder
	{
	public:
		FHullBuilder(const TArray<FVector>& InPoints, float InTolerance)
			: Points(InPoints)
			, Tolerance(InTolerance)
		{
		}

		bool BuildSimplex();
		void AddPoint(int32 PointIndex);
		void GetTriangles(TArray<int32>& OutIndices) const;

		bool IsSimplexCorner(int32 PointIndex) const
		{
			return PointIndex == Simplex[0] || PointIndex == Simplex[1] || PointIndex == Simplex[2] || PointIndex == Simplex[3];
		}

	private:
		void AddFace(int32 A, int32 B, int32 C);

		float DistanceToFace(const FHullFace& Face, const FVector& Point) const
		{
			return FVector::DotProduct(Face.Normal, Point) - Face.Distance;
		}

		static uint64 EdgeKey(int32 From, int32 To)
		{
			// The key keeps the direction, so 2 to 5 and 5 to 2 differ; AddPoint needs that to
			// find an edge's other face.
			return (static_cast<uint64>(static_cast<uint32>(From)) << 32) | static_cast<uint32>(To);
		}

		const TArray<FVector>& Points;
		const float Tolerance;
		FVector Interior = FVector::ZeroVector;
		TArray<FHullFace> Faces;
		TArray<int32> VisibleFaces;
		TSet<uint64> VisibleEdges;
		int32 Simplex[4] = {0, 0, 0, 0};
	};

	bool FHullBuilder::BuildSimplex()
	{
		// The two most distant of the extreme points along the axes, then the point farthest from their line,
		// then the one farthest from the plane of the three.
		int32 Extremes[6] = {0, 0, 0, 0, 0, 0};
		for (int32 Index = 1; Index < Points.Num(); ++Index)
		{
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				if (Points[Index][Axis] < Points[Extremes[Axis * 2]][Axis])
				{
					Extremes[Axis * 2] = Index;
				}
				if (Points[Index][Axis] > Points[Extremes[Axis * 2 + 1]][Axis])
				{
					Extremes[Axis * 2 + 1] = Index;
				}
			}
		}
		// Lower than a squared distance can be, so the X pair is taken even when its two points
		// coincide.
		float BestDistance = -1.f;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const float Distance = FVector::DistSquared(Points[Extremes[Axis * 2]], Points[Extremes[Axis * 2 + 1]]);
			if (Distance > BestDistance)
			{
				BestDistance = Distance;
				Simplex[0] = Extremes[Axis * 2];
				Simplex[1] = Extremes[Axis * 2 + 1];
			}
		}
		if (BestDistance <= FMath::Square(Tolerance))
		{
			return false;
		}

		const FVector& A = Points[Simplex[0]];
		const FVector LineDirection = (Points[Simplex[1]] - A).GetSafeNormal();
		// Starting from the tolerance rather than zero rejects points that are nearly on the line:
		// if none is farther away, the index stays INDEX_NONE and there is no hull.
		BestDistance = Tolerance;
		Simplex[2] = INDEX_NONE;
		for (int32 Index = 0; Index < Points.Num(); ++Index)
		{
			const FVector Offset = Points[Index] - A;
			const float Distance = (Offset - LineDirection * FVector::DotProduct(Offset, LineDirection)).Size();
			if (Distance > BestDistance)
			{
				BestDistance = Distance;
				Simplex[2] = Index;
			}
		}
		if (Simplex[2] == INDEX_NONE)
		{
			return false;
		}

		const FVector PlaneNormal = ((Points[Simplex[1]] - A) ^ (Points[Simplex[2]] - A)).GetSafeNormal();
		BestDistance = Tolerance;
		Simplex[3] = INDEX_NONE;
		for (int32 Index = 0; Index < Points.Num(); ++Index)
		{
			// Either side of the plane will do, because AddFace turns each face outward by itself.
			const float Distance = FMath::Abs(FVector::DotProduct(Points[Index] - A, PlaneNormal));
			if (Distance > BestDistance)
			{
				BestDistance = Distance;
				Simplex[3] = Index;
			}
		}
		if (Simplex[3] == INDEX_NONE)
		{
			return false;
		}

		// Must be set before the first AddFace, which orients faces by it. The mean of the four
		// corners lies inside the tetrahedron, and so inside the hull that grows from it.
		Interior = (Points[Simplex[0]] + Points[Simplex[1]] + Points[Simplex[2]] + Points[Simplex[3]]) * 0.25f;
		AddFace(Simplex[0], Simplex[1], Simplex[2]);
		AddFace(Simplex[0], Simplex[1], Simplex[3]);
		AddFace(Simplex[0], Simplex[2], Simplex[3]);
		AddFace(Simplex[1], Simplex[2], Simplex[3]);
		return true;
	}

	void FHullBuilder::AddFace(int32 A, int32 B, int32 C)
	{
		FHullFace Face;
		Face.V[0] = A;
		Face.V[1] = B;
		Face.V[2] = C;
		Face.Normal = ((Points[B] - Points[A]) ^ (Points[C] - Points[A])).GetSafeNormal();
		// The normal points towards the interior, so two corners are swapped to reverse the
		// winding along with it.
		if (FVector::DotProduct(Face.Normal, Interior - Points[A]) > 0.f)
		{
			Face.V[1] = C;
			Face.V[2] = B;
			Face.Normal = -Face.Normal;
		}
		Face.Distance = FVector::DotProduct(Face.Normal, Points[A]);
		Face.bRemoved = false;
		Faces.Add(Face);
	}

	void FHullBuilder::AddPoint(int32 PointIndex)
	{
		const FVector& Point = Points[PointIndex];
		VisibleFaces.Reset();
		VisibleEdges.Reset();
		for (int32 FaceIndex = 0; FaceIndex < Faces.Num(); ++FaceIndex)
		{
			const FHullFace& Face = Faces[FaceIndex];
			// Points on a face, or within the tolerance above it, do not see it. Duplicates and
			// coplanar points are thus left out instead of producing sliver faces.
			if (!Face.bRemoved && DistanceToFace(Face, Point) > Tolerance)
			{
				VisibleFaces.Add(FaceIndex);
				for (int32 Corner = 0; Corner < 3; ++Corner)
				{
					VisibleEdges.Add(EdgeKey(Face.V[Corner], Face.V[(Corner + 1) % 3]));
				}
			}
		}
		if (VisibleFaces.Num() == 0)
		{
			return;
		}
		// The horizon: edges of the visible faces whose other face stays. Each becomes a face with the point.
		const int32 NumFacesBefore = Faces.Num();
		for (const int32 FaceIndex : VisibleFaces)
		{
			Faces[FaceIndex].bRemoved = true;
			// A copy, because AddFace appends to Faces and may move its storage.
			const FHullFace Face = Faces[FaceIndex];
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				const int32 From = Face.V[Corner];
				const int32 To = Face.V[(Corner + 1) % 3];
				// Neighbouring faces run along their shared edge in opposite directions. With
				// faces 0,1,2 and 0,2,3 visible, 2 to 0 and 0 to 2 cancel out, and the four
				// remaining edges form the horizon.
				if (!VisibleEdges.Contains(EdgeKey(To, From)))
				{
					AddFace(From, To, PointIndex);
				}
			}
		}
		if (Faces.Num() == NumFacesBefore)
		{
			// No horizon: the point is not outside after all; keep the hull as it was.
			for (const int32 FaceIndex : VisibleFaces)
			{
				Faces[FaceIndex].bRemoved = false;
			}
		}
	}

	void FHullBuilder::GetTriangles(TArray<int32>& OutIndices) const
	{
		for (const FHullFace& Face : Faces)
		{
			if (!Face.bRemoved)
			{
				OutIndices.Add(Face.V[0]);
				OutIndices.Add(Face.V[1]);
				OutIndices.Add(Face.V[2]);
			}
		}
	}
}

bool FNavigationConvexHull::Triangulate(const TArray<FVector>& Points, TArray<int32>& OutIndices)
{
	OutIndices.Reset();
	// Fewer than four points cannot enclose a volume; this also keeps empty input from the bounds
	// below.
	if (Points.Num() < 4)
	{
		return false;
	}
	// Around the points' centre, so that the tolerance matches the precision of the coordinates.
	const FBox PointBounds(Points.GetData(), Points.Num());
	const FVector Center = PointBounds.GetCenter();
	TArray<FVector> LocalPoints;
	LocalPoints.Reserve(Points.Num());
	for (const FVector& Point : Points)
	{
		LocalPoints.Add(Point - Center);
	}
	// Points spanning 1000 units get a tolerance of 0.01; spans under 1 unit are treated as 1,
	// giving 0.00001.
	const float Tolerance = FMath::Max(PointBounds.GetSize().GetMax(), 1.f) * PlaneToleranceScale;
	FHullBuilder Builder(LocalPoints, Tolerance);
	if (!Builder.BuildSimplex())
	{
		return false;
	}
	for (int32 Index = 0; Index < LocalPoints.Num(); ++Index)
	{
		if (!Builder.IsSimplexCorner(Index))
		{
			Builder.AddPoint(Index);
		}
	}
	// LocalPoints has the order of Points, so these indexes fit the caller's array unchanged.
	Builder.GetTriangles(OutIndices);
	return true;
}
