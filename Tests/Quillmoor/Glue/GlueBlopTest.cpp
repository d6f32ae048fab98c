/*
 * Checks how a glue blob joins two paper objects, from its placement on a sheet to its end. The
 * level tests put a blob on the sheet and then move a card into it; the move raises an overlap,
 * the blob settles its pair, and both objects record the event in their own arrays and in one
 * shared log. That log shows the order in which the two sides hear of gluing and tearing. The blob
 * has to be in place before the card is pressed on, and destroying a glued blob is what tears the
 * pair apart.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Tools/Glue.h"
#include "Actors/Tools/GlueBlop.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GlueRecordingPaperActor.h"
#include "PaperTestMeshes.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "TestOverlapPawn.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"

#include <gtest/gtest.h>

namespace
{
	/** The blob asset of these levels: a box of 2 cm half extent that overlaps everything until it glues. */
	UClass* BlobClass()
	{
		// Built once, on the first call, and shared by all tests of the run, so the class name is
		// registered a single time.
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_TestGlueBlop"), AGlueBlop::StaticClass());
			// With its centre at z = 2 the box spans z = 0 to 4, so it cuts the sheet's top at 1
			// and reaches past a pressed card's underside at 3.
			Builder.SetSubobjectDefault(TEXT("BLOP_COLLISION"), TEXT("BoxExtent"), FVector(2.f));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** A blob asset whose ShouldConstrain answers Answer and records who asked, as "<One>+<Two>". */
	UClass* DecidingBlobClass(bool bAnswer, TArray<FString>& Asked)
	{
		// The counter gives each built class a name of its own, since one test builds several of
		// them.
		static int32 Made = 0;
		FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_DecidingGlueBlop_%d"), Made++), BlobClass());
		// The script keeps a reference to Asked, so the caller's array must outlive the blobs of
		// this class that may still ask.
		Builder.Implement(TEXT("ShouldConstrain"), [bAnswer, &Asked](FScriptFrame& Frame)
		{
			Asked.Add(Frame.GetParam<APaperActor*>(TEXT("One"))->GetName() + TEXT("+")
				+ Frame.GetParam<APaperActor*>(TEXT("Two"))->GetName());
			Frame.SetReturnValue(bAnswer);
		});
		return Builder.Build();
	}

	/**
	 * A table with a sheet of paper lying on it (50 x 50 cm, 2 cm thick, top at z = 1), blobs put on the sheet's top
	 * as the glue tube leaves them, and cards to press onto them.
	 */
	class FGlueBlopTest : public ::testing::Test
	{
	protected:
		/** A paper object of HalfExtent at Location; static unless asked. */
		AGlueRecordingPaperActor* Place(const TCHAR* Name, const FVector& Location, const FVector& HalfExtent, bool bDynamic = false,
			UClass* Class = AGlueRecordingPaperActor::StaticClass())
		{
			FActorSpawnParameters Parameters;
			// The name is what the log entries and the expected arrays show, such as "Glued:Card",
			// so it must be distinct among the living objects of a level.
			Parameters.Name = FName(Name);
			AGlueRecordingPaperActor* Object = Level.Spawn<AGlueRecordingPaperActor>(Class, FTransform(Location), Parameters);
			check(Object != nullptr);
			Object->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Object, HalfExtent));
			Object->SetIsDynamic(bDynamic);
			// All objects write to the fixture's one log, which makes the order between two
			// receivers visible; their own arrays could not show it.
			Object->SharedLog = &Log;
			return Object;
		}

		/** A card of 10 x 10 x 1 cm half extent waiting off the table. */
		AGlueRecordingPaperActor* PlaceCard(const TCHAR* Name, bool bDynamic = false)
		{
			// The counter spaces the cards along y: 300, 350, 400 and so on. With a half extent of
			// 10 they touch neither each other nor the sheet, whose edge is at y = 50.
			return Place(Name, FVector(0.f, 300.f + 50.f * Cards++, 50.f), FVector(10.f, 10.f, 1.f), bDynamic);
		}

		/** A blob stuck on Owner's mesh at Location, as the glue tube places it. */
		AGlueBlop* PutBlob(APaperActor* Owner, const FVector& Location, UClass* Class = BlobClass())
		{
			FActorSpawnParameters Parameters;
			Parameters.Owner = Owner;
			// The blob is meant to sit partly inside the sheet, so the spawn must neither be
			// refused nor shifted because the spot is taken.
			Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
			AGlueBlop* Blop = Level.Spawn<AGlueBlop>(Class, FTransform(Location), Parameters);
			check(Blop != nullptr);
			// Spawning with an owner does not stick the blob on. This call attaches it and enters
			// the owner's mesh as its first glued component.
			Blop->SetGluedTo(Owner, Owner->GetMesh());
			return Blop;
		}

		/** Lays Card flat onto the point of the sheet's top at XY: its underside at z = 3, inside a blob there. */
		static void PressOnto(AActor* Card, float X = 0.f, float Y = 0.f)
		{
			// The move updates overlaps at once, so gluing is finished when this returns, and
			// tests check the result without a tick.
			Card->SetActorLocation(FVector(X, Y, 4.f));
		}

		FTestWorld Level;
		TArray<FString> Log;
		int32 Cards = 0;
		// Must stay declared after Level and Log: its initializer calls Place, which spawns into
		// Level and hands out the address of Log, and members are initialized in order of
		// declaration.
		AGlueRecordingPaperActor* Sheet = Place(TEXT("Sheet"), FVector::ZeroVector, FVector(50.f, 50.f, 1.f));
	};
}

