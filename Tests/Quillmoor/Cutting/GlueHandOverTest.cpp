/*
 * Checks what a cut does to glue. A blob joins two objects through a physics constraint; when one
 * of them is cut, the piece on the blob's side has to take its place in the blob's actors,
 * component map and constraint, and in the glue connections. The fixture glues cards onto a sheet,
 * the tests slice the sheet or a card, and Joined() reads back which components the constraint
 * holds. Nothing ticks here, so the pieces are examined where the cut left them.
 */
#include "CutLevel.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"

#include <gtest/gtest.h>

namespace
{
	/** The two components a blob's constraint joins, in order. */
	TPair<UPrimitiveComponent*, UPrimitiveComponent*> Joined(const AGlueBlop* Blop)
	{
		// Both start as null, so a side the constraint does not fill in reads as null; the bone
		// names are required by the call and dropped.
		UPrimitiveComponent* One = nullptr;
		UPrimitiveComponent* Two = nullptr;
		FName BoneOne;
		FName BoneTwo;
		Blop->Constraint->GetConstrainedComponents(One, BoneOne, Two, BoneTwo);
		return { One, Two };
	}

	/** A sheet at the origin (top at z = 1) with glue blobs on its top, cut along x = 0 with the normal along +X. */
	class FGlueHandOverTest : public ::testing::Test, public FCutLevel
	{
	protected:
		/** A blob on the sheet at (X, Y) with a card glued onto it. */
		AGlueBlop* GlueCard(APaperActor* Paper, float X, float Y, AStaticPaperActor*& OutCard)
		{
			// The blob reaches from z = 0 to 4 and so overlaps the sheet's top at 1. PressOnto
			// puts the card's centre at z = 4, its underside at 3: it touches the blob but not the
			// sheet.
			AGlueBlop* Blop = PutBlob(Paper, FVector(X, Y, 2.f));
			OutCard = PlaceCard();
			PressOnto(OutCard, Blop);
			check(!Blop->IsArmed() && Blop->IsConstrained());
			return Blop;
		}

		AStaticPaperActor* Sheet = PlaceSheet(FVector::ZeroVector);
		const FVector PlanePosition = FVector::ZeroVector;
		const FVector PlaneNormal = FVector(1.f, 0.f, 0.f);
	};
}

TEST_F(FGlueHandOverTest, BlobsMoveToThePieceOnTheirSideWithTheirConstraints)
{
	AStaticPaperActor* BackCard = nullptr;
	AStaticPaperActor* FrontCard = nullptr;
	AGlueBlop* BackBlob = GlueCard(Sheet, -20.f, 0.f, BackCard);
	AGlueBlop* FrontBlob = GlueCard(Sheet, 20.f, 0.f, FrontCard);
	ASSERT_EQ(BackBlob->ActorTwo, Sheet);
	ASSERT_EQ(BackBlob->ActorOne, BackCard);

	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = nullptr;
	UPaperFunctionLibrary::SliceStaticPaperActor(Sheet, PlanePosition, PlaneNormal, Front, Back, false, nullptr);
	ASSERT_NE(Back, nullptr);

	struct FBlobRow
	{
		AGlueBlop* Blob;
		AStaticPaperActor* Card;
		AProceduralPaperActor* Piece;
		AProceduralPaperActor* OtherPiece;
	};
	for (const FBlobRow& Row : { FBlobRow{ BackBlob, BackCard, Back, Front }, FBlobRow{ FrontBlob, FrontCard, Front, Back } })
	{
		const FString Case = Row.Blob->GetName();
		EXPECT_EQ(Row.Blob->ActorTwo, Row.Piece) << *Case;
		EXPECT_EQ(Row.Blob->ActorOne, Row.Card) << *Case;
		EXPECT_EQ(Row.Blob->GetAttachParentActor(), Row.Piece) << *Case;
		EXPECT_FALSE(Row.Blob->GluedComponents.Contains(Sheet)) << *Case;
		EXPECT_EQ(Row.Blob->GluedComponents.FindRef(Row.Piece), Row.Piece->GetMesh()) << *Case;
		EXPECT_EQ(Row.Blob->GluedComponents.FindRef(Row.Card), Row.Card->GetMesh()) << *Case;
		// After a hand-over the new piece is the second component, whichever object it replaced:
		// when a card is cut instead, its piece comes second too, after the table.
		EXPECT_EQ(Joined(Row.Blob), (TPair<UPrimitiveComponent*, UPrimitiveComponent*>(Row.Card->GetMesh(), Row.Piece->GetMesh()))) << *Case;
		EXPECT_TRUE(Row.Piece->GetGlueConnections().Contains(Row.Blob)) << *Case;
		EXPECT_FALSE(Row.OtherPiece->GetGlueConnections().Contains(Row.Blob)) << *Case;
		EXPECT_TRUE(Row.Card->GetGlueConnections().Contains(Row.Blob)) << *Case;
		EXPECT_TRUE(Row.Piece->IsGluedTo(Row.Card)) << *Case;
		EXPECT_TRUE(Row.Card->IsGluedTo(Row.Piece)) << *Case;
	}
	EXPECT_TRUE(Sheet->GetGlueConnections().IsEmpty());

	// Tearing a moved blob tells the piece, not the sheet.
	BackBlob->Destroy();
	EXPECT_TRUE(Back->GetGlueConnections().IsEmpty());
	EXPECT_FALSE(BackCard->IsGluedTo(Back));
	EXPECT_TRUE(Front->IsGluedTo(FrontCard));
}

