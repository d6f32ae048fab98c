/*
 * Checks a component that, when its play begins, looks through the painted vertex colours of its
 * owner's mesh and swaps those close to a given colour for one drawn from a list. PaintedSheet
 * prepares a sheet with known colours, Place configures and registers the component, which does
 * its work at once, and PaintedColors reads the result, so no test needs a tick. Random picks are
 * checked against a reference generator started from the same seed as the global one. That shows
 * both which colour was chosen and how many values were drawn.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "CRuntimeRand.h"
#include "Components/StaticMeshComponent.h"
#include "Components/VertexColorReplacementComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "PaperTestMeshes.h"
#include "ReflectedDeclaration.h"
#include "Rendering/ColorVertexBuffer.h"
#include "UObject/Package.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
	/** What a level designer sets on a placed component. */
	struct FReplacementSettings
	{
		// Blue is the only replacement unless a test sets others, so the pick is known without
		// looking at the draw.
		FReplacementSettings()
		{
			ReplacementColors.Add(FLinearColor(0.f, 0.f, 1.f, 1.f));
		}

		// Opaque red, the colour that most tests paint on the first vertex.
		FLinearColor ReplacedColor = FLinearColor(1.f, 0.f, 0.f, 1.f);
		TArray<FLinearColor> ReplacementColors;
		// A limit on the difference of each colour channel in 8-bit steps, not counting the limit
		// itself.
		int32 Tolerance = 10;
	};

	/** The first seed from which the generator's first value is 32767, the largest: a draw of exactly 1. */
	int32 SeedOfAFullDraw()
	{
		// The loop has no upper bound and relies on some seed giving the largest value first.
		for (int32 Seed = 0;; ++Seed)
		{
			if (FCRuntimeRand(Seed).Next() == 32767)
			{
				return Seed;
			}
		}
	}

	/** A level of paper sheets from a box mesh of 24 vertices, painted in the level. */
	class FVertexColorReplacementTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// One mesh is shared by all sheets of a test. The paint lives on each component, so
			// painting one sheet leaves the others alone.
			BoxMesh = PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(10.f, 10.f, 1.f));
		}

		/** A sheet whose 24 vertices are painted: the given colours first, the rest in Background. */
		AStaticPaperActor* PaintedSheet(const TArray<FColor>& Painted, const FColor& Background = FColor(10, 200, 10, 255))
		{
			AStaticPaperActor* Sheet = Level.Spawn<AStaticPaperActor>(FVector(0.f, 0.f, 100.f));
			Sheet->SetIsDynamic(false);
			UStaticMeshComponent* Mesh = Sheet->GetStaticMesh();
			Mesh->SetStaticMesh(BoxMesh);
			UPaperFunctionLibrary::ReplaceInstancedVertexColors(Mesh, FLinearColor::White);
			TArray<FColor> Colors;
			Colors.Init(Background, 24);
			for (int32 Index = 0; Index < Painted.Num(); ++Index)
			{
				Colors[Index] = Painted[Index];
			}
			UPaperFunctionLibrary::SetInstancedVertexColors(Mesh, Colors);
			// Confirms that the paint arrived before the component under test gets to see it.
			EXPECT_EQ(PaintedColors(Sheet), Colors);
			return Sheet;
		}

		/** Puts a component on Owner as a level does; registering it in play begins its play. */
		static UVertexColorReplacementComponent* Place(AActor* Owner, const FReplacementSettings& Settings)
		{
			UVertexColorReplacementComponent* Component = NewObject<UVertexColorReplacementComponent>(Owner);
			const FScriptContext LevelFile(TEXT("Level"));
			EXPECT_TRUE(LevelFile.EditInstanceProperty(Component, TEXT("ReplacedColor"), Settings.ReplacedColor));
			EXPECT_TRUE(LevelFile.EditInstanceProperty(Component, TEXT("ReplacementColors"), Settings.ReplacementColors));
			EXPECT_TRUE(LevelFile.EditInstanceProperty(Component, TEXT("Tolerance"), Settings.Tolerance));
			// The properties have to be set before this line, because registering already runs the
			// replacement.
			Component->RegisterComponent();
			return Component;
		}

		static TArray<FColor> PaintedColors(const AStaticPaperActor* Sheet)
		{
			TArray<FColor> Colors;
			const UStaticMeshComponent* Mesh = Sheet->GetStaticMesh();
			// An unpainted mesh has no override buffer; the result is then an empty array.
			if (Mesh->LODData.Num() > 0 && Mesh->LODData[0].OverrideVertexColors != nullptr)
			{
				Mesh->LODData[0].OverrideVertexColors->GetVertexColors(Colors);
			}
			return Colors;
		}

		FTestWorld Level;
		UStaticMesh* BoxMesh = nullptr;
	};
}

