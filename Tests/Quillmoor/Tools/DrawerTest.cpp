/*
 * Runs a drawer through whole gestures in a ticking world and reads the result from the strokes it
 * leaves. A press traces from the tip and begins a stroke; each later frame while pressed traces
 * again and extends the stroke, ends it on a miss, or splits it when the paper changes or the
 * surface turns too far; release ends it. The last normal is kept between gestures, so many tests
 * first call WarmUp to give it a known value. Listeners on the sheets record which strokes ended.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/Drawer.h"
#include "CollisionQueryParams.h"
#include "Components/ArrowComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Curves/CurveFloat.h"
#include "DrawingEndedListener.h"
#include "DrawingLevel.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Interfaces/Carryable.h"
#include "Kismet/GameplayStatics.h"
#include "PaperTestMeshes.h"
#include "TestStroke.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	/** A stroke that adds a point for every move of the tip, however small. */
	UClass* DenseStrokeClass()
	{
		// Built on the first call and kept, so later calls give the same class.
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DenseStroke"), ATestStroke::StaticClass());
			// With a distance of 0, sub-samples a few centimetres apart each become a point; the
			// default of 5 could swallow them.
			Builder.SetDefault(TEXT("DefaultDeviationDistance"), 0.f);
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* TestDrawerClass()
	{
		// The stroke class is what lets this drawer draw: the plain ADrawer class comes without
		// one, which the NoStrokeClass case relies on.
		return DrawingLevel::DrawerClass(TEXT("BP_TestDrawer"), ADrawer::StaticClass(), ATestStroke::StaticClass());
	}

	UClass* DenseDrawerClass()
	{
		return DrawingLevel::DrawerClass(TEXT("BP_DenseDrawer"), ADrawer::StaticClass(), DenseStrokeClass());
	}

	/** The world location of a stroke's point. */
	FVector WorldPoint(const AStroke* Stroke, int32 Index)
	{
		// Locations are kept in the stroke's own space and the stroke follows its sheet, so a
		// point drawn before the sheet turned moves with it.
		return Stroke->GetActorTransform().TransformPosition(Stroke->Locations[Index]);
	}

	/**
	 * A level with the paper game mode and its recording debug panel, a sheet lying at the origin (its top at
	 * z = 1) whose drawing ends are recorded, and a drawer held 10 cm above it, pointing down.
	 */
	class FDrawerTest : public ::testing::Test
	{
	protected:
		FDrawerTest()
			: Level(false)
		{
			// The game mode has to be set before play begins, which is why the world is
			// constructed with false and BeginPlay is called by hand.
			Level->GameModeClass = DrawingLevel::RecordingGameModeClass();
			Level.BeginPlay();
			Sheet = DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform::Identity);
			Ended = NewObject<UDrawingEndedListener>();
			Ended->Listen(Sheet);
		}

		ADrawer* PlaceDrawer(UClass* Class = TestDrawerClass())
		{
			return DrawingLevel::PlaceDrawer(Level.GetWorld(), Class, FVector(0.f, 0.f, 11.f));
		}

		void Press(ADrawer* Drawer)
		{
			// The call goes through the interface's Execute function, so that an override in a
			// script class would run too.
			ICarryable::Execute_Press(Drawer, nullptr);
		}

		void Release(ADrawer* Drawer)
		{
			ICarryable::Execute_Release(Drawer, nullptr);
		}

		/** Moves the tip and runs a frame. */
		void DrawTo(ADrawer* Drawer, const FVector& Tip)
		{
			// The tip moves first because the frame traces from wherever the tip is when it runs.
			DrawingLevel::MoveTip(Drawer, Tip);
			Level.Tick();
		}

		/** A first gesture that leaves the drawer's last normal pointing up from the sheet, at Tip. */
		void WarmUp(ADrawer* Drawer, const FVector& Tip = FVector(0.f, 0.f, 11.f))
		{
			DrawingLevel::MoveTip(Drawer, Tip);
			Press(Drawer);
			Level.Tick();
			Release(Drawer);
			// A new drawer's first frame splits, so its warm-up ends two one-point strokes. They
			// stay listed on the sheet, but the record of their ends is cleared so that the caller
			// counts from zero.
			Ended->Ended.Reset();
		}

		void Edit(UObject* Object, const TCHAR* Property, auto Value)
		{
			ASSERT_TRUE(FScriptContext(TEXT("Level")).EditInstanceProperty(Object, Property, Value)) << Property;
		}

		FTestWorld Level;
		AStaticPaperActor* Sheet = nullptr;
		UDrawingEndedListener* Ended = nullptr;
	};
}