TEST_F(FGlueHandOverTest, ArmedBlobsMoveToTheirSideAndStillGlue)
{
	struct FArmedRow
	{
		const TCHAR* Case;
		FVector Location;
		// Whether the back piece should get the blob. A blob exactly on the plane, at distance 0,
		// counts as in front.
		bool bBack;
	};
	const FArmedRow Rows[] = {
		{ TEXT("behind"), FVector(-20.f, 30.f, 2.f), true },
		{ TEXT("in front"), FVector(20.f, -30.f, 2.f), false },
		{ TEXT("on the plane"), FVector(0.f, 30.f, 2.f), false },
	};
	TArray<AGlueBlop*> Blobs;
	for (const FArmedRow& Row : Rows)
	{
		Blobs.Add(PutBlob(Sheet, Row.Location));
	}
	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = nullptr;
	UPaperFunctionLibrary::SliceStaticPaperActor(Sheet, PlanePosition, PlaneNormal, Front, Back, false, nullptr);
	ASSERT_NE(Back, nullptr);

	for (int32 Index = 0; Index < Blobs.Num(); ++Index)
	{
		const FArmedRow& Row = Rows[Index];
		AGlueBlop* Blob = Blobs[Index];
		AProceduralPaperActor* Piece = Row.bBack ? Back : Front;
		EXPECT_TRUE(Blob->IsArmed()) << Row.Case;
		EXPECT_EQ(Blob->GetAttachParentActor(), Piece) << Row.Case;
		EXPECT_EQ(Blob->GetOwner(), Piece) << Row.Case;
		EXPECT_EQ(Blob->StuckOnComponent, Piece->GetMesh()) << Row.Case;
		// A single entry shows that the sheet's was removed, and that the old sheet, which the cut
		// leaves standing, was not picked up as a second object.
		EXPECT_EQ(Blob->GluedComponents.Num(), 1) << Row.Case;
		EXPECT_EQ(Blob->GluedComponents.FindRef(Piece), Piece->GetMesh()) << Row.Case;

		AStaticPaperActor* Card = PlaceCard();
		PressOnto(Card, Blob);
		EXPECT_FALSE(Blob->IsArmed()) << Row.Case;
		EXPECT_TRUE(Piece->IsGluedTo(Card)) << Row.Case;
		// Glue made afresh joins the component the blob sits on first and the pressed card second,
		// unlike a constraint that a cut has moved.
		EXPECT_EQ(Joined(Blob), (TPair<UPrimitiveComponent*, UPrimitiveComponent*>(Piece->GetMesh(), Card->GetMesh()))) << Row.Case;
	}
}

