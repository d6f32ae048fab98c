/*
 * Keeps the up-facing triangles of a soup and answers which floor height lies under a point. Build
 * filters the triangles, sizes a grid over X and Y to fit them, and lists the triangles of each
 * cell in one packed array. FindHeight then tests just the triangles listed for the cell of the
 * point. Build replaces all earlier contents, and until it has kept a triangle each query returns
 * false.
 */
#include "NavMeshFloor.h"

#include "Math/UnrealMathUtility.h"

namespace
{
	// Cells are at least this wide (cm), and a grid has at most this many cells a side.
	constexpr float MinCellSize = 50.f;
	constexpr int32 MaxCellsPerSide = 256;

	// Triangles whose normal is nearer horizontal than this (cosine to +Z) are walls, never floors.
	constexpr float MinFloorNormalZ = 0.1f;

	// Barycentric slack so that a point on an edge shared by two triangles is found in both.
	constexpr float EdgeTolerance = 1e-4f;

	// Twice the signed area of the triangle A, B, (X, Y) seen from above; positive when the three
	// run counter-clockwise in X and Y.
	float Cross2D(const FVector& A, const FVector& B, float X, float Y)
	{
		return (B.X - A.X) * (Y - A.Y) - (B.Y - A.Y) * (X - A.X);
	}
}

void FNavMeshFloor::Build(const TArray<FVector>& Triangles)
{
	Corners.Reset();
	CellStarts.Reset();
	CellTriangles.Reset();
	CellsX = CellsY = 0;

	FVector Min(BIG_NUMBER);
	FVector Max(-BIG_NUMBER);
	for (int32 First = 0; First + 2 < Triangles.Num(); First += 3)
	{
		const FVector& A = Triangles[First];
		const FVector& B = Triangles[First + 1];
		const FVector& C = Triangles[First + 2];
		const FVector Normal = (B - A) ^ (C - A);
		// Normal.Z over the length is the cosine to +Z, so slopes up to about 84 degrees stay.
		// Zero-area triangles give 0 <= 0 and are dropped too, which keeps the divisor in
		// FindHeight positive.
		if (Normal.Z <= MinFloorNormalZ * Normal.Size())
		{
			continue;
		}
		Corners.Add(A);
		Corners.Add(B);
		Corners.Add(C);
		Min = Min.ComponentMin(A).ComponentMin(B).ComponentMin(C);
		Max = Max.ComponentMax(A).ComponentMax(B).ComponentMax(C);
	}
	if (Corners.Num() == 0)
	{
		return;
	}

	const float Size = FMath::Max(Max.X - Min.X, Max.Y - Min.Y);
	// An extent of 25600 cm gives cells of 100 cm; one of 6400 cm would give 25 and is raised to
	// 50.
	const float CellSize = FMath::Max(MinCellSize, Size / MaxCellsPerSide);
	InvCellSize = 1.f / CellSize;
	OriginX = Min.X;
	OriginY = Min.Y;
	// The extra cell holds the far edge: 120 cm in cells of 50 gives floor(2.4) + 1 = 3. An extent
	// that divides evenly needs it as well, hence the clamp to one past MaxCellsPerSide.
	CellsX = FMath::Clamp(FMath::FloorToInt((Max.X - Min.X) * InvCellSize) + 1, 1, MaxCellsPerSide + 1);
	CellsY = FMath::Clamp(FMath::FloorToInt((Max.Y - Min.Y) * InvCellSize) + 1, 1, MaxCellsPerSide + 1);

	// Count per cell, turn counts into starts, then fill.
	CellStarts.SetNumZeroed(CellsX * CellsY + 1);
	const int32 TriangleCount = Corners.Num() / 3;
	for (int32 Triangle = 0; Triangle < TriangleCount; ++Triangle)
	{
		AddToCells(Triangle, true);
	}
	// Counts 2, 0, 3 and the closing 0 become starts 0, 2, 2, 5, with a Total of 5.
	int32 Total = 0;
	for (int32& Start : CellStarts)
	{
		const int32 Count = Start;
		Start = Total;
		Total += Count;
	}
	CellTriangles.SetNumUninitialized(Total);
	for (int32 Triangle = 0; Triangle < TriangleCount; ++Triangle)
	{
		AddToCells(Triangle, false);
	}
	// Filling advanced each start to the next cell's; shift them back.
	for (int32 Cell = CellsX * CellsY; Cell > 0; --Cell)
	{
		CellStarts[Cell] = CellStarts[Cell - 1];
	}
	CellStarts[0] = 0;
}

