/*
 * Exercises the geometry helpers behind slicing a mesh: projecting edges onto a plane, joining
 * loose 2D edges into closed polygons, tiling UVs and testing points against a triangle.
 * MakeEdgeSoup scrambles and reverses the edges of a known outline, and FollowsOutline checks that
 * the rebuilt polygon visits the same points in order, whichever one it starts from. The joining
 * tests also cover several outlines at once, open chains, zero-length edges and edges shorter than
 * the joining tolerance.
 */
#include "CoreMinimal.h"
#include "GeomTools.h"

#include <gtest/gtest.h>

namespace
{
	const FVector2D Square[] = {FVector2D(0.f, 0.f), FVector2D(10.f, 0.f), FVector2D(10.f, 10.f), FVector2D(0.f, 10.f)};
	const FVector2D LShape[] = {FVector2D(0.f, 0.f), FVector2D(20.f, 0.f), FVector2D(20.f, 10.f), FVector2D(10.f, 10.f), FVector2D(10.f, 20.f),
		FVector2D(0.f, 20.f)};

	/** The edges of a closed outline, in the order given by Order; edges named in Flipped run backwards. */
	template<int32 N>
	TArray<FUtilEdge2D> MakeEdgeSoup(const FVector2D (&Outline)[N], std::initializer_list<int32> Order, std::initializer_list<int32> Flipped)
	{
		TArray<FUtilEdge2D> Edges;
		for (const int32 Index : Order)
		{
			// Edge i runs from point i to the next one, and the last wraps round: edge 3 of Square
			// goes from (0, 10) back to (0, 0).
			FUtilEdge2D Edge{Outline[Index], Outline[(Index + 1) % N]};
			if (std::find(Flipped.begin(), Flipped.end(), Index) != Flipped.end())
			{
				Swap(Edge.V0, Edge.V1);
			}
			Edges.Add(Edge);
		}
		return Edges;
	}

	/** Whether the polygon runs through the outline's points in order (forwards or backwards), from any start. */
	template<int32 N>
	::testing::AssertionResult FollowsOutline(const FUtilPoly2D& Poly, const FVector2D (&Outline)[N], bool bForwards)
	{
		if (Poly.Verts.Num() != N)
		{
			return ::testing::AssertionFailure() << Poly.Verts.Num() << " vertices instead of " << N;
		}
		// The polygon may begin at any corner, so its first vertex is located on the outline and
		// the rest are compared relative to it.
		int32 Start = INDEX_NONE;
		for (int32 Index = 0; Index < N; ++Index)
		{
			if (Poly.Verts[0].Pos.Equals(Outline[Index], 1e-4f))
			{
				Start = Index;
			}
		}
		if (Start == INDEX_NONE)
		{
			return ::testing::AssertionFailure() << "the first vertex is not on the outline";
		}
		for (int32 Step = 0; Step < N; ++Step)
		{
			// Adding N keeps the backwards index from going negative: with N = 4, Start = 1 and
			// Step = 3 it is (1 - 3 + 4) % 4 = 2.
			const int32 Expected = bForwards ? (Start + Step) % N : (Start - Step + N) % N;
			if (!Poly.Verts[Step].Pos.Equals(Outline[Expected], 1e-4f))
			{
				return ::testing::AssertionFailure() << "vertex " << Step << " is " << *Poly.Verts[Step].Pos.ToString();
			}
		}
		return ::testing::AssertionSuccess();
	}
}