TEST_F(FGlueBlopTest, ComponentsAndDefaultsAreTheAssetsStartingPoint)
{
	// Reads the class default object, so no level, owner or overlap has had a chance to change the
	// values.
	const AGlueBlop* Blop = GetDefault<AGlueBlop>();
	ASSERT_NE(Blop->Plane, nullptr);
	EXPECT_EQ(Blop->Plane->GetName(), FString(TEXT("PLANE")));
	EXPECT_EQ(Blop->GetRootComponent(), Blop->Plane);
	EXPECT_EQ(Blop->Collision->GetName(), FString(TEXT("BLOP_COLLISION")));
	EXPECT_EQ(Blop->Collision->GetAttachParent(), Blop->Plane);
	EXPECT_EQ(Blop->Constraint->GetName(), FString(TEXT("CONSTRAINT")));
	EXPECT_EQ(Blop->Constraint->GetAttachParent(), Blop->Plane);
	EXPECT_EQ(Blop->EraseChannel, ECC_WorldStatic);
	EXPECT_TRUE(Blop->IsArmed());
	EXPECT_FALSE(Blop->IsConstrained());
	EXPECT_EQ(Blop->ActorOne, nullptr);
	EXPECT_EQ(Blop->ActorTwo, nullptr);
	EXPECT_EQ(Blop->OriginGlue, nullptr);
	EXPECT_EQ(Blop->StuckOnComponent, nullptr);
	EXPECT_TRUE(Blop->GluedComponents.IsEmpty());
}

TEST_F(FGlueBlopTest, ABlobStaysOnItsSheetAndMovesWithIt)
{
	AGlueBlop* Blop = PutBlob(Sheet, FVector(10.f, 0.f, 2.f));
	EXPECT_EQ(Blop->GetAttachParentActor(), Sheet);
	EXPECT_EQ(Blop->StuckOnComponent, Sheet->GetMesh());
	EXPECT_EQ(Blop->GluedComponents.FindRef(Sheet), Sheet->GetMesh());
	EXPECT_TRUE(Blop->GetActorLocation().Equals(FVector(10.f, 0.f, 2.f), 1e-4f));
	EXPECT_TRUE(Blop->IsArmed());
	// Being put on the sheet is not a gluing: the sheet is entered in the blob's map but hears no
	// event until a second object joins.
	EXPECT_TRUE(Sheet->Glued.IsEmpty());

	// Attachment keeps the offset of (10, 0, 2), so raising the sheet by 20 takes the blob to z =
	// 22.
	Sheet->SetActorLocation(FVector(0.f, 0.f, 20.f));
	EXPECT_TRUE(Blop->GetActorLocation().Equals(FVector(10.f, 0.f, 22.f), 1e-4f));
}

