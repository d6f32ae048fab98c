/*
 * Builds triangle meshes for tests as parallel vertex and normal arrays plus an index list. Flat
 * shapes give each triangle its own three vertices, while the sphere and torus share vertices with
 * smooth normals. Both ways end in AddIndexedTriangleFacing, which picks the winding from an
 * outward direction, so the builders need not order their corners by hand.
 */
#include "ContentKit/TestMeshShapes.h"

// Makes two opposite faces per axis, each a quad of two triangles: 6 faces give 12 triangles and
// 36 unshared vertices.
FTestMeshShape FTestMeshShape::MakeBox(const FVector& HalfExtent)
{
	FTestMeshShape Shape;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		for (const float Side : {-1.f, 1.f})
		{
			FVector Outward(0.f);
			Outward[Axis] = Side;
			// The face's two other axes, taken in turn round its corners.
			const int32 U = (Axis + 1) % 3;
			const int32 V = (Axis + 2) % 3;
			FVector Corners[4];
			// The signs go round the rim, so corners 0 and 2 are opposite and the quad splits
			// along a diagonal.
			const float Signs[4][2] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};
			for (int32 Corner = 0; Corner < 4; ++Corner)
			{
				Corners[Corner][Axis] = Side * HalfExtent[Axis];
				Corners[Corner][U] = Signs[Corner][0] * HalfExtent[U];
				Corners[Corner][V] = Signs[Corner][1] * HalfExtent[V];
			}
			Shape.AddQuadFacing(Corners[0], Corners[1], Corners[2], Corners[3], Outward);
		}
	}
	return Shape;
}

// Lays a pole, NumRings - 1 rings and the other pole, then joins them. NumRings must be at least
// 2, as the pole fans read ring 1. With 4 rings and 8 segments it makes 2 + 3 * 8 = 26 vertices
// and 48 triangles.
FTestMeshShape FTestMeshShape::MakeUVSphere(float Radius, int32 NumRings, int32 NumSegments)
{
	FTestMeshShape Shape;
	const auto AddPoint = [&Shape, Radius](const FVector& Direction)
	{
		Shape.Vertices.Add(Direction * Radius);
		Shape.Normals.Add(Direction);
		return Shape.Vertices.Num() - 1;
	};
	const int32 North = AddPoint(FVector(0.f, 0.f, 1.f));
	TArray<int32> Rings;
	for (int32 Ring = 1; Ring < NumRings; ++Ring)
	{
		const float Polar = PI * Ring / NumRings;
		for (int32 Segment = 0; Segment < NumSegments; ++Segment)
		{
			const float Azimuth = 2.f * PI * Segment / NumSegments;
			Rings.Add(AddPoint(FVector(FMath::Sin(Polar) * FMath::Cos(Azimuth), FMath::Sin(Polar) * FMath::Sin(Azimuth), FMath::Cos(Polar))));
		}
	}
	const int32 South = AddPoint(FVector(0.f, 0.f, -1.f));
	// Rings count from 1 and segments wrap: with 8 segments, ring 2 and segment 8 give index 8,
	// the first vertex of that ring.
	const auto RingVertex = [&Rings, NumSegments](int32 Ring, int32 Segment) { return Rings[(Ring - 1) * NumSegments + Segment % NumSegments]; };
	const auto Centroid = [&Shape](int32 A, int32 B, int32 C) { return (Shape.Vertices[A] + Shape.Vertices[B] + Shape.Vertices[C]) / 3.f; };
	// The sphere is centred on the origin, so a triangle's centroid also points outward.
	const auto AddFacingOut = [&Shape, &Centroid](int32 A, int32 B, int32 C) { Shape.AddIndexedTriangleFacing(A, B, C, Centroid(A, B, C)); };
	for (int32 Segment = 0; Segment < NumSegments; ++Segment)
	{
		AddFacingOut(North, RingVertex(1, Segment), RingVertex(1, Segment + 1));
		AddFacingOut(South, RingVertex(NumRings - 1, Segment), RingVertex(NumRings - 1, Segment + 1));
		// The bands between rings; with NumRings 2 there are none and the two fans meet at the
		// single ring.
		for (int32 Ring = 1; Ring + 1 < NumRings; ++Ring)
		{
			AddFacingOut(RingVertex(Ring, Segment), RingVertex(Ring + 1, Segment), RingVertex(Ring + 1, Segment + 1));
			AddFacingOut(RingVertex(Ring, Segment), RingVertex(Ring + 1, Segment + 1), RingVertex(Ring, Segment + 1));
		}
	}
	return Shape;
}

