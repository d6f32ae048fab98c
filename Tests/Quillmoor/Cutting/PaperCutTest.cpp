/*
 * Checks the cuts that finish within the call, for static and for procedural sheets. A static
 * sheet yields new pieces and is left for the caller to destroy; a procedural sheet becomes its
 * own front half and gains a back piece. The tests place a sheet, slice it by a plane point and a
 * normal that points to the front, and compare extents, weights, anchors, strokes and glue. A
 * plane with the whole sheet in front is a miss and yields no back piece, while one with a whole
 * static sheet behind it still yields both.
 */
#include "CutLevel.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "QuillmoorTypes.h"

#include <gtest/gtest.h>

namespace
{
	/** A sheet asset whose pieces affect navigation and, when they fall, stop blocking pawns. */
	UClass* NavigatingSheetClass()
	{
		// The class is built on the first call and shared by later ones, so its name is registered
		// once. The defaults are set by property name, so renaming one of those properties has to
		// be followed here.
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_NavigatingSheet"), AStaticPaperActor::StaticClass());
			Builder.SetDefault(TEXT("bCutPiecesAffectNavigation"), true);
			Builder.SetDefault(TEXT("bOverrideCutChildCollision"), true);
			Builder.SetDefault(TEXT("CutOverrideCollisionResponses"), TArray<FCollisionOverride>{{ECC_Pawn, ECR_Ignore}});
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	class FPaperCutTest : public ::testing::Test, public FCutLevel
	{
	};
}

TEST_F(FPaperCutTest, AStaticSheetBecomesTwoPiecesWeighedFromTheirOwnHalves)
{
	AStaticPaperActor* Sheet = PlaceSheet(FVector(200.f, 0.f, 50.f));
	Sheet->SetWeightMultiplier(2.f, true);
	// The radius is half the box's diagonal: the root of 2500 + 2500 + 1 is 70.7; doubled, that is
	// 141.4, of which the whole part counts.
	ASSERT_EQ(Sheet->GetWeight(), 141) << "2 x the radius of a 100 x 100 x 2 box";

	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = nullptr;
	UPaperFunctionLibrary::SliceStaticPaperActor(Sheet, FVector(210.f, 0.f, 50.f), FVector(1.f, 0.f, 0.f), Front, Back, false, nullptr);

	ASSERT_NE(Front, nullptr);
	ASSERT_NE(Back, nullptr);
	EXPECT_TRUE(IsValid(Sheet)) << "the caller destroys the sheet";
	const FBox FrontBox = WorldBox(Front->GetProceduralMesh());
	const FBox BackBox = WorldBox(Back->GetProceduralMesh());
	EXPECT_NEAR(FrontBox.Min.X, 210.f, 1e-3f);
	EXPECT_NEAR(FrontBox.Max.X, 250.f, 1e-3f);
	EXPECT_NEAR(BackBox.Min.X, 150.f, 1e-3f);
	EXPECT_NEAR(BackBox.Max.X, 210.f, 1e-3f);
	// Pieces keep the sheet's pivot instead of moving it to their own middle, so points in the
	// sheet's own space, such as anchors, need no conversion.
	EXPECT_TRUE(Front->GetActorTransform().Equals(Sheet->GetActorTransform()));
	EXPECT_TRUE(Back->GetActorTransform().Equals(Sheet->GetActorTransform()));

	// Half boxes of 40 x 100 x 2 and 60 x 100 x 2 cm.
	EXPECT_FLOAT_EQ(Front->GetWeightMultiplier(), 2.f);
	EXPECT_FLOAT_EQ(Back->GetWeightMultiplier(), 2.f);
	// Half extents 20, 50 and 1 give a radius of 53.86, doubled 107.7; the back's 30, 50 and 1
	// give 58.32, doubled 116.6. Rounding would make these 108 and 117, so the fraction is
	// dropped.
	EXPECT_EQ(Front->GetWeight(), 107);
	EXPECT_EQ(Back->GetWeight(), 116);
	EXPECT_EQ(Front->GetProceduralMesh()->GetCollisionObjectType(), Sheet->GetStaticMesh()->GetCollisionObjectType());
}

TEST_F(FPaperCutTest, APieceThatKeepsAnAnchorStaysAndTheOtherFalls)
{
	struct FAnchorRow
	{
		const TCHAR* Case;
		TArray<FVector> Anchors;
		TArray<FVector> FrontAnchors;
		TArray<FVector> BackAnchors;
	};
	// The sheet is turned a quarter round Z: its own X axis is the world's Y axis, along the cut's normal.
	const FAnchorRow Rows[] = {
		{ TEXT("one anchor behind"), { FVector(-30.f, 0.f, 0.f) }, {}, { FVector(-30.f, 0.f, 0.f) } },
		{ TEXT("one in front, one on the plane"), { FVector(30.f, 0.f, 0.f), FVector(0.f, 0.f, 0.5f) },
			{ FVector(30.f, 0.f, 0.f), FVector(0.f, 0.f, 0.5f) }, {} },
		{ TEXT("no anchors"), {}, {}, {} },
		{ TEXT("one on each side"), { FVector(30.f, 0.f, 1.f), FVector(-30.f, 10.f, 0.f) }, { FVector(30.f, 0.f, 1.f) },
			{ FVector(-30.f, 10.f, 0.f) } },
	};
	for (const FAnchorRow& Row : Rows)
	{
		// The yaw of 90 turns the local point (-30, 0, 0) to the world point (100, -30, 50), which
		// is 30 cm behind the plane. The local (0, 0, 0.5) ends up at distance 0 and counts as in
		// front.
		AStaticPaperActor* Sheet = PlaceSheet(FVector(100.f, 0.f, 50.f), FRotator(0.f, 90.f, 0.f), NavigatingSheetClass());
		Sheet->SetAnchorPoints(Row.Anchors);
		AProceduralPaperActor* Front = nullptr;
		AProceduralPaperActor* Back = nullptr;
		UPaperFunctionLibrary::SliceStaticPaperActor(Sheet, FVector(100.f, 0.f, 50.f), FVector(0.f, 1.f, 0.f), Front, Back, false, nullptr);
		ASSERT_NE(Back, nullptr) << Row.Case;

		const TArray<FVector> FrontAnchors = Front->GetAnchorPoints();
		const TArray<FVector> BackAnchors = Back->GetAnchorPoints();
		// Equal lengths are asserted first, because the loops below index the expected arrays by
		// the length of the actual ones.
		ASSERT_EQ(FrontAnchors.Num(), Row.FrontAnchors.Num()) << Row.Case;
		ASSERT_EQ(BackAnchors.Num(), Row.BackAnchors.Num()) << Row.Case;
		for (int32 Index = 0; Index < FrontAnchors.Num(); ++Index)
		{
			EXPECT_TRUE(FrontAnchors[Index].Equals(Row.FrontAnchors[Index], 1e-3f)) << Row.Case << ": " << *FrontAnchors[Index].ToString();
		}
		for (int32 Index = 0; Index < BackAnchors.Num(); ++Index)
		{
			EXPECT_TRUE(BackAnchors[Index].Equals(Row.BackAnchors[Index], 1e-3f)) << Row.Case << ": " << *BackAnchors[Index].ToString();
		}

		for (AProceduralPaperActor* Piece : { Front, Back })
		{
			// With no anchor left a piece must fall, so this one flag drives the checks on
			// simulation and on the pawn response; navigation is expected either way.
			const bool bFalls = Piece->GetAnchorPoints().Num() == 0;
			EXPECT_EQ(Piece->IsDynamic(), bFalls) << Row.Case;
			EXPECT_EQ(Piece->GetProceduralMesh()->IsSimulatingPhysics(), bFalls) << Row.Case;
			EXPECT_EQ(Piece->GetProceduralMesh()->GetCollisionResponseToChannel(ECC_Pawn) == ECR_Ignore, bFalls)
				<< Row.Case << ": only a falling piece takes the override";
			EXPECT_TRUE(Piece->GetProceduralMesh()->CanEverAffectNavigation()) << Row.Case;
			EXPECT_TRUE(Piece->GetCutPiecesAffectNavigation()) << Row.Case;
		}
	}
}

TEST_F(FPaperCutTest, AMissedStaticSheetHandsEverythingToItsWholeCopy)
{
	AStaticPaperActor* Sheet = PlaceSheet(FVector(0.f, 0.f, 50.f));
	Sheet->SetAnchorPoints({ FVector(40.f, 40.f, 0.f) });
	AStroke* Stroke = DrawLine(Sheet, FVector(-40.f, 0.f, 51.f), FVector(40.f, 0.f, 51.f));
	// A copy taken before the cut, to show that a miss hands the stroke over without altering its
	// points.
	const TArray<FVector> StrokePoints = Stroke->Locations;
	AGlueBlop* Joined = PutBlob(Sheet, FVector(-20.f, 20.f, 52.f));
	AStaticPaperActor* Card = PlaceCard();
	PressOnto(Card, Joined);
	ASSERT_FALSE(Joined->IsArmed());
	ASSERT_TRUE(Joined->IsConstrained());
	// Put down after the card was pressed, and 40 cm away from the other blob in both x and y, so
	// it is still waiting for a second object.
	AGlueBlop* Armed = PutBlob(Sheet, FVector(20.f, -20.f, 52.f));

	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = nullptr;
	UPaperFunctionLibrary::SliceStaticPaperActor(Sheet, FVector(-1000.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), Front, Back, false, nullptr);

	ASSERT_NE(Front, nullptr);
	EXPECT_EQ(Back, nullptr);
	EXPECT_EQ(Pieces().Num(), 1) << "the back piece is gone";
	EXPECT_EQ(CountTriangles(Front->GetProceduralMesh()), 12);
	EXPECT_EQ(Front->GetWeight(), 70);

	EXPECT_EQ(Stroke->GetDrawnOnActor(), Front);
	EXPECT_EQ(Stroke->GetAttachParentActor(), Front);
	EXPECT_TRUE(Front->GetDrawStrokes().Contains(Stroke));
	EXPECT_FALSE(Sheet->GetDrawStrokes().Contains(Stroke));
	EXPECT_EQ(Stroke->Locations, StrokePoints);
	EXPECT_EQ(CountStrokes(), 1);

	EXPECT_EQ(Joined->ActorTwo, Front);
	EXPECT_EQ(Joined->GetAttachParentActor(), Front);
	EXPECT_TRUE(Front->GetGlueConnections().Contains(Joined));
	EXPECT_TRUE(Card->GetGlueConnections().Contains(Joined));
	EXPECT_TRUE(Front->IsGluedTo(Card));

	EXPECT_EQ(Armed->GetAttachParentActor(), Front);
	EXPECT_EQ(Armed->GetOwner(), Front);
	EXPECT_EQ(Armed->StuckOnComponent, Front->GetMesh());
	EXPECT_TRUE(Armed->IsArmed()) << "neither the copy nor the sheet it overlaps is a second object to glue";
	EXPECT_FALSE(Front->IsUntouchable());
	EXPECT_FALSE(Sheet->IsUntouchable());

	ASSERT_EQ(Front->GetAnchorPoints().Num(), 1);
	EXPECT_TRUE(Front->GetAnchorPoints()[0].Equals(FVector(40.f, 40.f, 0.f), 1e-3f));
	EXPECT_FALSE(Front->IsDynamic()) << "the copy keeps the anchor that pinned the sheet";

	// The armed blob still glues, now to the copy.
	AStaticPaperActor* SecondCard = PlaceCard();
	PressOnto(SecondCard, Armed);
	EXPECT_FALSE(Armed->IsArmed());
	EXPECT_TRUE(Front->IsGluedTo(SecondCard));
	EXPECT_EQ(Armed->ActorOne, SecondCard);
	EXPECT_EQ(Armed->ActorTwo, Front);
	EXPECT_FALSE(Sheet->IsGluedTo(SecondCard));
}

TEST_F(FPaperCutTest, AProceduralSheetKeepsItsFrontAndGainsABackPiece)
{
	AProceduralPaperActor* Sheet = PlaceProceduralSheet(FVector(0.f, 0.f, 50.f));
	Sheet->SetWeightMultiplier(2.f, true);
	Sheet->SetAnchorPoints({ FVector(30.f, 0.f, 0.f), FVector(-30.f, 0.f, 0.f) });
	// Turned on for the mesh alone, to show that the back piece follows the sheet's setting for
	// cut pieces and not its mesh.
	Sheet->GetProceduralMesh()->SetCanEverAffectNavigation(true);

	AProceduralPaperActor* Back = nullptr;
	// There is no front output: the sheet passed in is cut down to x = 10 to 50, and Back gets the
	// rest.
	UPaperFunctionLibrary::SliceProceduralPaperActor(Sheet, FVector(10.f, 0.f, 50.f), FVector(1.f, 0.f, 0.f), Back, false, nullptr);

	ASSERT_NE(Back, nullptr);
	EXPECT_EQ(Pieces().Num(), 2);
	const FBox FrontBox = WorldBox(Sheet->GetProceduralMesh());
	const FBox BackBox = WorldBox(Back->GetProceduralMesh());
	EXPECT_NEAR(FrontBox.Min.X, 10.f, 1e-3f);
	EXPECT_NEAR(FrontBox.Max.X, 50.f, 1e-3f);
	EXPECT_NEAR(BackBox.Min.X, -50.f, 1e-3f);
	EXPECT_NEAR(BackBox.Max.X, 10.f, 1e-3f);
	EXPECT_EQ(Sheet->GetWeight(), 107) << "the sheet is weighed again as the front half";
	EXPECT_EQ(Back->GetWeight(), 116);
	EXPECT_EQ(Sheet->GetAnchorPoints(), TArray<FVector>({ FVector(30.f, 0.f, 0.f) }));
	EXPECT_EQ(Back->GetAnchorPoints(), TArray<FVector>({ FVector(-30.f, 0.f, 0.f) }));
	EXPECT_FALSE(Sheet->IsDynamic());
	EXPECT_FALSE(Back->IsDynamic());
	EXPECT_FALSE(Back->GetProceduralMesh()->CanEverAffectNavigation()) << "the sheet's own setting for cut pieces is off";
}

TEST_F(FPaperCutTest, AMissedProceduralSheetStaysAsItWas)
{
	AProceduralPaperActor* Sheet = PlaceProceduralSheet(FVector(0.f, 0.f, 50.f));
	Sheet->SetAnchorPoints({ FVector(30.f, 0.f, 0.f) });
	const int32 Weight = Sheet->GetWeight();
	// Starts as a real object, so the null expected afterwards must have been written by the call.
	AProceduralPaperActor* Back = Sheet;
	// The normal points down, so the sheet, 450 cm below the plane, is in front and this is a
	// miss.
	UPaperFunctionLibrary::SliceProceduralPaperActor(Sheet, FVector(0.f, 0.f, 500.f), FVector(0.f, 0.f, -1.f), Back, false, nullptr);
	EXPECT_EQ(Back, nullptr);
	EXPECT_EQ(Pieces().Num(), 1);
	EXPECT_EQ(CountTriangles(Sheet->GetProceduralMesh()), 12);
	EXPECT_EQ(Sheet->GetWeight(), Weight);
	EXPECT_EQ(Sheet->GetAnchorPoints().Num(), 1);
}

TEST_F(FPaperCutTest, APlaneWithTheWholeSheetBehindItGivesTheBackPieceEverything)
{
	AStaticPaperActor* Sheet = PlaceSheet(FVector(0.f, 0.f, 50.f));
	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = nullptr;
	// The same plane height as in the missed procedural cut but facing up, so the sheet is 450 cm
	// behind. This is no miss: both pieces are made, and the front one is empty and weighs
	// nothing.
	UPaperFunctionLibrary::SliceStaticPaperActor(Sheet, FVector(0.f, 0.f, 500.f), FVector(0.f, 0.f, 1.f), Front, Back, false, nullptr);
	ASSERT_NE(Front, nullptr);
	ASSERT_NE(Back, nullptr);
	EXPECT_EQ(CountTriangles(Front->GetProceduralMesh()), 0);
	EXPECT_EQ(CountTriangles(Back->GetProceduralMesh()), 12);
	EXPECT_EQ(Front->GetWeight(), 0);
	EXPECT_EQ(Back->GetWeight(), 70);
}

TEST_F(FPaperCutTest, MissingObjectsCutNothingAndLeaveNoPieces)
{
	AProceduralPaperActor* Somebody = PlaceProceduralSheet(FVector(0.f, 0.f, 500.f));
	AProceduralPaperActor* Front = Somebody;
	AProceduralPaperActor* Back = Somebody;
	UPaperFunctionLibrary::SliceStaticPaperActor(nullptr, FVector::ZeroVector, FVector(1.f, 0.f, 0.f), Front, Back, true, nullptr);
	EXPECT_EQ(Front, nullptr);
	EXPECT_EQ(Back, nullptr);
	// Set again, as the call before has just cleared it.
	Back = Somebody;
	UPaperFunctionLibrary::SliceProceduralPaperActor(nullptr, FVector::ZeroVector, FVector(1.f, 0.f, 0.f), Back, true, nullptr);
	EXPECT_EQ(Back, nullptr);
	Front = Back = Somebody;
	UPaperFunctionLibrary::SliceStaticPaperActorDelayed(nullptr, nullptr, FVector::ZeroVector, FVector(1.f, 0.f, 0.f), Front, Back, true, nullptr);
	EXPECT_EQ(Front, nullptr);
	EXPECT_EQ(Back, nullptr);
	AStroke* BackStroke = Level.Spawn<AStroke>();
	UPaperFunctionLibrary::SliceStrokeActor(nullptr, FVector::ZeroVector, FVector(1.f, 0.f, 0.f), BackStroke);
	EXPECT_EQ(BackStroke, nullptr);
	EXPECT_EQ(Pieces().Num(), 1);
	// A delayed cut finishes within two frames, so three are enough to show that none was started.
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 3);
	EXPECT_EQ(Pieces().Num(), 1);
}
