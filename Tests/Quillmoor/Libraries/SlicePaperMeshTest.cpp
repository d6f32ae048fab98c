/*
 * Checks how SlicePaperMesh divides sections, vertices, hulls and collision between a mesh and an
 * empty second one, and what it returns. The fixture spawns both pieces; a test fills Mesh, calls
 * Slice and reads the two components back. Slice changes Mesh in place, so whatever is needed from
 * the uncut state has to be read before the call. The side the normal points to stays in Mesh, and
 * the rest goes to Back. The last tests call the interpolation and plane comparison helpers
 * directly.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "ContentKit/TestMeshShapes.h"
#include "ContentKit/TestWorld.h"
#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "Materials/Material.h"
#include "PhysicsEngine/BodySetup.h"
#include "ProceduralMeshComponent.h"
#include "SliceTestGeometry.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

using namespace SliceTestGeometry;

namespace
{
	/** A procedural paper piece and the empty piece that receives what its cut leaves behind. */
	class FSlicePaperMeshTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Piece = Level.Spawn<AProceduralPaperActor>(FVector::ZeroVector);
			// The second piece starts 500 cm away so that a test can tell whether the slice moved
			// it onto the cut mesh.
			BackPiece = Level.Spawn<AProceduralPaperActor>(FVector(500.f, 0.f, 0.f));
			Piece->SetIsDynamic(false);
			BackPiece->SetIsDynamic(false);
			Mesh = Piece->GetProceduralMesh();
			Back = BackPiece->GetProceduralMesh();
		}

		bool Slice(const FVector& Position, const FVector& Normal, bool bCreateCap = false, UMaterialInterface* CapMaterial = nullptr)
		{
			return UPaperFunctionLibrary::SlicePaperMesh(Mesh, Back, Position, Normal, bCreateCap, CapMaterial);
		}

		/** A section of explicit vertices; UVs are the positions' X and Y. */
		void BuildSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles, const TArray<FColor>& Colors = {})
		{
			// As a member, this function hides the one of the same name in SliceTestGeometry, so
			// tests that build a whole shape have to qualify their call.
			TArray<FVector2D> UVs;
			for (const FVector& Vertex : Vertices)
			{
				UVs.Add(FVector2D(Vertex.X, Vertex.Y));
			}
			// Normals and tangents are left empty because these tests do not compare them. The
			// final argument creates the section with collision, which some tests then switch off
			// to see the slice switch it on.
			Mesh->CreateMeshSection(SectionIndex, Vertices, Triangles, TArray<FVector>(), UVs, Colors, TArray<FProcMeshTangent>(), true);
		}

		static const FProcMeshVertex* FindVertex(const FProcMeshSection& Section, const FVector& Position)
		{
			// Several vertices may share a position, since triangles do not share their cut
			// vertices; this returns the first, or null when none is within 1e-5 on each axis. The
			// pointer leads into the section's buffer and lasts only until that buffer changes.
			return Section.ProcVertexBuffer.FindByPredicate([&Position](const FProcMeshVertex& Vertex) { return Vertex.Position.Equals(Position, 1e-5f); });
		}

		FTestWorld Level;
		AProceduralPaperActor* Piece = nullptr;
		AProceduralPaperActor* BackPiece = nullptr;
		UProceduralMeshComponent* Mesh = nullptr;
		UProceduralMeshComponent* Back = nullptr;
	};

	/** The segments of triangle edges that lie on the plane x = X, as (lower y, upper y). */
	TArray<FVector2D> GetCutSegments(const TArray<FTriangle>& Triangles, float X)
	{
		// Nothing is merged here: an edge shared by two triangles on the plane is listed twice. Z
		// is ignored, which suits the flat quad this is used for.
		TArray<FVector2D> Segments;
		for (const FTriangle& Triangle : Triangles)
		{
			const FVector Corners[3] = {Triangle.A, Triangle.B, Triangle.C};
			for (int32 Edge = 0; Edge < 3; ++Edge)
			{
				const FVector& P = Corners[Edge];
				const FVector& Q = Corners[(Edge + 1) % 3];
				if (FMath::IsNearlyEqual(P.X, X) && FMath::IsNearlyEqual(Q.X, X))
				{
					Segments.Add(FVector2D(FMath::Min(P.Y, Q.Y), FMath::Max(P.Y, Q.Y)));
				}
			}
		}
		// Sorting by the lower end makes the comparison independent of the order in which the
		// slice wrote its triangles.
		Segments.Sort([](const FVector2D& A, const FVector2D& B) { return A.X < B.X; });
		return Segments;
	}
}

