/*
 * Checks what pressing a glue tube does: where the blob lands, how large it is, and when none is
 * placed. A tube is held still above a sheet and pressed through the carryable interface; its
 * trace picks the paper, and the script event OnGlue adds the new blob to a list shared by the
 * whole file. Each level empties that list when it is built, so a test must build its level before
 * it presses, and two levels must not be in use at once.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/Drawer.h"
#include "Actors/Tools/Glue.h"
#include "Actors/Tools/GlueBlop.h"
#include "CollisionQueryParams.h"
#include "Components/ArrowComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Interfaces/Carryable.h"
#include "PaperTestMeshes.h"
#include "PuzzleLevel.h"
#include "StaticMeshBuilder.h"
#include "UObject/ScriptClassBuilder.h"

#include <gtest/gtest.h>

namespace
{
	/** Blobs each glue tube of these levels placed, in order, as its script's OnGlue heard them. */
	TArray<AGlueBlop*>& PlacedBlobs()
	{
		// Outlives the levels, so its pointers are good only as long as the level that placed the
		// blobs.
		static TArray<AGlueBlop*> Blobs;
		return Blobs;
	}

	UClass* TestBlobClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_TubeGlueBlop"), AGlueBlop::StaticClass());
			// The tube scales its blobs down: at 0.08625 this half extent of 20 cm becomes 1.725
			// cm.
			Builder.SetSubobjectDefault(TEXT("BLOP_COLLISION"), TEXT("BoxExtent"), FVector(20.f));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** A glue tube asset with the given blob class and settings, whose script keeps the blobs it is told of. */
	struct FTubeSettings
	{
		bool bBlopClass = true;
		bool bStrokeClass = true;
		// Left unset, this and SizeTraces keep the tube class's own defaults, which lets a row
		// change one setting at a time.
		TOptional<float> ScaleMax;
		TOptional<int32> SizeTraces;
	};

	UClass* TubeClass(const FTubeSettings& Settings)
	{
		// Each call builds a new class, so each needs its own name, even for equal settings.
		static int32 Made = 0;
		FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_GlueTube_%d"), Made++), AGlue::StaticClass());
		if (Settings.bBlopClass)
		{
			Builder.SetDefault(TEXT("BlopClass"), TestBlobClass());
		}
		if (Settings.bStrokeClass)
		{
			Builder.SetDefault(TEXT("StrokeClass"), AStroke::StaticClass());
		}
		if (Settings.ScaleMax.IsSet())
		{
			Builder.SetDefault(TEXT("BlopScaleMax"), Settings.ScaleMax.GetValue());
		}
		if (Settings.SizeTraces.IsSet())
		{
			Builder.SetDefault(TEXT("BlopSizeTraces"), Settings.SizeTraces.GetValue());
		}
		// This is how the tests get hold of a blob: the press itself returns nothing, so the
		// script event reports it.
		Builder.Implement(TEXT("OnGlue"), [](FScriptFrame& Frame) { PlacedBlobs().Add(Frame.GetParam<AGlueBlop*>(TEXT("Blop"))); });
		return Builder.Build();
	}

	/** A table with a sheet of 1 x 1 m (top at z = 1, edges at x and y = +-50) and a glue tube held above it. */
	class FGlueTubeLevel
	{
	public:
		FGlueTubeLevel()
		{
			// Forgets the blobs of the previous level, which would otherwise be counted as placed
			// in this one.
			PlacedBlobs().Reset();
			Sheet = PuzzleLevel::PlaceSheet(Level.GetWorld(), FVector::ZeroVector, FVector(50.f, 50.f, 1.f), ECC_GameTraceChannel2);
			// Its triangles are its collision, so that its edges lie exactly at +-50 for the probes.
			FStaticMeshBuilder Builder;
			Builder.AddBox(FVector::ZeroVector, FVector(50.f, 50.f, 1.f));
			Builder.SetCollisionTraceFlag(CTF_UseComplexAsSimple);
			Sheet->GetStaticMesh()->SetStaticMesh(Builder.Build(Sheet));
		}

		/** A tube whose tip points straight down from 10 cm above the sheet's top at XY. */
		AGlue* HoldTube(float X, float Y, const FTubeSettings& Settings = FTubeSettings())
		{
			// A pitch of -90 turns the tube's forward axis straight down. The tip at z = 11 is 10
			// cm above the sheet's top at z = 1.
			AGlue* Tube = Level.Spawn<AGlue>(TubeClass(Settings), FTransform(FRotator(-90.f, 0.f, 0.f), FVector(X, Y, 11.f)));
			check(Tube != nullptr);
			// Keeps physics from dropping the tube, so its aim stays exactly at X and Y.
			Tube->SetIsDynamic(false);
			return Tube;
		}

		/** Presses the tube's trigger as a hand does and lets go. */
		AGlueBlop* Squeeze(AGlue* Tube)
		{
			// The count before the press tells a new blob from an older one. If the list has not
			// grown, nothing was placed and null is returned.
			const int32 Before = PlacedBlobs().Num();
			ICarryable::Execute_Press(Tube, nullptr);
			AGlueBlop* Blop = PlacedBlobs().Num() > Before ? PlacedBlobs().Last() : nullptr;
			ICarryable::Execute_Release(Tube, nullptr);
			return Blop;
		}

		FTestWorld Level;
		AStaticPaperActor* Sheet = nullptr;
	};
}

