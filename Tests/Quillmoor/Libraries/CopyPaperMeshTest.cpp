/*
 * Copies a static paper actor's mesh into a procedural mesh component and checks what arrives:
 * sections, vertices, colours, materials, hulls and collision settings. The fixture spawns a crate
 * as the source and a piece whose component, Out, is the target. The fixture tests change the
 * crate or Out, run a library copy and read Out back. Because the copy renumbers vertices,
 * expected values are found by matching position and normal in LOD 0 of the crate's current mesh,
 * not by index. The vertex helper that fills the section arrays is also tested directly, without
 * the fixture.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "Materials/Material.h"
#include "PhysicsEngine/BodySetup.h"
#include "ProceduralMeshComponent.h"
#include "QuillmoorTypes.h"
#include "Rendering/ColorVertexBuffer.h"
#include "StaticMeshBuilder.h"
#include "StaticMeshResources.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	const FLinearColor PaperWhite(0.8f, 0.7f, 0.6f, 1.f);

	/** A colour of its own for every vertex of a mesh. */
	FColor VertexPaint(int32 MeshVertex)
	{
		// The casts wrap modulo 256, so an index may exceed the range of a channel: vertex 47
		// gives (235, 109, 47), while 100 gives 500 - 256 = 244 red and -50 + 256 = 206 green.
		// Blue is the index itself, which keeps the colours distinct for indices 0 to 255.
		return FColor(static_cast<uint8>(MeshVertex * 5), static_cast<uint8>(250 - MeshVertex * 3), static_cast<uint8>(MeshVertex), 200);
	}

	/**
	 * A crate of paper made of two 20 cm boxes 10 cm apart, one section and material slot each, with a box hull
	 * per box, placed in the level and a procedural piece beside it waiting for the copy.
	 */
	class FCopyPaperMeshTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// SetUp runs again for each test in the process, so the counter gives every built
			// class a name of its own: BP_PaperCrate_0, BP_PaperCrate_1 and so on.
			static int32 NumClasses = 0;
			FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_PaperCrate_%d"), NumClasses++), AStaticPaperActor::StaticClass());
			Builder.SetDefault(TEXT("UniformVertexColor"), PaperWhite);
			// ECC_Camera is listed twice with different responses, so that
			// CollisionSettingsAndCutOverrides can tell which entry takes effect.
			Builder.SetDefault(TEXT("CutOverrideCollisionResponses"),
				TArray<FCollisionOverride>{{ECC_Camera, ECR_Ignore}, {ECC_Visibility, ECR_Overlap}, {ECC_Camera, ECR_Block}});
			CrateClass = Builder.Build();
			// A fatal failure here ends SetUp, and the test body is then not run, so the tests
			// need not check Crate or Out.
			ASSERT_NE(CrateClass, nullptr);

			Crate = Level.Spawn<AStaticPaperActor>(CrateClass, FTransform(FVector(0.f, 0.f, 100.f)));
			Piece = Level.Spawn<AProceduralPaperActor>(FVector(200.f, 0.f, 100.f));
			Crate->SetIsDynamic(false);
			Piece->SetIsDynamic(false);
			Out = Piece->GetProceduralMesh();
			// Both materials must exist before MakeCrateMesh runs, because it puts them in the
			// mesh's slots.
			Paper = NewObject<UMaterial>(Crate);
			Card = NewObject<UMaterial>(Crate);
			Crate->GetStaticMesh()->SetStaticMesh(MakeCrateMesh(true, true));
		}

		// Builds a new mesh on each call, so a test can swap the crate's mesh for one without
		// vertex colours or without CPU access and leave the geometry the same.
		UStaticMesh* MakeCrateMesh(bool bColored, bool bCPUAccess)
		{
			FStaticMeshBuilder Builder;
			const int32 Slots[2] = {Builder.AddMaterialSlot(Paper, "Paper"), Builder.AddMaterialSlot(Card, "Card")};
			for (int32 Box = 0; Box < 2; ++Box)
			{
				// With half size 10, the boxes span X from -25 to -5 and from 5 to 25. No vertex
				// lies at X = 0, so the sign of X tells which box it belongs to.
				const FVector Center(Box == 0 ? -15.f : 15.f, 0.f, 0.f);
				Builder.BeginSection(Slots[Box]);
				Builder.AddBox(Center, FVector(10.f));
				Builder.AddBoxConvexElement(Center, FVector(10.f));
			}
			if (bColored)
			{
				for (int32 Vertex = 0; Vertex < Builder.GetNumVertices(); ++Vertex)
				{
					// Counting down from 100 keeps the mesh's colours apart from the instance
					// paint: vertices 0 to 47 use VertexPaint(100) to VertexPaint(53) here, while
					// PaintCrate uses VertexPaint(0) to VertexPaint(47).
					Builder.SetVertexColor(Vertex, VertexPaint(100 - Vertex));
				}
			}
			Builder.SetAllowCPUAccess(bCPUAccess);
			return Builder.Build(Crate);
		}

		const FStaticMeshLODResources& GetLOD() const
		{
			// Looked up afresh on each call, so it follows a change of mesh. The crate must have a
			// mesh with render data, as no pointer on the way is checked.
			return Crate->GetStaticMesh()->GetStaticMesh()->RenderData->LODResources[0];
		}

		/** The mesh vertex a copied vertex came from: the one at its place facing its way. */
		int32 FindMeshVertex(const FProcMeshVertex& Copied) const
		{
			const FStaticMeshLODResources& LOD = GetLOD();
			for (int32 Vertex = 0; Vertex < LOD.GetNumVertices(); ++Vertex)
			{
				// Position alone is ambiguous: each corner of a box is shared by three faces,
				// giving three vertices at one place with different normals. Position is compared
				// exactly, so a copy that moved vertices into another space would find no match.
				if (LOD.PositionVertexBuffer.VertexPosition(Vertex) == Copied.Position
					&& FVector(LOD.VertexBuffer.VertexTangentZ(Vertex)).Equals(Copied.Normal, 1e-6f))
				{
					return Vertex;
				}
			}
			return INDEX_NONE;
		}

		/** Paints every vertex of the crate's instance its own colour. */
		void PaintCrate()
		{
			UStaticMeshComponent* Component = Crate->GetStaticMesh();
			// SetInstancedVertexColors leaves an instance without an override buffer unpainted, so
			// this call first creates one. Its black is then replaced by the colours gathered
			// below.
			UPaperFunctionLibrary::ReplaceInstancedVertexColors(Component, FLinearColor::Black);
			TArray<FColor> Colors;
			for (int32 Vertex = 0; Vertex < GetLOD().GetNumVertices(); ++Vertex)
			{
				Colors.Add(VertexPaint(Vertex));
			}
			UPaperFunctionLibrary::SetInstancedVertexColors(Component, Colors);
		}

		/** Gives the instance an override buffer that no longer matches the mesh, as after the mesh changed. */
		void GiveCrateStalePaint()
		{
			UStaticMeshComponent* Component = Crate->GetStaticMesh();
			// Makes sure LODData[0] exists before it is indexed.
			Component->SetLODDataCount(1, 1);
			// The old buffer is freed before its pointer is overwritten. Deleting null is
			// harmless, so an unpainted instance works too.
			delete Component->LODData[0].OverrideVertexColors;
			Component->LODData[0].OverrideVertexColors = new FColorVertexBuffer();
			// Five colours against the mesh's 48 vertices is the mismatch that makes the paint
			// stale.
			Component->LODData[0].OverrideVertexColors->InitFromSingleColor(FColor(1, 2, 3, 4), 5);
		}

		// GoogleTest makes a new fixture object for each test, so the world and the pointers below
		// are not carried from one test to the next.
		FTestWorld Level;
		UClass* CrateClass = nullptr;
		AStaticPaperActor* Crate = nullptr;
		AProceduralPaperActor* Piece = nullptr;
		UProceduralMeshComponent* Out = nullptr;
		UMaterial* Paper = nullptr;
		UMaterial* Card = nullptr;
	};
}

