/*
 * Cuts closed meshes with capping switched on and checks the faces that close the two halves, then
 * tests the cap helpers on hand-made polygons. The fixture spawns two pieces, and CutShape fills
 * the first, turns a local plane into the arguments of SlicePaperMesh and cuts into the second.
 * The results are read back as triangles and measured by area, volume and closedness. Hulls and
 * additional sections have to be in place before CutShape, because it slices at once.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "ContentKit/TestMeshShapes.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GeomTools.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "Materials/Material.h"
#include "PhysicsEngine/BodySetup.h"
#include "ProceduralMeshComponent.h"
#include "SliceTestGeometry.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

using namespace SliceTestGeometry;

namespace
{
	/** A closed procedural paper piece cut with caps into an empty back piece. */
	class FSliceCapTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The height of 50 makes local and world space differ, so a plane position passed
			// without the transform would miss the intended cut.
			Piece = Level.Spawn<AProceduralPaperActor>(FVector(0.f, 0.f, 50.f));
			BackPiece = Level.Spawn<AProceduralPaperActor>(FVector::ZeroVector);
			Piece->SetIsDynamic(false);
			BackPiece->SetIsDynamic(false);
			Mesh = Piece->GetProceduralMesh();
			Back = BackPiece->GetProceduralMesh();
			Paper = NewObject<UMaterial>(Piece);
			Cap = NewObject<UMaterial>(Piece);
		}

		/** Cuts the piece, made of Shape, by a plane given in the piece's space. */
		bool CutShape(const FTestMeshShape& Shape, const FPlane& LocalPlane)
		{
			SliceTestGeometry::BuildSection(Mesh, 0, Shape);
			Mesh->SetMaterial(0, Paper);
			const FVector Normal(LocalPlane.X, LocalPlane.Y, LocalPlane.Z);
			// Normal times W is the plane's point nearest the local origin: for normal (1, 0, 0)
			// and W = 2 it is (2, 0, 0), which becomes (2, 0, 50) in the world. The normal goes in
			// unchanged, which holds while the piece is neither turned nor unevenly scaled.
			const FVector Position = Mesh->GetComponentTransform().TransformPosition(Normal * LocalPlane.W);
			return UPaperFunctionLibrary::SlicePaperMesh(Mesh, Back, Position, Normal, true, Cap);
		}

		FTestWorld Level;
		AProceduralPaperActor* Piece = nullptr;
		AProceduralPaperActor* BackPiece = nullptr;
		UProceduralMeshComponent* Mesh = nullptr;
		UProceduralMeshComponent* Back = nullptr;
		UMaterial* Paper = nullptr;
		UMaterial* Cap = nullptr;
	};
}