TEST(GlueTool, TheTubeIsNeverGluedAndAimsByVisibility)
{
	const AGlue* Tube = GetDefault<AGlue>();
	EXPECT_FALSE(Tube->CanBeGlued());
	FGlueTubeLevel Table;
	// The tube gets no stroke class, so the press is about the blob alone.
	AGlue* Held = Table.HoldTube(0.f, 0.f, FTubeSettings{ true, false, {}, {} });
	// The tube's traces go by visibility: a sheet that blocks only that channel still takes a blob.
	Table.Sheet->GetStaticMesh()->SetCollisionResponseToAllChannels(ECR_Ignore);
	// Blocks again on this one channel after all were set to ignore; in the other order the block
	// would be lost.
	Table.Sheet->GetStaticMesh()->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	AGlueBlop* Blop = Table.Squeeze(Held);
	ASSERT_NE(Blop, nullptr);
	EXPECT_NEAR(Blop->GetActorScale3D().X, 0.08625f, 1e-6f);
}

TEST(GlueTool, APressPutsABlobOnThePaperItPointsAt)
{
	FGlueTubeLevel Table;
	AGlue* Tube = Table.HoldTube(10.f, -5.f);
	// Pressed without Squeeze because the stroke is checked while the trigger is still held.
	ICarryable::Execute_Press(Tube, nullptr);
	ASSERT_EQ(PlacedBlobs().Num(), 1);
	AGlueBlop* Blop = PlacedBlobs()[0];
	EXPECT_TRUE(Blop->IsA(TestBlobClass()));
	// The owner is the paper that was hit, not the tube; the blob later pairs its toucher with
	// this owner.
	EXPECT_EQ(Blop->GetOwner(), Table.Sheet);
	EXPECT_EQ(Blop->GetAttachParentActor(), Table.Sheet);
	EXPECT_EQ(Blop->StuckOnComponent, Table.Sheet->GetStaticMesh());
	EXPECT_EQ(Blop->GluedComponents.FindRef(Table.Sheet), Table.Sheet->GetStaticMesh());
	EXPECT_EQ(Blop->OriginGlue, Tube);
	EXPECT_TRUE(Blop->IsArmed());
	// The blob's centre lies 2 cm above the sheet's top at z = 1.
	EXPECT_TRUE(Blop->GetActorLocation().Equals(FVector(10.f, -5.f, 3.f), 1e-3f));
	EXPECT_TRUE(Blop->GetActorUpVector().Equals(FVector(0.f, 0.f, 1.f), 1e-4f));
	EXPECT_TRUE(Blop->GetActorScale3D().Equals(FVector(0.08625f), 1e-6f));

	// It draws its trail like any drawer.
	ASSERT_NE(Tube->GetCurrentStroke(), nullptr);
	EXPECT_EQ(Tube->GetCurrentStroke()->GetDrawnOnActor(), Table.Sheet);
	// Letting go ends the trail, so the tube no longer has a current stroke.
	ICarryable::Execute_Release(Tube, nullptr);
	EXPECT_EQ(Tube->GetCurrentStroke(), nullptr);
}

