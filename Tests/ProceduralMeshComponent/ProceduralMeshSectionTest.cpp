/*
 * Pins down how a procedural mesh component stores, updates, clears and bounds its sections. The
 * fixture puts an empty component on an actor away from the origin, and the tests fill it with
 * small quads and read the stored sections back through the getters. Section indices are positions
 * in a list that grows on demand, so several tests look at the empty entries and at indices
 * outside the list. The last test follows the world bounds through a chain of changes, where each
 * step builds on the one before.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "ProceduralMeshComponent.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A quad of two triangles, 20 x 10 cm, at height Z. */
	struct FQuad
	{
		TArray<FVector> Vertices;
		TArray<int32> Triangles{0, 1, 2, 0, 2, 3};

		explicit FQuad(float Z = 0.f, const FVector& Offset = FVector::ZeroVector)
			: Vertices{FVector(0.f, 0.f, Z) + Offset, FVector(0.f, 10.f, Z) + Offset, FVector(20.f, 10.f, Z) + Offset, FVector(20.f, 0.f, Z) + Offset}
		{
		}
	};

	/** A procedural mesh component as the root of an actor in play, standing at OwnerLocation. */
	class FProceduralMeshSectionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Owner = Level.Spawn<AActor>(OwnerLocation);
			Mesh = NewObject<UProceduralMeshComponent>(Owner, FName(TEXT("ProcMesh")));
			Owner->SetRootComponent(Mesh);
			Mesh->RegisterComponent();
			// An actor's location is that of its root component. This root was made after the
			// spawn and starts at the origin, so the actor has to be placed again.
			Owner->SetActorLocation(OwnerLocation);
		}

		void CreateQuad(int32 SectionIndex, const FQuad& Quad, bool bCreateCollision = false)
		{
			Mesh->CreateMeshSection(SectionIndex, Quad.Vertices, Quad.Triangles, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(),
				TArray<FProcMeshTangent>(), bCreateCollision);
		}

		const FVector OwnerLocation = FVector(100.f, 50.f, 0.f);
		FTestWorld Level;
		AActor* Owner = nullptr;
		UProceduralMeshComponent* Mesh = nullptr;
	};
}

TEST_F(FProceduralMeshSectionTest, CreatedSectionHoldsItsVerticesTrianglesAndBox)
{
	const FQuad Quad(5.f);
	CreateQuad(0, Quad, true);

	ASSERT_EQ(Mesh->GetNumSections(), 1);
	const FProcMeshSection* Section = Mesh->GetProcMeshSection(0);
	ASSERT_NE(Section, nullptr);
	ASSERT_EQ(Section->ProcVertexBuffer.Num(), 4);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Section->ProcVertexBuffer[Index].Position, Quad.Vertices[Index]);
	}
	EXPECT_EQ(Section->ProcIndexBuffer, (TArray<uint32>{0, 1, 2, 0, 2, 3}));
	// The quad is flat, with Min.Z equal to Max.Z, yet its box counts as valid. IsValid tells a
	// box without points from one without height.
	EXPECT_TRUE(Section->SectionLocalBox.IsValid);
	EXPECT_EQ(Section->SectionLocalBox.Min, FVector(0.f, 0.f, 5.f));
	EXPECT_EQ(Section->SectionLocalBox.Max, FVector(20.f, 10.f, 5.f));
	EXPECT_TRUE(Section->bEnableCollision);
	EXPECT_TRUE(Section->bSectionVisible);
	EXPECT_EQ(Mesh->GetNumMaterials(), 1);
}

