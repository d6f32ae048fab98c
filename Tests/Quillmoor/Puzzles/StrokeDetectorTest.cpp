/*
 * Draws strokes on a paper sheet and checks what a stroke detector makes of them: its sample
 * counts, its done state, the events it raises and the text on the debug panel. FPuzzle holds the
 * settings, and FPuzzleLevel builds the world around them. Begin must come first, since it spawns
 * the detector, enters the settings and starts play; then Draw adds strokes and Evaluate runs a
 * detection by hand. Events land in a static log that outlives each level, so levels are used one
 * after another, never side by side.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Puzzles/StrokeDetector.h"
#include "Actors/Strokes/Stroke.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DrawingLevel.h"
#include "EnsureCatcher.h"
#include "GameFramework/GameModeBase.h"
#include "PaperTestMeshes.h"
#include "PuzzleLevel.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"

#include <gtest/gtest.h>

namespace
{
	// Given to the sheets as well as to the detector, so that both work on the same channel.
	constexpr ECollisionChannel SampleChannel = ECC_GameTraceChannel1;

	/** Every DetectionStateChanged the detectors of these levels raised, in order. */
	TArray<bool>& DetectorEvents()
	{
		static TArray<bool> Events;
		return Events;
	}

	/** The detector asset of these levels: records each state change, then runs the native default. */
	UClass* RecordingDetectorClass()
	{
		// Built on first use and kept for the whole run, so all levels share one class of this
		// name.
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_RecordingStrokeDetector"), AStrokeDetector::StaticClass());
			Builder.Implement(TEXT("DetectionStateChanged"), [](FScriptFrame& Frame)
			{
				DetectorEvents().Add(Frame.GetParam<bool>(TEXT("IsDone")));
				Frame.CallParent();
			});
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** The puzzle's settings as a level designer enters them on the placed detector. */
	struct FPuzzle
	{
		FPuzzle()
		{
			// Added one by one: GCC's optimiser mistakes a member's initializer list of vectors for uninitialised.
			Samples.Add(FVector(-40.f, 0.f, 2.f));
			Samples.Add(FVector(0.f, 0.f, 2.f));
			Samples.Add(FVector(40.f, 0.f, 2.f));
			AntiSamples.Add(FVector(0.f, 40.f, 2.f));
			AntiSamples.Add(FVector(0.f, -40.f, 2.f));
		}

		TArray<FVector> Samples;
		TArray<FVector> AntiSamples;
		// With these defaults all three samples are needed and a single touched anti-sample fails
		// the puzzle. One straight line along y = 0 solves it.
		int32 RequiredSamples = 3;
		int32 MaxAntiSampleDeviation = 0;
		// When off, the puzzle's colour comes from the strokes found at the samples instead of
		// from Color.
		bool bForceColor = false;
		FLinearColor Color = FLinearColor(0.f, 0.f, 0.f, 0.f);
		bool bForceUpdateNotifies = false;
		// When off, finishing a stroke does not trigger an evaluation, so the direct calls to
		// Evaluate are the ones being tested.
		bool bWatchSheet = true;
	};

	/** One straight stroke of a test level, on the sheet's top (z = 1). */
	struct FLine
	{
		FVector From;
		FVector To;
		// Unset draws a plain stroke: Draw then passes a null colour.
		TOptional<FLinearColor> Color;
	};

	const FLinearColor Red(1.f, 0.f, 0.f, 1.f);
	const FLinearColor Blue(0.f, 0.f, 1.f, 1.f);

	// Lines across the three samples, along the anti-samples, and over parts of them.
	const FVector AcrossFrom(-50.f, 0.f, 1.f);
	const FVector AcrossTo(50.f, 0.f, 1.f);
	// This line meets both anti-samples, at y = -40 and y = 40, but also the middle sample at the
	// origin. Tests that draw it must reckon with that third hit.
	const FVector AlongFrom(0.f, -50.f, 1.f);
	const FVector AlongTo(0.f, 50.f, 1.f);

	/**
	 * A drawing puzzle on a table: a sheet of 2 x 2 m whose top is at z = 1, a detector at the origin with samples
	 * 1 cm above the paper (where the strokes' ribbons lie), and the paper game mode with its debug panel.
	 */
	class FPuzzleLevel
	{
	public:
		FPuzzleLevel()
			: Level(false)
		{
			Level->GameModeClass = DrawingLevel::RecordingGameModeClass();
			// The log is static, so without this reset the events of an earlier test or table row
			// would still be in it.
			DetectorEvents().Reset();
			Sheet = PuzzleLevel::PlaceSheet(Level.GetWorld(), FVector::ZeroVector, FVector(100.f, 100.f, 1.f), SampleChannel);
		}

		/** Places the detector, enters the puzzle's settings on it and begins play. */
		AStrokeDetector* Begin(const FPuzzle& Puzzle)
		{
			Detector = Level.Spawn<AStrokeDetector>(RecordingDetectorClass());
			check(Detector != nullptr);
			const FScriptContext Edit(TEXT("PuzzleLevel"));
			// The results are gathered with &=, which does not short-circuit: all edits run and
			// one check covers them together.
			bool bEdited = Edit.EditInstanceProperty(Detector, TEXT("SampleLocations"), Puzzle.Samples);
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("AntiSampleLocations"), Puzzle.AntiSamples);
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("RequiredSamples"), Puzzle.RequiredSamples);
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("MaxAntiSampleDeviation"), Puzzle.MaxAntiSampleDeviation);
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("bForceColor"), Puzzle.bForceColor);
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("Color"), Puzzle.Color);
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("bForceUpdateNotifies"), Puzzle.bForceUpdateNotifies);
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("SampleChannel"), TEnumAsByte<ECollisionChannel>(SampleChannel));
			TArray<APaperActor*> Watched;
			if (Puzzle.bWatchSheet)
			{
				// The empty slot in front is deliberate input: the detector has to pass over it
				// and still watch the sheet behind it.
				Watched = { nullptr, Sheet };
			}
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("UpdateActors"), Watched);
			check(bEdited);
			// Play begins after the last edit, so the detector starts with its samples and watched
			// sheets already in place.
			Level.BeginPlay();
			return Detector;
		}

		AStroke* Draw(const FLine& Line)
		{
			return PuzzleLevel::DrawLine(Sheet, Line.From, Line.To, Line.Color.IsSet() ? &Line.Color.GetValue() : nullptr);
		}

		struct FCounts
		{
			// The counts start at -1, a value no test expects, so an output that UpdateDetection
			// leaves unwritten shows up as a failure.
			int32 Valid = -1;
			int32 Max = -1;
			int32 Invalid = -1;
			int32 MaxAnti = -1;
			bool bDone = false;
		};

		// Needs a detector from Begin. Max and MaxAnti come back as the numbers of placed samples
		// and anti-samples, not as the limits: with RequiredSamples 2 and MaxAntiSampleDeviation 1
		// they are still 3 and 2.
		FCounts Evaluate()
		{
			FCounts Counts;
			Counts.bDone = Detector->UpdateDetection(Counts.Valid, Counts.Max, Counts.Invalid, Counts.MaxAnti);
			return Counts;
		}

		FTestWorld Level;
		AStaticPaperActor* Sheet = nullptr;
		AStrokeDetector* Detector = nullptr;
	};
}

