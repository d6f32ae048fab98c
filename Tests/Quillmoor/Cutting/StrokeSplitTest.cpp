/*
 * Cuts paper that carries strokes and checks how points, ribbon, colour and ownership are shared
 * between the two pieces. The stroke that was drawn always moves to the front piece, and a new
 * stroke is made for the back only if some of it lies there. The tests draw first, copy whatever
 * the cut will change, then slice through UPaperFunctionLibrary directly, so no scissors or ticks
 * are involved. A point exactly on the plane counts as front.
 */
#include "CutLevel.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A coloured stroke asset with a material of its own and thin, finely sampled ribbons. */
	UMaterialInterface* Ink()
	{
		// Kept static so that every call returns the same object, which the check on the dynamic
		// material's parent relies on.
		static UMaterialInterface* Material = NewObject<UMaterial>();
		return Material;
	}

	UClass* FineColorStrokeClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_FineColorStroke"), AColorStroke::StaticClass());
			Builder.SetDefault(TEXT("Material"), Ink());
			// The colour test sets a thickness other than this default, so a back stroke that
			// merely took its class default would be noticed.
			Builder.SetDefault(TEXT("DefaultThickness"), 2.f);
			Builder.SetDefault(TEXT("DefaultDeviationDistance"), 3.f);
			Builder.SetDefault(TEXT("StrokeOffset"), 0.5f);
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** A sheet lying at the origin (top at z = 1) with strokes drawn on it along X. */
	class FStrokeSplitTest : public ::testing::Test, public FCutLevel
	{
	protected:
		/** Cuts the sheet along the plane x = X (normal +X) and returns the back piece. */
		AProceduralPaperActor* CutAt(float X, AProceduralPaperActor*& OutFront)
		{
			AProceduralPaperActor* Back = nullptr;
			// With a normal of +X the front is x >= X. Front and back come back through the
			// reference arguments, and Back stays null if the slice does not set it, which the
			// tests check before using it.
			UPaperFunctionLibrary::SliceStaticPaperActor(Sheet, FVector(X, 0.f, 0.f), FVector(1.f, 0.f, 0.f), OutFront, Back, false, nullptr);
			return Back;
		}

		/** The strokes of a piece other than Stroke. */
		static TArray<AStroke*> OtherStrokes(APaperActor* Piece, const AStroke* Stroke)
		{
			TArray<AStroke*> Others;
			for (AStroke* Found : Piece->GetDrawStrokes())
			{
				if (Found != Stroke)
				{
					Others.Add(Found);
				}
			}
			return Others;
		}

		AStaticPaperActor* Sheet = PlaceSheet(FVector::ZeroVector);
	};
}

TEST_F(FStrokeSplitTest, AStrokeAcrossTheCutIsSplitBetweenThePieces)
{
	AStroke* Stroke = DrawLine(Sheet, FVector(-35.f, 5.f, 1.f), FVector(35.f, 5.f, 1.f));
	ASSERT_EQ(Stroke->Locations.Num(), 8);
	// Copied because the cut shortens the stroke's own array in place; a reference would show only
	// the points left in front.
	const TArray<FVector> Points = Stroke->Locations;
	const int32 Triangles = CountTriangles(Stroke->GetProceduralMesh());

	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = CutAt(0.f, Front);
	ASSERT_NE(Back, nullptr);

	// The drawn actor itself changes owner and parent, so pointers to it stay good after the cut;
	// only the back part is a new actor.
	ASSERT_EQ(Stroke->GetDrawnOnActor(), Front);
	EXPECT_EQ(Stroke->GetAttachParentActor(), Front);
	const TArray<AStroke*> BackStrokes = Back->GetDrawStrokes().Array();
	ASSERT_EQ(BackStrokes.Num(), 1);
	AStroke* BackStroke = BackStrokes[0];
	EXPECT_EQ(BackStroke->GetClass(), Stroke->GetClass());
	EXPECT_EQ(BackStroke->GetDrawnOnActor(), Back);
	EXPECT_EQ(BackStroke->GetAttachParentActor(), Back);
	EXPECT_TRUE(OtherStrokes(Front, Stroke).IsEmpty());
	EXPECT_TRUE(Sheet->GetDrawStrokes().IsEmpty());

	// Points at -35, -25, ..., 35 in the sheet's space: x >= 0 stay in front.
	TArray<FVector> FrontPoints;
	TArray<FVector> BackPoints;
	for (const FVector& Point : Points)
	{
		(Point.X < 0.f ? BackPoints : FrontPoints).Add(Point);
	}
	// The comparison is ordered, so the points must also keep their drawing order: 5, 15, 25, 35
	// in front and -35, -25, -15, -5 behind.
	EXPECT_EQ(Stroke->Locations, FrontPoints);
	EXPECT_EQ(BackStroke->Locations, BackPoints);
	// Normals run parallel to locations, one per point, so both arrays have to be split at the
	// same places.
	EXPECT_EQ(Stroke->Normals.Num(), FrontPoints.Num());
	EXPECT_EQ(BackStroke->Normals.Num(), BackPoints.Num());

	// The ribbon itself is cut at the plane.
	EXPECT_NEAR(WorldBox(Stroke->GetProceduralMesh()).Min.X, 0.f, 1e-3f);
	// The nearest points lie at x = 5 and x = -5. Ribbons that reach 0 show that the mesh was
	// sliced, not rebuilt from the points each part kept.
	EXPECT_NEAR(WorldBox(BackStroke->GetProceduralMesh()).Max.X, 0.f, 1e-3f);
	// A triangle crossing the plane is divided into several, so the sum may grow but must not
	// shrink.
	EXPECT_GE(CountTriangles(Stroke->GetProceduralMesh()) + CountTriangles(BackStroke->GetProceduralMesh()), Triangles);
}

