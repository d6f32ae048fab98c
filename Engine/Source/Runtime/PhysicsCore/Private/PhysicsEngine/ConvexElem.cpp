#include "PhysicsEngine/ConvexElem.h"

#include "Math/UnrealMathUtility.h"

#include <LinearMath/btConvexHullComputer.h>

#include <cmath>

namespace
{
	/** Corners closer than this to a snap vertex become that vertex, in cm. */
	constexpr double SnapDistance = 1.e-2;

	/** How far outside a plane a corner may lie and still count as on it, in cm, for coordinates near 1 m. */
	constexpr double PlaneTolerance = 1.e-3;

	/** Three planes whose normals span less than this volume meet in no single point. */
	constexpr double MinTripleProduct = 1.e-6;

	/** A plane as a unit normal and offset, in double precision. */
	struct FUnitPlane
	{
		double N[3];
		double W;

		double Dot(const double P[3]) const
		{
			return N[0] * P[0] + N[1] * P[1] + N[2] * P[2] - W;
		}
	};

	void Cross(const double A[3], const double B[3], double Out[3])
	{
		Out[0] = A[1] * B[2] - A[2] * B[1];
		Out[1] = A[2] * B[0] - A[0] * B[2];
		Out[2] = A[0] * B[1] - A[1] * B[0];
	}

	/** The point where three planes meet; false when they do not meet in one point. */
	bool IntersectPlanes(const FUnitPlane& A, const FUnitPlane& B, const FUnitPlane& C, double Out[3])
	{
		double BC[3];
		double CA[3];
		double AB[3];
		Cross(B.N, C.N, BC);
		Cross(C.N, A.N, CA);
		Cross(A.N, B.N, AB);
		const double Det = A.N[0] * BC[0] + A.N[1] * BC[1] + A.N[2] * BC[2];
		if (FMath::Abs(Det) < MinTripleProduct)
		{
			return false;
		}
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			Out[Axis] = (A.W * BC[Axis] + B.W * CA[Axis] + C.W * AB[Axis]) / Det;
		}
		return true;
	}

	/** The hull of the points; false when it has no volume. */
	bool ComputeHull(const TArray<FVector>& Points, btConvexHullComputer& OutHull)
	{
		if (Points.Num() < 4)
		{
			return false;
		}
		TArray<btScalar> Coords;
		Coords.SetNumUninitialized(Points.Num() * 3);
		for (int32 Index = 0; Index < Points.Num(); ++Index)
		{
			Coords[Index * 3 + 0] = Points[Index].X;
			Coords[Index * 3 + 1] = Points[Index].Y;
			Coords[Index * 3 + 2] = Points[Index].Z;
		}
		// The hull is found on integer coordinates, so working in cm loses nothing.
		OutHull.compute(Coords.GetData(), 3 * static_cast<int32>(sizeof(btScalar)), Points.Num(), 0, 0);
		return OutHull.faces.size() >= 4 && OutHull.vertices.size() >= 4;
	}

	/** The outward plane of one hull face: Newell's normal over its corners, through their centre. */
	bool GetFacePlane(const btConvexHullComputer& Hull, int32 Face, FPlane& OutPlane)
	{
		double Normal[3] = {0.0, 0.0, 0.0};
		double Centre[3] = {0.0, 0.0, 0.0};
		int32 NumCorners = 0;
		const btConvexHullComputer::Edge* First = &Hull.edges[Hull.faces[Face]];
		const btConvexHullComputer::Edge* Edge = First;
		do
		{
			const btVector3& A = Hull.vertices[Edge->getSourceVertex()];
			const btVector3& B = Hull.vertices[Edge->getTargetVertex()];
			Normal[0] += (double(A.y()) - B.y()) * (double(A.z()) + B.z());
			Normal[1] += (double(A.z()) - B.z()) * (double(A.x()) + B.x());
			Normal[2] += (double(A.x()) - B.x()) * (double(A.y()) + B.y());
			Centre[0] += A.x();
			Centre[1] += A.y();
			Centre[2] += A.z();
			++NumCorners;
			Edge = Edge->getNextEdgeOfFace();
		} while (Edge != First);

		const double Length = std::sqrt(Normal[0] * Normal[0] + Normal[1] * Normal[1] + Normal[2] * Normal[2]);
		if (Length <= 0.0 || NumCorners < 3)
		{
			return false;
		}
		double W = 0.0;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			Normal[Axis] /= Length;
			W += Normal[Axis] * Centre[Axis] / NumCorners;
		}
		OutPlane = FPlane(static_cast<float>(Normal[0]), static_cast<float>(Normal[1]), static_cast<float>(Normal[2]), static_cast<float>(W));
		return true;
	}

	/** The planes with a normal, scaled to unit normals; Scale receives the largest offset. */
	void NormalizePlanes(const TArray<FPlane>& InPlanes, TArray<FUnitPlane>& OutPlanes, double& OutScale)
	{
		OutScale = 0.0;
		for (const FPlane& Plane : InPlanes)
		{
			const double Length = std::sqrt(double(Plane.X) * Plane.X + double(Plane.Y) * Plane.Y + double(Plane.Z) * Plane.Z);
			if (Length < SMALL_NUMBER)
			{
				continue;
			}
			FUnitPlane& Unit = OutPlanes[OutPlanes.AddUninitialized()];
			Unit.N[0] = Plane.X / Length;
			Unit.N[1] = Plane.Y / Length;
			Unit.N[2] = Plane.Z / Length;
			Unit.W = Plane.W / Length;
			OutScale = FMath::Max(OutScale, FMath::Abs(Unit.W));
		}
	}

	/** The snap vertex within SnapDistance of the point, else the point itself. */
	FVector SnapCorner(const double Corner[3], const TArray<FVector>& SnapVerts)
	{
		const FVector Point(static_cast<float>(Corner[0]), static_cast<float>(Corner[1]), static_cast<float>(Corner[2]));
		int32 Nearest = INDEX_NONE;
		float NearestDistSquared = static_cast<float>(SnapDistance * SnapDistance);
		for (int32 Index = 0; Index < SnapVerts.Num(); ++Index)
		{
			const float DistSquared = FVector::DistSquared(Point, SnapVerts[Index]);
			if (DistSquared < NearestDistSquared)
			{
				Nearest = Index;
				NearestDistSquared = DistSquared;
			}
		}
		return Nearest != INDEX_NONE ? SnapVerts[Nearest] : Point;
	}

	/** Whether the points reach further than Tolerance out of every plane through three of them. */
	bool SpansVolume(const TArray<FVector>& Points, double Tolerance)
	{
		if (Points.Num() < 4)
		{
			return false;
		}
		// The point furthest from the first, then the one furthest from their line, then from their plane.
		const FVector& Origin = Points[0];
		const FVector* Far = &Origin;
		for (const FVector& Point : Points)
		{
			if (FVector::DistSquared(Point, Origin) > FVector::DistSquared(*Far, Origin))
			{
				Far = &Point;
			}
		}
		const FVector Axis = *Far - Origin;
		FVector Normal = FVector::ZeroVector;
		for (const FVector& Point : Points)
		{
			const FVector Candidate = Axis ^ (Point - Origin);
			if (Candidate.SizeSquared() > Normal.SizeSquared())
			{
				Normal = Candidate;
			}
		}
		const double NormalSize = Normal.Size();
		if (NormalSize <= Tolerance * Axis.Size())
		{
			return false;
		}
		for (const FVector& Point : Points)
		{
			if (FMath::Abs((Normal | (Point - Origin)) / NormalSize) > Tolerance)
			{
				return true;
			}
		}
		return false;
	}

	void AddUniqueCorner(TArray<FVector>& Corners, const FVector& Corner, float Tolerance)
	{
		const float ToleranceSquared = Tolerance * Tolerance;
		for (const FVector& Existing : Corners)
		{
			if (FVector::DistSquared(Existing, Corner) <= ToleranceSquared)
			{
				return;
			}
		}
		Corners.Add(Corner);
	}
}