TEST_F(FProceduralMeshSectionTest, SectionsGrowTheListAndOutOfRangeIndicesGiveNothing)
{
	// Creating index 2 in an empty list also makes sections 0 and 1. They can be fetched but hold
	// no vertices, and their boxes are invalid, so they must not count towards the bounds.
	CreateQuad(2, FQuad());

	EXPECT_EQ(Mesh->GetNumSections(), 3);
	EXPECT_EQ(Mesh->GetNumMaterials(), 3);
	for (const int32 Empty : {0, 1})
	{
		ASSERT_NE(Mesh->GetProcMeshSection(Empty), nullptr);
		EXPECT_EQ(Mesh->GetProcMeshSection(Empty)->ProcVertexBuffer.Num(), 0);
		EXPECT_FALSE(Mesh->GetProcMeshSection(Empty)->SectionLocalBox.IsValid);
	}
	// 3 is the first index past the end. Asking for an outside index neither fails nor grows the
	// list.
	for (const int32 Outside : {-1, 3, 100})
	{
		EXPECT_EQ(Mesh->GetProcMeshSection(Outside), nullptr) << Outside;
		EXPECT_FALSE(Mesh->IsMeshSectionVisible(Outside)) << Outside;
	}

	// A copy, so hiding it leaves section 2 visible, as the last check confirms.
	FProcMeshSection Stored = *Mesh->GetProcMeshSection(2);
	Stored.bSectionVisible = false;
	Mesh->SetProcMeshSection(5, Stored);
	EXPECT_EQ(Mesh->GetNumSections(), 6);
	EXPECT_EQ(Mesh->GetProcMeshSection(5)->ProcIndexBuffer, Stored.ProcIndexBuffer);
	EXPECT_FALSE(Mesh->IsMeshSectionVisible(5));
	EXPECT_TRUE(Mesh->IsMeshSectionVisible(2));
}

TEST_F(FProceduralMeshSectionTest, ArraysWithoutOneEntryPerVertexLeaveTheDefaults)
{
	const FQuad Quad;
	// One normal per point of a two-point stroke: half the vertex count.
	const TArray<FVector> HalfNormals{FVector(1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f)};
	const TArray<FVector> FullNormals{FVector(0.f, 1.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 1.f, 0.f)};
	const TArray<FVector2D> FullUVs{FVector2D(0.f, 0.f), FVector2D(0.f, 1.f), FVector2D(1.f, 1.f), FVector2D(1.f, 0.f)};
	const TArray<FColor> FiveColors{FColor::Red, FColor::Red, FColor::Red, FColor::Red, FColor::Red};
	const TArray<FProcMeshTangent> OneTangent{FProcMeshTangent(0.f, 0.f, 1.f)};

	// Only the UVs have four entries. An array of another length is ignored as a whole: two
	// normals are not spread over the first vertices, and five colours are not cut to four.
	Mesh->CreateMeshSection(0, Quad.Vertices, Quad.Triangles, HalfNormals, FullUVs, FiveColors, OneTangent, true);

	const FProcMeshVertex Default;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const FProcMeshVertex& Vertex = Mesh->GetProcMeshSection(0)->ProcVertexBuffer[Index];
		EXPECT_EQ(Vertex.Normal, Default.Normal);
		EXPECT_EQ(Vertex.UV0, FullUVs[Index]);
		EXPECT_EQ(Vertex.Color, FColor(255, 255, 255, 255));
		EXPECT_EQ(Vertex.Tangent.TangentX, FVector(1.f, 0.f, 0.f));
		EXPECT_FALSE(Vertex.Tangent.bFlipTangentY);
	}

	// An update takes only the arrays that match, and keeps the rest.
	const TArray<FVector> Moved{FVector(0.f, 0.f, 1.f), FVector(0.f, 10.f, 1.f), FVector(20.f, 10.f, 1.f), FVector(20.f, 0.f, 1.f)};
	// The normals now match and are taken, the empty UV array keeps the earlier UVs, and the
	// colours and tangents still have the wrong count.
	Mesh->UpdateMeshSection(0, Moved, FullNormals, TArray<FVector2D>(), FiveColors, OneTangent);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const FProcMeshVertex& Vertex = Mesh->GetProcMeshSection(0)->ProcVertexBuffer[Index];
		EXPECT_EQ(Vertex.Position, Moved[Index]);
		EXPECT_EQ(Vertex.Normal, FullNormals[Index]);
		EXPECT_EQ(Vertex.UV0, FullUVs[Index]);
		EXPECT_EQ(Vertex.Color, FColor(255, 255, 255, 255));
	}
	// The box follows the moved vertices; left alone it would still start at Z = 0.
	EXPECT_EQ(Mesh->GetProcMeshSection(0)->SectionLocalBox.Min.Z, 1.f);
}