TEST(GeomTools, ProjectEdgesFlattensOntoThePlaneAndGivesItsFrame)
{
	// The second plane is tilted and has a negative distance, so swapped axes or a wrong sign that
	// the level plane might hide would show up.
	const FPlane Planes[] = {FPlane(FVector(0.f, 0.f, 1.f), 5.f), FPlane(FVector(1.f, 2.f, -0.5f).GetSafeNormal(), -12.f)};
	for (const FPlane& Plane : Planes)
	{
		const FVector Normal(Plane.X, Plane.Y, Plane.Z);
		const FVector A = Normal * (Plane.W + 3.f) + FVector(7.f, -2.f, 1.f);
		const FVector B = FVector(-4.f, 9.f, 2.f);
		TArray<FUtilEdge3D> Edges3D{FUtilEdge3D{A, B}};

		TArray<FUtilEdge2D> Edges2D;
		FMatrix ToWorld;
		FGeomTools::ProjectEdges(Edges2D, ToWorld, Edges3D, Plane);

		ASSERT_EQ(Edges2D.Num(), 1);
		EXPECT_TRUE(ToWorld.GetUnitAxis(EAxis::Z).Equals(Normal, 1e-5f));
		EXPECT_TRUE(ToWorld.GetOrigin().Equals(Normal * Plane.W, 1e-4f));
		// The | operator on vectors is the dot product, so zero means the axis lies in the plane.
		EXPECT_NEAR(ToWorld.GetUnitAxis(EAxis::X) | Normal, 0.f, 1e-5f);
		EXPECT_NEAR(ToWorld.GetUnitAxis(EAxis::Y) | Normal, 0.f, 1e-5f);
		// Back in 3D, each 2D point is its 3D point moved onto the plane along the normal.
		for (const TPair<FVector2D, FVector>& Point : {TPair<FVector2D, FVector>(Edges2D[0].V0, A), TPair<FVector2D, FVector>(Edges2D[0].V1, B)})
		{
			// PlaneDot is the signed distance from the plane. For the first plane, B at Z = 2
			// gives 2 - 5 = -3, and subtracting -3 times the normal lifts it to Z = 5.
			const FVector OnPlane = Point.Value - Normal * Plane.PlaneDot(Point.Value);
			EXPECT_TRUE(FVector(ToWorld.TransformPosition(FVector(Point.Key.X, Point.Key.Y, 0.f))).Equals(OnPlane, 1e-3f)) << *OnPlane.ToString();
		}
	}
}

TEST(GeomTools, EdgeSoupOfASquareMakesOnePolygonFollowingItsFirstEdge)
{
	const FColor White(255, 255, 255, 255);
	struct FCase
	{
		TArray<FUtilEdge2D> Edges;
		bool bForwards;
	};
	// The first edge in the list sets the direction. The second case reverses edges 1 and 3 but
	// starts with the unreversed edge 2, so it runs forwards; the third starts with the reversed
	// edge 1 and runs backwards.
	const FCase Cases[] = {
		{MakeEdgeSoup(Square, {0, 1, 2, 3}, {}), true},
		{MakeEdgeSoup(Square, {2, 0, 3, 1}, {1, 3}), true},
		{MakeEdgeSoup(Square, {1, 3, 0, 2}, {1, 0}), false},
	};
	for (const FCase& Case : Cases)
	{
		TArray<FUtilPoly2D> Polys;
		FGeomTools::Buid2DPolysFromEdges(Polys, Case.Edges, White);
		ASSERT_EQ(Polys.Num(), 1);
		EXPECT_TRUE(FollowsOutline(Polys[0], Square, Case.bForwards));
		for (const FUtilVertex2D& Vertex : Polys[0].Verts)
		{
			EXPECT_EQ(Vertex.Color, White);
		}
	}
}

TEST(GeomTools, EdgeSoupOfAnLShapeMakesOnePolygonWithItsReflexCorner)
{
	const FColor Red(255, 0, 0, 255);
	TArray<FUtilPoly2D> Polys;
	// Edge 4 comes first and is not reversed, so the result must run forwards even though edges 5
	// and 0 are given backwards.
	FGeomTools::Buid2DPolysFromEdges(Polys, MakeEdgeSoup(LShape, {4, 1, 5, 3, 0, 2}, {5, 0}), Red);

	ASSERT_EQ(Polys.Num(), 1);
	EXPECT_TRUE(FollowsOutline(Polys[0], LShape, true));
	EXPECT_EQ(Polys[0].Verts[0].Color, Red);
}

