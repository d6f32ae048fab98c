/*
 * Checks the paper cut that is spread over frames. The call itself makes two hidden pieces, the
 * next tick slices, and the tick after that hands over strokes, glue and anchors, raises the event
 * and destroys the sheet. The fixture loads one sheet with all of these, Cut() starts the cut, and
 * the tests look at the state between ticks. Events are caught twice: a script override of OnCut
 * notes the pieces' state in a static list, which the fixture empties for each test, and a
 * listener object keeps the events.
 */
#include "Actors/Tools/Scissors.h"
#include "CutLevel.h"
#include "DrawingLevel.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "PaperEventListener.h"
#include "QuillmoorTypes.h"
#include "UObject/ScriptFrame.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** What a cut listener saw of the pieces when the cut event came. */
	struct FSeenAtCut
	{
		// The defaults are the reverse of what the frame-by-frame test expects, so a record nobody
		// filled in cannot pass.
		bool bFrontHidden = false;
		bool bFrontCollides = true;
		bool bOriginalAlive = false;
	};

	TArray<FSeenAtCut>& SeenAtCut()
	{
		static TArray<FSeenAtCut> Seen;
		return Seen;
	}

	/** A sheet asset whose cut event notes how the front piece looked, then lets the native default broadcast. */
	UClass* WatchedSheetClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_WatchedCutSheet"), AStaticPaperActor::StaticClass());
			Builder.Implement(TEXT("OnCut"), [](FScriptFrame& Frame)
			{
				const FCutEvent Event = Frame.GetParam<FCutEvent>(TEXT("Event"));
				FSeenAtCut Seen;
				Seen.bFrontHidden = Event.FrontHalf != nullptr && Event.FrontHalf->IsHidden();
				// A missing front half also reads as false here, the value the test expects;
				// bFrontHidden is what tells the two cases apart.
				Seen.bFrontCollides = Event.FrontHalf != nullptr && Event.FrontHalf->GetActorEnableCollision();
				Seen.bOriginalAlive = IsValid(Event.Original);
				SeenAtCut().Add(Seen);
				Frame.CallParent();
			});
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	bool StartsWith(const TArray<FString>& Lines, const TCHAR* Prefix)
	{
		return Lines.ContainsByPredicate([Prefix](const FString& Line) { return Line.StartsWith(Prefix); });
	}

	/** A sheet with a stroke, a glued card and an anchor, in a level whose debug panel shows what it is told. */
	class FDelayedCutTest : public ::testing::Test, public FCutLevel
	{
	protected:
		// The base is built with a game mode, so the level is in play before anything is spawned.
		// Scissors, a member with its own initialiser, is spawned before this body runs.
		FDelayedCutTest()
			: FCutLevel(DrawingLevel::RecordingGameModeClass())
		{
			SeenAtCut().Reset();
			Sheet = PlaceSheet(FVector::ZeroVector, FRotator::ZeroRotator, WatchedSheetClass());
			Sheet->SetAnchorPoints({ FVector(30.f, 0.f, 0.f) });
			// Points go in at x = -35, -25 and so on to 35, so a cut at x = 0 falls between the
			// points at -5 and 5.
			Stroke = DrawLine(Sheet, FVector(-35.f, 10.f, 1.f), FVector(35.f, 10.f, 1.f));
			// At x = -20 the blob lies behind a cut at x = 0 facing +X, while the anchor at x = 30
			// lies in front, so both pieces get something to check.
			Blob = PutBlob(Sheet, FVector(-20.f, -20.f, 2.f));
			Card = PlaceCard();
			PressOnto(Card, Blob);
			Listener = NewObject<UPaperEventListener>();
			Listener->Listen(Sheet);
		}

		void Cut(const FVector& PlanePosition, const FVector& PlaneNormal)
		{
			UPaperFunctionLibrary::SliceStaticPaperActorDelayed(Scissors, Sheet, PlanePosition, PlaneNormal, Front, Back, false, nullptr);
		}

		AScissors* Scissors = Level.Spawn<AScissors>(FVector(0.f, 0.f, 300.f));
		AStaticPaperActor* Sheet = nullptr;
		AStroke* Stroke = nullptr;
		AGlueBlop* Blob = nullptr;
		AStaticPaperActor* Card = nullptr;
		UPaperEventListener* Listener = nullptr;
		AProceduralPaperActor* Front = nullptr;
		AProceduralPaperActor* Back = nullptr;
	};
}