// Build calls this twice per triangle, first to count and then to store. Both passes must visit
// the same cells, or the slots would not match the counts. The cells come from the triangle's
// bounding box, so some may miss the triangle itself; FindHeight rejects those hits.
void FNavMeshFloor::AddToCells(int32 Triangle, bool bCountOnly)
{
	const FVector& A = Corners[Triangle * 3];
	const FVector& B = Corners[Triangle * 3 + 1];
	const FVector& C = Corners[Triangle * 3 + 2];
	const int32 MinX = GetCellX(FMath::Min3(A.X, B.X, C.X));
	const int32 MaxX = GetCellX(FMath::Max3(A.X, B.X, C.X));
	const int32 MinY = GetCellY(FMath::Min3(A.Y, B.Y, C.Y));
	const int32 MaxY = GetCellY(FMath::Max3(A.Y, B.Y, C.Y));
	for (int32 CellY = MinY; CellY <= MaxY; ++CellY)
	{
		for (int32 CellX = MinX; CellX <= MaxX; ++CellX)
		{
			const int32 Cell = CellY * CellsX + CellX;
			if (bCountOnly)
			{
				++CellStarts[Cell];
			}
			else
			{
				CellTriangles[CellStarts[Cell]++] = Triangle;
			}
		}
	}
}

// Points outside the grid land in an edge cell.
int32 FNavMeshFloor::GetCellX(float X) const
{
	return FMath::Clamp(FMath::FloorToInt((X - OriginX) * InvCellSize), 0, CellsX - 1);
}

int32 FNavMeshFloor::GetCellY(float Y) const
{
	return FMath::Clamp(FMath::FloorToInt((Y - OriginY) * InvCellSize), 0, CellsY - 1);
}

bool FNavMeshFloor::FindHeight(float X, float Y, float MinZ, float MaxZ, float& OutZ) const
{
	if (CellsX == 0)
	{
		return false;
	}
	const int32 Cell = GetCellY(Y) * CellsX + GetCellX(X);
	bool bFound = false;
	// Starting at MinZ lets one comparison enforce the lower limit and pick the highest. For a
	// range of 0 to 200, surfaces at 10, 150 and 300 give 150.
	float Best = MinZ;
	for (int32 Slot = CellStarts[Cell]; Slot < CellStarts[Cell + 1]; ++Slot)
	{
		const int32 Triangle = CellTriangles[Slot];
		const FVector& A = Corners[Triangle * 3];
		const FVector& B = Corners[Triangle * 3 + 1];
		const FVector& C = Corners[Triangle * 3 + 2];
		const float Area = Cross2D(A, B, C.X, C.Y);
		// Barycentric weights: the share of the area opposite each corner. A negative one puts the
		// point outside that edge.
		const float WeightA = Cross2D(B, C, X, Y) / Area;
		const float WeightB = Cross2D(C, A, X, Y) / Area;
		const float WeightC = 1.f - WeightA - WeightB;
		if (WeightA < -EdgeTolerance || WeightB < -EdgeTolerance || WeightC < -EdgeTolerance)
		{
			continue;
		}
		const float Z = WeightA * A.Z + WeightB * B.Z + WeightC * C.Z;
		if (Z >= Best && Z <= MaxZ)
		{
			Best = Z;
			bFound = true;
		}
	}
	// OutZ is left untouched when nothing is found.
	if (bFound)
	{
		OutZ = Best;
	}
	return bFound;
}