TEST_F(FDrawerTest, ItsTipAndSettingsAreTheContents)
{
	// The plain native class is placed here, so the values read below are the C++ defaults and not
	// ones set by content.
	ADrawer* Drawer = PlaceDrawer(ADrawer::StaticClass());
	UArrowComponent* Arrow = Drawer->GetTraceDirectionArrow();
	ASSERT_NE(Arrow, nullptr);
	EXPECT_EQ(Arrow->GetName(), FString(TEXT("TRACE_DIRECTION_ARROW")));
	EXPECT_EQ(Arrow->GetAttachParent(), Drawer->GetRootComponent());
	EXPECT_EQ(Drawer->GetCurrentStroke(), nullptr);

	struct FSetting
	{
		const TCHAR* Name;
		float Default;
	};
	const FSetting Floats[] = { { TEXT("TraceLength"), 20.f }, { TEXT("MaxNormalDeviation"), 15.f }, { TEXT("SubsampleMaxDistance"), 4.f } };
	for (const FSetting& Setting : Floats)
	{
		const FProperty* Property = ADrawer::StaticClass()->FindPropertyByName(Setting.Name);
		ASSERT_NE(Property, nullptr) << Setting.Name;
		EXPECT_FLOAT_EQ(*Property->ContainerPtrToValuePtr<float>(Drawer), Setting.Default) << Setting.Name;
	}
	const FProperty* Subsamples = ADrawer::StaticClass()->FindPropertyByName(TEXT("Subsamples"));
	EXPECT_EQ(*Subsamples->ContainerPtrToValuePtr<int32>(Drawer), 0);
	const FProperty* Channel = ADrawer::StaticClass()->FindPropertyByName(TEXT("TraceChannel"));
	EXPECT_EQ(*Channel->ContainerPtrToValuePtr<TEnumAsByte<ECollisionChannel>>(Drawer), ECC_WorldStatic);
	// These settings can be changed on a placed drawer and not just in class defaults; the tests
	// that call Edit depend on that.
	for (const TCHAR* Name : { TEXT("TraceLength"), TEXT("bTraceComplex"), TEXT("MaxNormalDeviation"), TEXT("TraceChannel"),
		TEXT("StrokeClass"), TEXT("Subsamples"), TEXT("SubsampleMaxDistance"), TEXT("bUseStrokeThicknessCurve"),
		TEXT("StrokeThicknessCurve") })
	{
		const FProperty* Property = ADrawer::StaticClass()->FindPropertyByName(Name);
		ASSERT_NE(Property, nullptr) << Name;
		EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_Edit)) << Name;
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance | CPF_EditConst | CPF_BlueprintVisible)) << Name;
	}
	const FProperty* Current = ADrawer::StaticClass()->FindPropertyByName(TEXT("CurrentStroke"));
	ASSERT_NE(Current, nullptr);
	EXPECT_FALSE(Current->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
	const UFunction* Draw = ADrawer::StaticClass()->FindFunctionByName(TEXT("Draw"));
	ASSERT_NE(Draw, nullptr);
	// Event and native together mean a C++ body that a script may replace, as the last test does.
	EXPECT_TRUE(Draw->HasAllFunctionFlags(FUNC_BlueprintEvent | FUNC_Native));
}

TEST_F(FDrawerTest, APressOnPaperBeginsAStrokeUnderTheTip)
{
	ADrawer* Drawer = PlaceDrawer();
	Press(Drawer);
	EXPECT_TRUE(ICarryable::Execute_IsPressed(Drawer));
	AStroke* Stroke = Drawer->GetCurrentStroke();
	ASSERT_NE(Stroke, nullptr);
	EXPECT_TRUE(Stroke->IsA(ATestStroke::StaticClass()));
	EXPECT_EQ(Stroke->GetDrawer(), Drawer);
	EXPECT_EQ(Stroke->GetDrawnOnActor(), Sheet);
	EXPECT_EQ(Sheet->GetDrawStrokes().Array(), TArray<AStroke*>({ Stroke }));
	// The press itself lays down the first point, without waiting for a frame.
	ASSERT_EQ(Stroke->Locations.Num(), 1);
	EXPECT_TRUE(WorldPoint(Stroke, 0).Equals(FVector(0.f, 0.f, 1.f), 1e-3f));
	EXPECT_TRUE(Stroke->Normals[0].Equals(FVector(0.f, 0.f, 1.f), 1e-4f));
}