// Sweeps a small circle round the Z axis, with one vertex per major and minor step and two
// triangles per grid cell.
FTestMeshShape FTestMeshShape::MakeTorus(float MajorRadius, float MinorRadius, int32 NumMajor, int32 NumMinor)
{
	FTestMeshShape Shape;
	for (int32 Major = 0; Major < NumMajor; ++Major)
	{
		const float U = 2.f * PI * Major / NumMajor;
		const FVector Radial(FMath::Cos(U), FMath::Sin(U), 0.f);
		for (int32 Minor = 0; Minor < NumMinor; ++Minor)
		{
			const float V = 2.f * PI * Minor / NumMinor;
			// Points from the tube's centre line to the surface, so it serves as both offset and
			// unit normal.
			const FVector Out = Radial * FMath::Cos(V) + FVector(0.f, 0.f, FMath::Sin(V));
			Shape.Vertices.Add(Radial * MajorRadius + Out * MinorRadius);
			Shape.Normals.Add(Out);
		}
	}
	// Both directions wrap, so the last cells join the first vertices and the seam needs no
	// duplicates.
	const auto Index = [NumMajor, NumMinor](int32 Major, int32 Minor) { return (Major % NumMajor) * NumMinor + Minor % NumMinor; };
	for (int32 Major = 0; Major < NumMajor; ++Major)
	{
		for (int32 Minor = 0; Minor < NumMinor; ++Minor)
		{
			const int32 Quad[4] = {Index(Major, Minor), Index(Major + 1, Minor), Index(Major + 1, Minor + 1), Index(Major, Minor + 1)};
			// The normals of two opposite corners add up to a direction that suits both triangles
			// of the cell.
			const FVector Outward = Shape.Normals[Quad[0]] + Shape.Normals[Quad[2]];
			Shape.AddIndexedTriangleFacing(Quad[0], Quad[1], Quad[2], Outward);
			Shape.AddIndexedTriangleFacing(Quad[0], Quad[2], Quad[3], Outward);
		}
	}
	return Shape;
}

// Goes round the square edge by edge, adding a top and a bottom trapezoid, an outer wall and a
// hole wall each time: 16 quads, or 32 triangles. HoleHalfSize is expected to be smaller than
// HalfSize.
FTestMeshShape FTestMeshShape::MakeSheetWithHole(float HalfSize, float HoleHalfSize, float HalfThickness)
{
	FTestMeshShape Shape;
	const FVector2D Square[4] = {FVector2D(-1.f, -1.f), FVector2D(1.f, -1.f), FVector2D(1.f, 1.f), FVector2D(-1.f, 1.f)};
	const auto Point = [HalfThickness](const FVector2D& Corner, float Size, float Side)
	{ return FVector(Corner.X * Size, Corner.Y * Size, Side * HalfThickness); };
	for (int32 Corner = 0; Corner < 4; ++Corner)
	{
		const FVector2D& A = Square[Corner];
		const FVector2D& B = Square[(Corner + 1) % 4];
		const FVector2D Mid = (A + B) * 0.5f;
		// The edge's midpoint points away from the centre: corners (-1, -1) and (1, -1) give (0,
		// -1).
		const FVector EdgeOutward(Mid.X, Mid.Y, 0.f);
		for (const float Side : {-1.f, 1.f})
		{
			Shape.AddQuadFacing(Point(A, HalfSize, Side), Point(B, HalfSize, Side), Point(B, HoleHalfSize, Side), Point(A, HoleHalfSize, Side),
				FVector(0.f, 0.f, Side));
		}
		Shape.AddQuadFacing(Point(A, HalfSize, -1.f), Point(B, HalfSize, -1.f), Point(B, HalfSize, 1.f), Point(A, HalfSize, 1.f), EdgeOutward);
		// The hole's walls face its middle, hence the negated direction.
		Shape.AddQuadFacing(Point(A, HoleHalfSize, -1.f), Point(B, HoleHalfSize, -1.f), Point(B, HoleHalfSize, 1.f), Point(A, HoleHalfSize, 1.f),
			-EdgeOutward);
	}
	return Shape;
}

void FTestMeshShape::Append(const FTestMeshShape& Other, const FVector& Offset)
{
	// Taken before adding vertices, as the other shape's indices count from its own zero: appended
	// to a 36-vertex box, index 0 becomes 36.
	const int32 Base = Vertices.Num();
	for (const FVector& Vertex : Other.Vertices)
	{
		Vertices.Add(Vertex + Offset);
	}
	// Moving a shape does not turn it, so normals are copied unchanged.
	Normals.Append(Other.Normals);
	for (const int32 Index : Other.Triangles)
	{
		Triangles.Add(Base + Index);
	}
}

// Adds three new vertices with one flat normal, flipped if needed to agree with Outward. A
// triangle without area gets a zero normal but is still added.
void FTestMeshShape::AddTriangleFacing(const FVector& A, const FVector& B, const FVector& C, const FVector& Outward)
{
	const FVector Normal = ((B - A) ^ (C - A)).GetSafeNormal();
	const FVector FaceNormal = (Normal | Outward) >= 0.f ? Normal : -Normal;
	const int32 Base = Vertices.Num();
	Vertices.Append({A, B, C});
	Normals.Append({FaceNormal, FaceNormal, FaceNormal});
	AddIndexedTriangleFacing(Base, Base + 1, Base + 2, Outward);
}

// The corners must go round the quad, since it is split along P0 to P2.
void FTestMeshShape::AddQuadFacing(const FVector& P0, const FVector& P1, const FVector& P2, const FVector& P3, const FVector& Outward)
{
	AddTriangleFacing(P0, P1, P2, Outward);
	AddTriangleFacing(P0, P2, P3, Outward);
}

// Swaps the last two indices when the front would face away from Outward. For (0, 0, 0), (1, 0,
// 0), (0, 1, 0) the product is (0, 0, -1), so an upward Outward stores I0, I2, I1.
void FTestMeshShape::AddIndexedTriangleFacing(int32 I0, int32 I1, int32 I2, const FVector& Outward)
{
	const FVector& V0 = Vertices[I0];
	const FVector& V1 = Vertices[I1];
	const FVector& V2 = Vertices[I2];
	// The front is the side (V2 - V0) ^ (V1 - V0) points to.
	if ((((V2 - V0) ^ (V1 - V0)) | Outward) >= 0.f)
	{
		Triangles.Append({I0, I1, I2});
	}
	else
	{
		Triangles.Append({I0, I2, I1});
	}
}