TEST_F(FCopyPaperMeshTest, EachSectionIsNumberedFromZeroWithItsOwnColours)
{
	PaintCrate();
	UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(Crate, Out);

	ASSERT_EQ(Out->GetNumSections(), 2);
	for (int32 SectionIndex = 0; SectionIndex < 2; ++SectionIndex)
	{
		SCOPED_TRACE(SectionIndex);
		const FProcMeshSection& Section = *Out->GetProcMeshSection(SectionIndex);
		// A box has 6 faces with 4 vertices each, hence 24, and 2 triangles per face, hence 6 * 2
		// * 3 = 36 indices.
		ASSERT_EQ(Section.ProcVertexBuffer.Num(), 24) << "each mesh vertex once";
		ASSERT_EQ(Section.ProcIndexBuffer.Num(), 36);
		EXPECT_TRUE(Section.bEnableCollision);
		for (const uint32 Index : Section.ProcIndexBuffer)
		{
			// The second box follows the first in the mesh's vertices, so indices copied without
			// renumbering would reach 24 and above in section 1.
			EXPECT_LT(Index, 24u);
		}
		// Vertices in order of first use by the section's triangles.
		TArray<uint32> FirstUses;
		for (const uint32 Index : Section.ProcIndexBuffer)
		{
			// An index not met before must equal the number of distinct ones already met. For
			// example, 0, 1, 2, 0, 2, 3 passes, while 0, 2, 1 fails at the 2.
			if (!FirstUses.Contains(Index))
			{
				EXPECT_EQ(Index, static_cast<uint32>(FirstUses.Num()));
				FirstUses.Add(Index);
			}
		}
		for (const FProcMeshVertex& Vertex : Section.ProcVertexBuffer)
		{
			EXPECT_EQ(Vertex.Position.X > 0.f, SectionIndex == 1) << "the section's own box";
			const int32 MeshVertex = FindMeshVertex(Vertex);
			// INDEX_NONE must stop the test here, since the lookups below use the result as a
			// buffer index.
			ASSERT_NE(MeshVertex, INDEX_NONE);
			EXPECT_EQ(Vertex.UV0, GetLOD().VertexBuffer.GetVertexUV(MeshVertex, 0));
			EXPECT_EQ(Vertex.Tangent.TangentX, GetLOD().VertexBuffer.VertexTangentX(MeshVertex));
			EXPECT_FALSE(Vertex.Tangent.bFlipTangentY);
			// Painted colours go through the sRGB table to linear colour, then into the section as they are.
			EXPECT_EQ(Vertex.Color, FLinearColor(VertexPaint(MeshVertex)).ToFColor(false));
		}
	}
}