TEST_F(FDrawerTest, TheFirstFrameEverComparesWithNoNormalAndSplits)
{
	// Before any drawn frame the last normal is zero: a turn of 90 degrees.
	ADrawer* Drawer = PlaceDrawer();
	Press(Drawer);
	AStroke* Pressed = Drawer->GetCurrentStroke();
	ASSERT_NE(Pressed, nullptr);
	// The dot product with a zero vector is 0, whose arc cosine is 90 degrees, far past the limit
	// of 15.
	Level.Tick();

	ASSERT_EQ(Ended->Ended.Num(), 1);
	EXPECT_EQ(Ended->Ended[0].Stroke, Pressed);
	// The frame's point goes to the new stroke; the pressed one keeps its single point, and both
	// start at the same place.
	EXPECT_EQ(Pressed->Locations.Num(), 1);
	AStroke* Next = Drawer->GetCurrentStroke();
	ASSERT_NE(Next, nullptr);
	EXPECT_NE(Next, Pressed);
	EXPECT_TRUE(WorldPoint(Next, 0).Equals(WorldPoint(Pressed, 0), 1e-3f));
}

TEST_F(FDrawerTest, APressComparesWithThePreviousGesturesLastNormal)
{
	ADrawer* Drawer = PlaceDrawer();
	WarmUp(Drawer);

	// The same surface again: the stroke of the press goes on.
	Press(Drawer);
	AStroke* Flat = Drawer->GetCurrentStroke();
	// The normal equals the one left by WarmUp, a turn of 0 degrees, so the stroke simply gains a
	// second point.
	DrawTo(Drawer, FVector(10.f, 0.f, 11.f));
	EXPECT_EQ(Drawer->GetCurrentStroke(), Flat);
	EXPECT_TRUE(Ended->Ended.IsEmpty());
	Release(Drawer);
	ASSERT_EQ(Ended->Ended.Num(), 1);
	EXPECT_EQ(Ended->Ended[0].Stroke, Flat);
	EXPECT_EQ(Flat->Locations.Num(), 2);

	// A sheet turned by 30 degrees: the one-point stroke of the press ends at once, a new one begins in its place.
	AStaticPaperActor* Slope = DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform(FRotator(0.f, 0.f, 30.f), FVector(200.f, 0.f, 0.f)));
	UDrawingEndedListener* SlopeEnded = NewObject<UDrawingEndedListener>();
	SlopeEnded->Listen(Slope);
	DrawingLevel::MoveTip(Drawer, FVector(200.f, 0.f, 11.f));
	Press(Drawer);
	AStroke* Pressed = Drawer->GetCurrentStroke();
	ASSERT_NE(Pressed, nullptr);
	EXPECT_EQ(Pressed->GetDrawnOnActor(), Slope);
	// The last normal still points straight up from the flat sheet, so this frame sees a turn of
	// 30 degrees against a limit of 15.
	Level.Tick();
	ASSERT_EQ(SlopeEnded->Ended.Num(), 1);
	EXPECT_EQ(SlopeEnded->Ended[0].Stroke, Pressed);
	EXPECT_EQ(Pressed->Locations.Num(), 1);
	AStroke* Begun = Drawer->GetCurrentStroke();
	ASSERT_NE(Begun, nullptr);
	EXPECT_NE(Begun, Pressed);
	EXPECT_TRUE(WorldPoint(Begun, 0).Equals(WorldPoint(Pressed, 0), 1e-3f));
}