TEST(StrokeDetector, WithNothingRequiredTheFirstEvaluationIsDoneAndSaysSo)
{
	FPuzzleLevel Puzzle;
	FPuzzle Settings;
	Settings.Samples.Reset();
	Settings.AntiSamples.Reset();
	Settings.RequiredSamples = 0;
	AStrokeDetector* Detector = Puzzle.Begin(Settings);
	// Zero required samples are already met, yet beginning play evaluates nothing; the detector
	// turns done at the first evaluation.
	EXPECT_FALSE(Detector->IsDone());
	EXPECT_TRUE(DetectorEvents().IsEmpty());

	const FPuzzleLevel::FCounts Counts = Puzzle.Evaluate();
	EXPECT_TRUE(Counts.bDone);
	EXPECT_EQ(Counts.Valid, 0);
	EXPECT_EQ(Counts.Max, 0);
	EXPECT_EQ(Counts.Invalid, 0);
	EXPECT_EQ(Counts.MaxAnti, 0);
	EXPECT_TRUE(Detector->IsDone());
	EXPECT_EQ(DetectorEvents(), TArray<bool>({ true }));

	// The same result again is no change, so the log keeps its single entry.
	Puzzle.Evaluate();
	EXPECT_EQ(DetectorEvents(), TArray<bool>({ true }));
	Puzzle.Level.Tick();
	EXPECT_EQ(DrawingLevel::ShownLines(), TArray<FString>({ TEXT("GESCHAFFT!") }));
}

