/*
 * Paints vertex colours on a single static mesh component through the library and checks the
 * override buffer of LOD 0, the colours read back and the render commands issued. Replacing
 * creates the buffer with one colour, while setting needs a buffer to be there already, so the
 * tests replace before they set. The fixture empties the command log once its component is ready,
 * and tests empty it again after their own preparation, so that the log holds just the step under
 * test.
 */
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "PaperTestMeshes.h"
#include "Rendering/ColorVertexBuffer.h"
#include "RenderingThread.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A placed box of 24 vertices whose component may paint its own vertex colours. */
	class FInstancedVertexColorsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			AActor* Owner = Level.Spawn<AActor>();
			Component = NewObject<UStaticMeshComponent>(Owner, TEXT("PAINTED"));
			Owner->SetRootComponent(Component);
			Component->RegisterComponent();
			Component->SetStaticMesh(PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(10.f)));
			// Done last, so that commands caused by preparing the component and its mesh do not
			// show up in a test's log.
			ClearRecordedRenderResourceCommands();
		}

		void TearDown() override
		{
			// The log is reached through free functions and is not part of the fixture, so what is
			// left in it would be seen by later tests.
			ClearRecordedRenderResourceCommands();
		}

		static TArray<FColor> Colors(int32 Num, const FColor& Color)
		{
			TArray<FColor> Result;
			Result.Init(Color, Num);
			return Result;
		}

		const FColorVertexBuffer* Painted() const
		{
			// Null covers both unpainted states: no LOD data at all, and LOD data without an
			// override buffer. Painting can replace the buffer, so a pointer obtained earlier may
			// no longer be the current one.
			return Component->LODData.Num() > 0 ? Component->LODData[0].OverrideVertexColors : nullptr;
		}

		/** The render commands since set-up, as "Init" and "Release" with whether they name Resource. */
		static TArray<FString> Commands(const FRenderResource* Released, const FRenderResource* Initialised)
		{
			TArray<FString> Result;
			for (const FRecordedRenderResourceCommand& Command : GetRecordedRenderResourceCommands())
			{
				const bool bRelease = Command.Command == ERenderResourceCommand::Release;
				const FRenderResource* Expected = bRelease ? Released : Initialised;
				// A command for another resource than expected gets a question mark. Releasing Old
				// and then initialising New reads "Release", "Init", while initialising some other
				// buffer reads "Init?".
				Result.Add(FString(bRelease ? TEXT("Release") : TEXT("Init")) + (Command.Resource == Expected ? TEXT("") : TEXT("?")));
			}
			return Result;
		}

		FTestWorld Level;
		UStaticMeshComponent* Component = nullptr;
	};
}

TEST_F(FInstancedVertexColorsTest, ReplacingPaintsEveryVertexOfAnUnpaintedInstance)
{
	EXPECT_TRUE(UPaperFunctionLibrary::GetInstancedVertexColors(Component).IsEmpty());
	// Red 0.5 is stored as 188 because it is sRGB encoded; a plain linear conversion would give
	// about 128.
	const FLinearColor Half(0.5f, 0.25f, 1.f, 0.5f);
	UPaperFunctionLibrary::ReplaceInstancedVertexColors(Component, Half);

	const FColorVertexBuffer* Buffer = Painted();
	ASSERT_NE(Buffer, nullptr);
	ASSERT_EQ(Buffer->GetNumVertices(), 24u);
	EXPECT_EQ(Buffer->VertexColor(0), Half.ToFColor(true));
	EXPECT_EQ(Buffer->VertexColor(0).R, 188);
	EXPECT_EQ(Buffer->VertexColor(23), Half.ToFColor(true));
	EXPECT_TRUE(Buffer->IsInitialized());
	EXPECT_EQ(Commands(nullptr, Buffer), TArray<FString>({ TEXT("Init") }));

	const TArray<FLinearColor> ReadBack = UPaperFunctionLibrary::GetInstancedVertexColors(Component);
	ASSERT_EQ(ReadBack.Num(), 24);
	// Eight bits cannot hold the colour exactly, so the values read back are compared with Half
	// after the same rounding. Red 188 decodes to about 0.503, which is within the 0.01 allowed
	// below.
	const FLinearColor ThroughEightBits(Half.ToFColor(true));
	for (const FLinearColor& Vertex : ReadBack)
	{
		EXPECT_EQ(Vertex, ThroughEightBits);
	}
	EXPECT_NEAR(ReadBack[0].R, 0.5f, 0.01f);
	// Alpha is linear: divided by 255, not looked up in the sRGB table.
	EXPECT_FLOAT_EQ(ReadBack[0].A, static_cast<float>(Half.ToFColor(true).A) / 255.f);
}