TEST_F(FDrawerTest, AMissEndsTheStrokeAndTheNextHitBeginsAnother)
{
	ADrawer* Drawer = PlaceDrawer();
	WarmUp(Drawer);
	Press(Drawer);
	AStroke* First = Drawer->GetCurrentStroke();
	DrawTo(Drawer, FVector(20.f, 0.f, 11.f));
	// x = 80 is past the sheet's edge while the drawer stays pressed, so the trace finds nothing
	// and the stroke ends.
	DrawTo(Drawer, FVector(80.f, 0.f, 11.f));
	EXPECT_EQ(Drawer->GetCurrentStroke(), nullptr);
	ASSERT_EQ(Ended->Ended.Num(), 1);
	EXPECT_EQ(Ended->Ended[0].Stroke, First);
	EXPECT_TRUE(WorldPoint(First, 1).Equals(FVector(20.f, 0.f, 1.f), 1e-3f));
	// Emptied vertices show that the stroke was closed through EndStroke and not just let go.
	EXPECT_TRUE(First->Vertices.IsEmpty());

	// No new press is needed: the drawer is still pressed, and the new stroke begins where the
	// paper is hit again, not where it was lost.
	DrawTo(Drawer, FVector(40.f, 0.f, 11.f));
	AStroke* Second = Drawer->GetCurrentStroke();
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(Second, First);
	EXPECT_TRUE(WorldPoint(Second, 0).Equals(FVector(40.f, 0.f, 1.f), 1e-3f));
	// Contains is used instead of comparing the whole set, because the strokes of the warm-up are
	// listed on the sheet as well.
	EXPECT_TRUE(Sheet->GetDrawStrokes().Contains(First));
	EXPECT_TRUE(Sheet->GetDrawStrokes().Contains(Second));
}

TEST_F(FDrawerTest, TheTraceReachesTraceLengthAlongItsChannel)
{
	struct FTraceCase
	{
		const char* Name;
		float TipHeight;
		float TraceLength;
		ECollisionChannel Channel;
		ECollisionResponse SheetResponse;
		bool bDraws;
	};
	// Reach is measured from the tip to the top at z = 1: a tip at 25 is 24 away, too far for a
	// trace of 20 but within one of 30. The last case shows that an overlap response does not
	// count as a hit.
	const FTraceCase Cases[] = {
		{ "WithinReach", 11.f, 20.f, ECC_WorldStatic, ECR_Block, true },
		{ "OutOfReach", 25.f, 20.f, ECC_WorldStatic, ECR_Block, false },
		{ "ALongerTrace", 25.f, 30.f, ECC_WorldStatic, ECR_Block, true },
		{ "AnotherChannel", 11.f, 20.f, ECC_Camera, ECR_Block, true },
		{ "AChannelTheSheetOverlaps", 11.f, 20.f, ECC_Camera, ECR_Overlap, false },
	};
	for (const FTraceCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Sheet->GetStaticMesh()->SetCollisionResponseToChannel(ECC_Camera, Case.SheetResponse);
		ADrawer* Drawer = PlaceDrawer();
		Edit(Drawer, TEXT("TraceLength"), Case.TraceLength);
		Edit(Drawer, TEXT("TraceChannel"), TEnumAsByte<ECollisionChannel>(Case.Channel));
		DrawingLevel::MoveTip(Drawer, FVector(0.f, 0.f, Case.TipHeight));
		FHitResult Hit;
		// The trace is checked apart from the press, so a failing case tells whether the trace or
		// the drawing went wrong.
		EXPECT_EQ(Drawer->GetTraceHit(Hit), Case.bDraws);
		Press(Drawer);
		EXPECT_EQ(Drawer->GetCurrentStroke() != nullptr, Case.bDraws);
		Release(Drawer);
		Drawer->Destroy();
	}
}

TEST_F(FDrawerTest, NothingIsDrawnWhereNoStrokeCanBe)
{
	struct FBarrenCase
	{
		const char* Name;
		UClass* DrawerClass;
		bool bSheetTakesStrokes;
		bool bPaperUnderTip;
	};
	// Each case takes away one condition: a stroke class, paper that accepts strokes, or paper at
	// all.
	const FBarrenCase Cases[] = {
		{ "NoStrokeClass", ADrawer::StaticClass(), true, true },
		{ "PaperThatCannotBeDrawnOn", TestDrawerClass(), false, true },
		{ "SomethingThatIsNotPaper", TestDrawerClass(), true, false },
	};
	for (const FBarrenCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case gets a world of its own, because the check below looks for stroke actors
		// anywhere in it.
		FTestWorld Barren;
		AActor* Under = nullptr;
		if (Case.bPaperUnderTip)
		{
			AStaticPaperActor* Paper = DrawingLevel::PlaceSheet(Barren.GetWorld(), FTransform::Identity);
			Edit(Paper, TEXT("bCanBeDrawnOn"), Case.bSheetTakesStrokes);
			Under = Paper;
		}
		else
		{
			Under = Barren.Spawn<AActor>();
			UStaticMeshComponent* Floor = NewObject<UStaticMeshComponent>(Under, TEXT("FLOOR"));
			Floor->SetStaticMesh(PaperTestMeshes::MakeBox(Floor, FVector(50.f, 50.f, 1.f)));
			Under->SetRootComponent(Floor);
			Floor->RegisterComponent();
		}
		ADrawer* Drawer = DrawingLevel::PlaceDrawer(Barren.GetWorld(), Case.DrawerClass, FVector(0.f, 0.f, 11.f));
		FHitResult Hit;
		// The trace must still hit, or the absence of strokes would prove no more than that the
		// tip missed.
		ASSERT_TRUE(Drawer->GetTraceHit(Hit));
		EXPECT_EQ(Hit.GetActor(), Under);
		Press(Drawer);
		// Three pressed frames give drawing a chance to begin a stroke that the press did not.
		Barren.Tick(FTestWorld::DefaultDeltaSeconds, 3);
		EXPECT_EQ(Drawer->GetCurrentStroke(), nullptr);
		TArray<AActor*> Strokes;
		UGameplayStatics::GetAllActorsOfClass(Barren.GetWorld(), AStroke::StaticClass(), Strokes);
		// Searching the world also catches a stroke that was spawned, turned down and then left
		// behind.
		EXPECT_TRUE(Strokes.IsEmpty());
		Release(Drawer);
		EXPECT_FALSE(ICarryable::Execute_IsPressed(Drawer));
	}
}