TEST(GeomTools, SeparateOutlinesMakeSeparatePolygonsAndOpenChainsNone)
{
	TArray<FUtilEdge2D> Edges = MakeEdgeSoup(Square, {0, 1, 2, 3}, {});
	for (FUtilEdge2D& Edge : MakeEdgeSoup(LShape, {0, 1, 2, 3, 4, 5}, {}))
	{
		// Shifted 50 cm along X, the L-shape shares no point with the square, so the two cannot be
		// joined.
		Edge.V0 += FVector2D(50.f, 0.f);
		Edge.V1 += FVector2D(50.f, 0.f);
		Edges.Add(Edge);
	}
	// An open chain of two edges, and a zero-length edge on the square's corner.
	Edges.Add(FUtilEdge2D{FVector2D(-30.f, 0.f), FVector2D(-20.f, 0.f)});
	Edges.Add(FUtilEdge2D{FVector2D(-20.f, 0.f), FVector2D(-20.f, 5.f)});
	// Inserted straight after the edge that ends at this corner, where it is the next candidate
	// for joining; it must add neither a vertex nor a polygon.
	Edges.Insert(FUtilEdge2D{Square[1], Square[1]}, 1);

	TArray<FUtilPoly2D> Polys;
	FGeomTools::Buid2DPolysFromEdges(Polys, Edges, FColor(255, 255, 255, 255));

	ASSERT_EQ(Polys.Num(), 2);
	// Polygons are expected in the order in which their first edges appear, so the square comes
	// first.
	EXPECT_TRUE(FollowsOutline(Polys[0], Square, true));
	EXPECT_EQ(Polys[1].Verts.Num(), 6);
	EXPECT_TRUE(Polys[1].Verts[0].Pos.Equals(LShape[0] + FVector2D(50.f, 0.f)));
}

TEST(GeomTools, PlanarTilingUVsArePositionsOverTheTileSize)
{
	FUtilPoly2D Poly;
	for (const FVector2D& Point : LShape)
	{
		// Moving the shape 8 cm to the left gives some points a negative X, so their UVs must be
		// negative too and not wrapped: -8 / 64 = -0.125.
		Poly.Verts.Add(FUtilVertex2D(Point - FVector2D(8.f, 0.f)));
	}
	FGeomTools::GeneratePlanarTilingPolyUVs(Poly, 64.f);
	for (int32 Index = 0; Index < Poly.Verts.Num(); ++Index)
	{
		EXPECT_TRUE(Poly.Verts[Index].UV.Equals((LShape[Index] - FVector2D(8.f, 0.f)) / 64.f, 1e-6f)) << Index;
	}
}

TEST(GeomTools, PointInTriangleCountsTheEdgesAsInside)
{
	// The triangle that clips the L-shape's corner at (10, 10) off its outer corners (20, 10) and (10, 20).
	const FVector A(20.f, 10.f, 3.f);
	const FVector B(10.f, 10.f, 3.f);
	const FVector C(10.f, 20.f, 3.f);
	struct FCase
	{
		FVector P;
		bool bInside;
	};
	// The slanted edge is the line X + Y = 30: (15, 15) lies on it and counts as inside, while
	// (16, 16) is just past it. B tests a corner, and the remaining outside points lie beyond one
	// of the straight edges.
	const FCase Cases[] = {
		{FVector(12.f, 12.f, 3.f), true},
		{FVector(15.f, 10.f, 3.f), true},
		{FVector(15.f, 15.f, 3.f), true},
		{B, true},
		{FVector(0.f, 0.f, 3.f), false},
		{FVector(15.f, 9.f, 3.f), false},
		{FVector(9.f, 15.f, 3.f), false},
		{FVector(16.f, 16.f, 3.f), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FGeomTools::PointInTriangle(A, B, C, Case.P), Case.bInside) << *Case.P.ToString();
		EXPECT_EQ(FGeomTools::PointInTriangle(A, C, B, Case.P), Case.bInside) << "either winding, " << *Case.P.ToString();
	}
}

TEST(GeomTools, ShortEdgesOfACrossSectionKeepTheirPoints)
{
	// A triangle whose cut ran a hair's breadth past a vertex: one edge shorter than the joining tolerance.
	const FVector2D A(0.f, 0.f);
	const FVector2D B(10.f, 0.f);
	const FVector2D Hair(10.f, 0.0004f);
	const FVector2D C(0.f, 10.f);
	const TArray<FUtilEdge2D> Edges{FUtilEdge2D{A, B}, FUtilEdge2D{B, Hair}, FUtilEdge2D{Hair, C}, FUtilEdge2D{C, A}};

	TArray<FUtilPoly2D> Polys;
	FGeomTools::Buid2DPolysFromEdges(Polys, Edges, FColor(255, 255, 255, 255));

	ASSERT_EQ(Polys.Num(), 1);
	ASSERT_EQ(Polys[0].Verts.Num(), 4) << "the cap must meet the cut mesh at every one of its points";
	// Compared exactly, because B and Hair are only 0.0004 apart and must neither be merged nor
	// moved.
	EXPECT_EQ(Polys[0].Verts[1].Pos, B);
	EXPECT_EQ(Polys[0].Verts[2].Pos, Hair);
}