TEST_F(FSlicePaperMeshTest, UnitQuadCutThroughItsMiddle)
{
	// A unit quad in the XY plane, red on the left edge and blue on the right, cut by the plane x = 0.5.
	const FColor Red(255, 0, 0, 255);
	const FColor Blue(0, 0, 255, 255);
	// The quad's diagonal runs from (0, 0) to (1, 1), so the plane x = 0.5 crosses both triangles.
	// Red and blue share no channel but alpha, which makes blending visible.
	BuildSection(0, {FVector(0.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(1.f, 1.f, 0.f), FVector(0.f, 1.f, 0.f)}, {0, 1, 2, 0, 2, 3},
		{Red, Blue, Blue, Red});
	// The facing is taken now because the slice replaces the triangles of Mesh.
	const FVector Facing = GetMeshTriangles(Mesh)[0].GetFacing();

	ASSERT_TRUE(Slice(FVector(0.5f, 0.f, 0.f), FVector(1.f, 0.f, 0.f)));

	ASSERT_EQ(Mesh->GetNumSections(), 1);
	ASSERT_EQ(Back->GetNumSections(), 1);
	const FProcMeshSection& FrontSection = *Mesh->GetProcMeshSection(0);
	const FProcMeshSection& BackSection = *Back->GetProcMeshSection(0);
	// Each half keeps its two corners and gains two cut vertices per crossing triangle.
	EXPECT_EQ(FrontSection.ProcVertexBuffer.Num(), 6);
	EXPECT_EQ(BackSection.ProcVertexBuffer.Num(), 6);
	const TArray<FTriangle> FrontTriangles = GetSectionTriangles(FrontSection);
	const TArray<FTriangle> BackTriangles = GetSectionTriangles(BackSection);
	// A crossed triangle leaves a triangle on one side and a quad, hence two triangles, on the
	// other. The two halves of the quad are mirrored in this, so either side gets 1 + 2 = 3.
	EXPECT_EQ(FrontTriangles.Num(), 3);
	EXPECT_EQ(BackTriangles.Num(), 3);
	EXPECT_NEAR(GetArea(FrontTriangles), 0.5, 1e-6);
	EXPECT_NEAR(GetArea(BackTriangles), 0.5, 1e-6);
	for (const TArray<FTriangle>* Half : {&FrontTriangles, &BackTriangles})
	{
		for (const FTriangle& Triangle : *Half)
		{
			EXPECT_GT(Triangle.GetArea(), 1e-3) << "no sliver";
			EXPECT_TRUE(Triangle.GetFacing().Equals(Facing, 1e-5f)) << "the winding is kept";
		}
	}

	EXPECT_TRUE(FrontSection.SectionLocalBox.IsValid);
	EXPECT_TRUE(FrontSection.SectionLocalBox.Min.Equals(FVector(0.5f, 0.f, 0.f)));
	EXPECT_TRUE(FrontSection.SectionLocalBox.Max.Equals(FVector(1.f, 1.f, 0.f)));
	EXPECT_TRUE(BackSection.SectionLocalBox.Min.Equals(FVector(0.f, 0.f, 0.f)));
	EXPECT_TRUE(BackSection.SectionLocalBox.Max.Equals(FVector(0.5f, 1.f, 0.f)));

	// The cut runs along x = 0.5 from one edge to the other on both halves, in one segment per crossed triangle.
	for (const TArray<FTriangle>* Half : {&FrontTriangles, &BackTriangles})
	{
		const TArray<FVector2D> Segments = GetCutSegments(*Half, 0.5f);
		// The diagonal meets the plane at y = 0.5, so the lower triangle supplies the segment from
		// 0 to 0.5 and the upper one from 0.5 to 1.
		ASSERT_EQ(Segments.Num(), 2);
		EXPECT_TRUE(Segments[0].Equals(FVector2D(0.f, 0.5f), 1e-6f));
		EXPECT_TRUE(Segments[1].Equals(FVector2D(0.5f, 1.f), 1e-6f));
	}

	// Cut vertices lie halfway along their edges in every attribute.
	const FProcMeshVertex* Bottom = FindVertex(FrontSection, FVector(0.5f, 0.f, 0.f));
	ASSERT_NE(Bottom, nullptr);
	EXPECT_TRUE(Bottom->UV0.Equals(FVector2D(0.5f, 0.f)));
	// Halfway between 255 and 0 is 127.5, which is cut to 127 and not rounded to 128.
	EXPECT_EQ(Bottom->Color, FColor(127, 0, 127, 255)) << "channels truncated";
	const FProcMeshVertex* BackBottom = FindVertex(BackSection, FVector(0.5f, 0.f, 0.f));
	ASSERT_NE(BackBottom, nullptr);
	EXPECT_EQ(BackBottom->Color, Bottom->Color);

	EXPECT_TRUE(Back->GetComponentTransform().Equals(Mesh->GetComponentTransform())) << "the other half is placed on the cut mesh";
}

TEST_F(FSlicePaperMeshTest, SectionsMoveOrSplitByWhereTheyLie)
{
	// Sections of triangles laid out along X, cut by the plane x + y = 1.5 keeping the side towards the origin.
	enum class EPlace
	{
		InFront,
		Behind,
		BoxCrossedAllInFront,
		Crossed,
	};
	struct FSectionRow
	{
		EPlace Place;
		int32 NumFrontTriangles;
		// The section's index in the back piece, or INDEX_NONE if nothing goes there. Back
		// sections are numbered without gaps in the order of their sources, so sources 1, 3 and 4
		// become 0, 1 and 2.
		int32 BackSection;
	};
	const FSectionRow Rows[] = {
		{EPlace::InFront, 1, INDEX_NONE},
		{EPlace::Behind, 0, 0},
		{EPlace::BoxCrossedAllInFront, 1, INDEX_NONE},
		{EPlace::Crossed, 1, 1},
		{EPlace::Behind, 0, 2},
	};
	TArray<UMaterial*> Materials;
	for (int32 SectionIndex = 0; SectionIndex < static_cast<int32>(std::size(Rows)); ++SectionIndex)
	{
		// Each triangle fills half of its unit box; the plane misses the half it fills.
		FVector Corner;
		switch (Rows[SectionIndex].Place)
		{
		case EPlace::InFront:
			Corner = FVector(-2.f, -2.f, 0.f);
			break;
		case EPlace::Behind:
			Corner = FVector(2.f, 2.f, 0.f);
			break;
		case EPlace::BoxCrossedAllInFront:
			// The box reaches (1, 1), where x + y = 2 lies beyond 1.5, but the triangle's corners
			// reach a sum of 1 at most.
			Corner = FVector(0.f, 0.f, 0.f);
			break;
		case EPlace::Crossed:
			// The first corner has x + y = 1 and stays in front; the other two have 2 and fall
			// behind.
			Corner = FVector(0.5f, 0.5f, 0.f);
			break;
		}
		BuildSection(SectionIndex, {Corner, Corner + FVector(1.f, 0.f, 0.f), Corner + FVector(0.f, 1.f, 0.f)}, {0, 1, 2});
		// Sections 0, 2 and 4 lose their collision flag and 1 and 3 keep it. The flag alone does
		// not alter the physics body; building the next section cooks the collision again and
		// drops section 0 from it.
		Mesh->GetProcMeshSection(SectionIndex)->bEnableCollision = (SectionIndex % 2) == 1;
		Materials.Add(NewObject<UMaterial>(Piece));
		Mesh->SetMaterial(SectionIndex, Materials.Last());
	}

	// Section 0 lies in front and does not collide yet.
	const auto TraceSectionZero = [this]()
	{
		FHitResult Hit;
		// The ray passes 0.2 from the corner (-2, -2) along both axes, well within section 0's
		// triangle. The trace is complex so that it tests the mesh's triangles and not simple
		// hulls.
		return Level->LineTraceSingleByChannel(Hit, FVector(-1.8f, -1.8f, 10.f), FVector(-1.8f, -1.8f, -10.f), ECC_Visibility,
			FCollisionQueryParams(NAME_None, true));
	};
	ASSERT_FALSE(TraceSectionZero());

	// The normal points towards the origin, so the front is where x + y is below 1.5.
	ASSERT_TRUE(Slice(FVector(0.75f, 0.75f, 0.f), FVector(-1.f, -1.f, 0.f).GetSafeNormal()));

	EXPECT_TRUE(TraceSectionZero()) << "a slice leaves every section colliding";
	ASSERT_EQ(Mesh->GetNumSections(), static_cast<int32>(std::size(Rows))) << "indices stay, emptied or not";
	ASSERT_EQ(Back->GetNumSections(), 3);
	for (int32 SectionIndex = 0; SectionIndex < static_cast<int32>(std::size(Rows)); ++SectionIndex)
	{
		const FSectionRow& Row = Rows[SectionIndex];
		SCOPED_TRACE(SectionIndex);
		const FProcMeshSection& Front = *Mesh->GetProcMeshSection(SectionIndex);
		EXPECT_EQ(Front.ProcIndexBuffer.Num(), 3 * Row.NumFrontTriangles);
		EXPECT_EQ(Mesh->GetMaterial(SectionIndex), Materials[SectionIndex]);
		if (Row.NumFrontTriangles == 0)
		{
			EXPECT_EQ(Front.ProcVertexBuffer.Num(), 0);
			// An emptied section must also lose its bounds, or its old box would still count
			// towards the extent of the mesh.
			EXPECT_FALSE(Front.SectionLocalBox.IsValid);
		}
		else
		{
			EXPECT_TRUE(Front.bEnableCollision);
		}
		if (Row.BackSection != INDEX_NONE)
		{
			const FProcMeshSection& BackSection = *Back->GetProcMeshSection(Row.BackSection);
			EXPECT_GT(BackSection.ProcIndexBuffer.Num(), 0);
			EXPECT_TRUE(BackSection.bEnableCollision);
			EXPECT_EQ(Back->GetMaterial(Row.BackSection), Materials[SectionIndex]) << "the back section keeps its material";
		}
	}
	// Section 3 is the one that gets split: a small triangle of area 0.125 stays in front and
	// 0.375 goes behind, together the original 0.5.
	EXPECT_NEAR(GetArea(GetSectionTriangles(*Mesh->GetProcMeshSection(3))) + GetArea(GetSectionTriangles(*Back->GetProcMeshSection(1))), 0.5,
		1e-6);
}

TEST_F(FSlicePaperMeshTest, WholeMeshOnOneSide)
{
	const FTestMeshShape Box = FTestMeshShape::MakeBox(FVector(10.f));
	SliceTestGeometry::BuildSection(Mesh, 0, Box);
	SliceTestGeometry::BuildSection(Mesh, 1, Box);
	Mesh->GetProcMeshSection(0)->bEnableCollision = false;
	Mesh->GetProcMeshSection(1)->bEnableCollision = false;
	// Writing the section back onto itself makes the component rebuild its collision, so that the
	// two cleared flags take effect before the trace.
	Mesh->SetProcMeshSection(1, *Mesh->GetProcMeshSection(1));
	FHitResult Hit;
	const FCollisionQueryParams Complex(NAME_None, true);
	ASSERT_FALSE(Level->LineTraceSingleByChannel(Hit, FVector(0.f, 0.f, 50.f), FVector(0.f, 0.f, -50.f), ECC_Visibility, Complex));

	// With the plane at x = -20 the box, from -10 to 10, is entirely on the normal's side, so
	// nothing is handed over and the result is false.
	EXPECT_FALSE(Slice(FVector(-20.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), true)) << "wholly in front is a miss";
	EXPECT_TRUE(Level->LineTraceSingleByChannel(Hit, FVector(0.f, 0.f, 50.f), FVector(0.f, 0.f, -50.f), ECC_Visibility, Complex))
		<< "even a miss leaves the sections colliding";
	EXPECT_EQ(Back->GetNumSections(), 0);
	// A box has 12 triangles, so 36 indices; cap triangles would have been added to this last
	// section.
	EXPECT_EQ(Mesh->GetProcMeshSection(1)->ProcIndexBuffer.Num(), 36) << "no cap on a miss";

	Mesh->AddCollisionConvexMesh(FKConvexElem::MakeBox(FVector(10.f)).VertexData);

	// Now the whole mesh lies behind x = 20. Both sections move with their indices kept, and
	// although a cap is requested no third section appears, because no triangle was cut.
	EXPECT_TRUE(Slice(FVector(20.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), true)) << "wholly behind is a cut";
	ASSERT_EQ(Mesh->GetNumSections(), 2);
	ASSERT_EQ(Back->GetNumSections(), 2);
	for (int32 SectionIndex = 0; SectionIndex < 2; ++SectionIndex)
	{
		EXPECT_EQ(Mesh->GetProcMeshSection(SectionIndex)->ProcVertexBuffer.Num(), 0);
		EXPECT_EQ(Back->GetProcMeshSection(SectionIndex)->ProcIndexBuffer.Num(), 36);
	}
	// The hull changes owner as a whole, since the plane does not reach it.
	EXPECT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 0);
	EXPECT_EQ(Back->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
}

TEST_F(FSlicePaperMeshTest, CornersOnThePlaneMakeNoSlivers)
{
	// One triangle per row; the plane is x = 0 and its corners lie in front (F), behind (B) or on it (Z).
	struct FOnPlaneRow
	{
		const TCHAR* Corners;
		TArray<FVector> Vertices;
		// The expected triangles on either side. A corner on the plane does not count as in front,
		// so the triangle lying in the plane (Z Z Z) goes to the back, while one with a corner in
		// front and none behind stays whole.
		int32 NumFront;
		int32 NumBack;
	};
	const FOnPlaneRow Rows[] = {
		{TEXT("F F Z"), {FVector(1.f, 0.f, 0.f), FVector(1.f, 1.f, 0.f), FVector(0.f, 0.f, 0.f)}, 1, 0},
		{TEXT("F Z Z"), {FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, 0.f)}, 1, 0},
		{TEXT("B B Z"), {FVector(-1.f, 0.f, 0.f), FVector(-1.f, 1.f, 0.f), FVector(0.f, 0.f, 0.f)}, 0, 1},
		{TEXT("Z Z Z"), {FVector(0.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, 1.f)}, 0, 1},
		{TEXT("F B Z"), {FVector(1.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f)}, 1, 1},
		{TEXT("Z F B"), {FVector(0.f, 1.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)}, 1, 1},
	};
	for (const FOnPlaneRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Corners);
		Mesh->ClearAllMeshSections();
		Back->ClearAllMeshSections();
		BuildSection(0, Row.Vertices, {0, 1, 2});
		const double Area = GetArea(GetMeshTriangles(Mesh));

		// The slice reports a cut exactly when something went to the back, so rows with no back
		// triangle expect false.
		EXPECT_EQ(Slice(FVector::ZeroVector, FVector(1.f, 0.f, 0.f), true), Row.NumBack > 0);

		const TArray<FTriangle> FrontTriangles = GetMeshTriangles(Mesh);
		const TArray<FTriangle> BackTriangles = Back->GetNumSections() > 0 ? GetMeshTriangles(Back) : TArray<FTriangle>();
		EXPECT_EQ(FrontTriangles.Num(), Row.NumFront);
		EXPECT_EQ(BackTriangles.Num(), Row.NumBack);
		for (const FTriangle& Triangle : FrontTriangles)
		{
			// The pieces expected here have an area of 0.5 each, so 0.1 leaves room for rounding
			// but rejects a sliver along the plane.
			EXPECT_GT(Triangle.GetArea(), 0.1);
			EXPECT_GE(FMath::Min3(Triangle.A.X, Triangle.B.X, Triangle.C.X), 0.f);
		}
		for (const FTriangle& Triangle : BackTriangles)
		{
			EXPECT_GT(Triangle.GetArea(), 0.1);
			EXPECT_LE(FMath::Max3(Triangle.A.X, Triangle.B.X, Triangle.C.X), 0.f);
		}
		// Equal areas before and after show that no part was lost or written to both sides. They
		// also rule out cap faces, though a cap was requested.
		EXPECT_NEAR(GetArea(FrontTriangles) + GetArea(BackTriangles), Area, 1e-6);
	}
}

