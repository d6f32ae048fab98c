/*
 * Makes small meshes from boxes or single vertices and fills a procedural mesh with a box. The
 * static meshes are gathered in a local builder and built under Outer as the last step, so colours
 * have to be set before that.
 */
#include "PaperTestMeshes.h"

#include "Engine/StaticMesh.h"
#include "ProceduralMeshComponent.h"
#include "StaticMeshBuilder.h"

namespace PaperTestMeshes
{
	UStaticMesh* MakeBox(UObject* Outer, const FVector& HalfExtent, const FColor* VertexColor)
	{
		FStaticMeshBuilder Builder;
		Builder.AddBox(FVector::ZeroVector, HalfExtent);
		Builder.AddBoxConvexElement(FVector::ZeroVector, HalfExtent);
		if (VertexColor != nullptr)
		{
			for (int32 Vertex = 0; Vertex < Builder.GetNumVertices(); ++Vertex)
			{
				Builder.SetVertexColor(Vertex, *VertexColor);
			}
		}
		return Builder.Build(Outer);
	}

	UStaticMesh* MakeDoubleBox(UObject* Outer, const FColor* VertexColor)
	{
		FStaticMeshBuilder Builder;
		// The boxes meet at X 0, one from -20 to 0 and the other from 0 to 20. Unlike MakeBox,
		// this mesh gets no convex element.
		Builder.AddBox(FVector(-10.f, 0.f, 0.f), FVector(10.f));
		Builder.AddBox(FVector(10.f, 0.f, 0.f), FVector(10.f));
		if (VertexColor != nullptr)
		{
			for (int32 Vertex = 0; Vertex < Builder.GetNumVertices(); ++Vertex)
			{
				Builder.SetVertexColor(Vertex, *VertexColor);
			}
		}
		return Builder.Build(Outer);
	}

	UStaticMesh* MakeUnitSliver(UObject* Outer)
	{
		FStaticMeshBuilder Builder;
		const int32 Left = Builder.AddVertex(FVector(-1.f, 0.f, 0.f));
		const int32 Right = Builder.AddVertex(FVector(1.f, 0.f, 0.f));
		// This point lies on the line between the other two, so the triangle has no area and no
		// extent in Y or Z.
		const int32 Top = Builder.AddVertex(FVector(0.f, 0.f, 0.f));
		Builder.AddTriangle(Left, Right, Top);
		return Builder.Build(Outer);
	}

	void BuildBoxSection(UProceduralMeshComponent* Component, const FVector& HalfExtent)
	{
		TArray<FVector> Corners;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			// Bits 0, 1 and 2 of the index pick the sign of X, Y and Z: corner 5 is +X, -Y, +Z.
			// The triangle list relies on this numbering.
			Corners.Add(FVector((Corner & 1) ? HalfExtent.X : -HalfExtent.X, (Corner & 2) ? HalfExtent.Y : -HalfExtent.Y,
				(Corner & 4) ? HalfExtent.Z : -HalfExtent.Z));
		}
		// Two triangles per face.
		const TArray<int32> Triangles = { 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
			1, 3, 7, 1, 7, 5 };
		Component->CreateMeshSection(0, Corners, Triangles, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(),
			TArray<FProcMeshTangent>(), true);
		Component->AddCollisionConvexMesh(Corners);
	}
}