TEST(StrokeDetector, SamplesAndAntiSamplesFollowThePuzzlesColour)
{
	struct FDetectRow
	{
		const TCHAR* Name;
		TArray<FLine> Lines;
		int32 Required;
		int32 MaxDeviation;
		TOptional<FLinearColor> ForcedColor;
		int32 ExpectedValid;
		int32 ExpectedInvalid;
		bool bExpectedDone;
	};
	// Where red and blue cross at the origin, the left sample has already made red the colour; the
	// blue stroke spoils the middle one, leaving 2 of 3. In the last row the samples at x = -40
	// and x = 0 pass, which is short of 3, so the invalid count stays 0 although the red line
	// crosses both anti-samples.
	const FDetectRow Rows[] = {
		{ TEXT("a plain line over every sample"), { { AcrossFrom, AcrossTo, {} } }, 3, 0, {}, 3, 0, true },
		{ TEXT("red forced, a red line"), { { AcrossFrom, AcrossTo, Red } }, 3, 0, Red, 3, 0, true },
		{ TEXT("red forced, a plain line"), { { AcrossFrom, AcrossTo, {} } }, 3, 0, Red, 0, 0, false },
		{ TEXT("red and blue crossing at a sample"), { { AcrossFrom, AcrossTo, Red }, { AlongFrom, AlongTo, Blue } }, 3, 0, {}, 2, 0, false },
		{ TEXT("the first stroke found sets the colour"),
			{ { FVector(40.f, -10.f, 1.f), FVector(40.f, 10.f, 1.f), Red }, { FVector(-40.f, -10.f, 1.f), FVector(-40.f, 10.f, 1.f), Blue } },
			2, 0, {}, 1, 0, false },
		{ TEXT("the puzzle's colour on both anti-samples"), { { AcrossFrom, AcrossTo, Red }, { AlongFrom, AlongTo, Red } }, 2, 0, {}, 3, 2, false },
		{ TEXT("another colour on the anti-samples"), { { AcrossFrom, AcrossTo, Red }, { AlongFrom, AlongTo, Blue } }, 2, 0, {}, 2, 0, true },
		{ TEXT("one anti-sample touched, one allowed"),
			{ { AcrossFrom, AcrossTo, Red }, { FVector(-10.f, 40.f, 1.f), FVector(10.f, 40.f, 1.f), Red } }, 3, 1, {}, 3, 1, true },
		{ TEXT("two anti-samples touched, one allowed"), { { AcrossFrom, AcrossTo, Red }, { AlongFrom, AlongTo, Red } }, 2, 1, {}, 3, 2, false },
		{ TEXT("too few samples: the anti-samples are not tested"),
			{ { FVector(-50.f, 0.f, 1.f), FVector(-30.f, 0.f, 1.f), Red }, { AlongFrom, AlongTo, Red } }, 3, 0, {}, 2, 0, false },
	};
	for (const FDetectRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Each row gets a new level, because strokes and the detector's remembered colour would
		// otherwise leak into the next row.
		FPuzzleLevel Puzzle;
		FPuzzle Settings;
		Settings.RequiredSamples = Row.Required;
		Settings.MaxAntiSampleDeviation = Row.MaxDeviation;
		Settings.bForceColor = Row.ForcedColor.IsSet();
		Settings.Color = Row.ForcedColor.Get(FLinearColor(0.f, 0.f, 0.f, 0.f));
		Settings.bWatchSheet = false;
		Puzzle.Begin(Settings);
		for (const FLine& Line : Row.Lines)
		{
			Puzzle.Draw(Line);
		}
		const FPuzzleLevel::FCounts Counts = Puzzle.Evaluate();
		EXPECT_EQ(Counts.Valid, Row.ExpectedValid);
		// Stays 3 in rows that require only 2, as it counts the placed samples.
		EXPECT_EQ(Counts.Max, 3);
		EXPECT_EQ(Counts.Invalid, Row.ExpectedInvalid);
		EXPECT_EQ(Counts.MaxAnti, 2);
		EXPECT_EQ(Counts.bDone, Row.bExpectedDone);
		EXPECT_EQ(Puzzle.Detector->IsDone(), Row.bExpectedDone);
	}
}