TEST_F(FGlueBlopTest, TheFirstPaperObjectToTouchIsGluedToTheSheet)
{
	AGlueBlop* Blop = PutBlob(Sheet, FVector(0.f, 0.f, 2.f));
	AGlue* Tube = Level.Spawn<AGlue>(FVector(0.f, 0.f, 200.f));
	// PutBlob leaves the origin unset, so it is set by hand here; the events below must carry it
	// as their Glue.
	Blop->OriginGlue = Tube;
	AGlueRecordingPaperActor* Card = PlaceCard(TEXT("Card"));
	PressOnto(Card);

	// The object that touched hears of it first, then the blob's owner.
	EXPECT_EQ(Log, TArray<FString>({ TEXT("Glued:Card"), TEXT("Glued:Sheet") }));
	ASSERT_EQ(Card->Glued.Num(), 1);
	ASSERT_EQ(Sheet->Glued.Num(), 1);
	// Both receivers get the same event apart from OtherActor. GluedComponentTwo is the card's
	// mesh even in the event that the sheet receives.
	for (AGlueRecordingPaperActor* Receiver : { Card, Sheet })
	{
		SCOPED_TRACE(*Receiver->GetName());
		const FGlueEvent& Event = Receiver->Glued[0];
		EXPECT_EQ(Event.Glue, Tube);
		EXPECT_EQ(Event.GluedComponentOne, Blop->Collision);
		EXPECT_EQ(Event.GluedComponentTwo, Card->GetMesh());
		EXPECT_EQ(Event.Connection, Blop);
		EXPECT_TRUE(Event.bConstrained);
		EXPECT_EQ(Receiver->GetGlueConnections().Array(), TArray<AGlueBlop*>({ Blop }));
	}
	EXPECT_EQ(Card->Glued[0].OtherActor, Sheet);
	EXPECT_EQ(Sheet->Glued[0].OtherActor, Card);
	EXPECT_TRUE(Card->IsGluedTo(Sheet));
	EXPECT_TRUE(Sheet->IsGluedTo(Card));

	EXPECT_FALSE(Blop->IsArmed());
	// The toucher becomes ActorOne and the owner ActorTwo, whatever order they were made in.
	EXPECT_EQ(Blop->ActorOne, Card);
	EXPECT_EQ(Blop->ActorTwo, Sheet);
	EXPECT_EQ(Blop->GetOtherActor(Card), Sheet);
	EXPECT_EQ(Blop->GetOtherActor(Sheet), Card);
	EXPECT_EQ(Blop->GluedComponents.Num(), 2);
	EXPECT_EQ(Blop->GluedComponents.FindRef(Card), Card->GetMesh());
	EXPECT_EQ(Blop->GluedComponents.FindRef(Sheet), Sheet->GetMesh());

	EXPECT_TRUE(Blop->IsConstrained());
	EXPECT_FALSE(Blop->Constraint->IsBroken());
	UPrimitiveComponent* First = nullptr;
	UPrimitiveComponent* Second = nullptr;
	FName FirstBone;
	FName SecondBone;
	Blop->Constraint->GetConstrainedComponents(First, FirstBone, Second, SecondBone);
	// The constraint holds the pair the other way round from ActorOne and ActorTwo: the sheet's
	// mesh comes first and the card's second.
	EXPECT_EQ(First, Sheet->GetMesh());
	EXPECT_EQ(Second, Card->GetMesh());
	EXPECT_EQ(FirstBone, NAME_None);
	EXPECT_EQ(SecondBone, NAME_None);
}