TEST_F(FInstancedVertexColorsTest, SettingRepaintsAPaintedInstanceAndReleasesTheOldColours)
{
	UPaperFunctionLibrary::ReplaceInstancedVertexColors(Component, FLinearColor::White);
	const FColorVertexBuffer* Old = Painted();
	ASSERT_NE(Old, nullptr);
	// Entries belonging to the old paint, there to show that setting new colours clears them.
	Component->LODData[0].PaintedVertices.AddDefaulted(3);
	ClearRecordedRenderResourceCommands();

	TArray<FColor> Stripes = Colors(24, FColor::Red);
	// One vertex that differs from the rest shows that the colours are stored in the order given,
	// not spread from a single value.
	Stripes[7] = FColor(1, 2, 3, 4);
	UPaperFunctionLibrary::SetInstancedVertexColors(Component, Stripes);

	const FColorVertexBuffer* New = Painted();
	ASSERT_NE(New, nullptr);
	// Old serves only as an address to compare here; its contents are not read after the repaint.
	EXPECT_EQ(Commands(Old, New), TArray<FString>({ TEXT("Release"), TEXT("Init") }));
	TArray<FColor> Stored;
	New->GetVertexColors(Stored);
	EXPECT_EQ(Stored, Stripes);
	EXPECT_TRUE(Component->LODData[0].PaintedVertices.IsEmpty());
}

TEST_F(FInstancedVertexColorsTest, SettingTheWrongNumberOfColoursOrAnUnpaintedInstanceChangesNothing)
{
	// The number of colours is right for the mesh, so the missing override buffer is the sole
	// reason for nothing to happen.
	UPaperFunctionLibrary::SetInstancedVertexColors(Component, Colors(24, FColor::Red));
	EXPECT_EQ(Painted(), nullptr);

	UPaperFunctionLibrary::ReplaceInstancedVertexColors(Component, FLinearColor::Black);
	const FColorVertexBuffer* Before = Painted();
	ClearRecordedRenderResourceCommands();
	// No colours at all, one too few and one too many for the 24 painted vertices.
	for (const int32 Num : { 0, 23, 25 })
	{
		SCOPED_TRACE(Num);
		UPaperFunctionLibrary::SetInstancedVertexColors(Component, Colors(Num, FColor::Red));
		// The same buffer, still black, shows that a refused call neither replaces nor partly
		// overwrites it.
		EXPECT_EQ(Painted(), Before);
		EXPECT_EQ(Before->VertexColor(0), FColor(0, 0, 0, 255));
	}
	EXPECT_TRUE(GetRecordedRenderResourceCommands().IsEmpty());
}

// The number of colours must match the painted buffer, not the mesh: 24 are accepted although the
// mesh has 48 vertices. The new buffer covers all 48, and vertices 24 to 47 take the mesh's own
// colours, or opaque black if it has none.
TEST_F(FInstancedVertexColorsTest, ColoursPaintedForAnotherMeshKeepTheNewMeshsOwnBeyondThem)
{
	UPaperFunctionLibrary::ReplaceInstancedVertexColors(Component, FLinearColor::White);
	struct FMeshRow
	{
		const TCHAR* Name;
		bool bOwnColours;
		FColor Beyond;
	};
	const FColor Green(0, 255, 0, 255);
	const FMeshRow Rows[] = { { TEXT("with colours"), true, Green }, { TEXT("without colours"), false, FColor(0, 0, 0, 255) } };
	for (const FMeshRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Painted for 24 vertices; the mesh now drawn has 48.
		UPaperFunctionLibrary::ReplaceInstancedVertexColors(Component, FLinearColor::White);
		UStaticMesh* Bigger = PaperTestMeshes::MakeDoubleBox(GetTransientPackage(), Row.bOwnColours ? &Green : nullptr);
		Component->SetStaticMesh(Bigger);
		// The paint has to survive the change of mesh, as an unpainted instance would ignore the
		// call below.
		ASSERT_NE(Painted(), nullptr);
		UPaperFunctionLibrary::SetInstancedVertexColors(Component, Colors(24, FColor::Red));

		const FColorVertexBuffer* Buffer = Painted();
		ASSERT_NE(Buffer, nullptr);
		ASSERT_EQ(Buffer->GetNumVertices(), 48u);
		EXPECT_EQ(Buffer->VertexColor(23), FColor::Red);
		EXPECT_EQ(Buffer->VertexColor(24), Row.Beyond);
		EXPECT_EQ(Buffer->VertexColor(47), Row.Beyond);
		// Returns to the box of 24 vertices, so that the next row is again painted for the smaller
		// mesh.
		Component->SetStaticMesh(PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(10.f)));
	}
}

TEST(InstancedVertexColors, MissingComponentsAndMeshesAreLeftAlone)
{
	FTestWorld Level;
	UPaperFunctionLibrary::SetInstancedVertexColors(nullptr, TArray<FColor>());
	UPaperFunctionLibrary::ReplaceInstancedVertexColors(nullptr, FLinearColor::Red);
	EXPECT_TRUE(UPaperFunctionLibrary::GetInstancedVertexColors(nullptr).IsEmpty());

	AActor* Owner = Level.Spawn<AActor>();
	UStaticMeshComponent* Empty = NewObject<UStaticMeshComponent>(Owner, TEXT("EMPTY"));
	Owner->SetRootComponent(Empty);
	Empty->RegisterComponent();
	UPaperFunctionLibrary::ReplaceInstancedVertexColors(Empty, FLinearColor::Red);
	// Without a mesh there are no vertices to paint, so not even an empty LOD entry is added.
	EXPECT_TRUE(Empty->LODData.IsEmpty());
	EXPECT_TRUE(UPaperFunctionLibrary::GetInstancedVertexColors(Empty).IsEmpty());
}
