/*
 * Tests a static mesh component: its bounds and sockets come from the mesh it shows, and its
 * per-LOD data can hold a vertex colour buffer that overrides the mesh's colours. The colour tests
 * watch the buffers' life through a global record of render resource commands, where each Init
 * should be matched by a Release once the buffer is replaced, cleared or cut off. The fixture
 * builds the mesh but leaves it to the tests to assign it, so the state without a mesh can be
 * checked too.
 */
#include "ComponentTestLevel.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "Rendering/ColorVertexBuffer.h"
#include "RenderingThread.h"
#include "StaticMeshBuilder.h"
#include "StaticMeshResources.h"

#include <gtest/gtest.h>

namespace
{
	/** A static mesh component (the owner's root) showing a box mesh of 24 vertices with a socket "Tip". */
	class FStaticMeshComponentTest : public FComponentTestLevel
	{
	protected:
		void SetUp() override
		{
			FComponentTestLevel::SetUp();
			FStaticMeshBuilder Builder;
			// Centre 10 and half-height 10 put the box's base at Z = 0 and its top at 20, where
			// the socket sits.
			Builder.AddBox(FVector(0.f, 0.f, 10.f), FVector(5.f, 10.f, 10.f));
			Builder.AddSocket(TEXT("Tip"), FVector(0.f, 0.f, 20.f), FRotator(0.f, 0.f, 90.f), FVector(2.f));
			Mesh = Builder.Build(Owner);
			Component = AddComponent<UStaticMeshComponent>(TEXT("STATIC_MESH"));
			// Emptied last, so that index 0 in a test is the first command the test itself causes.
			ClearRecordedRenderResourceCommands();
		}

		void TearDown() override
		{
			ClearRecordedRenderResourceCommands();
		}

		static TArray<FColor> Colors(int32 Num, const FColor& Color)
		{
			TArray<FColor> Result;
			Result.Init(Color, Num);
			return Result;
		}

		// An index beyond the record gives false instead of failing. The resource is compared by
		// address only, so a buffer that has since been deleted can still be looked up.
		static bool IsRecorded(int32 Index, ERenderResourceCommand Command, const FRenderResource* Resource)
		{
			const TArray<FRecordedRenderResourceCommand>& Commands = GetRecordedRenderResourceCommands();
			return Commands.IsValidIndex(Index) && Commands[Index].Command == Command && Commands[Index].Resource == Resource;
		}

		UStaticMesh* Mesh = nullptr;
		UStaticMeshComponent* Component = nullptr;
	};
}

TEST_F(FStaticMeshComponentTest, SettingTheMeshUpdatesTheBounds)
{
	EXPECT_TRUE(Component->SetStaticMesh(Mesh));
	// The return value says whether the mesh changed, so setting the same one again gives false.
	EXPECT_FALSE(Component->SetStaticMesh(Mesh));

	EXPECT_EQ(Component->GetStaticMesh(), Mesh);
	// The owner stands at (100, 0, 0), turned a quarter to the left: the mesh's Y extent lies along world X.
	EXPECT_TRUE(Component->Bounds.Origin.Equals(FVector(100.f, 0.f, 10.f), 1e-3f));
	EXPECT_TRUE(Component->Bounds.BoxExtent.Equals(FVector(10.f, 5.f, 10.f), 1e-3f));
	FVector Min;
	FVector Max;
	Component->GetLocalBounds(Min, Max);
	// Local bounds leave out the owner's turn and offset: (0, 0, 10) ± (5, 10, 10).
	EXPECT_TRUE(Min.Equals(FVector(-5.f, -10.f, 0.f)));
	EXPECT_TRUE(Max.Equals(FVector(5.f, 10.f, 20.f)));

	EXPECT_TRUE(Component->SetStaticMesh(nullptr));
	EXPECT_TRUE(Component->Bounds.BoxExtent.IsZero());
}