TEST_F(FGlueBlopTest, AGluedBlobAnswersTheEraseChannelAlone)
{
	AGlueBlop* Blop = PutBlob(Sheet, FVector(0.f, 0.f, 2.f));
	PressOnto(PlaceCard(TEXT("Card")));
	// Walks all collision channels from the first to the last game channel, so a response left
	// over from the overlapping state would show up.
	for (int32 Channel = ECC_WorldStatic; Channel <= ECC_GameTraceChannel18; ++Channel)
	{
		SCOPED_TRACE(Channel);
		const ECollisionResponse Expected = Channel == Blop->EraseChannel ? ECR_Block : ECR_Ignore;
		EXPECT_EQ(Blop->Collision->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)), Expected);
	}

	// A trace along the sheet, under the card, finds the blob.
	FHitResult Hit;
	// At z = 2 the line runs through the gap between the sheet's top at 1 and the card's underside
	// at 3, so the blob is the one thing in its path.
	ASSERT_TRUE(Level->LineTraceSingleByChannel(Hit, FVector(0.f, -30.f, 2.f), FVector(0.f, 30.f, 2.f), ECC_WorldStatic));
	EXPECT_EQ(Hit.GetActor(), Blop);
	EXPECT_FALSE(Level->LineTraceTestByChannel(FVector(0.f, -30.f, 2.f), FVector(0.f, 30.f, 2.f), ECC_Visibility));
}

TEST_F(FGlueBlopTest, ABlobThatAnotherChannelShouldErasePicksThatChannel)
{
	// Derives from the test blob class to keep its box extent, and changes the channel as a class
	// default, so the value is set before the blob spawns.
	FScriptClassBuilder Builder(TEXT("BP_TraceErasedGlueBlop"), BlobClass());
	Builder.SetDefault(TEXT("EraseChannel"), TEnumAsByte<ECollisionChannel>(ECC_Visibility));
	AGlueBlop* Blop = PutBlob(Sheet, FVector(0.f, 0.f, 2.f), Builder.Build());
	PressOnto(PlaceCard(TEXT("Card")));
	EXPECT_EQ(Blop->Collision->GetCollisionResponseToChannel(ECC_Visibility), ECR_Block);
	// World static is the default erase channel; that it is ignored here shows the response
	// follows the property and not a fixed channel.
	EXPECT_EQ(Blop->Collision->GetCollisionResponseToChannel(ECC_WorldStatic), ECR_Ignore);
}

TEST_F(FGlueBlopTest, TheGluedCardHangsOnTheSheetInsteadOfFalling)
{
	PutBlob(Sheet, FVector(0.f, 0.f, 2.f));
	AGlueRecordingPaperActor* Card = PlaceCard(TEXT("Card"), true);
	PressOnto(Card);
	Level.RunFor(1.f);
	// The card's underside hangs 2 cm above the sheet's top. Without the constraint it would drop
	// to about z = 2 and rest there, which is outside the tolerance of 0.5.
	EXPECT_NEAR(Card->GetActorLocation().Z, 4.f, 0.5f);

	// The control: a card that touches no blob must fall more than 100 cm in the same time, which
	// proves that gravity acts on dynamic cards in this level.
	AGlueRecordingPaperActor* Loose = PlaceCard(TEXT("Loose"), true);
	const float LooseStart = Loose->GetActorLocation().Z;
	Level.RunFor(1.f);
	EXPECT_LT(Loose->GetActorLocation().Z, LooseStart - 100.f);
}