TEST(GlueTool, TheBlobGrowsWithTheRingsOfPaperAroundTheAim)
{
	struct FRingRow
	{
		const TCHAR* Name;
		FVector2D Aim;
		// The scale is 0.075 plus 0.0028125 for each ring that lies wholly on the paper. The four
		// rings lie at 0.0375, 0.075, 0.1125 and 0.15 cm. At 0.09 cm from an edge two of them fit,
		// giving 0.075 + 2 x 0.0028125 = 0.080625; at 0.2 cm all four fit, giving 0.08625.
		float ExpectedScale;
	};
	// The probe step is 0.0375 cm; the tube's right is +Y and its up is +X (it points down).
	const FRingRow Rows[] = {
		{ TEXT("the middle of the sheet"), FVector2D(0.f, 0.f), 0.08625f },
		{ TEXT("0.01 cm inside the right edge"), FVector2D(0.f, 49.99f), 0.075f },
		{ TEXT("0.05 cm inside the right edge"), FVector2D(0.f, 49.95f), 0.0778125f },
		{ TEXT("0.09 cm inside the right edge"), FVector2D(0.f, 49.91f), 0.080625f },
		{ TEXT("0.13 cm inside the right edge"), FVector2D(0.f, 49.87f), 0.0834375f },
		{ TEXT("0.2 cm inside the right edge"), FVector2D(0.f, 49.8f), 0.08625f },
		{ TEXT("0.01 cm inside the left edge"), FVector2D(0.f, -49.99f), 0.075f },
		{ TEXT("0.05 cm inside the top edge"), FVector2D(49.95f, 0.f), 0.0778125f },
		{ TEXT("0.09 cm inside the bottom edge"), FVector2D(-49.91f, 0.f), 0.080625f },
	};
	for (const FRingRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// A fresh level for each row, so that no blob of an earlier row lies on the sheet when the
		// probes run.
		FGlueTubeLevel Table;
		AGlue* Tube = Table.HoldTube(Row.Aim.X, Row.Aim.Y);
		// The row names rely on this: the tube's right must be +Y for an aim at y = 49.99 to be
		// near its right edge.
		ASSERT_TRUE(Tube->GetActorRightVector().Equals(FVector(0.f, 1.f, 0.f), 1e-4f));
		AGlueBlop* Blop = Table.Squeeze(Tube);
		ASSERT_NE(Blop, nullptr);
		EXPECT_NEAR(Blop->GetActorScale3D().X, Row.ExpectedScale, 1e-6f);
	}
}

