#include "GeomTools.h"

namespace
{
	/** End points closer than this join, in cm. */
	constexpr float EdgeMatchTolerance = 1.e-3f;

	/** The remaining edge with an end nearest Point within the tolerance; bOutFlip when that end is V1. */
	int32 FindNextEdge(const TArray<FUtilEdge2D>& Edges, const TArray<bool>& Used, const FVector2D& Point, bool& bOutFlip)
	{
		int32 Best = INDEX_NONE;
		float BestDistSquared = EdgeMatchTolerance * EdgeMatchTolerance;
		for (int32 Index = 0; Index < Edges.Num(); ++Index)
		{
			if (Used[Index])
			{
				continue;
			}
			const float ToStart = FVector2D::DistSquared(Point, Edges[Index].V0);
			const float ToEnd = FVector2D::DistSquared(Point, Edges[Index].V1);
			if (ToStart <= BestDistSquared)
			{
				Best = Index;
				BestDistSquared = ToStart;
				bOutFlip = false;
			}
			if (ToEnd < BestDistSquared)
			{
				Best = Index;
				BestDistSquared = ToEnd;
				bOutFlip = true;
			}
		}
		return Best;
	}

	bool IsSamePoint(const FVector2D& A, const FVector2D& B)
	{
		return FVector2D::DistSquared(A, B) <= EdgeMatchTolerance * EdgeMatchTolerance;
	}
}

void FGeomTools::ProjectEdges(TArray<FUtilEdge2D>& Out2DEdges, FMatrix& ToWorld, const TArray<FUtilEdge3D>& In3DEdges, const FPlane& InPlane)
{
	const FVector BasisZ(InPlane.X, InPlane.Y, InPlane.Z);
	FVector BasisX;
	FVector BasisY;
	BasisZ.FindBestAxisVectors(BasisX, BasisY);
	ToWorld = FMatrix(BasisX, BasisY, BasisZ, BasisZ * InPlane.W);

	const FMatrix ToPlane = ToWorld.InverseFast();
	const int32 First = Out2DEdges.AddUninitialized(In3DEdges.Num());
	for (int32 Index = 0; Index < In3DEdges.Num(); ++Index)
	{
		const FVector P0 = ToPlane.TransformPosition(In3DEdges[Index].V0);
		const FVector P1 = ToPlane.TransformPosition(In3DEdges[Index].V1);
		Out2DEdges[First + Index].V0 = FVector2D(P0.X, P0.Y);
		Out2DEdges[First + Index].V1 = FVector2D(P1.X, P1.Y);
	}
}

void FGeomTools::Buid2DPolysFromEdges(TArray<FUtilPoly2D>& OutPolys, const TArray<FUtilEdge2D>& InEdges, const FColor& VertColor)
{
	TArray<bool> Used;
	Used.Init(false, InEdges.Num());
	for (int32 Start = 0; Start < InEdges.Num(); ++Start)
	{
		if (Used[Start])
		{
			continue;
		}
		Used[Start] = true;

		FUtilPoly2D NewPoly;
		NewPoly.Verts.Add(FUtilVertex2D(InEdges[Start].V0, VertColor));
		FVector2D End = InEdges[Start].V1;
		for (;;)
		{
			if (End != NewPoly.Verts.Last().Pos)
			{
				NewPoly.Verts.Add(FUtilVertex2D(End, VertColor));
			}
			bool bFlip = false;
			const int32 Next = FindNextEdge(InEdges, Used, End, bFlip);
			if (Next == INDEX_NONE)
			{
				break;
			}
			Used[Next] = true;
			End = bFlip ? InEdges[Next].V0 : InEdges[Next].V1;
		}

		// Only a chain that comes back to its first point is a polygon; that point is not repeated.
		const bool bClosed = NewPoly.Verts.Num() > 1 && IsSamePoint(NewPoly.Verts[0].Pos, NewPoly.Verts.Last().Pos);
		if (bClosed)
		{
			NewPoly.Verts.Pop();
		}
		if (bClosed && NewPoly.Verts.Num() >= 3)
		{
			OutPolys.Add(MoveTemp(NewPoly));
		}
	}
}

void FGeomTools::GeneratePlanarTilingPolyUVs(FUtilPoly2D& Polygon, float TileSize)
{
	const float Scale = FMath::IsNearlyZero(TileSize) ? 0.f : 1.f / TileSize;
	for (FUtilVertex2D& Vertex : Polygon.Verts)
	{
		Vertex.UV = Vertex.Pos * Scale;
	}
}

bool FGeomTools::PointInTriangle(const FVector& A, const FVector& B, const FVector& C, const FVector& P)
{
	// Inside when, for every edge, P lies on the same side as the third corner.
	return VectorsOnSameSide(B - A, P - A, C - A) && VectorsOnSameSide(C - B, P - B, A - B) && VectorsOnSameSide(A - C, P - C, B - C);
}

bool FGeomTools::VectorsOnSameSide(const FVector& Vec, const FVector& A, const FVector& B, float SameSideDelta)
{
	const FVector CrossA = Vec ^ A;
	const FVector CrossB = Vec ^ B;
	return (CrossA | CrossB) + SameSideDelta >= 0.f;
}
