#include "NavMeshBuildInput.h"

namespace
{
	// Corner I of a box has bit 0 set for max X, bit 1 for max Y, bit 2 for max Z.
	// Each face lists its corners so that (B - A) ^ (C - A) points out of the box.
	constexpr int32 BoxFaces[6][4] = {
		{0, 4, 6, 2}, // -X
		{1, 3, 7, 5}, // +X
		{0, 1, 5, 4}, // -Y
		{2, 6, 7, 3}, // +Y
		{0, 2, 3, 1}, // -Z
		{4, 5, 7, 6}, // +Z
	};

	void AppendBoxCorners(FNavMeshBuildInput& Input, const FVector (&Corners)[8], bool bMirrored)
	{
		const int32 First = Input.Vertices.Num();
		for (const FVector& Corner : Corners)
		{
			Input.Vertices.Add(Corner);
		}
		for (const auto& Face : BoxFaces)
		{
			const int32 Quad[2][3] = {{Face[0], Face[1], Face[2]}, {Face[0], Face[2], Face[3]}};
			for (const auto& Triangle : Quad)
			{
				Input.Indices.Add(First + Triangle[0]);
				Input.Indices.Add(First + (bMirrored ? Triangle[2] : Triangle[1]));
				Input.Indices.Add(First + (bMirrored ? Triangle[1] : Triangle[2]));
			}
		}
	}
}

void FNavMeshBuildInput::AddTriangles(const TArray<FVector>& InVertices, const TArray<int32>& InIndices)
{
	checkf(InIndices.Num() % 3 == 0, "Triangle indexes come in threes, got %d", InIndices.Num());
	const int32 First = Vertices.Num();
	Vertices.Append(InVertices);
	for (const int32 Index : InIndices)
	{
		check(InVertices.IsValidIndex(Index));
		Indices.Add(First + Index);
	}
}

void FNavMeshBuildInput::AddBox(const FBox& Box)
{
	FVector Corners[8];
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		Corners[Corner] = FVector(
			(Corner & 1) ? Box.Max.X : Box.Min.X,
			(Corner & 2) ? Box.Max.Y : Box.Min.Y,
			(Corner & 4) ? Box.Max.Z : Box.Min.Z);
	}
	AppendBoxCorners(*this, Corners, false);
}

void FNavMeshBuildInput::AddBox(const FTransform& BoxToWorld, const FVector& HalfExtent)
{
	FVector Corners[8];
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		const FVector Local(
			(Corner & 1) ? HalfExtent.X : -HalfExtent.X,
			(Corner & 2) ? HalfExtent.Y : -HalfExtent.Y,
			(Corner & 4) ? HalfExtent.Z : -HalfExtent.Z);
		Corners[Corner] = BoxToWorld.TransformPosition(Local);
	}
	AppendBoxCorners(*this, Corners, BoxToWorld.GetDeterminant() < 0.f);
}