TEST_F(FDrawerTest, ReleasingEndsTheStrokeOrOnlyClearsThePress)
{
	ADrawer* Drawer = PlaceDrawer();
	WarmUp(Drawer);
	Press(Drawer);
	AStroke* Stroke = Drawer->GetCurrentStroke();
	DrawTo(Drawer, FVector(10.f, 0.f, 11.f));
	Release(Drawer);
	EXPECT_FALSE(ICarryable::Execute_IsPressed(Drawer));
	EXPECT_EQ(Drawer->GetCurrentStroke(), nullptr);
	ASSERT_EQ(Ended->Ended.Num(), 1);
	EXPECT_EQ(Ended->Ended[0].Stroke, Stroke);

	// Released frames draw nothing; a release with no stroke tells nobody.
	DrawTo(Drawer, FVector(30.f, 0.f, 11.f));
	// The frame ran with the tip over paper, yet the count stays at the two points drawn while
	// pressed.
	EXPECT_EQ(Stroke->Locations.Num(), 2);
	DrawingLevel::MoveTip(Drawer, FVector(0.f, 0.f, 100.f));
	// At a height of 100 the tip is far beyond the reach of 20, so this press begins no stroke and
	// the release has none to end.
	Press(Drawer);
	EXPECT_EQ(Drawer->GetCurrentStroke(), nullptr);
	Release(Drawer);
	EXPECT_FALSE(ICarryable::Execute_IsPressed(Drawer));
	EXPECT_EQ(Ended->Ended.Num(), 1);
}

TEST_F(FDrawerTest, PassingToAnotherSheetWithinAFrameSplitsTheStroke)
{
	// The neighbour lies flat at the same height, so the normal stays the same and the change of
	// paper alone causes the split.
	AStaticPaperActor* Neighbour = DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform(FVector(110.f, 0.f, 0.f)));
	UDrawingEndedListener* NeighbourEnded = NewObject<UDrawingEndedListener>();
	NeighbourEnded->Listen(Neighbour);
	ADrawer* Drawer = PlaceDrawer();
	WarmUp(Drawer, FVector(30.f, 0.f, 11.f));
	Press(Drawer);
	AStroke* OnSheet = Drawer->GetCurrentStroke();
	DrawTo(Drawer, FVector(40.f, 0.f, 11.f));
	// One frame carries the tip from 40 on one sheet to 70 on the other, so no frame with a miss
	// comes in between.
	DrawTo(Drawer, FVector(70.f, 0.f, 11.f));

	ASSERT_EQ(Ended->Ended.Num(), 1);
	EXPECT_EQ(Ended->Ended[0].Stroke, OnSheet);
	// The two points are those at 30 and 40. The one at 70 opens the neighbour's stroke instead,
	// so no ribbon spans both sheets.
	EXPECT_EQ(OnSheet->Locations.Num(), 2);
	AStroke* OnNeighbour = Drawer->GetCurrentStroke();
	ASSERT_NE(OnNeighbour, nullptr);
	EXPECT_EQ(OnNeighbour->GetDrawnOnActor(), Neighbour);
	EXPECT_EQ(Neighbour->GetDrawStrokes().Array(), TArray<AStroke*>({ OnNeighbour }));
	ASSERT_EQ(OnNeighbour->Locations.Num(), 1);
	EXPECT_TRUE(WorldPoint(OnNeighbour, 0).Equals(FVector(70.f, 0.f, 1.f), 1e-3f));
	EXPECT_TRUE(NeighbourEnded->Ended.IsEmpty());
}