TEST(VertexColorReplacementDeclaration, PropertiesKeepTheirOrderAndAccess)
{
	using namespace ReflectedDeclaration;
	UClass* Class = UVertexColorReplacementComponent::StaticClass();
	ExpectDeclaredProperties(Class, {
		{ TEXT("ReplacedColor"), EAccess::Edit },
		{ TEXT("ReplacementColors"), EAccess::Edit },
		{ TEXT("ComponentName"), EAccess::Edit },
		{ TEXT("Tolerance"), EAccess::Edit },
	});
	const UVertexColorReplacementComponent* Defaults = GetDefault<UVertexColorReplacementComponent>();
	EXPECT_EQ(Read<FLinearColor>(Defaults, TEXT("ReplacedColor")), FLinearColor(0.f, 0.f, 0.f, 0.f));
	EXPECT_TRUE(Read<TArray<FLinearColor>>(Defaults, TEXT("ReplacementColors")).IsEmpty());
	EXPECT_EQ(Read<FName>(Defaults, TEXT("ComponentName")), NAME_None);
	// A tolerance of 0 matches nothing, so a component with untouched settings changes no vertex.
	EXPECT_EQ(Read<int32>(Defaults, TEXT("Tolerance")), 0);
	// The replacement is done once as play begins, so there is nothing to tick for.
	EXPECT_FALSE(Defaults->PrimaryComponentTick.bCanEverTick);
	// The class declares no reflected functions of its own.
	EXPECT_EQ(TFieldIterator<UFunction>(Class, EFieldIteratorFlags::ExcludeSuper) ? 1 : 0, 0);
}

TEST_F(FVertexColorReplacementTest, ColoursWithinTheToleranceAreReplacedAlphaIncludedAndOthersKept)
{
	struct FVertexRow
	{
		const TCHAR* Name;
		FColor Painted;
		bool bReplaced;
	};
	// The tolerance is 10 and each channel is judged alone. Differences of 5, 5 and 9 pass
	// although they add up to 19, while a single difference of 10 does not. Alpha takes no part:
	// the transparent vertex is replaced as well.
	const FVertexRow Rows[] = {
		{ TEXT("differences 5, 5 and 9"), FColor(250, 5, 9, 255), true },
		{ TEXT("red 10 off, half alpha"), FColor(245, 0, 0, 128), false },
		{ TEXT("red 10 off, opaque"), FColor(245, 0, 0, 255), false },
		{ TEXT("green 10 off"), FColor(255, 10, 0, 255), false },
		{ TEXT("blue 9 off, transparent"), FColor(255, 0, 9, 0), true },
		{ TEXT("the colour itself"), FColor(255, 0, 0, 255), true },
		{ TEXT("far off"), FColor(0, 255, 0, 255), false },
	};
	TArray<FColor> Painted;
	for (const FVertexRow& Row : Rows)
	{
		Painted.Add(Row.Painted);
	}
	AStaticPaperActor* Sheet = PaintedSheet(Painted);

	FReplacementSettings Settings;
	// The half alpha differs from all the painted ones, so the comparison below shows that alpha
	// is written too.
	Settings.ReplacementColors = { FLinearColor(0.f, 0.f, 1.f, 0.5f) };
	Place(Sheet, Settings);

	// The expected colour goes through the sRGB conversion, which changes red, green and blue but
	// not alpha.
	const FColor Pick = FLinearColor(0.f, 0.f, 1.f, 0.5f).ToFColor(true);
	const TArray<FColor> After = PaintedColors(Sheet);
	ASSERT_EQ(After.Num(), 24);
	for (int32 Index = 0; Index < static_cast<int32>(std::size(Rows)); ++Index)
	{
		SCOPED_TRACE(Rows[Index].Name);
		EXPECT_EQ(After[Index], Rows[Index].bReplaced ? Pick : Rows[Index].Painted);
	}
	// The last vertex has the background colour, far from red, and must come through unchanged.
	EXPECT_EQ(After[23], FColor(10, 200, 10, 255));
}