TEST_F(FProceduralMeshSectionTest, UpdateWithAnotherVertexCountMovesNothing)
{
	const FQuad Quad;
	CreateQuad(0, Quad);

	const TArray<FVector> Three{FVector(5.f), FVector(6.f), FVector(7.f)};
	const TArray<FVector> FourNormals{FVector(1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f)};
	// Each array is judged on its own: three positions for four vertices are refused, while the
	// four normals in the same call are applied.
	Mesh->UpdateMeshSection(0, Three, FourNormals, TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>());
	// Unlike creating, updating an index outside the list does not grow it, so the count below
	// stays at 1.
	Mesh->UpdateMeshSection(3, Quad.Vertices, FourNormals, TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>());

	ASSERT_EQ(Mesh->GetNumSections(), 1);
	const FProcMeshSection& Section = *Mesh->GetProcMeshSection(0);
	ASSERT_EQ(Section.ProcVertexBuffer.Num(), 4);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Section.ProcVertexBuffer[Index].Position, Quad.Vertices[Index]);
		EXPECT_EQ(Section.ProcVertexBuffer[Index].Normal, FourNormals[Index]) << "the normals still match the section";
	}
	EXPECT_EQ(Section.SectionLocalBox.Max, FVector(20.f, 10.f, 0.f));
}

TEST_F(FProceduralMeshSectionTest, TrianglesAreWholeAndOnExistingVertices)
{
	const FQuad Quad;
	// Eight indices hold two whole triangles, so the trailing 1, 2 is dropped. The others are
	// clamped to the four vertices: 9 becomes 3 and -4 becomes 0.
	Mesh->CreateMeshSection(0, Quad.Vertices, TArray<int32>{0, 1, 9, 2, 3, -4, 1, 2}, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(),
		TArray<FProcMeshTangent>(), false);
	EXPECT_EQ(Mesh->GetProcMeshSection(0)->ProcIndexBuffer, (TArray<uint32>{0, 1, 3, 2, 3, 0}));

	// Without vertices there is no last one to clamp to, so the triangles have to go altogether.
	Mesh->CreateMeshSection(1, TArray<FVector>(), Quad.Triangles, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(),
		TArray<FProcMeshTangent>(), true);
	EXPECT_EQ(Mesh->GetProcMeshSection(1)->ProcIndexBuffer.Num(), 0) << "no vertices, no triangles";
}

TEST_F(FProceduralMeshSectionTest, LinearColoursBecomeEightBitWithoutGamma)
{
	const FQuad Quad;
	const TArray<FLinearColor> Colors{FLinearColor(0.5f, 0.f, 1.f, 1.f), FLinearColor(0.25f, 0.75f, 0.1f, 0.5f), FLinearColor(2.f, -1.f, 0.f, 1.f),
		FLinearColor(1.f, 1.f, 1.f, 0.f)};
	// Each channel clamped to 0..1, then floor(channel * 255.999): no sRGB curve (which would give 188 for 0.5).
	const FColor Expected[] = {FColor(127, 0, 255, 255), FColor(63, 191, 25, 127), FColor(255, 0, 0, 255), FColor(255, 255, 255, 0)};

	Mesh->CreateMeshSection_LinearColor(0, Quad.Vertices, Quad.Triangles, TArray<FVector>(), TArray<FVector2D>(), Colors,
		TArray<FProcMeshTangent>(), true);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Mesh->GetProcMeshSection(0)->ProcVertexBuffer[Index].Color, Expected[Index]) << Index;
	}

	const TArray<FLinearColor> Reversed{Colors[3], Colors[2], Colors[1], Colors[0]};
	// The empty position array leaves the vertices alone, so this changes colours only. Reversing
	// them gives every vertex a new value, which a call without effect could not match.
	Mesh->UpdateMeshSection_LinearColor(0, TArray<FVector>(), TArray<FVector>(), TArray<FVector2D>(), Reversed, TArray<FProcMeshTangent>());
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Mesh->GetProcMeshSection(0)->ProcVertexBuffer[Index].Color, Expected[3 - Index]) << Index;
	}
}