TEST(StrokeDetector, ColoursMatchWithinLessThanATenThousandthPerChannel)
{
	const FLinearColor Puzzle(0.f, 0.5f, 0.f, 1.f);
	struct FColorRow
	{
		const TCHAR* Name;
		FLinearColor Stroke;
		bool bMatches;
	};
	// The limit itself is outside: a difference of 0.0001 fails and 0.00009 passes. Alpha counts
	// like the colour channels, and values below the puzzle's are treated like values above it.
	const FColorRow Rows[] = {
		{ TEXT("red 0.0001 above"), FLinearColor(0.0001f, 0.5f, 0.f, 1.f), false },
		{ TEXT("red 0.00009 above"), FLinearColor(0.00009f, 0.5f, 0.f, 1.f), true },
		{ TEXT("green 0.0002 below"), FLinearColor(0.f, 0.4998f, 0.f, 1.f), false },
		{ TEXT("green 0.00009 below"), FLinearColor(0.f, 0.49991f, 0.f, 1.f), true },
		{ TEXT("blue 0.0001 above"), FLinearColor(0.f, 0.5f, 0.0001f, 1.f), false },
		{ TEXT("alpha 0.0001 below"), FLinearColor(0.f, 0.5f, 0.f, 0.9999f), false },
		{ TEXT("alpha 0.00009 below"), FLinearColor(0.f, 0.5f, 0.f, 0.99991f), true },
	};
	for (const FColorRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		{
			// At the samples: a stroke of the puzzle's colour passes them.
			FPuzzleLevel Level;
			FPuzzle Settings;
			Settings.bForceColor = true;
			Settings.Color = Puzzle;
			Settings.bWatchSheet = false;
			Level.Begin(Settings);
			Level.Draw({ AcrossFrom, AcrossTo, Row.Stroke });
			// The line crosses all three samples in one colour, so they pass or fail together.
			EXPECT_EQ(Level.Evaluate().Valid, Row.bMatches ? 3 : 0);
		}
		{
			// At the anti-samples: only a stroke of the puzzle's colour touches them.
			FPuzzleLevel Level;
			FPuzzle Settings;
			Settings.bForceColor = true;
			Settings.Color = Puzzle;
			// No stroke lies on a sample here. Requiring none lets the evaluation go on to the
			// anti-samples, and the forced colour gives them something to compare with.
			Settings.RequiredSamples = 0;
			Settings.bWatchSheet = false;
			Level.Begin(Settings);
			Level.Draw({ FVector(-10.f, 40.f, 1.f), FVector(10.f, 40.f, 1.f), Row.Stroke });
			const FPuzzleLevel::FCounts Counts = Level.Evaluate();
			EXPECT_EQ(Counts.Invalid, Row.bMatches ? 1 : 0);
			// The expectation is inverted: no deviation is allowed, so a matching stroke on the
			// anti-sample is what keeps the puzzle from being done.
			EXPECT_EQ(Counts.bDone, !Row.bMatches);
		}
	}
}

TEST(StrokeDetector, AnEarlierEvaluationsColourIsKeptForTheAntiSamples)
{
	FPuzzleLevel Puzzle;
	FPuzzle Settings;
	Settings.Samples = { FVector(-40.f, 0.f, 2.f) };
	Settings.AntiSamples = { FVector(40.f, 0.f, 2.f) };
	// With one sample required, losing the left stroke would end the evaluation before the
	// anti-samples, and the second count would say nothing about the remembered colour.
	Settings.RequiredSamples = 0;
	Settings.bWatchSheet = false;
	Puzzle.Begin(Settings);
	AStroke* Left = Puzzle.Draw({ FVector(-50.f, 0.f, 1.f), FVector(-30.f, 0.f, 1.f), Red });
	Puzzle.Draw({ FVector(30.f, 0.f, 1.f), FVector(50.f, 0.f, 1.f), Red });
	EXPECT_EQ(Puzzle.Evaluate().Invalid, 1);

	// Without a stroke at the sample no colour is set now: red from the last evaluation still counts.
	Left->Destroy();
	EXPECT_EQ(Puzzle.Evaluate().Invalid, 1);
}