TEST_F(FDrawerTest, ATurnOfTheSurfaceByMaxNormalDeviationSplitsTheStroke)
{
	// The sheet turns about the drawing's line between two frames; the tip stays over that line.
	struct FTurnCase
	{
		const char* Name;
		float Roll;
		bool bSplits;
	};
	const FTurnCase Cases[] = {
		{ "JustShortOfTheLimit", 14.f, false },
		{ "JustBeyondTheLimit", 16.f, true },
		{ "FarBeyondTheLimit", 60.f, true },
	};
	for (const FTurnCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The sheet is laid flat again before the warm-up, so that the drawer's last normal points
		// straight up and Roll is the whole turn.
		Sheet->SetActorRotation(FRotator::ZeroRotator);
		ADrawer* Drawer = PlaceDrawer();
		WarmUp(Drawer);
		Press(Drawer);
		AStroke* Before = Drawer->GetCurrentStroke();
		Sheet->SetActorRotation(FRotator(0.f, 0.f, Case.Roll));
		DrawTo(Drawer, FVector(10.f, 0.f, 11.f));
		EXPECT_EQ(Drawer->GetCurrentStroke() != Before, Case.bSplits);
		EXPECT_EQ(Ended->Ended.Num(), Case.bSplits ? 1 : 0);
		Release(Drawer);
		Drawer->Destroy();
		// The release above ended a stroke as well, so its entry is cleared before the next case
		// counts.
		Ended->Ended.Reset();
	}
}

TEST_F(FDrawerTest, ATurnOfExactlyMaxNormalDeviationSplits)
{
	// The turn a 15 degree roll gives, measured through the drawer's own trace: the limit set to it splits, the
	// next value above it does not.
	const FRotator Roll(0.f, 0.f, 15.f);
	for (const bool bAtTheLimit : { true, false })
	{
		Sheet->SetActorRotation(FRotator::ZeroRotator);
		ADrawer* Drawer = PlaceDrawer();
		WarmUp(Drawer);
		FHitResult Flat;
		ASSERT_TRUE(Drawer->GetTraceHit(Flat));
		Press(Drawer);
		AStroke* Before = Drawer->GetCurrentStroke();
		Sheet->SetActorRotation(Roll);
		DrawingLevel::MoveTip(Drawer, FVector(10.f, 0.f, 11.f));
		FHitResult Turned;
		ASSERT_TRUE(Drawer->GetTraceHit(Turned));
		// Gives the angle between the two normals in degrees. The clamp matters because rounding
		// can push the dot product of unit vectors just past 1, outside the range of the arc
		// cosine.
		const float Turn = FMath::Acos(FMath::Clamp(FVector::DotProduct(Turned.ImpactNormal, Flat.ImpactNormal), -1.f, 1.f)) * 57.295776f;
		ASSERT_NEAR(Turn, 15.f, 0.05f);
		// A limit equal to the measured turn must split, so the comparison includes equality; the
		// next float up is the smallest limit that must not. A plain 15 would not do, since the
		// measured turn merely comes near it.
		Edit(Drawer, TEXT("MaxNormalDeviation"), bAtTheLimit ? Turn : std::nextafter(Turn, 90.f));
		// The tip was already moved for the measurement, so the frame runs alone and traces from
		// the same place.
		Level.Tick();
		EXPECT_EQ(Drawer->GetCurrentStroke() != Before, bAtTheLimit) << Turn;
		Release(Drawer);
		Drawer->Destroy();
	}
}