TEST_F(FCopyPaperMeshTest, ColoursComeFromThePaintThenTheMeshThenThePaperColour)
{
	enum class EPaint
	{
		None,
		Matching,
		Stale,
	};
	struct FColorRow
	{
		const TCHAR* Name;
		EPaint Paint;
		bool bMeshColored;
		// Names the source the colour must come from: "paper" is the class default, "paint" the
		// instance's override buffer and "mesh" the asset's own colours.
		const TCHAR* Expected;
	};
	// The mesh's own colours are used just where an override buffer exists but does not fit. An
	// instance that was never painted takes the paper colour even though its mesh is coloured.
	const FColorRow Rows[] = {
		{TEXT("never painted"), EPaint::None, true, TEXT("paper")},
		{TEXT("painted"), EPaint::Matching, false, TEXT("paint")},
		{TEXT("stale paint, coloured mesh"), EPaint::Stale, true, TEXT("mesh")},
		{TEXT("stale paint, plain mesh"), EPaint::Stale, false, TEXT("paper")},
	};
	for (const FColorRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Drops the override colours left by the previous row, so that each row starts unpainted.
		Crate->GetStaticMesh()->SetLODDataCount(0, 0);
		// The mesh has to be in place before painting, because PaintCrate takes its number of
		// colours from it.
		Crate->GetStaticMesh()->SetStaticMesh(MakeCrateMesh(Row.bMeshColored, true));
		if (Row.Paint == EPaint::Matching)
		{
			PaintCrate();
		}
		else if (Row.Paint == EPaint::Stale)
		{
			GiveCrateStalePaint();
		}

		UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(Crate, Out);

		for (int32 SectionIndex = 0; SectionIndex < 2; ++SectionIndex)
		{
			for (const FProcMeshVertex& Vertex : Out->GetProcMeshSection(SectionIndex)->ProcVertexBuffer)
			{
				const int32 MeshVertex = FindMeshVertex(Vertex);
				ASSERT_NE(MeshVertex, INDEX_NONE);
				const FString Expected(Row.Expected);
				// The paper colour is stored without sRGB encoding, so its red of 0.8 becomes 0.8
				// * 255 = 204.
				const FColor Color = Expected == TEXT("paper") ? PaperWhite.ToFColor(false)
					: Expected == TEXT("paint")                ? FLinearColor(VertexPaint(MeshVertex)).ToFColor(false)
															   : FLinearColor(GetLOD().ColorVertexBuffer.VertexColor(MeshVertex)).ToFColor(false);
				ASSERT_EQ(Vertex.Color, Color) << "mesh vertex " << MeshVertex;
			}
		}
	}
}

