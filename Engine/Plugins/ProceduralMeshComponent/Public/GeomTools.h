#pragma once

#include "CoreMinimal.h"

/** A vertex of a 2D polygon: position, colour and texture coordinate. */
struct FUtilVertex2D
{
	FVector2D Pos;
	FColor Color;
	FVector2D UV;
	bool bInteriorEdge;

	FUtilVertex2D()
		: Pos(0.f, 0.f)
		, Color(255, 255, 255, 255)
		, UV(0.f, 0.f)
		, bInteriorEdge(false)
	{
	}

	FUtilVertex2D(const FVector2D& InPos, const FColor& InColor = FColor(255, 255, 255, 255))
		: Pos(InPos)
		, Color(InColor)
		, UV(0.f, 0.f)
		, bInteriorEdge(false)
	{
	}
};

/** A closed 2D polygon: each vertex joins the next, the last the first. */
struct FUtilPoly2D
{
	TArray<FUtilVertex2D> Verts;
};

/** A 2D edge between two points. */
struct FUtilEdge2D
{
	FVector2D V0;
	FVector2D V1;
};

/** A 3D edge between two points. */
struct FUtilEdge3D
{
	FVector V0;
	FVector V1;
};

/** Geometry helpers for cutting meshes: edges flattened onto a plane, polygons from edges, their UVs. */
class PROCEDURALMESHCOMPONENT_API FGeomTools
{
public:
	/**
	 * Flattens 3D edges onto a plane. ToWorld receives the plane's frame: X and Y axes in the plane, Z the
	 * plane's normal, origin the plane's point nearest the origin; each 2D point is the 3D point in that frame,
	 * its distance from the plane dropped.
	 */
	static void ProjectEdges(TArray<FUtilEdge2D>& Out2DEdges, FMatrix& ToWorld, const TArray<FUtilEdge3D>& In3DEdges, const FPlane& InPlane);

	/**
	 * Chains edges that share end points (within a thousandth of a cm) into closed polygons of the given colour,
	 * added to OutPolys in the order of their first edges. A chain follows the direction of the edge it starts
	 * from; every end point is a polygon vertex, however short its edge, unless it repeats the one before exactly.
	 * Chains that do not close, or close with fewer than three distinct points, make no polygon.
	 */
	static void Buid2DPolysFromEdges(TArray<FUtilPoly2D>& OutPolys, const TArray<FUtilEdge2D>& InEdges, const FColor& VertColor);

	/** Gives each vertex the UV of its position divided by TileSize (zero UVs for a TileSize of 0). */
	static void GeneratePlanarTilingPolyUVs(FUtilPoly2D& Polygon, float TileSize);

	/** Whether P lies inside the triangle ABC or on its edges (P is taken in the triangle's plane). */
	static bool PointInTriangle(const FVector& A, const FVector& B, const FVector& C, const FVector& P);

	/** Whether A and B lie on the same side of Vec (or on it), as seen across their cross products with Vec. */
	static bool VectorsOnSameSide(const FVector& Vec, const FVector& A, const FVector& B, float SameSideDelta = 0.f);
};