TEST_F(FDelayedCutTest, TheCutIsSpreadOverTheNextTwoFrames)
{
	const FVector PlanePosition(0.f, 0.f, 0.f);
	const FVector PlaneNormal(1.f, 0.f, 0.f);
	Scissors->SetIsDynamic(false);
	Cut(PlanePosition, PlaneNormal);

	// At once: two hidden pieces without collision, the whole mesh copied into the front one.
	ASSERT_NE(Front, nullptr);
	ASSERT_NE(Back, nullptr);
	for (AProceduralPaperActor* Piece : { Front, Back })
	{
		EXPECT_TRUE(Piece->IsHidden());
		EXPECT_FALSE(Piece->GetActorEnableCollision());
	}
	EXPECT_EQ(CountTriangles(Front->GetProceduralMesh()), 12);
	EXPECT_EQ(Back->GetProceduralMesh()->GetNumSections(), 0);
	EXPECT_TRUE(Sheet->IsUntouchable());
	EXPECT_FALSE(Sheet->CanBeCut());
	EXPECT_FALSE(Sheet->CanBeGlued());
	EXPECT_TRUE(Scissors->IsCutBlocked());
	EXPECT_TRUE(Listener->Cuts.IsEmpty());

	// Next frame: the slice.
	Level.Tick();
	EXPECT_GT(CountTriangles(Back->GetProceduralMesh()), 0);
	EXPECT_NEAR(WorldBox(Front->GetProceduralMesh()).Min.X, 0.f, 1e-3f);
	EXPECT_TRUE(StartsWith(DrawingLevel::ShownLines(), TEXT("Physically: ")));
	EXPECT_FALSE(StartsWith(DrawingLevel::ShownLines(), TEXT("Logically: ")));
	EXPECT_EQ(Stroke->GetDrawnOnActor(), Sheet) << "strokes are handed over a frame later";
	EXPECT_EQ(Blob->ActorTwo, Sheet);
	EXPECT_TRUE(IsValid(Sheet));
	EXPECT_TRUE(Front->IsHidden());
	EXPECT_TRUE(Listener->Cuts.IsEmpty());

	// The frame after: strokes, glue and anchors, the event, the sheet gone and the pieces shown.
	Level.Tick();
	EXPECT_TRUE(StartsWith(DrawingLevel::ShownLines(), TEXT("Logically: ")));
	ASSERT_EQ(Listener->Cuts.Num(), 1);
	const FCutEvent& Event = Listener->Cuts[0];
	EXPECT_EQ(Event.Scissors, Scissors);
	// The address alone is compared, as the sheet is already destroyed at this point.
	EXPECT_EQ(Event.Original, Sheet);
	EXPECT_EQ(Event.FrontHalf, Front);
	EXPECT_EQ(Event.BackHalf, Back);
	EXPECT_EQ(Event.PlanePosition, PlanePosition);
	EXPECT_EQ(Event.PlaneNormal, PlaneNormal);
	ASSERT_EQ(SeenAtCut().Num(), 1);
	EXPECT_TRUE(SeenAtCut()[0].bFrontHidden) << "listeners run while the pieces are still hidden";
	EXPECT_FALSE(SeenAtCut()[0].bFrontCollides);
	EXPECT_TRUE(SeenAtCut()[0].bOriginalAlive);

	EXPECT_FALSE(IsValid(Sheet));
	for (AProceduralPaperActor* Piece : { Front, Back })
	{
		EXPECT_FALSE(Piece->IsHidden());
		EXPECT_TRUE(Piece->GetActorEnableCollision());
		EXPECT_FALSE(Piece->IsUntouchable());
	}
	EXPECT_EQ(Stroke->GetDrawnOnActor(), Front);
	// The line crosses the plane, so both pieces end up with a stroke: the one drawn goes to the
	// front, and the back holds one of its own.
	EXPECT_EQ(Back->GetDrawStrokes().Num(), 1);
	EXPECT_EQ(Blob->ActorTwo, Back);
	EXPECT_TRUE(Back->IsGluedTo(Card));
	EXPECT_EQ(Front->GetAnchorPoints().Num(), 1);
	EXPECT_FALSE(Front->IsDynamic());
	EXPECT_TRUE(Back->IsDynamic());
	EXPECT_FALSE(Scissors->IsCutBlocked());

	Level.Tick(FTestWorld::DefaultDeltaSeconds, 2);
	EXPECT_EQ(Listener->Cuts.Num(), 1) << "the cut is raised once";
}