TEST_F(FGlueBlopTest, TouchesThatMustNotGlueLeaveTheBlobArmed)
{
	FScriptClassBuilder NotGluable(TEXT("BP_UngluablePaper"), AGlueRecordingPaperActor::StaticClass());
	NotGluable.SetDefault(TEXT("bCanBeGlued"), false);
	UClass* NotGluableClass = NotGluable.Build();

	// MakeToucher is a function and not a ready actor, so the toucher appears after the row's blob
	// and is gone before the next row.
	struct FTouchRow
	{
		const TCHAR* Name;
		TFunction<AActor*()> MakeToucher;
		// When false, the blob is spawned without an owner and SetGluedTo is not called, so there
		// is no second object to pair the toucher with.
		bool bOwnedBySheet;
	};
	const FTouchRow Rows[] = {
		{ TEXT("a pawn, not paper"), [this]() -> AActor* { return Level.Spawn<ATestOverlapPawn>(FVector(0.f, 300.f, 50.f)); }, true },
		{ TEXT("paper that cannot be glued"), [this, NotGluableClass]() -> AActor*
			{ return Place(TEXT("Ungluable"), FVector(0.f, 300.f, 50.f), FVector(10.f, 10.f, 1.f), false, NotGluableClass); }, true },
		{ TEXT("untouchable paper"), [this]() -> AActor*
			{
				APaperActor* Card = PlaceCard(TEXT("Untouchable"));
				Card->SetIsUntouchable(true);
				return Card;
			}, true },
		{ TEXT("paper, with a blob that no paper object owns"), [this]() -> AActor* { return PlaceCard(TEXT("Card")); }, false },
	};
	for (const FTouchRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		AGlueBlop* Blop = nullptr;
		if (Row.bOwnedBySheet)
		{
			Blop = PutBlob(Sheet, FVector(0.f, 0.f, 2.f));
		}
		else
		{
			FActorSpawnParameters Parameters;
			Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
			Blop = Level.Spawn<AGlueBlop>(BlobClass(), FTransform(FVector(0.f, 0.f, 2.f)), Parameters);
		}
		AActor* Toucher = Row.MakeToucher();
		PressOnto(Toucher);
		// Proves that the touch took place. Without it the checks below would also pass for a
		// toucher that missed the blob.
		ASSERT_TRUE(Blop->Collision->IsOverlappingActor(Toucher));
		EXPECT_TRUE(Blop->IsArmed());
		EXPECT_EQ(Blop->ActorOne, nullptr);
		EXPECT_EQ(Blop->ActorTwo, nullptr);
		EXPECT_FALSE(Blop->IsConstrained());
		EXPECT_TRUE(Log.IsEmpty());
		EXPECT_TRUE(Sheet->GetGlueConnections().IsEmpty());

		// The blob ends while still armed, so no tear may be logged. Removing both actors also
		// clears the spot, so the next row's toucher meets its own blob alone.
		Blop->Destroy();
		Toucher->Destroy();
		EXPECT_TRUE(Log.IsEmpty());
	}
}

TEST_F(FGlueBlopTest, ABlobTouchedFirstByItsOwnSheetStillGluesTheNextCard)
{
	AGlueBlop* Blop = PutBlob(Sheet, FVector(0.f, 0.f, 2.f));
	ASSERT_TRUE(Blop->Collision->IsOverlappingActor(Sheet));
	// The attached blob rises with the sheet to z = 2.5 and then spans 0.5 to 4.5, so a card
	// pressed on at z = 4 still lands in it.
	Sheet->SetActorLocation(FVector(0.f, 0.f, 0.5f));
	EXPECT_TRUE(Blop->IsArmed());
	EXPECT_TRUE(Log.IsEmpty());

	AGlueRecordingPaperActor* Card = PlaceCard(TEXT("Card"));
	PressOnto(Card, 0.f, 0.f);
	EXPECT_EQ(Log, TArray<FString>({ TEXT("Glued:Card"), TEXT("Glued:Sheet") }));
	EXPECT_EQ(Blop->ActorOne, Card);
}

TEST_F(FGlueBlopTest, ALateTouchLeavesTheGluedPairAlone)
{
	AGlueBlop* Blop = PutBlob(Sheet, FVector(0.f, 0.f, 2.f));
	AGlueRecordingPaperActor* Card = PlaceCard(TEXT("Card"));
	// Lid stays off the sheet throughout; the overlap it is part of is the one broadcast by hand.
	AGlueRecordingPaperActor* Lid = PlaceCard(TEXT("Lid"));
	PressOnto(Card);

	// A begin-overlap that was already on its way when the blob glued, as the engine delivers it.
	Blop->Collision->OnComponentBeginOverlap.Broadcast(Blop->Collision, Lid, Lid->GetMesh(), 0, false, FHitResult());
	EXPECT_EQ(Blop->ActorOne, Card);
	EXPECT_EQ(Blop->ActorTwo, Sheet);
	EXPECT_EQ(Blop->GluedComponents.Num(), 2);
	EXPECT_TRUE(Lid->Glued.IsEmpty());

	// Ending the blob shows who was really glued: the tears go to Card and Sheet, in the order in
	// which they were glued, and none goes to Lid.
	Blop->Destroy();
	EXPECT_EQ(Log, TArray<FString>({ TEXT("Glued:Card"), TEXT("Glued:Sheet"), TEXT("Torn:Card"), TEXT("Torn:Sheet") }));
	EXPECT_TRUE(Card->GetGlueConnections().IsEmpty());
	EXPECT_TRUE(Sheet->GetGlueConnections().IsEmpty());
}