TEST_F(FVertexColorReplacementTest, ColoursAreComparedAfterTheSRGBConversion)
{
	// Linear 0.5 grey is 188 in 8-bit sRGB, not 128.
	AStaticPaperActor* Sheet = PaintedSheet({ FColor(188, 188, 188, 255), FColor(128, 128, 128, 255), FColor(187, 189, 188, 255) });
	FReplacementSettings Settings;
	Settings.ReplacedColor = FLinearColor(0.5f, 0.5f, 0.5f, 1.f);
	// With a tolerance of 1 only an exact match counts, so 187 and 189 beside 188 are enough to
	// keep the third vertex.
	Settings.Tolerance = 1;
	Settings.ReplacementColors = { FLinearColor(0.5f, 0.f, 0.f, 1.f) };
	Place(Sheet, Settings);

	const TArray<FColor> After = PaintedColors(Sheet);
	ASSERT_EQ(After.Num(), 24);
	// The replacement is converted the same way: linear 0.5 red is written as 188.
	EXPECT_EQ(After[0], FColor(188, 0, 0, 255));
	EXPECT_EQ(After[1], FColor(128, 128, 128, 255));
	EXPECT_EQ(After[2], FColor(187, 189, 188, 255));
}

TEST_F(FVertexColorReplacementTest, ASingleReplacementColourIsAlwaysPicked)
{
	FReplacementSettings Settings;
	Settings.ReplacementColors = { FLinearColor(0.f, 1.f, 1.f, 1.f) };
	// The last seed makes the first draw exactly 1. Times one colour that gives index 1, past the
	// end of the list, so the pick has to be limited to 0.
	for (const int32 Seed : { 0, 99, 31337, SeedOfAFullDraw() })
	{
		SCOPED_TRACE(Seed);
		FMath::RandInit(Seed);
		FCRuntimeRand Reference(Seed);
		AStaticPaperActor* Sheet = PaintedSheet({ FColor(255, 0, 0, 255) });
		Place(Sheet, Settings);
		EXPECT_EQ(PaintedColors(Sheet)[0], FColor(0, 255, 255, 255));
		// One draw for the pick.
		Reference.Next();
		// Equal next values show that the component took exactly one value from the global
		// generator.
		EXPECT_EQ(FMath::Rand(), Reference.Next());
	}
}