TEST_F(FCopyPaperMeshTest, MaterialsHullsAndNavigationFollowTheComponent)
{
	UMaterial* Override = NewObject<UMaterial>(Crate);
	// Only slot 1 is overridden; slot 0 still shows that the asset's material is used where the
	// component has none of its own.
	Crate->GetStaticMesh()->SetMaterial(1, Override);
	// Gives the piece a hull before the copy, so the count of 2 below proves that hulls are
	// replaced. As the copy runs twice, it also proves that they do not pile up.
	Out->AddCollisionConvexMesh(FKConvexElem::MakeBox(FVector(50.f)).VertexData);

	// Going through both values means that at least one pass has to change the target's flag,
	// whatever it was at first.
	for (const bool bAffectsNavigation : {false, true})
	{
		Crate->GetStaticMesh()->SetCanEverAffectNavigation(bAffectsNavigation);
		UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(Crate, Out);
		EXPECT_EQ(Out->CanEverAffectNavigation(), bAffectsNavigation);
	}

	EXPECT_EQ(Out->GetMaterial(0), Paper);
	EXPECT_EQ(Out->GetMaterial(1), Override) << "the component's override, not the asset's material";
	const TArray<FKConvexElem>& Hulls = Out->GetBodySetup()->AggGeom.ConvexElems;
	ASSERT_EQ(Hulls.Num(), 2) << "the piece's own hull is gone";
	// The hulls stay in the mesh's local space: -15 - 10 = -25 and 15 + 10 = 25, although the
	// crate and the piece stand 200 cm apart.
	EXPECT_TRUE(Hulls[0].ElemBox.Min.Equals(FVector(-25.f, -10.f, -10.f)));
	EXPECT_TRUE(Hulls[1].ElemBox.Max.Equals(FVector(25.f, 10.f, 10.f)));
}

TEST_F(FCopyPaperMeshTest, AMeshGameCodeMayNotReadGivesEmptySections)
{
	// Without CPU access the sections are still created, one per mesh section, but hold no
	// vertices or indices.
	Crate->GetStaticMesh()->SetStaticMesh(MakeCrateMesh(true, false));
	UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(Crate, Out);

	ASSERT_EQ(Out->GetNumSections(), 2);
	EXPECT_EQ(Out->GetProcMeshSection(0)->ProcVertexBuffer.Num(), 0);
	EXPECT_EQ(Out->GetProcMeshSection(1)->ProcIndexBuffer.Num(), 0);
	EXPECT_EQ(Out->GetBodySetup()->AggGeom.ConvexElems.Num(), 2) << "the hulls are not render data";
}