TEST_F(FGlueBlopTest, TheConstraintIsMadeOnlyWhenShouldConstrainAgrees)
{
	// With bScripted false the blob's own ShouldConstrain decides, and bAnswer has no effect.
	// bSecondGlue joins the pair with another blob before the tested one.
	struct FConstrainRow
	{
		const TCHAR* Name;
		bool bScripted;
		bool bAnswer;
		bool bSecondGlue;
		bool bExpectConstraint;
	};
	const FConstrainRow Rows[] = {
		{ TEXT("first blob between the pair"), false, false, false, true },
		{ TEXT("second blob between a glued pair"), false, false, true, false },
		{ TEXT("script declines the first blob"), true, false, false, false },
		{ TEXT("script insists on a second blob"), true, true, true, true },
	};
	for (const FConstrainRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// The sheet lives through all rows and keeps adding to its record, so it is emptied for
		// the counts of one event further down.
		Sheet->Glued.Reset();
		// Cards is read before PlaceCard raises it, so the rows get the names Card_0, Card_1 and
		// so on.
		AGlueRecordingPaperActor* Card = PlaceCard(*FString::Printf(TEXT("Card_%d"), Cards));
		if (Row.bSecondGlue)
		{
			// The first blob covers x = -22 to -18. Pressed at x = 15 the card spans 5 to 25, so
			// the later touch reaches the tested blob and not this one.
			PutBlob(Sheet, FVector(-20.f, 0.f, 2.f));
			PressOnto(Card, -20.f, 0.f);
			// Takes the card away so that the tested blob is put down untouched. The pair stays
			// glued, as the bond does not depend on the overlap lasting.
			Card->SetActorLocation(FVector(0.f, 300.f, 50.f));
			ASSERT_TRUE(Card->IsGluedTo(Sheet));
			Card->Glued.Reset();
			Sheet->Glued.Reset();
		}
		TArray<FString> Asked;
		AGlueBlop* Blop = PutBlob(Sheet, FVector(15.f, 0.f, 2.f), Row.bScripted ? DecidingBlobClass(Row.bAnswer, Asked) : BlobClass());
		PressOnto(Card, 15.f, 0.f);
		if (Row.bScripted)
		{
			// The script is asked exactly once, with the toucher as One and the owner as Two.
			EXPECT_EQ(Asked, TArray<FString>({ Card->GetName() + TEXT("+Sheet") }));
		}

		// A declined constraint does not undo the gluing: the blob is spent, both objects are told
		// and both list it as a connection. Only bConstrained and the joint differ.
		EXPECT_FALSE(Blop->IsArmed());
		EXPECT_EQ(Blop->IsConstrained(), Row.bExpectConstraint);
		EXPECT_EQ(Blop->Constraint->IsBroken(), !Row.bExpectConstraint);
		ASSERT_EQ(Card->Glued.Num(), 1);
		ASSERT_EQ(Sheet->Glued.Num(), 1);
		EXPECT_EQ(Card->Glued[0].bConstrained, Row.bExpectConstraint);
		EXPECT_EQ(Sheet->Glued[0].bConstrained, Row.bExpectConstraint);
		EXPECT_TRUE(Card->GetGlueConnections().Contains(Blop));
		EXPECT_TRUE(Sheet->GetGlueConnections().Contains(Blop));
		EXPECT_EQ(Blop->GluedComponents.Num(), 2);

		// Removes the first blob as well in the rows that have one, so that the next row starts
		// with a sheet free of glue.
		for (AGlueBlop* Connection : Sheet->GetGlueConnections())
		{
			Connection->Destroy();
		}
		// A used card left at x = 15 would touch the next row's blob as soon as that is put down.
		Card->SetActorLocation(FVector(0.f, 300.f, 50.f));
	}
}