TEST_F(FStaticMeshComponentTest, SocketsComeFromTheMesh)
{
	EXPECT_FALSE(Component->DoesSocketExist(TEXT("Tip")));
	EXPECT_FALSE(Component->HasAnySockets());
	Component->SetStaticMesh(Mesh);

	EXPECT_TRUE(Component->DoesSocketExist(TEXT("Tip")));
	EXPECT_TRUE(Component->HasAnySockets());
	EXPECT_FALSE(Component->DoesSocketExist(TEXT("Handle")));
	const FTransform Local(FRotator(0.f, 0.f, 90.f), FVector(0.f, 0.f, 20.f), FVector(2.f));
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("Tip"), RTS_Component), Local));
	// The socket's own turn and scale are kept, with the owner's transform applied after them.
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("Tip")), Local * OwnerTransform));
	// The socket lies on the axis the owner turns about, so only the owner's offset of 100 changes
	// its position.
	EXPECT_TRUE(Component->GetSocketLocation(TEXT("Tip")).Equals(FVector(100.f, 0.f, 20.f), 1e-3f));
	// An unknown name, like NAME_None below, falls back to the component's transform.
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("Handle")), Component->GetComponentTransform()));
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(NAME_None), Component->GetComponentTransform()));
}

TEST_F(FStaticMeshComponentTest, LODDataIsEmptyUntilSized)
{
	EXPECT_TRUE(Component->LODData.IsEmpty());

	// The arguments are the least and the greatest number of entries. The count is only moved as
	// far as needed to lie between them.
	Component->SetLODDataCount(2, 2);

	ASSERT_EQ(Component->LODData.Num(), 2);
	EXPECT_EQ(Component->LODData[0].OverrideVertexColors, nullptr);
	EXPECT_TRUE(Component->LODData[0].PaintedVertices.IsEmpty());
	EXPECT_EQ(Component->LODData[1].OwningComponent, Component);

	Component->SetLODDataCount(1, 4);
	// Two entries already lie between 1 and 4, so nothing changes; the range 0 to 1 below cuts the
	// second one off.
	EXPECT_EQ(Component->LODData.Num(), 2);
	Component->SetLODDataCount(0, 1);
	EXPECT_EQ(Component->LODData.Num(), 1);
	// Entries without an override buffer have nothing to release, so resizing them records no
	// command.
	EXPECT_TRUE(GetRecordedRenderResourceCommands().IsEmpty());
}

TEST_F(FStaticMeshComponentTest, PaintedColoursReplaceTheOldOverride)
{
	Component->SetStaticMesh(Mesh);
	// No entry exists yet; painting LOD 0 makes room for it by itself.
	Component->SetVertexColorOverride(0, Colors(24, FColor::Red));
	const FColorVertexBuffer* First = Component->LODData[0].OverrideVertexColors;
	ASSERT_NE(First, nullptr);
	EXPECT_TRUE(First->IsInitialized());
	EXPECT_EQ(First->VertexColor(23), FColor::Red);

	// Four colours fewer than the mesh has vertices. The buffer is still made for all 24, and
	// vertices 20 to 23 are filled with white.
	Component->SetVertexColorOverride(0, Colors(20, FColor::Blue));

	const FColorVertexBuffer* Second = Component->LODData[0].OverrideVertexColors;
	ASSERT_NE(Second, nullptr);
	ASSERT_EQ(Second->GetNumVertices(), 24u);
	EXPECT_EQ(Second->VertexColor(19), FColor::Blue);
	EXPECT_EQ(Second->VertexColor(20), FColor::White);
	// One Init for the first buffer, then its Release before the second one's Init. First is used
	// only as an address from here on.
	ASSERT_EQ(GetRecordedRenderResourceCommands().Num(), 3);
	EXPECT_TRUE(IsRecorded(0, ERenderResourceCommand::Init, First));
	EXPECT_TRUE(IsRecorded(1, ERenderResourceCommand::Release, First));
	EXPECT_TRUE(IsRecorded(2, ERenderResourceCommand::Init, Second));

	Component->SetVertexColorOverride(0, Colors(30, FColor::Green));
	// Colours beyond the mesh's vertex count are dropped, so 30 become 24.
	EXPECT_EQ(Component->LODData[0].OverrideVertexColors->GetNumVertices(), 24u);
}

