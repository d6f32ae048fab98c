/*
 * Checks that the static mesh builder turns vertices, sections, material slots, sockets and
 * collision shapes into the render data, body setup and bounds of a mesh. The fixture fills a
 * builder with a small two-section shape; a test adds what it needs, calls Build and reads the
 * mesh back. Data is collected first and becomes visible on the mesh only through Build or
 * BuildInto, so settings such as the index stride or the number of texture coordinates are made
 * before that call. Most expected numbers follow from the six fixture positions.
 */
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshSocket.h"
#include "Materials/Material.h"
#include "PhysicsEngine/BodySetup.h"
#include "StaticMeshBuilder.h"
#include "StaticMeshResources.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A builder holding a quad (vertices 0..3) followed by a triangle (vertices 3..5) in two sections. */
	class FStaticMeshBuilderTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Paper = NewObject<UMaterial>();
			Ink = NewObject<UMaterial>();
			// The slots are added first because BeginSection takes the slot index returned here.
			PaperSlot = Builder.AddMaterialSlot(Paper, TEXT("Paper"));
			InkSlot = Builder.AddMaterialSlot(Ink, TEXT("Ink"));
			for (const FVector& Position : Positions)
			{
				Builder.AddVertex(Position);
			}
			Builder.BeginSection(PaperSlot);
			// The quad becomes the triangles 0, 1, 2 and 0, 2, 3, so this section owns the first
			// six indices.
			Builder.AddQuad(0, 1, 2, 3);
			Builder.BeginSection(InkSlot);
			// Vertex 3 is shared with the quad, so the vertex ranges of the two sections overlap
			// while their index ranges do not.
			Builder.AddTriangle(3, 4, 5);
		}

		// Reads the first level of detail directly, so the mesh must already have render data,
		// which a build provides.
		static const FStaticMeshLODResources& LOD0(const UStaticMesh* Mesh)
		{
			return Mesh->RenderData->LODResources[0];
		}

		// The box around these runs from (-10, -20, 0) to (30, 20, 40); the bounds test relies on
		// those extremes.
		const TArray<FVector> Positions = {
			FVector(-10.f, -20.f, 0.f), FVector(30.f, -20.f, 0.f), FVector(30.f, 20.f, 0.f), FVector(-10.f, 20.f, 0.f),
			FVector(0.f, 0.f, 40.f), FVector(5.f, 0.f, 40.f) };
		FStaticMeshBuilder Builder;
		UMaterial* Paper = nullptr;
		UMaterial* Ink = nullptr;
		int32 PaperSlot = INDEX_NONE;
		int32 InkSlot = INDEX_NONE;
	};
}

TEST_F(FStaticMeshBuilderTest, SectionsCoverTheirTrianglesInOrder)
{
	const UStaticMesh* Mesh = Builder.Build();

	ASSERT_TRUE(Mesh->HasValidRenderData());
	EXPECT_EQ(Mesh->GetNumLODs(), 1);
	EXPECT_EQ(Mesh->GetNumSections(0), 2);
	// Asking for a level of detail that does not exist gives zero.
	EXPECT_EQ(Mesh->GetNumSections(1), 0);
	EXPECT_EQ(Mesh->GetNumTriangles(0), 3);
	const TArray<FStaticMeshSection>& Sections = LOD0(Mesh).Sections;
	EXPECT_EQ(Sections[0].MaterialIndex, PaperSlot);
	EXPECT_EQ(Sections[0].FirstIndex, 0u);
	EXPECT_EQ(Sections[0].NumTriangles, 2u);
	EXPECT_EQ(Sections[0].MinVertexIndex, 0u);
	EXPECT_EQ(Sections[0].MaxVertexIndex, 3u);
	EXPECT_EQ(Sections[1].MaterialIndex, InkSlot);
	// FirstIndex counts indices, not triangles: two triangles come before, so the section starts
	// at 2 * 3 = 6.
	EXPECT_EQ(Sections[1].FirstIndex, 6u);
	EXPECT_EQ(Sections[1].NumTriangles, 1u);
	EXPECT_EQ(Sections[1].MinVertexIndex, 3u);
	EXPECT_EQ(Sections[1].MaxVertexIndex, 5u);

	TArray<uint32> Indices;
	LOD0(Mesh).IndexBuffer.GetCopy(Indices);
	EXPECT_EQ(Indices, TArray<uint32>({ 0, 1, 2, 0, 2, 3, 3, 4, 5 }));
}