TEST(StrokeDetector, DrawingOnAWatchedSheetEvaluatesWhenTheStrokeEnds)
{
	FPuzzleLevel Puzzle;
	FPuzzle Settings;
	Settings.AntiSamples.Reset();
	AStrokeDetector* Detector = Puzzle.Begin(Settings);
	// The second sheet uses the same channel but is not in UpdateActors. Its half size of 50 puts
	// its top at z = 50, where the stroke is drawn.
	AStaticPaperActor* Other = PuzzleLevel::PlaceSheet(Puzzle.Level.GetWorld(), FVector(0.f, 500.f, 0.f), FVector(50.f), SampleChannel);

	PuzzleLevel::DrawLine(Other, FVector(-10.f, 500.f, 50.f), FVector(10.f, 500.f, 50.f));
	EXPECT_TRUE(DetectorEvents().IsEmpty());
	// Covers only the sample at x = -40. One of three leaves the detector not done, as it was, so
	// no event follows.
	Puzzle.Draw({ FVector(-50.f, 0.f, 1.f), FVector(-30.f, 0.f, 1.f), {} });
	EXPECT_TRUE(DetectorEvents().IsEmpty());
	// Adds the samples at x = 0 and x = 40, which makes three and raises the event as soon as the
	// stroke ends.
	Puzzle.Draw({ FVector(-20.f, 0.f, 1.f), FVector(50.f, 0.f, 1.f), {} });
	EXPECT_EQ(DetectorEvents(), TArray<bool>({ true }));
	EXPECT_TRUE(Detector->IsDone());

	Detector->Destroy();
	Puzzle.Draw({ AlongFrom, AlongTo, Blue });
	EXPECT_EQ(DetectorEvents(), TArray<bool>({ true }));
	// The destroyed detector must leave no binding behind on the sheet, which lives on.
	EXPECT_FALSE(Puzzle.Sheet->OnDrawingEnded.IsBound());
}

TEST(StrokeDetector, ADestroyedStrokeIsJudgedAgainOnTheNextTimerTick)
{
	FPuzzleLevel Puzzle;
	FPuzzle Settings;
	Settings.AntiSamples.Reset();
	AStrokeDetector* Detector = Puzzle.Begin(Settings);
	AStroke* Line = Puzzle.Draw({ AcrossFrom, AcrossTo, {} });
	// At y = 60 this stroke passes no sample, so the detector has no reason to follow its
	// destruction.
	AStroke* Elsewhere = Puzzle.Draw({ FVector(-50.f, 60.f, 1.f), FVector(50.f, 60.f, 1.f), {} });
	ASSERT_TRUE(Detector->IsDone());
	Puzzle.Level.Tick();
	EXPECT_EQ(DrawingLevel::ShownLines(), TArray<FString>({ TEXT("GESCHAFFT!") }));

	// A stroke the detector never met changes nothing.
	Elsewhere->Destroy();
	// Two ticks give a wrongly scheduled evaluation time to run before the log is checked.
	Puzzle.Level.Tick(FTestWorld::DefaultDeltaSeconds, 2);
	EXPECT_EQ(DetectorEvents(), TArray<bool>({ true }));

	Line->Destroy();
	// Destruction only schedules the evaluation; until the timer ticks, the old result stands.
	EXPECT_TRUE(Detector->IsDone());
	Puzzle.Level.Tick();
	EXPECT_FALSE(Detector->IsDone());
	EXPECT_EQ(DetectorEvents(), TArray<bool>({ true, false }));
	Puzzle.Level.Tick();
	// The panel lists the newest message first, and the earlier one is still within its display
	// time.
	EXPECT_EQ(DrawingLevel::ShownLines(), TArray<FString>({ TEXT("VERKACKT!"), TEXT("GESCHAFFT!") }));
}

