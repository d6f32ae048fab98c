#pragma once

#include "CoreMinimal.h"

#include <gtest/gtest.h>

struct FProcMeshSection;
struct FTestMeshShape;
class UProceduralMeshComponent;

/** Measures of cut meshes, worked out from their triangles alone. */
namespace SliceTestGeometry
{
	/** A triangle of a procedural mesh; it faces the side (C - A) ^ (B - A) points to. */
	struct FTriangle
	{
		FVector A;
		FVector B;
		FVector C;

		/** The unit normal of the side it faces. */
		FVector GetFacing() const
		{
			return ((C - A) ^ (B - A)).GetSafeNormal();
		}

		double GetArea() const
		{
			return 0.5 * ((B - A) ^ (C - A)).Size();
		}
	};

	/** The triangles of a section from its FirstIndex-th index, in the component's space. */
	TArray<FTriangle> GetSectionTriangles(const FProcMeshSection& Section, int32 FirstIndex = 0);

	/** The triangles of every section of a component, in its space. */
	TArray<FTriangle> GetMeshTriangles(UProceduralMeshComponent* Mesh);

	/** The triangles lying in a plane, every corner within Tolerance of it. */
	TArray<FTriangle> GetTrianglesInPlane(const TArray<FTriangle>& Triangles, const FPlane& Plane, float Tolerance = 1.e-3f);

	double GetArea(const TArray<FTriangle>& Triangles);

	/** The volume the triangles enclose, positive when they face out. */
	double GetVolume(const TArray<FTriangle>& Triangles);

	/**
	 * Whether the triangles close a solid: with corners closer than WeldTolerance taken as one, every edge belongs to
	 * exactly two triangles that run along it in opposite directions. Triangles that collapse under the weld are left out.
	 */
	::testing::AssertionResult IsClosed(const TArray<FTriangle>& Triangles, float WeldTolerance = 1.e-4f);

	/** The area of a closed shape's cross-section with a plane (holes taken away), from its triangles' crossings. */
	double GetCrossSectionArea(const FTestMeshShape& Shape, const FPlane& Plane);

	/** Section SectionIndex of the component made from the shape, with collision. */
	void BuildSection(UProceduralMeshComponent* Mesh, int32 SectionIndex, const FTestMeshShape& Shape);
}