FKConvexElem FKConvexElem::MakeBox(const FVector& HalfExtent, const FVector& Center)
{
	FKConvexElem Elem;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		const FVector Sign((Corner & 1) ? 1.f : -1.f, (Corner & 2) ? 1.f : -1.f, (Corner & 4) ? 1.f : -1.f);
		Elem.VertexData.Add(Center + Sign * HalfExtent);
	}
	Elem.UpdateElemBox();
	return Elem;
}

void FKConvexElem::UpdateElemBox()
{
	ElemBox = VertexData.Num() > 0 ? FBox(VertexData.GetData(), VertexData.Num()) : FBox(ForceInit);
}

void FKConvexElem::GetPlanes(TArray<FPlane>& Planes) const
{
	btConvexHullComputer Hull;
	if (!ComputeHull(VertexData, Hull))
	{
		return;
	}
	for (int32 Face = 0; Face < Hull.faces.size(); ++Face)
	{
		FPlane Plane;
		if (GetFacePlane(Hull, Face, Plane))
		{
			Planes.Add(Plane);
		}
	}
}

bool FKConvexElem::HullFromPlanes(const TArray<FPlane>& InPlanes, const TArray<FVector>& SnapVerts)
{
	VertexData.Reset();
	ElemBox.Init();

	TArray<FUnitPlane> Planes;
	double Scale = 0.0;
	NormalizePlanes(InPlanes, Planes, Scale);
	if (Planes.Num() < 4)
	{
		return false;
	}

	// Every corner is where three planes meet inside all the others.
	const double Tolerance = PlaneTolerance * FMath::Max(1.0, Scale / 100.0);
	TArray<FVector> Corners;
	for (int32 A = 0; A < Planes.Num(); ++A)
	{
		for (int32 B = A + 1; B < Planes.Num(); ++B)
		{
			for (int32 C = B + 1; C < Planes.Num(); ++C)
			{
				double Corner[3];
				if (!IntersectPlanes(Planes[A], Planes[B], Planes[C], Corner))
				{
					continue;
				}
				bool bInside = true;
				for (int32 Other = 0; Other < Planes.Num() && bInside; ++Other)
				{
					bInside = Planes[Other].Dot(Corner) <= Tolerance;
				}
				if (bInside)
				{
					AddUniqueCorner(Corners, SnapCorner(Corner, SnapVerts), static_cast<float>(Tolerance));
				}
			}
		}
	}

	if (!SpansVolume(Corners, Tolerance))
	{
		return false;
	}
	VertexData = MoveTemp(Corners);
	UpdateElemBox();
	return true;
}