TEST_F(FGlueBlopTest, AGluedBlobTearsBothObjectsApartWhenItEnds)
{
	AGlueBlop* Blop = PutBlob(Sheet, FVector(0.f, 0.f, 2.f));
	AGlueRecordingPaperActor* Card = PlaceCard(TEXT("Card"), true);
	PressOnto(Card);
	Level.Tick();
	// Drops the two entries from gluing, so the log holds what ending the blob adds.
	Log.Reset();

	Blop->Destroy();
	EXPECT_EQ(Log, TArray<FString>({ TEXT("Torn:Card"), TEXT("Torn:Sheet") }));
	ASSERT_EQ(Card->Torn.Num(), 1);
	ASSERT_EQ(Sheet->Torn.Num(), 1);
	// Each side sees its own mesh as ThisComponent and the other's as OtherComponent, unlike the
	// glue event, whose components are the same for both.
	EXPECT_EQ(Card->Torn[0].ThisComponent, Card->GetMesh());
	EXPECT_EQ(Card->Torn[0].OtherComponent, Sheet->GetMesh());
	EXPECT_EQ(Card->Torn[0].OtherActor, Sheet);
	EXPECT_EQ(Card->Torn[0].Connection, Blop);
	EXPECT_EQ(Sheet->Torn[0].ThisComponent, Sheet->GetMesh());
	EXPECT_EQ(Sheet->Torn[0].OtherComponent, Card->GetMesh());
	EXPECT_EQ(Sheet->Torn[0].OtherActor, Card);
	EXPECT_EQ(Sheet->Torn[0].Connection, Blop);
	EXPECT_FALSE(Card->IsGluedTo(Sheet));
	EXPECT_FALSE(Sheet->IsGluedTo(Card));

	const float Before = Card->GetActorLocation().Z;
	Level.RunFor(0.5f);
	// The limit is small because the card has just 2 cm to fall before the sheet stops it; half a
	// centimetre already shows that the constraint is gone.
	EXPECT_LT(Card->GetActorLocation().Z, Before - 0.5f);
}

TEST_F(FGlueBlopTest, ABlobThatNeverGluedTearsNothing)
{
	AGlueBlop* Blop = PutBlob(Sheet, FVector(0.f, 0.f, 2.f));
	// A blob with an owner but no second object has no pair, so its end must stay silent.
	Blop->Destroy();
	EXPECT_TRUE(Log.IsEmpty());
	EXPECT_TRUE(Sheet->Torn.IsEmpty());
}

TEST_F(FGlueBlopTest, TheStretchIsHowFarTheGluedObjectsMovedApart)
{
	AGlueBlop* Blop = PutBlob(Sheet, FVector(0.f, 0.f, 2.f));
	AGlueRecordingPaperActor* Card = PlaceCard(TEXT("Card"));
	PressOnto(Card);
	const float AtGlue = Blop->GetGlueStretch();
	// The expected stretch works out to 0 with the card at z = 4 and the blob at z = 2, so gluing
	// itself counts as no stretch.
	EXPECT_NEAR(AtGlue, 4.f - 2.f - 2.f, 1e-4f);

	// Keeping the world transform leaves the card at z = 4, so the move to 14 is a rise of 10 and
	// the stretch must grow by the same 10.
	Card->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	Card->SetActorLocation(FVector(0.f, 0.f, 14.f));
	EXPECT_NEAR(Blop->GetGlueStretch(), AtGlue + 10.f, 1e-3f);
	// An actor outside the pair, or null, has no partner and gives null.
	EXPECT_EQ(Blop->GetOtherActor(PlaceCard(TEXT("Stranger"))), nullptr);
	EXPECT_EQ(Blop->GetOtherActor(nullptr), nullptr);
}