TEST_F(FStaticMeshBuilderTest, IndexSizeFollowsTheStrideAndTheLargestIndex)
{
	struct FCase
	{
		const char* What;
		EIndexBufferStride::Type Stride;
		// Added to the six fixture vertices. With 65535 - 5 extra there are 65536 vertices and the
		// last index is 65535, the largest that 16 bits hold; one more vertex makes it 65536 and
		// forces 32 bits.
		int32 ExtraVertices;
		bool bExpect32Bit;
	};
	const FCase Cases[] = {
		{ "small mesh, detected", EIndexBufferStride::AutoDetect, 0, false },
		{ "small mesh, forced to 32 bits", EIndexBufferStride::Force32Bit, 0, true },
		{ "index 65535, detected", EIndexBufferStride::AutoDetect, 65535 - 5, false },
		{ "index 65536, detected", EIndexBufferStride::AutoDetect, 65536 - 5, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Each case works on a copy, so the extra vertices and the stride of one case do not carry
		// over to the next.
		FStaticMeshBuilder Large = Builder;
		for (int32 Extra = 0; Extra < Case.ExtraVertices; ++Extra)
		{
			Large.AddVertex(FVector(static_cast<float>(Extra), 1.f, 2.f));
		}
		const int32 LastVertex = Large.GetNumVertices() - 1;
		// Only the indices in use decide the width, so the last vertex has to appear in a
		// triangle.
		Large.AddTriangle(0, 1, LastVertex);
		Large.SetIndexBufferStride(Case.Stride);

		const UStaticMesh* Mesh = Large.Build();

		const FRawStaticIndexBuffer& IndexBuffer = LOD0(Mesh).IndexBuffer;
		EXPECT_EQ(IndexBuffer.Is32Bit(), Case.bExpect32Bit);
		const FIndexArrayView View = IndexBuffer.GetArrayView();
		// Nine indices from the fixture plus three for the new triangle; position 11 is therefore
		// LastVertex, and position 7 is the middle corner of triangle 3, 4, 5.
		ASSERT_EQ(View.Num(), 12);
		EXPECT_EQ(View.Is32Bit(), Case.bExpect32Bit);
		EXPECT_EQ(View[11], static_cast<uint32>(LastVertex));
		EXPECT_EQ(IndexBuffer.GetIndex(11), static_cast<uint32>(LastVertex));
		EXPECT_EQ(IndexBuffer.GetIndex(7), 4u);
		// Twelve indices take 24 bytes at 16 bits and 48 at 32 bits.
		EXPECT_EQ(IndexBuffer.GetAllocatedSize(), 12u * (Case.bExpect32Bit ? 4u : 2u));
	}
}

TEST(FStaticMeshBuilderDeathTest, ForcedSixteenBitIndicesMustFit)
{
	FStaticMeshBuilder Builder;
	// The bound is inclusive, giving 65537 vertices, so that index 65536 exists and is one past
	// the 16-bit range.
	for (int32 Vertex = 0; Vertex <= 65536; ++Vertex)
	{
		Builder.AddVertex(FVector(static_cast<float>(Vertex), 0.f, 0.f));
	}
	Builder.AddTriangle(0, 1, 65536);
	Builder.SetIndexBufferStride(EIndexBufferStride::Force16Bit);

	// The build ends the process, so it runs in a child process and the text is matched against
	// that child's error output.
	EXPECT_DEATH(Builder.Build(), "does not fit in 16 bits");
}

TEST_F(FStaticMeshBuilderTest, VerticesKeepTheirTangentsTextureCoordinatesAndColours)
{
	FStaticMeshBuildVertex Vertex;
	Vertex.Position = FVector(1.f, 2.f, 3.f);
	Vertex.TangentX = FVector(0.f, 1.f, 0.f);
	// TangentZ ^ TangentX is (1, 0, 0), and this is its opposite. The frame is mirrored, so the
	// handedness has to be stored for the second tangent to come back with the right sign.
	Vertex.TangentY = FVector(-1.f, 0.f, 0.f);
	Vertex.TangentZ = FVector(0.f, 0.f, -1.f);
	Vertex.UVs[0] = FVector2D(0.25f, 0.75f);
	Vertex.UVs[1] = FVector2D(2.f, 3.f);
	Vertex.Color = FColor(10, 20, 30, 40);
	const int32 Index = Builder.AddVertex(Vertex);
	// Giving colours to some vertices fills the colour buffer for the whole mesh; a vertex without
	// one, such as vertex 1, reads as white.
	Builder.SetVertexColor(0, FColor::Red);
	Builder.SetNumTexCoords(2);

	const UStaticMesh* Mesh = Builder.Build();

	const FStaticMeshLODResources& LOD = LOD0(Mesh);
	// The added vertex belongs to no triangle and is still kept, at the index AddVertex returned.
	ASSERT_EQ(LOD.GetNumVertices(), Positions.Num() + 1);
	for (int32 Position = 0; Position < Positions.Num(); ++Position)
	{
		EXPECT_EQ(LOD.PositionVertexBuffer.VertexPosition(Position), Positions[Position]);
	}
	EXPECT_EQ(LOD.PositionVertexBuffer.VertexPosition(Index), Vertex.Position);
	EXPECT_EQ(LOD.VertexBuffer.VertexTangentX(Index), Vertex.TangentX);
	EXPECT_TRUE(LOD.VertexBuffer.VertexTangentY(Index).Equals(Vertex.TangentY));
	EXPECT_EQ(FVector(LOD.VertexBuffer.VertexTangentZ(Index)), Vertex.TangentZ);
	EXPECT_EQ(LOD.GetNumTexCoords(), 2);
	EXPECT_EQ(LOD.VertexBuffer.GetVertexUV(Index, 0), Vertex.UVs[0]);
	EXPECT_EQ(LOD.VertexBuffer.GetVertexUV(Index, 1), Vertex.UVs[1]);
	ASSERT_EQ(LOD.ColorVertexBuffer.GetNumVertices(), static_cast<uint32>(LOD.GetNumVertices()));
	EXPECT_EQ(LOD.ColorVertexBuffer.VertexColor(0), FColor::Red);
	EXPECT_EQ(LOD.ColorVertexBuffer.VertexColor(1), FColor::White);
	EXPECT_EQ(LOD.ColorVertexBuffer.VertexColor(Index), Vertex.Color);
}

TEST_F(FStaticMeshBuilderTest, NormalsGiveEachVertexATangentFrame)
{
	// The normal has length 5 and must come back as the unit vector (0, 0.6, 0.8).
	const int32 Index = Builder.AddVertex(FVector::ZeroVector, FVector(0.f, 3.f, 4.f), FVector2D(0.5f, 0.5f));

	const UStaticMesh* Mesh = Builder.Build();

	const FStaticMeshVertexBuffer& Vertices = LOD0(Mesh).VertexBuffer;
	const FVector Normal(Vertices.VertexTangentZ(Index));
	const FVector TangentX = Vertices.VertexTangentX(Index);
	const FVector TangentY = Vertices.VertexTangentY(Index);
	EXPECT_TRUE(Normal.Equals(FVector(0.f, 0.6f, 0.8f)));
	// The direction of the tangents around the normal is left open. What must hold is that both
	// have unit length and are perpendicular to the normal and to each other; | is the dot
	// product.
	EXPECT_NEAR(TangentX.Size(), 1.f, 1e-4f);
	EXPECT_NEAR(TangentY.Size(), 1.f, 1e-4f);
	EXPECT_NEAR(TangentX | Normal, 0.f, 1e-4f);
	EXPECT_NEAR(TangentY | Normal, 0.f, 1e-4f);
	EXPECT_NEAR(TangentX | TangentY, 0.f, 1e-4f);
	EXPECT_EQ(Vertices.GetVertexUV(Index, 0), FVector2D(0.5f, 0.5f));
}

TEST_F(FStaticMeshBuilderTest, MeshesWithoutColoursHaveAnEmptyColourBuffer)
{
	const UStaticMesh* Mesh = Builder.Build();

	const FColorVertexBuffer& Colors = LOD0(Mesh).ColorVertexBuffer;
	EXPECT_EQ(Colors.GetNumVertices(), 0u);
	// Starts with one entry to show that reading an empty colour buffer leaves the output array
	// alone instead of clearing it.
	TArray<FColor> Copy = { FColor::Blue };
	Colors.GetVertexColors(Copy);
	EXPECT_EQ(Copy, TArray<FColor>({ FColor::Blue }));
}

TEST_F(FStaticMeshBuilderTest, MaterialSlotsAreFoundByIndexAndName)
{
	const UStaticMesh* Mesh = Builder.Build();

	ASSERT_EQ(Mesh->StaticMaterials.Num(), 2);
	EXPECT_EQ(Mesh->StaticMaterials[InkSlot].MaterialSlotName, FName(TEXT("Ink")));
	EXPECT_EQ(Mesh->GetMaterial(PaperSlot), Paper);
	EXPECT_EQ(Mesh->GetMaterial(InkSlot), Ink);
	// An index past the end or below zero gives null.
	EXPECT_EQ(Mesh->GetMaterial(2), nullptr);
	EXPECT_EQ(Mesh->GetMaterial(-1), nullptr);
	// Slot names are FNames, which compare without regard to case, so "ink" finds "Ink".
	EXPECT_EQ(Mesh->GetMaterialIndex(TEXT("ink")), InkSlot);
	EXPECT_EQ(Mesh->GetMaterialIndex(TEXT("Glue")), INDEX_NONE);
}

TEST_F(FStaticMeshBuilderTest, SocketsAreFoundByName)
{
	Builder.AddSocket(TEXT("Handle"), FVector(1.f, 2.f, 3.f), FRotator(0.f, 90.f, 0.f), FVector(2.f));
	// Rotation and scale are left out here; the scale must then default to 1 on each axis.
	Builder.AddSocket(TEXT("Tip"), FVector(0.f, 0.f, 40.f));

	const UStaticMesh* Mesh = Builder.Build();

	const UStaticMeshSocket* Handle = Mesh->FindSocket(TEXT("handle"));
	ASSERT_NE(Handle, nullptr);
	EXPECT_EQ(Handle->SocketName, FName(TEXT("Handle")));
	EXPECT_EQ(Handle->RelativeLocation, FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(Handle->RelativeRotation, FRotator(0.f, 90.f, 0.f));
	EXPECT_EQ(Handle->RelativeScale, FVector(2.f));
	// The mesh is the outer of its sockets.
	EXPECT_EQ(Handle->GetOuter(), Mesh);
	ASSERT_NE(Mesh->FindSocket(TEXT("Tip")), nullptr);
	EXPECT_EQ(Mesh->FindSocket(TEXT("Tip"))->RelativeScale, FVector(1.f));
	EXPECT_EQ(Mesh->FindSocket(TEXT("Blade")), nullptr);
	// NAME_None never matches a socket.
	EXPECT_EQ(Mesh->FindSocket(NAME_None), nullptr);
}

TEST_F(FStaticMeshBuilderTest, ConvexElementsBecomeTheSimpleCollision)
{
	const TArray<FVector> Tetrahedron = { FVector(0.f), FVector(10.f, 0.f, 0.f), FVector(0.f, 10.f, 0.f), FVector(0.f, 0.f, 10.f) };
	Builder.AddConvexElement(Tetrahedron);
	Builder.AddBoxConvexElement(FVector(0.f, 0.f, 5.f), FVector(1.f, 2.f, 3.f));
	Builder.SetCollisionTraceFlag(CTF_UseSimpleAsComplex);

	const UStaticMesh* Mesh = Builder.Build();

	const UBodySetup* BodySetup = Mesh->GetBodySetup();
	ASSERT_NE(BodySetup, nullptr);
	EXPECT_EQ(BodySetup->GetCollisionTraceFlag(), CTF_UseSimpleAsComplex);
	const TArray<FKConvexElem>& Convex = BodySetup->AggGeom.ConvexElems;
	ASSERT_EQ(Convex.Num(), 2);
	EXPECT_EQ(Convex[0].VertexData, Tetrahedron);
	// Starts invalid, so the first point added sets both corners and the origin is not drawn into
	// the box.
	FBox HullBox(ForceInit);
	for (const FVector& Point : Convex[1].VertexData)
	{
		// Points are taken through the element's transform, so the check holds whether the box
		// centre is stored in the vertices or in the transform.
		HullBox += Convex[1].GetTransform().TransformPosition(Point);
	}
	EXPECT_EQ(Convex[1].VertexData.Num(), 8);
	// The centre height 5 with half extent 3 spans 2 to 8.
	EXPECT_TRUE(HullBox.Min.Equals(FVector(-1.f, -2.f, 2.f)));
	EXPECT_TRUE(HullBox.Max.Equals(FVector(1.f, 2.f, 8.f)));
}

TEST_F(FStaticMeshBuilderTest, DefaultTraceFlagResolvesToSimpleAndComplex)
{
	const UStaticMesh* Mesh = Builder.Build();

	// The field keeps the unresolved default; the getter is what turns it into a concrete flag.
	EXPECT_EQ(Mesh->GetBodySetup()->CollisionTraceFlag, CTF_UseDefault);
	EXPECT_EQ(Mesh->GetBodySetup()->GetCollisionTraceFlag(), CTF_UseSimpleAndComplex);
	EXPECT_EQ(Mesh->GetBodySetup()->AggGeom.GetElementCount(), 0);
}

TEST_F(FStaticMeshBuilderTest, BoundsEncloseTheVertices)
{
	UStaticMesh* Mesh = Builder.Build();

	const FBoxSphereBounds Bounds = Mesh->GetBounds();
	// The origin is the middle of the box: (-10 + 30) / 2 = 10 in X, 0 in Y and 20 in Z, with a
	// half size of 20 on each axis.
	EXPECT_TRUE(Bounds.Origin.Equals(FVector(10.f, 0.f, 20.f)));
	EXPECT_TRUE(Bounds.BoxExtent.Equals(FVector(20.f, 20.f, 20.f)));
	float FarthestVertex = 0.f;
	for (const FVector& Position : Positions)
	{
		// The quad's corners are farthest, each off by 20 on every axis, which gives a radius of
		// about 34.64.
		FarthestVertex = FMath::Max(FarthestVertex, FVector::Dist(Position, Bounds.Origin));
	}
	EXPECT_NEAR(Bounds.SphereRadius, FarthestVertex, 1e-3f);
	EXPECT_TRUE(Mesh->GetBoundingBox().Min.Equals(FVector(-10.f, -20.f, 0.f)));
	EXPECT_TRUE(Mesh->GetBoundingBox().Max.Equals(FVector(30.f, 20.f, 40.f)));

	Mesh->PositiveBoundsExtension = FVector(0.f, 0.f, 10.f);
	Mesh->NegativeBoundsExtension = FVector(5.f, 0.f, 0.f);
	// The extensions take effect through this call. The negative one is subtracted from the
	// minimum (-10 - 5 = -15) and the positive one is added to the maximum (40 + 10 = 50).
	Mesh->CalculateExtendedBounds();

	EXPECT_TRUE(Mesh->GetBoundingBox().Min.Equals(FVector(-15.f, -20.f, 0.f)));
	EXPECT_TRUE(Mesh->GetBoundingBox().Max.Equals(FVector(30.f, 20.f, 50.f)));
	// After extending, the sphere is sized by the box's half diagonal, since no vertex marks the
	// new corners.
	EXPECT_NEAR(Mesh->GetBounds().SphereRadius, Mesh->GetBounds().BoxExtent.Size(), 1e-3f);
}

TEST(FStaticMeshBuilderBoxTest, BoxFacesPointOutwardWithFrontFacingTriangles)
{
	const FVector Center(5.f, -5.f, 10.f);
	const FVector HalfExtent(10.f, 20.f, 30.f);
	FStaticMeshBuilder Builder;
	Builder.AddBox(Center, HalfExtent);

	const UStaticMesh* Mesh = Builder.Build();

	const FStaticMeshLODResources& LOD = Mesh->RenderData->LODResources[0];
	// Each of the six faces has four vertices of its own, because corners shared between faces
	// could not carry a different normal for each.
	ASSERT_EQ(LOD.GetNumVertices(), 24);
	ASSERT_EQ(LOD.GetNumTriangles(), 12);
	EXPECT_TRUE(Mesh->GetBoundingBox().Min.Equals(Center - HalfExtent));
	EXPECT_TRUE(Mesh->GetBoundingBox().Max.Equals(Center + HalfExtent));
	for (int32 Triangle = 0; Triangle < 12; ++Triangle)
	{
		SCOPED_TRACE(Triangle);
		const uint32 Corners[3] = { LOD.IndexBuffer.GetIndex(Triangle * 3), LOD.IndexBuffer.GetIndex(Triangle * 3 + 1),
			LOD.IndexBuffer.GetIndex(Triangle * 3 + 2) };
		const FVector V0 = LOD.PositionVertexBuffer.VertexPosition(Corners[0]);
		const FVector V1 = LOD.PositionVertexBuffer.VertexPosition(Corners[1]);
		const FVector V2 = LOD.PositionVertexBuffer.VertexPosition(Corners[2]);
		const FVector FaceNormal = ((V1 - V0) ^ (V2 - V0)).GetSafeNormal();
		const FVector TriangleCenter = (V0 + V1 + V2) / 3.f;
		// The cross product follows the winding, so a positive dot with the direction from the box
		// centre to the triangle's centre means the corners are ordered to face outward.
		EXPECT_GT(FaceNormal | (TriangleCenter - Center), 0.f);
		for (uint32 Corner : Corners)
		{
			// The stored normals must agree with the winding, which also makes them flat across a
			// face.
			EXPECT_TRUE(FVector(LOD.VertexBuffer.VertexTangentZ(Corner)).Equals(FaceNormal));
		}
	}
}

TEST_F(FStaticMeshBuilderTest, BuildIntoReplacesAnEarlierBuild)
{
	Builder.AddSocket(TEXT("Tip"), FVector::ZeroVector);
	UStaticMesh* Mesh = Builder.Build();

	FStaticMeshBuilder Other;
	Other.AddBox(FVector::ZeroVector, FVector(1.f));
	Other.SetAllowCPUAccess(false);
	// The target already has two sections, two material slots and a socket. None may survive, so
	// the builder has to replace these lists rather than append to them.
	Other.BuildInto(Mesh);

	EXPECT_EQ(Mesh->GetNumSections(0), 1);
	EXPECT_EQ(Mesh->GetNumVertices(0), 24);
	EXPECT_TRUE(Mesh->StaticMaterials.IsEmpty());
	EXPECT_TRUE(Mesh->Sockets.IsEmpty());
	EXPECT_FALSE(Mesh->bAllowCPUAccess);
	EXPECT_TRUE(Mesh->GetBounds().BoxExtent.Equals(FVector(1.f)));
}

TEST(FStaticMeshTest, AMeshMadeWithoutTheBuilderHasNoGeometry)
{
	// The queries must cope with a mesh that has no render data and answer zero or null.
	const UStaticMesh* Mesh = NewObject<UStaticMesh>();

	EXPECT_FALSE(Mesh->HasValidRenderData());
	EXPECT_FALSE(Mesh->bAllowCPUAccess);
	EXPECT_EQ(Mesh->GetNumSections(0), 0);
	EXPECT_EQ(Mesh->GetNumVertices(0), 0);
	EXPECT_EQ(Mesh->GetBodySetup(), nullptr);
	EXPECT_EQ(Mesh->GetBounds().SphereRadius, 0.f);
}
