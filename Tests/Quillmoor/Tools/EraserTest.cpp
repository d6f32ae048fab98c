/*
 * Drives an eraser in a live test level and checks what one press destroys and which papers hear
 * of it. The fixture lays a sheet, draws strokes on it and holds an eraser whose sweep box sits at
 * a chosen spot; a press followed by a level tick then does the erasing. Papers here come from a
 * script class that writes each erased event it hears into one static log, which outlives a test
 * and is therefore emptied in the fixture's set-up. Strokes and blobs have to answer the erase
 * channel, or the sweep passes them by.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/Eraser.h"
#include "Actors/Tools/GlueBlop.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/World.h"
#include "GlueRecordingPaperActor.h"
#include "Interfaces/Carryable.h"
#include "PaperTestMeshes.h"
#include "TestTwoPartStroke.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"

#include <gtest/gtest.h>

namespace
{
	/** The channel the level's eraser sweeps: strokes overlap it, glued blobs block it, paper ignores it. */
	constexpr ECollisionChannel EraseChannel = ECC_GameTraceChannel3;

	// The pointers are kept for comparing addresses. The stroke is already destroyed when a test
	// reads the record, so it must not be dereferenced.
	struct FErasedRecord
	{
		FString Paper;
		AStroke* Stroke;
		AEraser* Eraser;
	};

	TArray<FErasedRecord>& ErasedLog()
	{
		static TArray<FErasedRecord> Log;
		return Log;
	}

	/** Paper that records every erased event it hears. */
	UClass* RecordingPaperClass()
	{
		// The static initialiser builds the class on first use and hands the same one to later
		// tests, so the script class name is registered once per run.
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_ErasedRecordingPaper"), AGlueRecordingPaperActor::StaticClass());
			Builder.Implement(TEXT("OnErased"), [](FScriptFrame& Frame)
			{
				const FErasedEvent& Event = Frame.GetParam<FErasedEvent>(TEXT("Event"));
				// The frame's self is the paper that heard the event, which lets a test tell the
				// notified paper from the eraser and stroke named in the event.
				ErasedLog().Add({ Frame.GetSelf<AActor>()->GetName(), Event.ErasedStroke, Event.Eraser });
			});
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** Blobs that answer the eraser's channel once glued. */
	UClass* BlobClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_ErasableGlueBlop"), AGlueBlop::StaticClass());
			// With an extent of 2, a blob centred at z = 2 spans z = 0 to 4. The glue test relies
			// on this to reach both the sheet's top at z = 1 and a card at z = 4.
			Builder.SetSubobjectDefault(TEXT("BLOP_COLLISION"), TEXT("BoxExtent"), FVector(2.f));
			Builder.SetDefault(TEXT("EraseChannel"), TEnumAsByte<ECollisionChannel>(EraseChannel));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** A sheet lying at the origin (top at z = 1) with strokes and glue on it, and an eraser held over it. */
	class FEraserTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ErasedLog().Reset();
		}

		AGlueRecordingPaperActor* PlacePaper(const TCHAR* Name, const FVector& Location, const FVector& HalfExtent)
		{
			FActorSpawnParameters Parameters;
			Parameters.Name = FName(Name);
			AGlueRecordingPaperActor* Paper = Level.Spawn<AGlueRecordingPaperActor>(RecordingPaperClass(), FTransform(Location), Parameters);
			Paper->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Paper, HalfExtent));
			// Without this the sheet itself could answer the eraser's sweep, because the sweep box
			// is placed right at its surface.
			Paper->GetStaticMesh()->SetCollisionResponseToChannel(EraseChannel, ECR_Ignore);
			Paper->SetIsDynamic(false);
			return Paper;
		}

		// Draws a straight line along X at the given Y, starting at -20 and updated at -10, 0, 10
		// and 20. The points lie at z = 1, the top of the fixture's sheet, so this height suits a
		// paper lying there. The template parameter lets a test draw a special stroke type the
		// same way.
		template<class T = AStroke>
		T* DrawStroke(APaperActor* On, float Y)
		{
			T* Stroke = Level.Spawn<T>();
			Stroke->ProceduralMesh->SetCollisionResponseToChannel(EraseChannel, ECR_Overlap);
			EXPECT_TRUE(Stroke->BeginStroke(On, FVector(-20.f, Y, 1.f), FVector::UpVector));
			for (float X = -10.f; X <= 20.f; X += 10.f)
			{
				Stroke->UpdateStroke(FVector(X, Y, 1.f), FVector::UpVector);
			}
			Stroke->EndStroke();
			return Stroke;
		}

		/** An eraser whose sweep box of Extent (scaled by Scale) sits at Location. */
		AEraser* PlaceEraser(const FVector& Location, const FVector& Extent = FVector(20.f), const FVector& Scale = FVector(1.f),
			ECollisionChannel Channel = EraseChannel)
		{
			// The trace channel is a class default, so every eraser gets a class of its own. The
			// running counter keeps the names apart, even between tests.
			FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_Eraser_%d"), ++ClassCount), AEraser::StaticClass());
			Builder.SetDefault(TEXT("TraceChannel"), TEnumAsByte<ECollisionChannel>(Channel));
			// The actor hangs 100 above the target, and the sweep box alone is moved down to
			// Location afterwards. The eraser's body thus stays clear of the paper while its sweep
			// starts there.
			AEraser* Eraser = Level.Spawn<AEraser>(Builder.Build(), FTransform(Location + FVector(0.f, 0.f, 100.f)));
			Eraser->SetIsDynamic(false);
			Eraser->SweepBox->SetBoxExtent(Extent);
			Eraser->SweepBox->SetWorldScale3D(Scale);
			Eraser->SweepBox->SetWorldLocation(Location);
			return Eraser;
		}

		void Press(AEraser* Eraser)
		{
			ICarryable::Execute_Press(Eraser, nullptr);
		}

		inline static int32 ClassCount = 0;
		FTestWorld Level;
		// Declared after Level because members are initialised in order and PlacePaper spawns into
		// Level. Moving it above would use the world before it exists.
		AGlueRecordingPaperActor* Sheet = PlacePaper(TEXT("Sheet"), FVector::ZeroVector, FVector(50.f, 50.f, 1.f));
	};
}