TEST_F(FStrokeSplitTest, TheBackOfAColouredStrokeKeepsItsColourAndSettings)
{
	const FLinearColor Red(1.f, 0.f, 0.f, 1.f);
	FActorSpawnParameters Parameters;
	// The stroke spawns at the origin, where the sheet already lies, so an overlap must not
	// prevent the spawn.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	AColorStroke* Stroke = Level.Spawn<AColorStroke>(FineColorStrokeClass(), FTransform::Identity, Parameters);
	Stroke->SetColor(Red);
	Stroke->BeginStroke(Sheet, FVector(-20.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f));
	// Updates come at x = -14, -8, -2, 4, 10 and 16; the next value, 22, ends the loop. The cut at
	// x = 0 thus falls between two updates.
	for (float X = -14.f; X <= 20.f; X += 6.f)
	{
		Stroke->UpdateStroke(FVector(X, 0.f, 1.f), FVector(0.f, 0.f, 1.f));
	}
	// Changed after the updates, from the default of 2, so the back part has to copy the stroke's
	// current value.
	Stroke->SetThickness(3.5f);
	Stroke->EndStroke();

	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = CutAt(0.f, Front);
	ASSERT_NE(Back, nullptr);
	const TArray<AStroke*> BackStrokes = Back->GetDrawStrokes().Array();
	ASSERT_EQ(BackStrokes.Num(), 1);
	AColorStroke* BackStroke = Cast<AColorStroke>(BackStrokes[0]);
	ASSERT_NE(BackStroke, nullptr);

	EXPECT_EQ(BackStroke->GetColor(), Red);
	EXPECT_FLOAT_EQ(BackStroke->GetThickness(), 3.5f);
	EXPECT_FLOAT_EQ(BackStroke->GetDeviationDistance(), Stroke->GetDeviationDistance());
	EXPECT_FLOAT_EQ(BackStroke->GetDeviationAngle(), Stroke->GetDeviationAngle());
	EXPECT_EQ(BackStroke->GetDrawer(), Stroke->GetDrawer());

	// Each part shows its colour through a dynamic material of its own, made from the same ink.
	UMaterialInstanceDynamic* BackMaterial = BackStroke->GetDynamicMaterial();
	ASSERT_NE(BackMaterial, nullptr);
	// A shared dynamic material would make recolouring one part change the other as well.
	EXPECT_NE(BackMaterial, Stroke->GetDynamicMaterial());
	EXPECT_EQ(BackMaterial->Parent, Ink());
	EXPECT_EQ(BackStroke->GetProceduralMesh()->GetMaterial(0), BackMaterial);
	FLinearColor Shown;
	ASSERT_TRUE(BackMaterial->GetVectorParameterValue(TEXT("Color"), Shown));
	EXPECT_EQ(Shown, Red);
	EXPECT_EQ(Stroke->GetProceduralMesh()->GetMaterial(0), Stroke->GetDynamicMaterial());
}