TEST_F(FSlicePaperMeshTest, QuadCutAlongItsDiagonalKeepsOneTriangleEachSide)
{
	BuildSection(0, {FVector(0.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(1.f, 1.f, 0.f), FVector(0.f, 1.f, 0.f)}, {0, 1, 2, 0, 2, 3});
	UMaterial* Paper = NewObject<UMaterial>(Piece);
	Mesh->SetMaterial(0, Paper);

	// The front is where x > y. Triangle 0, 1, 2 has its one free corner (1, 0) there, triangle 0,
	// 2, 3 has (0, 1) behind, and the shared corners lie on the plane, so no edge needs cutting.
	ASSERT_TRUE(Slice(FVector::ZeroVector, FVector(1.f, -1.f, 0.f).GetSafeNormal(), true, NewObject<UMaterial>(Piece)));

	EXPECT_EQ(GetMeshTriangles(Mesh).Num(), 1);
	ASSERT_EQ(Back->GetNumSections(), 1) << "an open sheet gets no cap";
	EXPECT_EQ(GetMeshTriangles(Back).Num(), 1);
	EXPECT_EQ(Mesh->GetMaterial(0), Paper) << "nor does it take the cap material";
}

TEST_F(FSlicePaperMeshTest, ACutThroughARingOfVerticesClosesBothHalves)
{
	// A box whose side faces are split at z = 0, cut exactly there: the cut runs along triangle edges only.
	FTestMeshShape Shape;
	const float H = 10.f;
	const FVector Corners[4] = {FVector(-H, -H, 0.f), FVector(H, -H, 0.f), FVector(H, H, 0.f), FVector(-H, H, 0.f)};
	for (int32 Corner = 0; Corner < 4; ++Corner)
	{
		const FVector& A = Corners[Corner];
		const FVector& B = Corners[(Corner + 1) % 4];
		// The midpoint of a wall's edge points away from the axis: for the first two corners it is
		// (0, -10, 0), which gives (0, -1, 0).
		const FVector Outward = ((A + B) * 0.5f).GetSafeNormal();
		for (const float Side : {-1.f, 1.f})
		{
			const FVector Up(0.f, 0.f, Side * H);
			// Each wall becomes one quad below and one above z = 0, meeting in the edge from A to
			// B. That ring of edges is what the plane follows.
			Shape.AddQuadFacing(A, B, B + Up, A + Up, Outward);
		}
	}
	for (const float Side : {-1.f, 1.f})
	{
		const FVector Up(0.f, 0.f, Side * H);
		// Up is not only the offset of the lid or floor but also its outward direction, so both
		// face away from the centre.
		Shape.AddQuadFacing(Corners[0] + Up, Corners[1] + Up, Corners[2] + Up, Corners[3] + Up, Up);
	}
	SliceTestGeometry::BuildSection(Mesh, 0, Shape);

	// No edge passes through the plane, so there are no interpolated vertices to outline the cap;
	// the outline has to come from triangle edges that already lie in the plane.
	ASSERT_TRUE(Slice(FVector::ZeroVector, FVector(0.f, 0.f, 1.f), true));

	const FPlane Plane(FVector(0.f, 0.f, 1.f), 0.f);
	const TArray<FTriangle> FrontTriangles = GetMeshTriangles(Mesh);
	const TArray<FTriangle> BackTriangles = GetMeshTriangles(Back);
	EXPECT_TRUE(IsClosed(FrontTriangles));
	EXPECT_TRUE(IsClosed(BackTriangles));
	EXPECT_NEAR(GetArea(GetTrianglesInPlane(FrontTriangles, Plane)), 4.f * H * H, 1e-2);
	// Each half is 20 x 20 x 10 = 4000, and its cap measures 20 x 20 = 400.
	EXPECT_NEAR(GetVolume(FrontTriangles), 4.f * H * H * H, 1e-1);
	EXPECT_NEAR(GetVolume(BackTriangles), 4.f * H * H * H, 1e-1);
	for (const TArray<FTriangle>* Half : {&FrontTriangles, &BackTriangles})
	{
		for (const FTriangle& Triangle : *Half)
		{
			// The smallest proper triangle is half of a 20 x 10 wall quad, an area of 100, so
			// anything near 1 is a leftover of the cut.
			EXPECT_GT(Triangle.GetArea(), 1.0) << "no sliver";
		}
	}
}

TEST_F(FSlicePaperMeshTest, PlaneIsTakenIntoTheScaledAndTurnedMeshAsOne)
{
	// A box hull and mesh on a piece scaled unevenly and turned; the world plane is oblique.
	Piece->SetActorTransform(FTransform(FRotator(20.f, 35.f, -10.f), FVector(30.f, -40.f, 100.f), FVector(2.f, 1.f, 0.5f)));
	SliceTestGeometry::BuildSection(Mesh, 0, FTestMeshShape::MakeBox(FVector(10.f)));
	Mesh->AddCollisionConvexMesh(FKConvexElem::MakeBox(FVector(10.f)).VertexData);
	// The point is a few centimetres from the piece's location at (30, -40, 100), so the plane
	// runs through the box.
	const FVector PlanePosition(32.f, -38.f, 103.f);
	// Under uneven scale a normal does not transform like a direction: rotating it back alone
	// would tilt the local plane. The oblique normal makes such an error visible in the distances
	// below.
	const FVector PlaneNormal = FVector(1.f, 2.f, 3.f).GetSafeNormal();
	const FPlane WorldPlane(PlaneNormal, PlaneNormal | PlanePosition);

	ASSERT_TRUE(Slice(PlanePosition, PlaneNormal, true));

	const FTransform& ToWorld = Mesh->GetComponentTransform();
	// Takes local points to the world and requires them to lie on the given side: with Side = -1,
	// a distance of -4 becomes 4 and passes. It works for mesh vertices and hull corners alike.
	const auto ExpectSide = [&ToWorld, &WorldPlane](const TArray<FVector>& LocalPoints, float Side, const TCHAR* What)
	{
		int32 NumOnPlane = 0;
		for (const FVector& Local : LocalPoints)
		{
			const float Distance = WorldPlane.PlaneDot(ToWorld.TransformPosition(Local));
			EXPECT_GE(Distance * Side, -1e-3f) << What;
			NumOnPlane += FMath::Abs(Distance) < 1e-3f ? 1 : 0;
		}
		// Three points are the fewest that can span a face, so fewer would mean that the cut did
		// not leave one in the plane.
		EXPECT_GE(NumOnPlane, 3) << What << ": the cut face lies in the world plane";
	};
	const auto Positions = [](UProceduralMeshComponent* Component)
	{
		TArray<FVector> Points;
		for (int32 SectionIndex = 0; SectionIndex < Component->GetNumSections(); ++SectionIndex)
		{
			for (const FProcMeshVertex& Vertex : Component->GetProcMeshSection(SectionIndex)->ProcVertexBuffer)
			{
				Points.Add(Vertex.Position);
			}
		}
		return Points;
	};
	ExpectSide(Positions(Mesh), 1.f, TEXT("front mesh"));
	// The back mesh is also read through the front mesh's transform, which is right because the
	// slice puts the back component on the same transform.
	ExpectSide(Positions(Back), -1.f, TEXT("back mesh"));
	ASSERT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	ASSERT_EQ(Back->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	ExpectSide(Mesh->GetBodySetup()->AggGeom.ConvexElems[0].VertexData, 1.f, TEXT("front hull"));
	ExpectSide(Back->GetBodySetup()->AggGeom.ConvexElems[0].VertexData, -1.f, TEXT("back hull"));
	EXPECT_TRUE(IsClosed(GetMeshTriangles(Mesh)));
	EXPECT_TRUE(IsClosed(GetMeshTriangles(Back)));
}

TEST_F(FSlicePaperMeshTest, HullsAreTrimmedOnlyByARealCut)
{
	// A sheet lying at x = 1..2 with a hull reaching back to x = -1.
	BuildSection(0, {FVector(1.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f), FVector(2.f, 1.f, 0.f)}, {0, 1, 2});
	// Centred at x = 0.5 with a half size of 1.5, the hull spans x = -1 to 2, further back than
	// the triangle.
	const FKConvexElem Hull = FKConvexElem::MakeBox(FVector(1.5f, 1.f, 1.f), FVector(0.5f, 0.f, 0.f));
	Mesh->AddCollisionConvexMesh(Hull.VertexData);

	// The plane x = 0 has the whole triangle in front, so this is a miss and the hull must keep
	// its corners exactly, even though the plane passes through it.
	EXPECT_FALSE(Slice(FVector::ZeroVector, FVector(1.f, 0.f, 0.f))) << "the plane crosses the hull but no triangle";
	ASSERT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	EXPECT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems[0].VertexData, Hull.VertexData);

	// At x = 1.5 the triangle itself is cut, and now the hull is split too, into -1 to 1.5 and 1.5
	// to 2.
	EXPECT_TRUE(Slice(FVector(1.5f, 0.f, 0.f), FVector(1.f, 0.f, 0.f)));
	ASSERT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	ASSERT_EQ(Back->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	EXPECT_NEAR(Mesh->GetBodySetup()->AggGeom.ConvexElems[0].ElemBox.Min.X, 1.5f, 1e-4f);
	EXPECT_NEAR(Back->GetBodySetup()->AggGeom.ConvexElems[0].ElemBox.Max.X, 1.5f, 1e-4f);
	EXPECT_NEAR(Back->GetBodySetup()->AggGeom.ConvexElems[0].ElemBox.Min.X, -1.f, 1e-4f);
}

TEST_F(FSlicePaperMeshTest, NoPlaneOrNoComponentIsAMiss)
{
	// The triangle straddles x = 0, so the plane used below would cut it if the other arguments
	// were valid.
	BuildSection(0, {FVector(-1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f)}, {0, 1, 2});
	// The cleared flag serves as a marker: a slice that gets as far as the sections turns
	// collision on even when it misses, so a flag still off means the call returned earlier.
	Mesh->GetProcMeshSection(0)->bEnableCollision = false;

	EXPECT_FALSE(Slice(FVector::ZeroVector, FVector::ZeroVector)) << "a zero normal";
	EXPECT_FALSE(UPaperFunctionLibrary::SlicePaperMesh(nullptr, Back, FVector::ZeroVector, FVector(1.f, 0.f, 0.f), false, nullptr));
	EXPECT_FALSE(UPaperFunctionLibrary::SlicePaperMesh(Mesh, nullptr, FVector::ZeroVector, FVector(1.f, 0.f, 0.f), false, nullptr));
	// Passing one component as both halves counts as a miss too, since the sections being read
	// would also be the ones written.
	EXPECT_FALSE(UPaperFunctionLibrary::SlicePaperMesh(Mesh, Mesh, FVector::ZeroVector, FVector(1.f, 0.f, 0.f), false, nullptr));

	EXPECT_EQ(Mesh->GetProcMeshSection(0)->ProcIndexBuffer.Num(), 3);
	EXPECT_FALSE(Mesh->GetProcMeshSection(0)->bEnableCollision) << "nothing was touched";
	EXPECT_EQ(Back->GetNumSections(), 0);
}

TEST_F(FSlicePaperMeshTest, ATriangleNamingAVertexThatIsNotThereIsFatal)
{
	FProcMeshSection Broken;
	for (const FVector& Position : {FVector(-1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f)})
	{
		FProcMeshVertex& Vertex = Broken.ProcVertexBuffer.AddDefaulted_GetRef();
		Vertex.Position = Position;
		// The box is filled by hand because SetProcMeshSection takes the section as given. It has
		// to straddle the plane for the slice to look at single triangles.
		Broken.SectionLocalBox += Position;
	}
	// Index 7 points past the three vertices, so it has no counterpart on either side of the cut.
	Broken.ProcIndexBuffer = {0, 1, 7};
	Mesh->SetProcMeshSection(0, Broken);

	// The pattern matches the text of the failed check, with its brackets escaped for the regular
	// expression, so rewording that check means changing this line. The slice runs in a child
	// process, and its death leaves this one intact.
	EXPECT_DEATH(Slice(FVector::ZeroVector, FVector(1.f, 0.f, 0.f)), "\\(SlicedV\\[i\\] != nullptr\\) != \\(SlicedOtherV\\[i\\] != nullptr\\)");
}

TEST(SlicePaperMeshHelpers, InterpolationOfAVertex)
{
	FProcMeshVertex V0;
	V0.Position = FVector(0.f, 0.f, 0.f);
	V0.Color = FColor(0, 10, 200, 255);
	V0.Tangent.bFlipTangentY = true;
	FProcMeshVertex V1;
	V1.Position = FVector(4.f, 0.f, 0.f);
	V1.UV0 = FVector2D(1.f, 2.f);
	V1.Color = FColor(255, 11, 100, 0);

	const FProcMeshVertex Quarter = UPaperFunctionLibrary::InterpolateProcMeshVertex(V0, V1, 0.25f);
	EXPECT_TRUE(Quarter.Position.Equals(FVector(1.f, 0.f, 0.f)));
	EXPECT_TRUE(Quarter.UV0.Equals(FVector2D(0.25f, 0.5f)));
	// A quarter of the way the channels are 63.75, 10.25, 175 and 191.25, and dropping the
	// fractions gives these values.
	EXPECT_EQ(Quarter.Color, FColor(63, 10, 175, 191)) << "each channel truncated toward zero";
	EXPECT_TRUE(Quarter.Tangent.bFlipTangentY) << "the flip of the first vertex";

	// An alpha that is not finite must give the second vertex exactly, not a position or color
	// computed from NaN or infinity.
	for (const float Alpha : {NAN, INFINITY})
	{
		const FProcMeshVertex Odd = UPaperFunctionLibrary::InterpolateProcMeshVertex(V0, V1, Alpha);
		EXPECT_EQ(Odd.Position, V1.Position);
		EXPECT_EQ(Odd.Color, V1.Color);
	}
}

TEST(SlicePaperMeshHelpers, BoxesAndPointsAgainstAPlane)
{
	const FPlane Plane(FVector(1.f, 1.f, 0.f).GetSafeNormal(), 0.f);
	struct FBoxRow
	{
		FBox Box;
		// The expected answer: 1 for a box wholly in front, -1 for one wholly behind, and 0 when
		// the plane crosses or touches it. The last row meets the plane x + y = 0 in its corner at
		// the origin and so counts as 0.
		int32 Side;
	};
	const FBoxRow Rows[] = {
		{FBox(FVector(1.f, 1.f, -5.f), FVector(2.f, 2.f, 5.f)), 1},
		{FBox(FVector(-2.f, -2.f, -5.f), FVector(-1.f, -1.f, 5.f)), -1},
		{FBox(FVector(-1.f, 0.5f, 0.f), FVector(0.f, 2.f, 0.f)), 0},
		{FBox(FVector(0.f, 0.f, 0.f), FVector(1.f, 1.f, 0.f)), 0},
	};
	for (const FBoxRow& Row : Rows)
	{
		EXPECT_EQ(UPaperFunctionLibrary::BoxPlaneCompare(Row.Box, Plane), Row.Side) << *Row.Box.ToString();
	}
	EXPECT_EQ(UPaperFunctionLibrary::PointPlaneCompare(FVector(1.f, 0.f, 0.f), Plane), 1);
	// The X and Y parts cancel, 1 - 1 = 0, and the height of 7 does not matter because the normal
	// has no Z part.
	EXPECT_EQ(UPaperFunctionLibrary::PointPlaneCompare(FVector(1.f, -1.f, 7.f), Plane), 0);
	EXPECT_EQ(UPaperFunctionLibrary::PointPlaneCompare(FVector(-1.f, 0.f, 0.f), Plane), -1);
}