TEST(GlueTool, ScaleSettingsOutsideTheirRangeStillGiveAUsableBlob)
{
	struct FRangeRow
	{
		const TCHAR* Name;
		FTubeSettings Settings;
		float ExpectedScale;
	};
	// With zero or fewer rings the blob keeps the base scale of 0.075, and a negative maximum does
	// not take it below that. A maximum of 2 is used in full and not cut to 1.
	const FRangeRow Rows[] = {
		{ TEXT("no probe rings"), FTubeSettings{ true, true, {}, 0 }, 0.075f },
		{ TEXT("fewer than no probe rings"), FTubeSettings{ true, true, {}, -2 }, 0.075f },
		{ TEXT("a maximum above 1, all rings on paper"), FTubeSettings{ true, true, 2.f, {} }, 2.f },
		{ TEXT("a negative maximum"), FTubeSettings{ true, true, -0.15f, {} }, 0.075f },
	};
	for (const FRangeRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FGlueTubeLevel Table;
		AGlue* Tube = Table.HoldTube(0.f, 0.f, Row.Settings);
		AGlueBlop* Blop = Table.Squeeze(Tube);
		ASSERT_NE(Blop, nullptr);
		EXPECT_NEAR(Blop->GetActorScale3D().X, Row.ExpectedScale, 1e-6f);

		// Asks for the scale directly, along a 20 cm line from the tip down through the sheet, and
		// expects what the press gave. The tube is ignored because the line starts at its own tip.
		FCollisionQueryParams Params;
		Params.AddIgnoredActor(Tube);
		EXPECT_NEAR(Tube->GetValidBlopScale(FVector(0.f, 0.f, 11.f), FVector(0.f, 0.f, -9.f), Table.Sheet, Params), Row.ExpectedScale, 1e-6f);
	}
}

TEST(GlueTool, PressesThatFindNoGluablePaperPlaceNoBlobButStillDraw)
{
	struct FMissRow
	{
		const TCHAR* Name;
		// Changes the level before the tube is held, so the obstacle is in place when the press
		// traces.
		TFunction<void(FGlueTubeLevel&)> Prepare;
		FVector2D Aim;
		FTubeSettings Settings;
		// Blob and trail are decided separately. Over a tool, or without a blob class, the tube
		// draws though it places nothing; over empty space, a drawn line or untouchable paper it
		// does neither.
		bool bExpectTrail;
	};
	const FMissRow Rows[] = {
		{ TEXT("nothing under the tip"), [](FGlueTubeLevel&) {}, FVector2D(300.f, 0.f), FTubeSettings(), false },
		{ TEXT("a drawn line under the tip"), [](FGlueTubeLevel& Table)
			{
				PuzzleLevel::DrawLine(Table.Sheet, FVector(-20.f, 0.f, 1.f), FVector(20.f, 0.f, 1.f));
			}, FVector2D(0.f, 0.f), FTubeSettings(), false },
		{ TEXT("a tool under the tip"), [](FGlueTubeLevel& Table)
			{
				// The pen's box spans z = 3 to 5, between the tip at 11 and the sheet's top at 1,
				// so the trace meets the pen before the paper.
				ADrawer* Pen = Table.Level.Spawn<ADrawer>(FVector(0.f, 0.f, 4.f));
				Pen->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Pen, FVector(3.f, 3.f, 1.f)));
				Pen->SetIsDynamic(false);
			}, FVector2D(0.f, 0.f), FTubeSettings(), true },
		{ TEXT("untouchable paper"), [](FGlueTubeLevel& Table) { Table.Sheet->SetIsUntouchable(true); }, FVector2D(0.f, 0.f), FTubeSettings(), false },
		{ TEXT("a tube without a blob class"), [](FGlueTubeLevel&) {}, FVector2D(0.f, 0.f), FTubeSettings{ false, true, {}, {} }, true },
	};
	for (const FMissRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FGlueTubeLevel Table;
		Row.Prepare(Table);
		AGlue* Tube = Table.HoldTube(Row.Aim.X, Row.Aim.Y, Row.Settings);
		ICarryable::Execute_Press(Tube, nullptr);
		EXPECT_TRUE(PlacedBlobs().IsEmpty());
		TArray<AActor*> Blobs;
		// Looks among the actors that the sheet owns as well, which would reveal a blob that was
		// placed without the script being told.
		for (AActor* Actor : Table.Sheet->GetChildren())
		{
			if (Actor->IsA<AGlueBlop>())
			{
				Blobs.Add(Actor);
			}
		}
		EXPECT_TRUE(Blobs.IsEmpty());
		EXPECT_EQ(Tube->GetCurrentStroke() != nullptr, Row.bExpectTrail);
		// The trigger counts as pressed even when the press found nothing to act on.
		EXPECT_TRUE(ICarryable::Execute_IsPressed(Tube));
	}
}