TEST_F(FSliceCapTest, ClosedBoxGetsACapOnEachHalf)
{
	// A 20 x 40 x 10 cm box with a box hull, cut across its length at x = 2.
	const FVector HalfExtent(10.f, 20.f, 5.f);
	// The hull goes in before the cut so that the slice has one to split; CutShape itself adds
	// mesh sections but no hull.
	Mesh->AddCollisionConvexMesh(FKConvexElem::MakeBox(HalfExtent).VertexData);
	const FPlane Plane(FVector(1.f, 0.f, 0.f), 2.f);
	ASSERT_TRUE(CutShape(FTestMeshShape::MakeBox(HalfExtent), Plane));

	// The front's last (and only) section carries the cap and the cap material; the back gains a cap section.
	ASSERT_EQ(Mesh->GetNumSections(), 1);
	ASSERT_EQ(Back->GetNumSections(), 2);
	EXPECT_EQ(Mesh->GetMaterial(0), Cap);
	EXPECT_EQ(Back->GetMaterial(0), Paper);
	EXPECT_EQ(Back->GetMaterial(1), Cap);

	const TArray<FTriangle> FrontTriangles = GetMeshTriangles(Mesh);
	const TArray<FTriangle> BackTriangles = GetMeshTriangles(Back);
	// The front cap shares its section with the box's sides, so it is picked out by the plane. The
	// back cap has a section to itself, which is why every triangle there must lie in the plane.
	const TArray<FTriangle> FrontCap = GetTrianglesInPlane(FrontTriangles, Plane);
	const TArray<FTriangle> BackCap = GetSectionTriangles(*Back->GetProcMeshSection(1));
	EXPECT_NEAR(GetArea(FrontCap), 40.0 * 10.0, 1e-3);
	EXPECT_NEAR(GetArea(BackCap), 40.0 * 10.0, 1e-3);
	EXPECT_EQ(GetTrianglesInPlane(BackCap, Plane).Num(), BackCap.Num());
	for (const FTriangle& Triangle : FrontCap)
	{
		EXPECT_TRUE(Triangle.GetFacing().Equals(FVector(-1.f, 0.f, 0.f), 1e-5f)) << "the front cap faces out of the front half";
	}
	for (const FTriangle& Triangle : BackCap)
	{
		EXPECT_TRUE(Triangle.GetFacing().Equals(FVector(1.f, 0.f, 0.f), 1e-5f)) << "the back cap is wound the other way";
	}

	// Cap vertices: normals and tangents against the plane on the front, along it on the back; white; tiled UVs.
	const FProcMeshSection& FrontSection = *Mesh->GetProcMeshSection(0);
	const FProcMeshSection& BackCapSection = *Back->GetProcMeshSection(1);
	int32 NumFrontCapVerts = 0;
	for (const FProcMeshVertex& Vertex : FrontSection.ProcVertexBuffer)
	{
		// Position alone is not enough: the cut sides also have vertices at x = 2, but their
		// normals point along Y or Z.
		if (Vertex.Normal.Equals(FVector(-1.f, 0.f, 0.f), 1e-5f) && FMath::IsNearlyEqual(Vertex.Position.X, 2.f, 1e-4f))
		{
			++NumFrontCapVerts;
			EXPECT_EQ(Vertex.Color, FColor(255, 255, 255, 255));
			EXPECT_NEAR(Vertex.Tangent.TangentX | FVector(1.f, 0.f, 0.f), 0.f, 1e-5f) << "the tangent lies in the cap";
		}
	}
	EXPECT_EQ(NumFrontCapVerts, BackCapSection.ProcVertexBuffer.Num());
	for (const FProcMeshVertex& Vertex : BackCapSection.ProcVertexBuffer)
	{
		EXPECT_TRUE(Vertex.Normal.Equals(FVector(1.f, 0.f, 0.f), 1e-5f));
		// Adding the absolute values leaves open which UV axis follows Y or Z and in which
		// direction. The corner (2, 20, 5) must give (20 + 5) / 64 = 0.390625.
		EXPECT_NEAR(FMath::Abs(Vertex.UV0.X) + FMath::Abs(Vertex.UV0.Y), (FMath::Abs(Vertex.Position.Y) + FMath::Abs(Vertex.Position.Z)) / 64.f,
			1e-4f) << "one tile per 64 cm";
	}
	EXPECT_TRUE(BackCapSection.bEnableCollision);
	EXPECT_NEAR(BackCapSection.SectionLocalBox.Min.X, 2.f, 1e-4f);
	EXPECT_NEAR(BackCapSection.SectionLocalBox.Max.Y, 20.f, 1e-4f);

	EXPECT_TRUE(IsClosed(FrontTriangles));
	EXPECT_TRUE(IsClosed(BackTriangles));
	// The plane at x = 2 leaves a length of 8 in front and 12 behind, so 3200 and 4800 add up to
	// the box's 8000.
	EXPECT_NEAR(GetVolume(FrontTriangles), 8.0 * 40.0 * 10.0, 1e-2);
	EXPECT_NEAR(GetVolume(BackTriangles), 12.0 * 40.0 * 10.0, 1e-2);

	// The box hull becomes two half-box hulls meeting at the plane.
	ASSERT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	ASSERT_EQ(Back->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	const FKConvexElem& FrontHull = Mesh->GetBodySetup()->AggGeom.ConvexElems[0];
	const FKConvexElem& BackHull = Back->GetBodySetup()->AggGeom.ConvexElems[0];
	// Four corners of the old hull and four new ones on the cut make 8; a corner kept twice would
	// raise the count.
	EXPECT_EQ(FrontHull.VertexData.Num(), 8);
	EXPECT_EQ(BackHull.VertexData.Num(), 8);
	EXPECT_TRUE(FrontHull.ElemBox.Min.Equals(FVector(2.f, -20.f, -5.f), 1e-3f));
	EXPECT_TRUE(FrontHull.ElemBox.Max.Equals(FVector(10.f, 20.f, 5.f), 1e-3f));
	EXPECT_TRUE(BackHull.ElemBox.Min.Equals(FVector(-10.f, -20.f, -5.f), 1e-3f));
	EXPECT_TRUE(BackHull.ElemBox.Max.Equals(FVector(2.f, 20.f, 5.f), 1e-3f));
}

TEST_F(FSliceCapTest, HolesStayOpenAndIslandsInHolesAreFilled)
{
	// A frame with a square hole, and a smaller frame standing in that hole: cut flat, the section is a ring
	// with a ring inside its hole.
	struct FRingRow
	{
		const TCHAR* Name;
		FTestMeshShape Shape;
		// The expected section area, or a negative value where there is no simple figure to
		// compare and the measured cross-section alone is used, as for the faceted torus.
		double Area;
	};
	// Both frames share one section, so their four outlines must be told apart by nesting: 1600 -
	// 400 + 256 - 64 = 1392. Filling the outer hole completely, or leaving the inner frame open,
	// gives another area.
	FTestMeshShape Nested = FTestMeshShape::MakeSheetWithHole(20.f, 10.f, 2.f);
	Nested.Append(FTestMeshShape::MakeSheetWithHole(8.f, 4.f, 2.f));
	const FRingRow Rows[] = {
		{TEXT("frame"), FTestMeshShape::MakeSheetWithHole(20.f, 10.f, 2.f), 40.0 * 40.0 - 20.0 * 20.0},
		{TEXT("frame in a frame"), Nested, 40.0 * 40.0 - 20.0 * 20.0 + 16.0 * 16.0 - 8.0 * 8.0},
		{TEXT("torus"), FTestMeshShape::MakeTorus(20.f, 5.f, 48, 24), -1.0},
	};
	for (const FRingRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// The rows share the fixture's two pieces, so sections from the previous row would
		// otherwise be measured again.
		Mesh->ClearAllMeshSections();
		Back->ClearAllMeshSections();
		const FPlane Plane(FVector(0.f, 0.f, 1.f), 0.5f);
		ASSERT_TRUE(CutShape(Row.Shape, Plane));

		const TArray<FTriangle> FrontTriangles = GetMeshTriangles(Mesh);
		const TArray<FTriangle> BackTriangles = GetMeshTriangles(Back);
		// This is measured on the uncut shape, so it does not depend on the caps it is compared
		// with.
		const double CrossSection = GetCrossSectionArea(Row.Shape, Plane);
		if (Row.Area > 0.0)
		{
			EXPECT_NEAR(CrossSection, Row.Area, 1e-2);
		}
		EXPECT_NEAR(GetArea(GetTrianglesInPlane(FrontTriangles, Plane)), CrossSection, 1e-3 * CrossSection);
		// The cap is expected in the back piece's last section, after the section split off from
		// the shape.
		EXPECT_NEAR(GetArea(GetSectionTriangles(*Back->GetProcMeshSection(Back->GetNumSections() - 1))), CrossSection, 1e-3 * CrossSection);
		EXPECT_TRUE(IsClosed(FrontTriangles));
		EXPECT_TRUE(IsClosed(BackTriangles));
	}
}

TEST(SliceCapTriangulation, EarClippingFillsAPolygonWithAReflexCorner)
{
	// An L-shape in the plane z = 0, wound as a cap facing down.
	const FVector Outline[] = {FVector(0.f, 0.f, 0.f), FVector(0.f, 20.f, 0.f), FVector(10.f, 20.f, 0.f), FVector(10.f, 10.f, 0.f),
		FVector(20.f, 10.f, 0.f), FVector(20.f, 0.f, 0.f)};
	TArray<FProcMeshVertex> Verts;
	// Two unrelated vertices come first, so the polygon starts at index 2 and an index counted
	// from zero would show up.
	Verts.AddDefaulted(2);
	for (const FVector& Point : Outline)
	{
		Verts.AddDefaulted_GetRef().Position = Point;
	}
	const FVector Normal(0.f, 0.f, 1.f);
	TArray<uint32> Tris{7, 7, 7};

	ASSERT_TRUE(UPaperFunctionLibrary::TriangulateCapPolygon(Tris, Verts, 2, Normal));

	// Six corners give 6 - 2 = 4 triangles, 12 indices after the 3 that were there. Their area is
	// 20 x 20 less the missing 10 x 10, or 300; a triangle across the reflex corner at (10, 10)
	// would spoil it.
	ASSERT_EQ(Tris.Num(), 3 + 3 * 4);
	FProcMeshSection Section;
	Section.ProcVertexBuffer = Verts;
	Section.ProcIndexBuffer = Tris;
	const TArray<FTriangle> Triangles = GetSectionTriangles(Section, 3);
	EXPECT_NEAR(GetArea(Triangles), 300.0, 1e-3);
	for (const FTriangle& Triangle : Triangles)
	{
		EXPECT_TRUE(Triangle.GetFacing().Equals(-Normal, 1e-5f));
	}
	EXPECT_EQ((TArray<uint32>{Tris[0], Tris[1], Tris[2]}), (TArray<uint32>{7, 7, 7})) << "earlier triangles stay";
	for (int32 Index = 3; Index < Tris.Num(); ++Index)
	{
		EXPECT_GE(Tris[Index], 2u) << "only the polygon's own vertices";
	}
}

TEST(SliceCapTriangulation, NoEarLeavesTheTrianglesAsTheyWere)
{
	// A square wound the other way: every corner turns along the normal, so none is an ear.
	TArray<FProcMeshVertex> Verts;
	// This outline sets off along X and then Y, while the L-shape above goes along Y first, so the
	// same normal sees the opposite turn.
	for (const FVector& Point : {FVector(0.f, 0.f, 0.f), FVector(10.f, 0.f, 0.f), FVector(10.f, 10.f, 0.f), FVector(0.f, 10.f, 0.f)})
	{
		Verts.AddDefaulted_GetRef().Position = Point;
	}
	TArray<uint32> Tris{0, 1, 2};
	EXPECT_FALSE(UPaperFunctionLibrary::TriangulateCapPolygon(Tris, Verts, 0, FVector(0.f, 0.f, 1.f)));
	EXPECT_EQ(Tris, (TArray<uint32>{0, 1, 2}));
	EXPECT_EQ(Verts.Num(), 4);
}

TEST(SliceCapTriangulation, FewerThanThreeVerticesAddNothing)
{
	TArray<FProcMeshVertex> Verts;
	Verts.AddDefaulted(5);
	// With five vertices in the array, these bases leave polygons of two, one and no vertices.
	for (const int32 Base : {3, 4, 5})
	{
		TArray<uint32> Tris;
		UPaperFunctionLibrary::TriangulateCapPolygon(Tris, Verts, Base, FVector(0.f, 0.f, 1.f));
		EXPECT_EQ(Tris.Num(), 0) << Base;
	}
}

TEST(SliceCapTriangulation, CapPolygonIsPlacedByItsPlane)
{
	FUtilPoly2D Poly;
	Poly.Verts.Add(FUtilVertex2D(FVector2D(1.f, 2.f), FColor(10, 20, 30, 40)));
	Poly.Verts.Last().UV = FVector2D(0.5f, 0.25f);
	const FPlane Plane(FVector(0.f, 1.f, 0.f), 3.f);
	TArray<FUtilEdge2D> Unused;
	FMatrix PolyToLocal;
	// No edges are projected here; the call is made for the matrix that carries the plane's 2D
	// space back to 3D.
	FGeomTools::ProjectEdges(Unused, PolyToLocal, TArray<FUtilEdge3D>(), Plane);
	TArray<FProcMeshVertex> Verts;
	// A vertex already in the array shows that the polygon is appended: its point has to land at
	// index 1.
	Verts.AddDefaulted();
	FBox Box(ForceInit);

	UPaperFunctionLibrary::TransformCapPolygonTo3D(Poly, PolyToLocal, Verts, Box);

	ASSERT_EQ(Verts.Num(), 2);
	const FProcMeshVertex& Vertex = Verts[1];
	EXPECT_NEAR(Plane.PlaneDot(Vertex.Position), 0.f, 1e-5f);
	EXPECT_TRUE(Vertex.Position.Equals(PolyToLocal.TransformPosition(FVector(1.f, 2.f, 0.f))));
	EXPECT_TRUE(Vertex.Normal.Equals(FVector(0.f, -1.f, 0.f), 1e-6f));
	EXPECT_TRUE(Vertex.Tangent.TangentX.Equals(PolyToLocal.GetUnitAxis(EAxis::X)));
	EXPECT_FALSE(Vertex.Tangent.bFlipTangentY);
	EXPECT_EQ(Vertex.Color, FColor(10, 20, 30, 40));
	EXPECT_TRUE(Vertex.UV0.Equals(FVector2D(0.5f, 0.25f)));
	EXPECT_TRUE(Box.IsValid);
	// The box started out invalid, so after one point its minimum is that very point.
	EXPECT_TRUE(Box.Min.Equals(Vertex.Position));
}

TEST_F(FSliceCapTest, TheCapJoinsTheLastSectionEvenWhenThatMovedBehind)
{
	// A crate of paper (section 0) and a small card box behind the cut (section 1, emptied by the cut).
	UMaterial* CardMaterial = NewObject<UMaterial>(Piece);
	FTestMeshShape Card;
	Card.Append(FTestMeshShape::MakeBox(FVector(2.f)), FVector(-20.f, 0.f, 0.f));
	// Section 1 is built first and CutShape then fills section 0. The card spans x = -22 to -18,
	// wholly behind the plane at x = 2.
	SliceTestGeometry::BuildSection(Mesh, 1, Card);
	Mesh->SetMaterial(1, CardMaterial);
	const FPlane Plane(FVector(1.f, 0.f, 0.f), 2.f);
	ASSERT_TRUE(CutShape(FTestMeshShape::MakeBox(FVector(10.f)), Plane));

	ASSERT_EQ(Mesh->GetNumSections(), 2);
	// The emptied section keeps its index and is still the last one, so the cap lands there and
	// its material slot changes from card to cap.
	const FProcMeshSection& CapSection = *Mesh->GetProcMeshSection(1);
	const TArray<FTriangle> CapTriangles = GetSectionTriangles(CapSection);
	EXPECT_EQ(GetTrianglesInPlane(CapTriangles, Plane).Num(), CapTriangles.Num()) << "only the cap is left in it";
	EXPECT_NEAR(GetArea(CapTriangles), 400.0, 1e-3);
	EXPECT_TRUE(CapSection.bEnableCollision);
	EXPECT_EQ(Mesh->GetMaterial(0), Paper);
	EXPECT_EQ(Mesh->GetMaterial(1), Cap);
	EXPECT_TRUE(IsClosed(GetMeshTriangles(Mesh)));

	ASSERT_EQ(Back->GetNumSections(), 3);
	EXPECT_EQ(Back->GetMaterial(0), Paper) << "the crate's back part";
	EXPECT_EQ(Back->GetMaterial(1), CardMaterial) << "the card box";
	EXPECT_EQ(Back->GetMaterial(2), Cap);
	// The crate's part behind x = 2 is 12 x 20 x 20 = 4800 and the card box adds 64.
	EXPECT_NEAR(GetVolume(GetMeshTriangles(Back)), 12.0 * 20.0 * 20.0 + 4.0 * 4.0 * 4.0, 1e-2);
}
