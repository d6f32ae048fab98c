#pragma once

#include "CoreMinimal.h"

class UObject;
class UProceduralMeshComponent;
class UStaticMesh;

/** Meshes for test levels, made in code. */
namespace PaperTestMeshes
{
	/** A box of 24 vertices (four per face) with a convex element of the same size; coloured when asked. */
	QUILLMOORCONTENT_API UStaticMesh* MakeBox(UObject* Outer, const FVector& HalfExtent, const FColor* VertexColor = nullptr);

	/** Two boxes of 10 cm half extent side by side: 48 vertices, coloured when asked. */
	QUILLMOORCONTENT_API UStaticMesh* MakeDoubleBox(UObject* Outer, const FColor* VertexColor = nullptr);

	/** A flat sliver along X from -1 to 1 cm: its bounding sphere has a radius of exactly 1 cm. */
	QUILLMOORCONTENT_API UStaticMesh* MakeUnitSliver(UObject* Outer);

	/** Gives a procedural mesh one box section of its own and the box as its convex collision. */
	QUILLMOORCONTENT_API void BuildBoxSection(UProceduralMeshComponent* Component, const FVector& HalfExtent);
}