TEST_F(FDelayedCutTest, AMissCompletesAFrameLaterWithTheWholeCopy)
{
	// The sheet spans x = -50 to 50, all in front of a plane at x = -500, so there is nothing to
	// slice.
	Cut(FVector(-500.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f));
	ASSERT_NE(Front, nullptr);
	AProceduralPaperActor* MissedBack = Back;
	Level.Tick();

	EXPECT_FALSE(StartsWith(DrawingLevel::ShownLines(), TEXT("Physically: ")));
	EXPECT_FALSE(IsValid(MissedBack));
	EXPECT_FALSE(IsValid(Sheet)) << "destroyed one frame after the call";
	ASSERT_EQ(Listener->Cuts.Num(), 1);
	EXPECT_EQ(Listener->Cuts[0].FrontHalf, Front);
	EXPECT_EQ(Listener->Cuts[0].BackHalf, nullptr);
	EXPECT_FALSE(Front->IsHidden());
	EXPECT_TRUE(Front->GetActorEnableCollision());
	EXPECT_EQ(CountTriangles(Front->GetProceduralMesh()), 12);
	EXPECT_EQ(Stroke->GetDrawnOnActor(), Front) << "what the sheet carried goes to its copy";
	EXPECT_EQ(Blob->ActorTwo, Front);
	EXPECT_TRUE(Front->IsGluedTo(Card));
	EXPECT_EQ(Front->GetAnchorPoints().Num(), 1);
	EXPECT_FALSE(Scissors->IsCutBlocked());

	Level.Tick();
	EXPECT_FALSE(StartsWith(DrawingLevel::ShownLines(), TEXT("Logically: ")));
}

TEST_F(FDelayedCutTest, APieceDestroyedMeanwhileCallsTheCutOff)
{
	struct FAbandonRow
	{
		const TCHAR* Case;
		// Ticks run before the piece is destroyed: 0 hits the wait for the slice, 1 the wait for
		// the hand-over.
		int32 FramesBefore;
		bool bDestroyFront;
	};
	const FAbandonRow Rows[] = {
		{ TEXT("front gone before the slice"), 0, true },
		{ TEXT("back gone before the hand-over"), 1, false },
	};
	for (const FAbandonRow& Row : Rows)
	{
		// Row is a reference into Rows, so the subtraction gives its index: the sheets stand at y
		// = 300 and 500, clear of the fixture's sheet and of each other.
		AStaticPaperActor* RowSheet = PlaceSheet(FVector(0.f, 300.f + 200.f * (&Row - Rows), 0.f));
		UPaperEventListener* RowListener = NewObject<UPaperEventListener>();
		RowListener->Listen(RowSheet);
		AProceduralPaperActor* RowFront = nullptr;
		AProceduralPaperActor* RowBack = nullptr;
		UPaperFunctionLibrary::SliceStaticPaperActorDelayed(Scissors, RowSheet, RowSheet->GetActorLocation(), FVector(1.f, 0.f, 0.f), RowFront,
			RowBack, false, nullptr);
		Level.Tick(FTestWorld::DefaultDeltaSeconds, Row.FramesBefore);
		(Row.bDestroyFront ? RowFront : RowBack)->Destroy();
		// Three ticks are more than the two a cut needs, so a cut that went on regardless would
		// show.
		Level.Tick(FTestWorld::DefaultDeltaSeconds, 3);

		EXPECT_TRUE(IsValid(RowSheet)) << Row.Case << ": the sheet stays as it was";
		EXPECT_FALSE(RowSheet->IsUntouchable()) << Row.Case;
		EXPECT_FALSE(IsValid(RowFront)) << Row.Case;
		EXPECT_FALSE(IsValid(RowBack)) << Row.Case;
		EXPECT_TRUE(RowListener->Cuts.IsEmpty()) << Row.Case;
		// The rows share the scissors, so a block left behind would carry over into the next cut.
		EXPECT_FALSE(Scissors->IsCutBlocked()) << Row.Case;
	}
}