TEST_F(FDrawerTest, SubSamplesLieBetweenTheTipsAndOnlyNearOnesAreDrawn)
{
	// A sample is drawn if the nearer of the two tips is at most 4 cm away. Three samples over 12
	// cm lie at 3, 6 and 9; the one at 6 is 6 from both ends and is dropped. Over 20 cm they lie
	// at 5, 10 and 15, all too far. Over 8 cm the middle one is exactly 4 away and is kept.
	struct FSubsampleCase
	{
		const char* Name;
		int32 Subsamples;
		float Step;
		TArray<float> DrawnX;
	};
	// From x = 0 to x = Step, with the limit of 4 cm: samples at Step / (n + 1) intervals.
	const FSubsampleCase Cases[] = {
		{ "NoSamples", 0, 12.f, { 0.f, 12.f } },
		{ "ThreeSamplesTheMiddleOneTooFar", 3, 12.f, { 0.f, 3.f, 9.f, 12.f } },
		{ "ThreeSamplesAllNear", 3, 8.f, { 0.f, 2.f, 4.f, 6.f, 8.f } },
		{ "ThreeSamplesAllTooFar", 3, 20.f, { 0.f, 20.f } },
		{ "OneSampleOnTheLimit", 1, 8.f, { 0.f, 4.f, 8.f } },
	};
	for (const FSubsampleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Sheet->SetActorRotation(FRotator::ZeroRotator);
		ADrawer* Drawer = PlaceDrawer(DenseDrawerClass());
		Edit(Drawer, TEXT("Subsamples"), Case.Subsamples);
		WarmUp(Drawer);
		// Half a second passes so that the panel is empty before the case counts its lines.
		Level.Tick(0.5f);
		ASSERT_TRUE(DrawingLevel::ShownLines().IsEmpty());
		Press(Drawer);
		AStroke* Stroke = Drawer->GetCurrentStroke();
		ASSERT_NE(Stroke, nullptr);

		// A turn of 5 degrees about the line of drawing: the normal changes, the line's height barely.
		Sheet->SetActorRotation(FRotator(0.f, 0.f, 5.f));
		// Samples are taken when the normal changes: 5 degrees is a change, but it stays under the
		// limit of 15, so the stroke is not split.
		DrawTo(Drawer, FVector(Case.Step, 0.f, 11.f));
		ASSERT_EQ(Drawer->GetCurrentStroke(), Stroke);
		ASSERT_EQ(Stroke->Locations.Num(), Case.DrawnX.Num());
		for (int32 Index = 0; Index < Case.DrawnX.Num(); ++Index)
		{
			const FVector Point = WorldPoint(Stroke, Index);
			EXPECT_NEAR(Point.X, Case.DrawnX[Index], 1e-3f) << Index;
			// The press's point turned with the sheet; the others were drawn on the turned sheet.
			EXPECT_NEAR(Point.Y, Index == 0 ? Sheet->GetActorRotation().RotateVector(FVector(0.f, 0.f, 1.f)).Y : 0.f, 1e-3f) << Index;
		}
		TArray<FString> Printed;
		// One line is shown for each sample drawn. That is the points less the press's and the
		// tip's, so 4 points give 2 lines.
		Printed.Init(TEXT("Sub"), Case.DrawnX.Num() - 2);
		EXPECT_EQ(DrawingLevel::ShownLines(), Printed);
		Release(Drawer);
		Drawer->Destroy();
		Level.Tick(0.5f);
	}
}

TEST_F(FDrawerTest, NoSamplesAreTakenWhileTheNormalHoldsStill)
{
	ADrawer* Drawer = PlaceDrawer(DenseDrawerClass());
	Edit(Drawer, TEXT("Subsamples"), 3);
	WarmUp(Drawer);
	Press(Drawer);
	AStroke* Stroke = Drawer->GetCurrentStroke();
	// With a changed normal this same step would also draw samples at 3 and 9; here just the press
	// and the tip remain.
	DrawTo(Drawer, FVector(12.f, 0.f, 11.f));
	EXPECT_EQ(Stroke->Locations.Num(), 2);
	EXPECT_TRUE(DrawingLevel::ShownLines().IsEmpty());
}