TEST_F(FCopyPaperMeshTest, MissingPartsCopyNothing)
{
	// This hull is a marker: a call that cleared the target before checking its source would lose
	// it and fail the final count.
	Out->AddCollisionConvexMesh(FKConvexElem::MakeBox(FVector(5.f)).VertexData);
	UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(nullptr, Out);
	UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(Crate, nullptr);
	// The crate itself is valid from here on but has no mesh, which is a different case from the
	// null actor above. GetLOD must not be called after this.
	Crate->GetStaticMesh()->SetStaticMesh(nullptr);
	UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(Crate, Out);
	UPaperFunctionLibrary::CopyProceduralMeshFromProceduralComponent(nullptr, Out);
	UPaperFunctionLibrary::CopyCollision(nullptr, Out);
	UPaperFunctionLibrary::CopyCollisionFromResponse(nullptr, Out);

	EXPECT_EQ(Out->GetNumSections(), 0);
	EXPECT_EQ(Out->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
}

TEST_F(FCopyPaperMeshTest, ProceduralCopyKeepsTheTargetsExtraSections)
{
	UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(Crate, Out);
	AProceduralPaperActor* Copy = Level.Spawn<AProceduralPaperActor>(FVector(400.f, 0.f, 100.f));
	Copy->SetIsDynamic(false);
	UProceduralMeshComponent* Target = Copy->GetProceduralMesh();
	for (int32 SectionIndex = 0; SectionIndex < 3; ++SectionIndex)
	{
		// One triangle with 3 vertices differs from the 24 of a copied box, so the vertex count
		// tells whether a section was replaced.
		Target->CreateMeshSection(SectionIndex, {FVector(0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f)}, {0, 1, 2}, {}, {}, {}, {}, false);
	}
	// The source has Paper in slot 0, so finding Card there afterwards shows that the target's
	// material was left alone.
	Target->SetMaterial(0, Card);

	UPaperFunctionLibrary::CopyProceduralMeshFromProceduralComponent(Out, Target);

	ASSERT_EQ(Target->GetNumSections(), 3);
	for (int32 SectionIndex = 0; SectionIndex < 2; ++SectionIndex)
	{
		EXPECT_EQ(Target->GetProcMeshSection(SectionIndex)->ProcIndexBuffer, Out->GetProcMeshSection(SectionIndex)->ProcIndexBuffer);
		EXPECT_EQ(Target->GetProcMeshSection(SectionIndex)->ProcVertexBuffer.Num(), 24);
	}
	EXPECT_EQ(Target->GetProcMeshSection(2)->ProcVertexBuffer.Num(), 3) << "the extra section keeps its geometry";
	EXPECT_EQ(Target->GetMaterial(0), Card) << "materials are not copied";
	EXPECT_EQ(Target->GetBodySetup()->AggGeom.ConvexElems.Num(), 0) << "nor hulls";
}

TEST_F(FCopyPaperMeshTest, CollisionSettingsAndCutOverrides)
{
	UStaticMeshComponent* Origin = Crate->GetStaticMesh();
	// The profile comes first because applying one sets the object type, the responses and the
	// enabled state together, and would undo the single changes that follow.
	Origin->SetCollisionProfileName(TEXT("BlockAllDynamic"));
	Origin->SetCollisionObjectType(ECC_PhysicsBody);
	Origin->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
	Origin->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// Starts the target from a different profile, so that the matches below have to come from the
	// copy.
	Out->SetCollisionProfileName(TEXT("NoCollision"));

	UPaperFunctionLibrary::CopyCollision(Origin, Out);
	EXPECT_EQ(Out->GetCollisionObjectType(), ECC_PhysicsBody);
	EXPECT_EQ(Out->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		EXPECT_EQ(Out->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)),
			Origin->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel))) << Channel;
	}

	// The class's override list is applied in order, so Camera goes to Ignore and then Block, and
	// Visibility becomes Overlap. Pawn and WorldStatic are not listed and keep the values that
	// CopyCollision gave Out.
	UPaperFunctionLibrary::CopyCollisionFromResponse(Crate, Out);
	EXPECT_EQ(Out->GetCollisionResponseToChannel(ECC_Camera), ECR_Block) << "the later entry for a channel wins";
	EXPECT_EQ(Out->GetCollisionResponseToChannel(ECC_Visibility), ECR_Overlap);
	EXPECT_EQ(Out->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);
	EXPECT_EQ(Out->GetCollisionResponseToChannel(ECC_WorldStatic), ECR_Block);
	EXPECT_EQ(Origin->GetCollisionResponseToChannel(ECC_Visibility), ECR_Block) << "the object's own mesh is untouched";
}