TEST_F(FProceduralMeshSectionTest, ClearedSectionKeepsItsIndexAndClearingAllRemovesThem)
{
	CreateQuad(0, FQuad());
	CreateQuad(1, FQuad(3.f));
	// Hidden first, so that the check after clearing can see the flag return to its default.
	Mesh->SetMeshSectionVisible(0, false);

	// The entry is emptied, not removed; removing it would shift section 1 to index 0.
	Mesh->ClearMeshSection(0);
	ASSERT_EQ(Mesh->GetNumSections(), 2);
	EXPECT_EQ(Mesh->GetProcMeshSection(0)->ProcVertexBuffer.Num(), 0);
	EXPECT_EQ(Mesh->GetProcMeshSection(0)->ProcIndexBuffer.Num(), 0);
	EXPECT_TRUE(Mesh->IsMeshSectionVisible(0)) << "a cleared section starts over";
	EXPECT_EQ(Mesh->GetProcMeshSection(1)->ProcVertexBuffer.Num(), 4);

	Mesh->ClearAllMeshSections();
	EXPECT_EQ(Mesh->GetNumSections(), 0);
	EXPECT_EQ(Mesh->GetNumMaterials(), 0);
}

TEST_F(FProceduralMeshSectionTest, BoundsCoverEverySectionInWorldSpace)
{
	EXPECT_EQ(Mesh->Bounds.BoxExtent, FVector::ZeroVector) << "no sections, no bounds";

	CreateQuad(0, FQuad(0.f));
	CreateQuad(3, FQuad(8.f, FVector(-30.f, 0.f, 0.f)));
	// Locally the quads span X from -30 to 20, Y from 0 to 10 and Z from 0 to 8. That gives the
	// centre (-5, 5, 4) and the half size (25, 5, 4), to which the owner's location is added.
	EXPECT_TRUE(Mesh->Bounds.Origin.Equals(OwnerLocation + FVector(-5.f, 5.f, 4.f), 1e-4f)) << *Mesh->Bounds.Origin.ToString();
	EXPECT_TRUE(Mesh->Bounds.BoxExtent.Equals(FVector(25.f, 5.f, 4.f), 1e-4f)) << *Mesh->Bounds.BoxExtent.ToString();

	// Moving a section's vertices and clearing another shrink the bounds; the owner's rotation turns them.
	Owner->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	Mesh->ClearMeshSection(3);
	Mesh->UpdateMeshSection(0, FQuad(2.f).Vertices, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>());
	// A yaw of 90 degrees takes (X, Y) to (-Y, X), so the remaining 20 x 10 quad covers X from -10
	// to 0 and Y from 0 to 20. Its centre is (-5, 10) and its half size (5, 10), with no height at
	// Z = 2.
	EXPECT_TRUE(Mesh->Bounds.Origin.Equals(OwnerLocation + FVector(-5.f, 10.f, 2.f), 1e-3f)) << *Mesh->Bounds.Origin.ToString();
	EXPECT_TRUE(Mesh->Bounds.BoxExtent.Equals(FVector(5.f, 10.f, 0.f), 1e-3f)) << *Mesh->Bounds.BoxExtent.ToString();

	// A stored section brings its own box.
	FProcMeshSection Stored;
	// The section has no vertices, so its effect on the bounds can come only from this box. It
	// touches the quad's corner on X and Y and stretches Z to 0..40, hence the half height of 20.
	Stored.SectionLocalBox = FBox(FVector(0.f, 0.f, 0.f), FVector(0.f, 0.f, 40.f));
	Mesh->SetProcMeshSection(1, Stored);
	EXPECT_TRUE(Mesh->Bounds.BoxExtent.Equals(FVector(5.f, 10.f, 20.f), 1e-3f)) << *Mesh->Bounds.BoxExtent.ToString();
}
