#include "GeomTools.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace
{
	/** End points closer than this join, in cm. */
	constexpr float EdgeMatchTolerance = 1.e-3f;

	/**
	 * The edges' end points sorted into square cells as wide as the joining tolerance, so that the edges with an
	 * end near a point are found in the nine cells around it.
	 */
	class FEndPointGrid
	{
	public:
		explicit FEndPointGrid(const TArray<FUtilEdge2D>& Edges)
		{
			Cells.reserve(static_cast<size_t>(Edges.Num()) * 2);
			for (int32 Index = 0; Index < Edges.Num(); ++Index)
			{
				Cells[KeyOf(CellOf(Edges[Index].V0.X), CellOf(Edges[Index].V0.Y))].push_back(Index);
				Cells[KeyOf(CellOf(Edges[Index].V1.X), CellOf(Edges[Index].V1.Y))].push_back(Index);
			}
		}

		/** The edges with an end in the cells around Point, each once, in index order. */
		void GatherNear(const FVector2D& Point, std::vector<int32>& OutEdges) const
		{
			OutEdges.clear();
			const int64 X = CellOf(Point.X);
			const int64 Y = CellOf(Point.Y);
			for (int64 CellX = X - 1; CellX <= X + 1; ++CellX)
			{
				for (int64 CellY = Y - 1; CellY <= Y + 1; ++CellY)
				{
					const auto Found = Cells.find(KeyOf(CellX, CellY));
					if (Found != Cells.end())
					{
						OutEdges.insert(OutEdges.end(), Found->second.begin(), Found->second.end());
					}
				}
			}
			std::sort(OutEdges.begin(), OutEdges.end());
			OutEdges.erase(std::unique(OutEdges.begin(), OutEdges.end()), OutEdges.end());
		}

	private:
		static int64 CellOf(float Coordinate)
		{
			return static_cast<int64>(std::floor(static_cast<double>(Coordinate) / EdgeMatchTolerance));
		}

		static uint64 KeyOf(int64 X, int64 Y)
		{
			return static_cast<uint64>(X) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64>(Y);
		}

		std::unordered_map<uint64, std::vector<int32>> Cells;
	};

	/** The remaining edge with an end nearest Point within the tolerance (the later edge on a tie); bOutFlip when that end is V1. */
	int32 FindNextEdge(const TArray<FUtilEdge2D>& Edges, const TArray<bool>& Used, const FEndPointGrid& Grid, std::vector<int32>& Candidates,
		const FVector2D& Point, bool& bOutFlip)
	{
		Grid.GatherNear(Point, Candidates);
		int32 Best = INDEX_NONE;
		float BestDistSquared = EdgeMatchTolerance * EdgeMatchTolerance;
		for (const int32 Index : Candidates)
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
	const FEndPointGrid Grid(InEdges);
	std::vector<int32> Candidates;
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
			const int32 Next = FindNextEdge(InEdges, Used, Grid, Candidates, End, bFlip);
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
