#pragma once

#include "CoreMinimal.h"

/**
 * A closed triangle mesh made in code, for procedural mesh sections: positions, three indices per triangle and a
 * normal per vertex. Every triangle faces out of the solid, its front being the side (V2 - V0) ^ (V1 - V0) points
 * to, as procedural sections have it.
 */
struct QMCONTENTKIT_API FTestMeshShape
{
	TArray<FVector> Vertices;
	TArray<int32> Triangles;
	TArray<FVector> Normals;

	/** A box of 24 vertices (four per face) and 12 triangles around the origin. */
	static FTestMeshShape MakeBox(const FVector& HalfExtent);

	/** A sphere around the origin of NumRings bands from pole to pole and NumSegments around, poles shared. */
	static FTestMeshShape MakeUVSphere(float Radius, int32 NumRings, int32 NumSegments);

	/** A ring around the Z axis: NumMajor steps around it, NumMinor around the tube; 2 * NumMajor * NumMinor triangles. */
	static FTestMeshShape MakeTorus(float MajorRadius, float MinorRadius, int32 NumMajor, int32 NumMinor);

	/** A square plate in the XY plane with a square hole through its middle, HalfThickness above and below. */
	static FTestMeshShape MakeSheetWithHole(float HalfSize, float HoleHalfSize, float HalfThickness);

	/** Adds another shape's triangles, moved by Offset. */
	void Append(const FTestMeshShape& Other, const FVector& Offset = FVector::ZeroVector);

	/** Adds a triangle of three new vertices, wound to face along Outward. */
	void AddTriangleFacing(const FVector& A, const FVector& B, const FVector& C, const FVector& Outward);

	/** Adds a planar convex quad (corners in order round it) as two triangles facing along Outward. */
	void AddQuadFacing(const FVector& P0, const FVector& P1, const FVector& P2, const FVector& P3, const FVector& Outward);

	/** Adds a triangle of existing vertices, wound to face along Outward. */
	void AddIndexedTriangleFacing(int32 I0, int32 I1, int32 I2, const FVector& Outward);

	int32 GetNumTriangles() const
	{
		return Triangles.Num() / 3;
	}
};