TEST_F(FStrokeSplitTest, StrokesWhollyOnOneSideOrWithoutPointsStayWhole)
{
	struct FStrokeRow
	{
		const TCHAR* Case;
		float FromX;
		float ToX;
		int32 FrontPoints;
		// A value of -1 means that no back stroke may exist. In the last row the points are -30,
		// -20, -10 and 0; the one at 0 goes to the front, giving 1 and 3.
		int32 BackPoints;
	};
	// The cut runs along x = 0; points every 10 cm.
	const FStrokeRow Rows[] = {
		{ TEXT("wholly in front"), 10.f, 40.f, 4, -1 },
		{ TEXT("wholly behind"), -40.f, -10.f, 0, 4 },
		{ TEXT("starting on the plane"), 0.f, 30.f, 4, -1 },
		{ TEXT("ending on the plane"), -30.f, 0.f, 1, 3 },
	};
	// Raised before use, so the rows lie at y = 400 to 1000 and leave the fixture's sheet uncut
	// for the stroke without points below.
	float RowY = 200.f;
	for (const FStrokeRow& Row : Rows)
	{
		RowY += 200.f;
		AStaticPaperActor* RowSheet = PlaceSheet(FVector(0.f, RowY, 0.f));
		AStroke* Stroke = DrawLine(RowSheet, FVector(Row.FromX, RowY, 1.f), FVector(Row.ToX, RowY, 1.f));
		// Counted before the slice, so that a back stroke created and then left in the level
		// without a piece would show up as an extra.
		const int32 Strokes = CountStrokes();
		AProceduralPaperActor* Front = nullptr;
		AProceduralPaperActor* Back = nullptr;
		UPaperFunctionLibrary::SliceStaticPaperActor(RowSheet, FVector::ZeroVector, FVector(1.f, 0.f, 0.f), Front, Back, false, nullptr);
		ASSERT_NE(Back, nullptr) << Row.Case;

		EXPECT_EQ(Stroke->GetDrawnOnActor(), Front) << Row.Case << ": the stroke itself always goes to the front";
		EXPECT_EQ(Stroke->Locations.Num(), Row.FrontPoints) << Row.Case;
		const TArray<AStroke*> BackStrokes = Back->GetDrawStrokes().Array();
		if (Row.BackPoints < 0)
		{
			EXPECT_TRUE(BackStrokes.IsEmpty()) << Row.Case;
			EXPECT_EQ(CountStrokes(), Strokes) << Row.Case << ": no empty back stroke is left behind";
		}
		else
		{
			ASSERT_EQ(BackStrokes.Num(), 1) << Row.Case;
			EXPECT_EQ(BackStrokes[0]->Locations.Num(), Row.BackPoints) << Row.Case;
		}
	}

	AStroke* Empty = Level.Spawn<AStroke>();
	ASSERT_TRUE(Empty->BeginStroke(Sheet, FVector(-10.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f)));
	// Beginning a stroke may already record a point, so both arrays are emptied by hand to get an
	// attached stroke with no points.
	Empty->Locations.Reset();
	Empty->Normals.Reset();
	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = CutAt(0.f, Front);
	ASSERT_NE(Back, nullptr);
	EXPECT_EQ(Empty->GetDrawnOnActor(), Front);
	EXPECT_TRUE(Back->GetDrawStrokes().IsEmpty());
}

TEST_F(FStrokeSplitTest, APlaneMissingTheStrokeMakesNoBackStroke)
{
	AStroke* Stroke = DrawLine(Sheet, FVector(-30.f, 0.f, 1.f), FVector(30.f, 0.f, 1.f));
	const TArray<FVector> Points = Stroke->Locations;
	const int32 Strokes = CountStrokes();
	// Starts as a non-null pointer, so the null found afterwards proves that the slice wrote the
	// result itself.
	AStroke* BackStroke = Stroke;
	// The stroke lies at z = 1 and the normal points down from z = 100, so its signed distance is
	// (1 - 100) * -1 = 99: wholly in front, leaving nothing for a back stroke.
	UPaperFunctionLibrary::SliceStrokeActor(Stroke, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -1.f), BackStroke);
	EXPECT_EQ(BackStroke, nullptr);
	EXPECT_EQ(Stroke->Locations, Points);
	EXPECT_EQ(CountStrokes(), Strokes);
}