TEST_F(FVertexColorReplacementTest, CopiesOfOneMeshPickTheirColoursFromTheirOwnDraws)
{
	const TArray<FLinearColor> Palette = { FLinearColor(1.f, 1.f, 0.f, 1.f), FLinearColor(0.f, 1.f, 0.f, 1.f), FLinearColor(0.f, 0.f, 1.f, 1.f) };
	FReplacementSettings Settings;
	Settings.ReplacementColors = Palette;

	struct FSeedRow
	{
		const TCHAR* Name;
		int32 Seed;
	};
	for (const FSeedRow& Row : { FSeedRow{ TEXT("seed 7"), 7 }, FSeedRow{ TEXT("seed 2500"), 2500 },
			 FSeedRow{ TEXT("a first draw of exactly 1"), SeedOfAFullDraw() } })
	{
		SCOPED_TRACE(Row.Name);
		// Seeded once for both sheets, so the second pick continues the sequence where the first
		// left off.
		FMath::RandInit(Row.Seed);
		FCRuntimeRand Reference(Row.Seed);
		AStaticPaperActor* First = PaintedSheet({ FColor(255, 0, 0, 255) });
		AStaticPaperActor* Second = PaintedSheet({ FColor(255, 0, 0, 255) });
		// The order of placing decides which sheet gets which draw, and the loop below reads them
		// in the same order.
		Place(First, Settings);
		Place(Second, Settings);

		for (const AStaticPaperActor* Sheet : { First, Second })
		{
			// The draw is scaled by the three colours and cut to a whole number: 0.5 gives 1.5 and
			// so index 1. A draw of exactly 1 gives 3, which is limited to 2.
			const int32 Expected = FMath::Min(2, static_cast<int32>(Reference.NextDraw() * 3.f));
			EXPECT_EQ(PaintedColors(Sheet)[0], Palette[Expected].ToFColor(true)) << Expected;
		}
	}
}

TEST_F(FVertexColorReplacementTest, WithoutWorkToDoNothingChanges)
{
	struct FCaseRow
	{
		const TCHAR* Name;
		FReplacementSettings Settings;
	};
	FReplacementSettings Untouched;
	// Even the exact colour has a difference of 0, which is not below 0, so nothing matches.
	Untouched.Tolerance = 0;
	FReplacementSettings NoColours;
	NoColours.ReplacementColors.Reset();
	for (const FCaseRow& Row : { FCaseRow{ TEXT("tolerance 0"), Untouched }, FCaseRow{ TEXT("no replacement colours"), NoColours } })
	{
		SCOPED_TRACE(Row.Name);
		AStaticPaperActor* Sheet = PaintedSheet({ FColor(255, 0, 0, 255) });
		// The buffer's address is kept to tell an untouched buffer from one rebuilt with equal
		// colours.
		const FColorVertexBuffer* Before = Sheet->GetStaticMesh()->LODData[0].OverrideVertexColors;
		Place(Sheet, Row.Settings);
		EXPECT_EQ(PaintedColors(Sheet)[0], FColor(255, 0, 0, 255));
		// Only the case without colours has to leave the very same buffer in place; for tolerance
		// 0 just the colour is checked.
		if (Row.Settings.ReplacementColors.IsEmpty())
		{
			EXPECT_EQ(Sheet->GetStaticMesh()->LODData[0].OverrideVertexColors, Before);
		}
	}
}

TEST_F(FVertexColorReplacementTest, AnUnpaintedMeshOrAnOwnerWithoutOneIsLeftAlone)
{
	AStaticPaperActor* Unpainted = Level.Spawn<AStaticPaperActor>(FVector(0.f, 0.f, 100.f));
	Unpainted->SetIsDynamic(false);
	Unpainted->GetStaticMesh()->SetStaticMesh(BoxMesh);
	FMath::RandInit(5);
	FCRuntimeRand Reference(5);
	Place(Unpainted, FReplacementSettings());
	// The component must not create paint data where there was none.
	EXPECT_TRUE(Unpainted->GetStaticMesh()->LODData.IsEmpty());
	// Nothing was drawn either.
	EXPECT_EQ(FMath::Rand(), Reference.Next());

	// A plain actor has no mesh to recolour, and the component still has to begin play normally.
	AActor* Bare = Level.Spawn<AActor>();
	UVertexColorReplacementComponent* OnBare = Place(Bare, FReplacementSettings());
	EXPECT_TRUE(OnBare->HasBegunPlay());
}