TEST_F(FGlueHandOverTest, ACutCardGluedOntoTheSheetHandsItsSideOfTheBlobToAPiece)
{
	struct FCardRow
	{
		const TCHAR* Case;
		// The card spans x = -30 to -10 with its blob at -20. A plane at -25 leaves the blob 5 cm
		// in front, one at -15 leaves it 5 cm behind.
		float PlaneX;
		bool bBack;
	};
	// The blob lies under the card's centre at x = -20.
	const FCardRow Rows[] = {
		{ TEXT("blob in front"), -25.f, false },
		{ TEXT("blob behind"), -15.f, true },
	};
	float Y = 100.f;
	for (const FCardRow& Row : Rows)
	{
		Y += 200.f;
		AStaticPaperActor* Table = PlaceSheet(FVector(0.f, Y, 0.f));
		AStaticPaperActor* Card = nullptr;
		AGlueBlop* Blob = GlueCard(Table, -20.f, Y, Card);
		ASSERT_EQ(Blob->ActorOne, Card) << Row.Case;

		AProceduralPaperActor* Front = nullptr;
		AProceduralPaperActor* Back = nullptr;
		UPaperFunctionLibrary::SliceStaticPaperActor(Card, FVector(Row.PlaneX, Y, 0.f), PlaneNormal, Front, Back, false, nullptr);
		ASSERT_NE(Back, nullptr) << Row.Case;
		AProceduralPaperActor* Piece = Row.bBack ? Back : Front;
		AProceduralPaperActor* OtherPiece = Row.bBack ? Front : Back;

		EXPECT_EQ(Blob->ActorOne, Piece) << Row.Case;
		EXPECT_EQ(Blob->ActorTwo, Table) << Row.Case;
		EXPECT_EQ(Blob->GetAttachParentActor(), Table) << Row.Case << ": the blob stays stuck on the table";
		EXPECT_EQ(Blob->GetOwner(), Table) << Row.Case;
		EXPECT_EQ(Joined(Blob), (TPair<UPrimitiveComponent*, UPrimitiveComponent*>(Table->GetMesh(), Piece->GetMesh()))) << Row.Case;
		EXPECT_FALSE(Blob->GluedComponents.Contains(Card)) << Row.Case;
		EXPECT_TRUE(Piece->IsGluedTo(Table)) << Row.Case;
		EXPECT_TRUE(Table->IsGluedTo(Piece)) << Row.Case;
		EXPECT_FALSE(OtherPiece->IsGluedTo(Table)) << Row.Case;
		EXPECT_FALSE(Table->IsGluedTo(Card)) << Row.Case;
	}
}

TEST_F(FGlueHandOverTest, AConstrainedBlobThatLostTheOtherObjectsComponentIsFatal)
{
	AStaticPaperActor* Card = nullptr;
	AGlueBlop* Blob = GlueCard(Sheet, -20.f, 0.f, Card);
	// Breaks the rule that a constrained blob has a component on record for both its actors;
	// without the card's, the cut cannot tell what to join the piece to.
	Blob->GluedComponents.Remove(Card);
	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = nullptr;
	// The call runs in a child process that dies, so here the sheet remains uncut and Front and
	// Back stay null. The text is matched as a pattern in what the child prints to its error
	// output.
	EXPECT_DEATH(UPaperFunctionLibrary::SliceStaticPaperActor(Sheet, PlanePosition, PlaneNormal, Front, Back, false, nullptr),
		"holds no component of StaticPaperActor");
	// Mended again, so that the blob can tell both objects when the level ends.
	Blob->GluedComponents.Add(Card, Card->GetMesh());
}