TEST(CopyPaperMeshVertex, SectionArraysOutOfStepAreFatal)
{
	FStaticMeshBuilder Builder;
	Builder.AddBox(FVector::ZeroVector, FVector(1.f));
	const UStaticMesh* Mesh = Builder.Build();
	const FStaticMeshLODResources& LOD = Mesh->RenderData->LODResources[0];

	struct FStepRow
	{
		int32 ExtraNormals;
		int32 ExtraUVs;
		int32 ExtraTangents;
		// A regular expression matched against the error output of the dying process, which is why
		// the parentheses are escaped.
		const char* Message;
	};
	const FStepRow Rows[] = {
		{1, 0, 0, "Normals.Num\\(\\) == Vertices.Num\\(\\)"},
		{0, 1, 0, "UVs.Num\\(\\) == Vertices.Num\\(\\)"},
		{0, 0, 1, "Tangents.Num\\(\\) == Vertices.Num\\(\\)"},
	};
	for (const FStepRow& Row : Rows)
	{
		TMap<int32, int32> Map;
		TArray<FVector> Vertices;
		TArray<FVector> Normals;
		TArray<FVector2D> UVs;
		TArray<FProcMeshTangent> Tangents;
		// Vertices stays empty and one of the three arrays gets a single extra entry, so 1 against
		// 0 trips exactly the check that the row names.
		Normals.AddDefaulted(Row.ExtraNormals);
		UVs.AddDefaulted(Row.ExtraUVs);
		Tangents.AddDefaulted(Row.ExtraTangents);
		EXPECT_DEATH(UPaperFunctionLibrary::AddSectionVertex(3, Map, LOD.PositionVertexBuffer, LOD.VertexBuffer, Vertices, Normals, UVs, Tangents),
			Row.Message);
	}

	// In step, a vertex is added once and found again.
	TMap<int32, int32> Map;
	TArray<FVector> Vertices;
	TArray<FVector> Normals;
	TArray<FVector2D> UVs;
	TArray<FProcMeshTangent> Tangents;
	// The map ties mesh vertices to section vertices: 5 becomes 0, 2 becomes 1, and asking for 5
	// again returns 0 without adding anything. That leaves two vertices, the second taken from
	// mesh vertex 2.
	EXPECT_EQ(UPaperFunctionLibrary::AddSectionVertex(5, Map, LOD.PositionVertexBuffer, LOD.VertexBuffer, Vertices, Normals, UVs, Tangents), 0);
	EXPECT_EQ(UPaperFunctionLibrary::AddSectionVertex(2, Map, LOD.PositionVertexBuffer, LOD.VertexBuffer, Vertices, Normals, UVs, Tangents), 1);
	EXPECT_EQ(UPaperFunctionLibrary::AddSectionVertex(5, Map, LOD.PositionVertexBuffer, LOD.VertexBuffer, Vertices, Normals, UVs, Tangents), 0);
	ASSERT_EQ(Vertices.Num(), 2);
	EXPECT_EQ(Vertices[1], LOD.PositionVertexBuffer.VertexPosition(2));
	EXPECT_EQ(Normals[1], FVector(LOD.VertexBuffer.VertexTangentZ(2)));
}

TEST_F(FCopyPaperMeshTest, SixteenAndThirtyTwoBitIndicesCopyAlike)
{
	TArray<TArray<uint32>> Copies;
	for (const EIndexBufferStride::Type Stride : {EIndexBufferStride::Force16Bit, EIndexBufferStride::Force32Bit})
	{
		FStaticMeshBuilder Builder;
		Builder.AddBox(FVector::ZeroVector, FVector(5.f));
		Builder.AddBox(FVector(20.f, 0.f, 0.f), FVector(5.f));
		Builder.SetIndexBufferStride(Stride);
		UStaticMesh* Mesh = Builder.Build(Crate);
		// Confirms that the two meshes really differ in index width; otherwise the final
		// comparison would prove nothing.
		ASSERT_EQ(Mesh->RenderData->LODResources[0].IndexBuffer.Is32Bit(), Stride == EIndexBufferStride::Force32Bit);
		Crate->GetStaticMesh()->SetStaticMesh(Mesh);

		UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(Crate, Out);

		// The boxes are added without BeginSection and share one section, hence 2 * 24 = 48
		// vertices and a bounding box that ends at X = 20 + 5 = 25.
		ASSERT_EQ(Out->GetNumSections(), 1);
		const FProcMeshSection& Section = *Out->GetProcMeshSection(0);
		EXPECT_EQ(Section.ProcVertexBuffer.Num(), 48);
		EXPECT_TRUE(Section.SectionLocalBox.Max.Equals(FVector(25.f, 5.f, 5.f)));
		Copies.Add(Section.ProcIndexBuffer);
	}
	EXPECT_EQ(Copies[0], Copies[1]);
}