TEST_F(FStaticMeshComponentTest, ClearingAndShrinkingReleaseTheOverride)
{
	Component->SetStaticMesh(Mesh);
	Component->SetLODDataCount(2, 2);
	Component->SetVertexColorOverride(0, Colors(24, FColor::Red));
	// The component has an entry for LOD 1 but the mesh has no such LOD, so this call leaves the
	// entry without a buffer.
	Component->SetVertexColorOverride(1, Colors(24, FColor::Red));
	const FColorVertexBuffer* Lod0 = Component->LODData[0].OverrideVertexColors;
	EXPECT_EQ(Component->LODData[1].OverrideVertexColors, nullptr) << "the mesh has no LOD 1 to paint";
	ClearRecordedRenderResourceCommands();

	Component->ClearVertexColorOverride(0);
	// The second call finds no buffer, and the single command below shows that it does nothing.
	Component->ClearVertexColorOverride(0);

	EXPECT_EQ(Component->LODData[0].OverrideVertexColors, nullptr);
	ASSERT_EQ(GetRecordedRenderResourceCommands().Num(), 1);
	EXPECT_TRUE(IsRecorded(0, ERenderResourceCommand::Release, Lod0));

	Component->SetVertexColorOverride(0, Colors(24, FColor::Red));
	const FColorVertexBuffer* Painted = Component->LODData[0].OverrideVertexColors;
	// A greatest count of zero removes every entry, and an entry that goes takes its buffer with
	// it.
	Component->SetLODDataCount(0, 0);

	EXPECT_TRUE(Component->LODData.IsEmpty());
	// Counted since the record was last emptied: the Release from clearing, the Init from painting
	// again, and the Release from shrinking.
	ASSERT_EQ(GetRecordedRenderResourceCommands().Num(), 3);
	EXPECT_TRUE(IsRecorded(1, ERenderResourceCommand::Init, Painted));
	EXPECT_TRUE(IsRecorded(2, ERenderResourceCommand::Release, Painted));
}

TEST_F(FStaticMeshComponentTest, GameCodeMayOwnTheOverrideBuffer)
{
	Component->SetStaticMesh(Mesh);
	Component->SetLODDataCount(1, 1);
	FStaticMeshComponentLODInfo& LODInfo = Component->LODData[0];
	const FStaticMeshLODResources& LOD = Mesh->RenderData->LODResources[0];

	LODInfo.OverrideVertexColors = new FColorVertexBuffer;
	// Filled before its initialisation is started, with one colour for each vertex of the LOD.
	LODInfo.OverrideVertexColors->InitFromColorArray(Colors(LOD.GetNumVertices(), FColor(188, 188, 188)));
	BeginInitResource(LODInfo.OverrideVertexColors);
	FColorVertexBuffer* Old = LODInfo.OverrideVertexColors;
	BeginReleaseResource(Old);
	// The release has taken effect by the time the call returns here, so the buffer can be deleted
	// on the next line.
	EXPECT_FALSE(Old->IsInitialized());
	delete Old;
	// The entry must not keep the deleted buffer, since clearing or shrinking later would release
	// it a second time.
	LODInfo.OverrideVertexColors = nullptr;

	ASSERT_EQ(GetRecordedRenderResourceCommands().Num(), 2);
	EXPECT_TRUE(IsRecorded(0, ERenderResourceCommand::Init, Old));
	EXPECT_TRUE(IsRecorded(1, ERenderResourceCommand::Release, Old));
}