TEST_F(FEraserTest, TheSweptBoxIsHalfTheScaledExtent)
{
	struct FCase
	{
		FVector Extent;
		FVector Scale;
		FVector HalfExtent;
	};
	// The second case has a different factor on each axis, so a mixed-up axis or a forgotten scale
	// shows: 10 * 2 / 2 = 10, 4 * 0.5 / 2 = 1 and 2 * 3 / 2 = 3.
	for (const FCase& Case : { FCase{ FVector(10.f), FVector(1.f), FVector(5.f) },
			 FCase{ FVector(10.f, 4.f, 2.f), FVector(2.f, 0.5f, 3.f), FVector(10.f, 1.f, 3.f) } })
	{
		AEraser* Eraser = PlaceEraser(FVector(500.f, 0.f, 0.f), Case.Extent, Case.Scale);
		EXPECT_TRUE(Eraser->GetSweepHalfExtent().Equals(Case.HalfExtent, 1e-5f)) << *Eraser->GetSweepHalfExtent().ToString();
	}
	EXPECT_EQ(GetDefault<AEraser>()->SweepBox->GetName(), FString(TEXT("SWEEP_BOX")));
	EXPECT_EQ(GetDefault<AEraser>()->SweepBox->GetAttachParent(), GetDefault<AEraser>()->GetRootComponent());
}

TEST_F(FEraserTest, PressedItErasesTheStrokesUnderItAndTellsTheirPaper)
{
	AStroke* Under = DrawStroke(Sheet, 0.f);
	AStroke* Beside = DrawStroke(Sheet, 40.f);
	// An extent of 20 sweeps 10 to either side, so Y runs from -10 to 10. The stroke along Y = 0
	// is inside and the one along Y = 40 stays out of reach.
	AEraser* Eraser = PlaceEraser(FVector(0.f, 0.f, 1.f), FVector(20.f));

	Level.Tick();
	EXPECT_TRUE(IsValid(Under)) << "nothing is erased before the press";

	Press(Eraser);
	Level.Tick();
	EXPECT_FALSE(IsValid(Under));
	EXPECT_TRUE(IsValid(Beside));
	ASSERT_EQ(ErasedLog().Num(), 1);
	EXPECT_EQ(ErasedLog()[0].Paper, TEXT("Sheet"));
	EXPECT_EQ(ErasedLog()[0].Stroke, Under);
	EXPECT_EQ(ErasedLog()[0].Eraser, Eraser);
	EXPECT_FALSE(Sheet->GetDrawStrokes().Contains(Under));
}