TEST_F(FDrawerTest, TheThicknessFollowsTheCurveOfTheTraceDistance)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>();
	Curve->FloatCurve.AddKey(0.f, 1.f);
	// Between the keys the curve is linear, so a distance of 10 gives 1 + (10 / 20) × 2 = 2.
	Curve->FloatCurve.AddKey(20.f, 3.f);
	struct FThicknessCase
	{
		const char* Name;
		bool bUseCurve;
		UCurveFloat* Curve;
		float HalfWidth;
	};
	// The tip is 10 cm above the sheet: the curve gives 2 cm there.
	const FThicknessCase Cases[] = {
		{ "CurveUsed", true, Curve, 2.f },
		{ "CurveSetButNotUsed", false, Curve, 5.f },
		{ "CurveUsedButMissing", true, nullptr, 5.f },
	};
	// The stroke's own default of 5 stands when the switch is off or no curve is set.
	for (const FThicknessCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ADrawer* Drawer = PlaceDrawer();
		Edit(Drawer, TEXT("bUseStrokeThicknessCurve"), Case.bUseCurve);
		Edit(Drawer, TEXT("StrokeThicknessCurve"), Case.Curve);
		WarmUp(Drawer);
		Press(Drawer);
		AStroke* Stroke = Drawer->GetCurrentStroke();
		DrawTo(Drawer, FVector(10.f, 0.f, 11.f));
		EXPECT_NEAR(Stroke->GetThickness(), Case.HalfWidth, 1e-3f);
		ASSERT_EQ(Stroke->Vertices.Num(), 4);
		// The second point's two vertices lie twice the thickness apart, 4 cm for a thickness of
		// 2, so the thickness is a half-width.
		EXPECT_NEAR(FVector::Dist(Stroke->Vertices[2], Stroke->Vertices[3]), 2.f * Case.HalfWidth, 1e-3f);
		Release(Drawer);
		Drawer->Destroy();
	}
}

TEST_F(FDrawerTest, AStrokeErasedWhileDrawingIsLeftAloneAndANewOneBegins)
{
	ADrawer* Drawer = PlaceDrawer();
	WarmUp(Drawer);
	Press(Drawer);
	AStroke* Erased = Drawer->GetCurrentStroke();
	DrawTo(Drawer, FVector(10.f, 0.f, 11.f));
	Erased->Destroy();
	// The drawer must stop handing out the stroke as soon as it is destroyed, before another frame
	// has run.
	EXPECT_EQ(Drawer->GetCurrentStroke(), nullptr);

	DrawTo(Drawer, FVector(20.f, 0.f, 11.f));
	AStroke* Next = Drawer->GetCurrentStroke();
	ASSERT_NE(Next, nullptr);
	EXPECT_NE(Next, Erased);
	// The new stroke starts at the current tip, so the stretch from 10 to 20 is left undrawn.
	EXPECT_TRUE(WorldPoint(Next, 0).Equals(FVector(20.f, 0.f, 1.f), 1e-3f));
	EXPECT_EQ(Erased->Locations.Num(), 2);
	// Vertices that are still there show that EndStroke was not called on the erased stroke, in
	// line with the empty record of ends.
	EXPECT_FALSE(Erased->Vertices.IsEmpty());
	EXPECT_TRUE(Ended->Ended.IsEmpty());
	EXPECT_TRUE(Sheet->GetDrawStrokes().Contains(Next));
	EXPECT_FALSE(Sheet->GetDrawStrokes().Contains(Erased));

	// Erased again, then released: nothing is asked of the erased stroke.
	Next->Destroy();
	Release(Drawer);
	EXPECT_TRUE(Ended->Ended.IsEmpty());
	EXPECT_EQ(Drawer->GetCurrentStroke(), nullptr);
}

TEST_F(FDrawerTest, AScriptedDrawReplacesTheNativeOne)
{
	TArray<AActor*> Drawn;
	FScriptClassBuilder Builder(TEXT("BP_PretendDrawer"), TestDrawerClass());
	// The replacement records the actor hit and draws nothing, so points added by a frame would
	// have to come from the native body.
	Builder.Implement(TEXT("Draw"), [&Drawn](FScriptFrame& Frame)
	{
		Drawn.Add(Frame.GetParam<FHitResult>(TEXT("Hit")).GetActor());
	});
	ADrawer* Drawer = PlaceDrawer(Builder.Build());
	WarmUp(Drawer);
	EXPECT_EQ(Drawn, TArray<AActor*>({ Sheet }));
	Press(Drawer);
	AStroke* Pressed = Drawer->GetCurrentStroke();
	DrawTo(Drawer, FVector(10.f, 0.f, 11.f));
	DrawTo(Drawer, FVector(20.f, 0.f, 11.f));
	// One entry comes from the warm-up's frame and two from the frames here. The presses add none,
	// yet they still begin strokes, so beginning on a press does not go through Draw.
	EXPECT_EQ(Drawn, TArray<AActor*>({ Sheet, Sheet, Sheet }));
	ASSERT_NE(Pressed, nullptr);
	EXPECT_EQ(Pressed->Locations.Num(), 1);
}