TEST(StrokeDetector, ForcedNotificationsComeAfterEveryEvaluation)
{
	for (const bool bForce : { false, true })
	{
		SCOPED_TRACE(bForce ? TEXT("forced") : TEXT("on change only"));
		FPuzzleLevel Puzzle;
		FPuzzle Settings;
		Settings.AntiSamples.Reset();
		Settings.bForceUpdateNotifies = bForce;
		Puzzle.Begin(Settings);
		AStroke* Left = Puzzle.Draw({ FVector(-50.f, 0.f, 1.f), FVector(-30.f, 0.f, 1.f), {} });
		AStroke* Right = Puzzle.Draw({ FVector(-20.f, 0.f, 1.f), FVector(50.f, 0.f, 1.f), {} });
		Puzzle.Evaluate();

		// Two strokes destroyed in one frame: one evaluation each on the next timer tick.
		Left->Destroy();
		Right->Destroy();
		Puzzle.Level.Tick();
		// Forced: the left stroke gives false (1 of 3), the right one true, the direct evaluation
		// true again, and each destroyed stroke false, since both are gone by the time the timer
		// fires. Without forcing only the two changes remain, true and then false.
		const TArray<bool> Expected = bForce ? TArray<bool>({ false, true, true, false, false }) : TArray<bool>({ true, false });
		EXPECT_EQ(DetectorEvents(), Expected);
	}
}

TEST(StrokeDetector, ASampleBlockedOnlyByOtherThingsFailsAndIsReported)
{
	FPuzzleLevel Puzzle;
	FPuzzle Settings;
	Settings.Samples = { FVector(0.f, 0.f, 2.f) };
	Settings.AntiSamples.Reset();
	Settings.RequiredSamples = 1;
	// Without watching, the stroke drawn later is evaluated only inside the second catcher's
	// scope, which keeps the report count exact.
	Settings.bWatchSheet = false;
	Puzzle.Begin(Settings);
	AStaticPaperActor* Box = Puzzle.Level.Spawn<AStaticPaperActor>(FVector(0.f, 0.f, 2.f));
	Box->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Box, FVector(2.f)));
	Box->SetIsDynamic(false);
	{
		FEnsureCatcher Reports;
		const FPuzzleLevel::FCounts Counts = Puzzle.Evaluate();
		EXPECT_EQ(Counts.Valid, 0);
		EXPECT_FALSE(Counts.bDone);
		// One report for the one sample whose blocking hit is not a stroke.
		EXPECT_EQ(Reports.Num(), 1);
		EXPECT_TRUE(Reports.Contains(TEXT("Stroke")));
	}
	Puzzle.Draw({ AcrossFrom, AcrossTo, {} });
	{
		FEnsureCatcher Reports;
		const FPuzzleLevel::FCounts Counts = Puzzle.Evaluate();
		EXPECT_EQ(Counts.Valid, 1);
		EXPECT_TRUE(Counts.bDone);
		// The stroke makes the sample valid, but the box still blocks it as well and is reported
		// again.
		EXPECT_EQ(Reports.Num(), 1);
	}
}

TEST(StrokeDetector, SetDoneTellsOnlyAChange)
{
	FPuzzleLevel Puzzle;
	FPuzzle Settings;
	AStrokeDetector* Detector = Puzzle.Begin(Settings);
	// A new detector is already not done, so this changes nothing and stays silent.
	Detector->SetDone(false);
	EXPECT_TRUE(DetectorEvents().IsEmpty());
	Detector->SetDone(true);
	EXPECT_TRUE(Detector->IsDone());
	EXPECT_EQ(DetectorEvents(), TArray<bool>({ true }));
	Detector->SetDone(true);
	EXPECT_EQ(DetectorEvents(), TArray<bool>({ true }));
}

TEST(StrokeDetector, TheResultStaysOnThePanelForTenSeconds)
{
	FPuzzleLevel Puzzle;
	FPuzzle Settings;
	// The anti-samples stay in place but no stroke is drawn, so the evaluation is done at once and
	// puts its message up.
	Settings.Samples.Reset();
	Settings.RequiredSamples = 0;
	Puzzle.Begin(Settings);
	Puzzle.Evaluate();
	Puzzle.Level.RunFor(9.9f);
	EXPECT_EQ(DrawingLevel::ShownLines(), TArray<FString>({ TEXT("GESCHAFFT!") }));
	// Brings the total to 10.1 seconds. Checking at 9.9 and 10.1 brackets the limit without
	// depending on the exact frame in which the message goes.
	Puzzle.Level.RunFor(0.2f);
	EXPECT_TRUE(DrawingLevel::ShownLines().IsEmpty());
}