TEST_F(FEraserTest, AStrokeMetTwiceInOnePassIsErasedOnce)
{
	ATestTwoPartStroke* Stroke = DrawStroke<ATestTwoPartStroke>(Sheet, 0.f);
	AEraser* Eraser = PlaceEraser(FVector(0.f, 0.f, 1.f));
	TArray<FHitResult> Hits;
	// The test repeats a sweep of the eraser's size first, to prove that the stroke really is hit
	// twice. Without two hits, the single log entry below would say nothing about duplicates.
	Level->SweepMultiByChannel(Hits, FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 2.f), FQuat::Identity, EraseChannel,
		FCollisionShape::MakeBox(Eraser->GetSweepHalfExtent()));
	ASSERT_EQ(Hits.FilterByPredicate([Stroke](const FHitResult& Hit) { return Hit.GetActor() == Stroke; }).Num(), 2)
		<< "the sweep meets the stroke's ribbon and its cover";
	Press(Eraser);
	Level.Tick();
	EXPECT_FALSE(IsValid(Stroke));
	EXPECT_EQ(ErasedLog().Num(), 1);
}

TEST_F(FEraserTest, AStrokeWithoutPaperGoesWithoutAnEvent)
{
	AStroke* Loose = Level.Spawn<AStroke>(FVector(0.f, 0.f, 1.f));
	Loose->ProceduralMesh->SetCollisionResponseToChannel(EraseChannel, ECR_Overlap);
	// BeginStroke is never called, so this stroke belongs to no paper and has no ribbon of its
	// own. One hand-made triangle, created with collision (the last argument), gives the sweep
	// something to meet.
	Loose->ProceduralMesh->CreateMeshSection(0, { FVector(-5.f, -5.f, 0.f), FVector(5.f, -5.f, 0.f), FVector(0.f, 5.f, 0.f) },
		{ 0, 1, 2 }, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>(), true);
	AEraser* Eraser = PlaceEraser(FVector(0.f, 0.f, 1.f));
	Press(Eraser);
	Level.Tick();
	EXPECT_FALSE(IsValid(Loose));
	EXPECT_TRUE(ErasedLog().IsEmpty());
}

TEST_F(FEraserTest, GlueBlobsAreErasedOnlyOnTheirEraseChannelAndTearTheirObjects)
{
	for (const bool bOnEraseChannel : { false, true })
	{
		SCOPED_TRACE(bOnEraseChannel ? "the blob's erase channel" : "another channel");
		AGlueRecordingPaperActor* Card = PlacePaper(*FString::Printf(TEXT("Card_%d"), bOnEraseChannel), FVector(0.f, 0.f, 300.f),
			FVector(10.f, 10.f, 1.f));
		FActorSpawnParameters Parameters;
		Parameters.Owner = Sheet;
		// The blob's box reaches into the sheet, so a spawn that minds collisions could move or
		// refuse it.
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		AGlueBlop* Blob = Level.Spawn<AGlueBlop>(BlobClass(), FTransform(FVector(0.f, 0.f, 2.f)), Parameters);
		Blob->SetGluedTo(Sheet, Sheet->GetMesh());
		// The card comes down after the blob is glued to the sheet. At z = 4 it spans 3 to 5 and
		// overlaps the blob's top, which ends at 4, and that contact glues it to the sheet.
		Card->SetActorLocation(FVector(0.f, 0.f, 4.f));
		ASSERT_TRUE(Sheet->IsGluedTo(Card));

		AEraser* Eraser = PlaceEraser(FVector(0.f, 0.f, 2.f), FVector(10.f), FVector(1.f), bOnEraseChannel ? EraseChannel : ECC_GameTraceChannel4);
		Press(Eraser);
		Level.Tick();
		EXPECT_EQ(IsValid(Blob), !bOnEraseChannel);
		EXPECT_EQ(Sheet->Torn.Num(), bOnEraseChannel ? 1 : 0);
		EXPECT_EQ(Card->Torn.Num(), bOnEraseChannel ? 1 : 0);
		EXPECT_EQ(Sheet->IsGluedTo(Card), !bOnEraseChannel);
		Eraser->Destroy();
		Card->Destroy();
		// On the other channel the blob survives and would still join things in the next round.
		// The sheet serves both rounds too, so its torn list is cleared as well.
		if (IsValid(Blob))
		{
			Blob->Destroy();
		}
		Sheet->Torn.Reset();
	}
}
