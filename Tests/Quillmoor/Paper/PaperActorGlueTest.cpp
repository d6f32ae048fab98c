/*
 * Checks how paper objects keep track of the glue blobs and strokes on them, and how a walk from
 * one object gathers the cluster glued to it. Each test gets a fresh level, places named objects,
 * joins them with blobs and then asks the objects what they are connected to. Joining and tearing
 * both work by sending an event to the two ends of a blob, so each object answers from its own
 * list. The last tests destroy blobs, objects and strokes, which the answers must then no longer
 * follow or list.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/GlueBlop.h"
#include "Components/MeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "QuillmoorTypes.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A level of paper objects joined by glue blobs, as a glue blob joins them. */
	class FPaperGlueTest : public ::testing::Test
	{
	protected:
		/** A paper object that stays where it is placed; dynamic unless asked. */
		APaperActor* Place(const TCHAR* Name, bool bDynamic = true)
		{
			// Placed goes up with each call, so the objects stand 100 units apart along Y: the
			// first at 0, the second at 100.
			APaperActor* Object = Level.SpawnNamed<AStaticPaperActor>(Name, FTransform(FVector(0.f, 100.f * Placed++, 0.f)));
			check(Object != nullptr);
			Object->SetIsDynamic(bDynamic);
			return Object;
		}

		/** A blob on Owner that Touching touched: both objects hear of it, each seeing the other. */
		AGlueBlop* Glue(APaperActor* Touching, APaperActor* Owner)
		{
			AGlueBlop* Blop = Level.Spawn<AGlueBlop>();
			Blop->ActorOne = Touching;
			Blop->ActorTwo = Owner;
			Blop->GluedComponents.Add(Touching, Touching->GetMesh());
			Blop->GluedComponents.Add(Owner, Owner->GetMesh());
			// One event serves both calls. OtherActor is turned round in between, because each
			// object must be told of the one at the far end.
			FGlueEvent Event;
			Event.Connection = Blop;
			Event.OtherActor = Owner;
			Touching->OnGlued(Event);
			Event.OtherActor = Touching;
			Owner->OnGlued(Event);
			return Blop;
		}

		/** Tears a blob off both its objects, as an ending blob does. */
		static void Tear(AGlueBlop* Blop)
		{
			// Only the two events are sent and the blob stays alive, so whatever the objects
			// forget here, they forget because of the event.
			FTornEvent Event;
			Event.Connection = Blop;
			Event.OtherActor = Blop->ActorTwo;
			Blop->ActorOne->OnTornApart(Event);
			Event.OtherActor = Blop->ActorOne;
			Blop->ActorTwo->OnTornApart(Event);
		}

		/** The held cluster as a motion controller walks it; counts the entries it took and the static ones. */
		static TSet<APaperActor*> WalkCluster(APaperActor* Start, bool bIncludeStatic, int32& OutStaticCount, int32& OutEntries)
		{
			TArray<APaperActor*> WorkList = { Start };
			TSet<APaperActor*> Visited;
			OutStaticCount = 0;
			OutEntries = 0;
			// CollectGluedActors gets the very list being walked and queues further objects on it,
			// so the loop ends once no call adds one. The current entry is removed only after its
			// call, by index 0, so additions have to go behind it.
			while (WorkList.Num() > 0)
			{
				APaperActor* Entry = WorkList[0];
				Entry->CollectGluedActors(WorkList, Visited, bIncludeStatic);
				// Counted per entry and not from Visited, so a static object that was reached but
				// kept out of the cluster still counts.
				OutStaticCount += Entry->IsDynamic() ? 0 : 1;
				++OutEntries;
				WorkList.RemoveAt(0);
			}
			return Visited;
		}

		FTestWorld Level;
		int32 Placed = 0;
	};
}

TEST_F(FPaperGlueTest, ABlobJoinsOnceAndLeavesWhenTorn)
{
	APaperActor* Sheet = Place(TEXT("Sheet"));
	APaperActor* Box = Place(TEXT("Box"));
	AGlueBlop* Blop = Glue(Sheet, Box);
	// The same blob reported a second time must not be listed twice.
	FGlueEvent Again;
	Again.Connection = Blop;
	Sheet->OnGlued(Again);
	EXPECT_EQ(Sheet->GetGlueConnections().Num(), 1);
	EXPECT_TRUE(Box->GetGlueConnections().Contains(Blop));

	FTornEvent Unknown;
	// The sheet was never glued by this blob, so tearing it must leave the real connection alone.
	Unknown.Connection = Level.Spawn<AGlueBlop>();
	Sheet->OnTornApart(Unknown);
	EXPECT_EQ(Sheet->GetGlueConnections().Num(), 1);

	Tear(Blop);
	EXPECT_TRUE(Sheet->GetGlueConnections().IsEmpty());
	EXPECT_TRUE(Box->GetGlueConnections().IsEmpty());
	EXPECT_FALSE(Sheet->IsGluedTo(Box));
}

TEST_F(FPaperGlueTest, TwoBlobsBetweenTheSamePairAreBothFound)
{
	APaperActor* Sheet = Place(TEXT("Sheet"));
	APaperActor* Box = Place(TEXT("Box"));
	APaperActor* Lone = Place(TEXT("Lone"));
	AGlueBlop* First = Glue(Sheet, Box);
	AGlueBlop* Other = Glue(Sheet, Lone);
	// Joins the first pair again with the ends swapped, so the lookup must work whichever end an
	// object is on. Asking the sheet for Box gives First and Second in the order they were glued,
	// without Other, which came between them.
	AGlueBlop* Second = Glue(Box, Sheet);

	EXPECT_TRUE(Sheet->IsGluedTo(Box));
	EXPECT_TRUE(Box->IsGluedTo(Sheet));
	EXPECT_EQ(Sheet->GetGlueConnectionsTo(Box), TArray<AGlueBlop*>({ First, Second }));
	EXPECT_EQ(Sheet->GetGlueConnectionsTo(Lone), TArray<AGlueBlop*>({ Other }));
	EXPECT_FALSE(Box->IsGluedTo(Lone));
	EXPECT_TRUE(Box->GetGlueConnectionsTo(Lone).IsEmpty());
	EXPECT_FALSE(Sheet->IsGluedTo(nullptr));
	EXPECT_TRUE(Sheet->GetGlueConnectionsTo(nullptr).IsEmpty());
}

TEST_F(FPaperGlueTest, TheStaticConnectionIsTheFirstBlobToAnObjectThatIsNotDynamic)
{
	APaperActor* Sheet = Place(TEXT("Sheet"));
	APaperActor* Box = Place(TEXT("Box"));
	APaperActor* Wall = Place(TEXT("Wall"), false);
	APaperActor* Floor = Place(TEXT("Floor"), false);
	Glue(Sheet, Box);
	EXPECT_EQ(Sheet->GetStaticGlueConnection(), nullptr);

	AGlueBlop* ToWall = Glue(Wall, Sheet);
	Glue(Sheet, Floor);
	// The wall was glued before the floor, so its blob wins, although the wall is at the ActorOne
	// end and the floor at the ActorTwo end.
	EXPECT_EQ(Sheet->GetStaticGlueConnection(), ToWall);
	// Box is glued only to the sheet; a static object one step further on is not its own
	// connection.
	EXPECT_EQ(Box->GetStaticGlueConnection(), nullptr);
}

TEST_F(FPaperGlueTest, HeldClustersGrowThroughDynamicObjectsOnly)
{
	APaperActor* Sheet = Place(TEXT("Sheet"));
	APaperActor* Box = Place(TEXT("Box"));
	APaperActor* Lid = Place(TEXT("Lid"));
	APaperActor* Wall = Place(TEXT("Wall"), false);
	APaperActor* Poster = Place(TEXT("Poster"));
	Glue(Sheet, Box);
	Glue(Lid, Box);
	Glue(Wall, Box);
	Glue(Poster, Wall);

	struct FClusterRow
	{
		APaperActor* Start;
		bool bIncludeStatic;
		TSet<APaperActor*> Expected;
		int32 StaticCount;
	};
	// From Sheet without static objects, the walk goes on to Box and then to Lid and Wall. Wall is
	// counted as static but neither joins the cluster nor leads on to Poster. With static objects
	// included, Wall joins and Poster is reached through it. Starting at Wall without them gives
	// an empty cluster, yet a static count of 1.
	const FClusterRow Rows[] = {
		{ Sheet, false, { Sheet, Box, Lid }, 1 },
		{ Sheet, true, { Sheet, Box, Lid, Wall, Poster }, 1 },
		{ Poster, false, { Poster }, 1 },
		{ Wall, false, {}, 1 },
		{ Wall, true, { Wall, Box, Poster, Sheet, Lid }, 1 },
	};
	for (const FClusterRow& Row : Rows)
	{
		SCOPED_TRACE(FString::Printf(TEXT("from %s, static %d"), *Row.Start->GetName(), Row.bIncludeStatic));
		int32 StaticCount = 0;
		int32 Entries = 0;
		const TSet<APaperActor*> Cluster = WalkCluster(Row.Start, Row.bIncludeStatic, StaticCount, Entries);
		EXPECT_EQ(Cluster.Num(), Row.Expected.Num());
		// An empty difference only shows that nothing unexpected was found; the equal counts above
		// rule out a missing object.
		EXPECT_TRUE(Cluster.Difference(Row.Expected).IsEmpty());
		EXPECT_EQ(StaticCount, Row.StaticCount);
	}
}

TEST_F(FPaperGlueTest, ARingOfGlueIsWalkedWithoutRepeats)
{
	APaperActor* A = Place(TEXT("A"));
	APaperActor* B = Place(TEXT("B"));
	APaperActor* C = Place(TEXT("C"));
	APaperActor* D = Place(TEXT("D"));
	// Seven blobs join four objects: each pair once, and A with B twice. Every object can be
	// reached by several ways, yet four entries mean that each was queued a single time.
	Glue(A, B);
	Glue(B, C);
	Glue(C, A);
	Glue(D, A);
	Glue(B, D);
	Glue(D, C);
	Glue(A, B);

	int32 StaticCount = 0;
	int32 Entries = 0;
	const TSet<APaperActor*> Cluster = WalkCluster(C, false, StaticCount, Entries);
	EXPECT_EQ(Cluster.Num(), 4);
	EXPECT_EQ(Entries, 4);
	EXPECT_EQ(StaticCount, 0);
}

TEST_F(FPaperGlueTest, DestroyedBlobsAndObjectsAreNotFollowed)
{
	APaperActor* Sheet = Place(TEXT("Sheet"));
	APaperActor* Box = Place(TEXT("Box"));
	APaperActor* Lid = Place(TEXT("Lid"), false);
	AGlueBlop* ToBox = Glue(Sheet, Box);
	AGlueBlop* ToLid = Glue(Sheet, Lid);

	ToBox->Destroy();
	Lid->Destroy();
	// The one left is the blob to the lid. It is still alive and listed, but its far end is
	// destroyed, so none of the questions below may report or follow it.
	EXPECT_EQ(Sheet->GetGlueConnections().Num(), 1);
	EXPECT_FALSE(Sheet->IsGluedTo(Box));
	EXPECT_FALSE(Sheet->IsGluedTo(Lid));
	EXPECT_EQ(Sheet->GetStaticGlueConnection(), nullptr);
	int32 StaticCount = 0;
	int32 Entries = 0;
	const TSet<APaperActor*> Cluster = WalkCluster(Sheet, true, StaticCount, Entries);
	EXPECT_EQ(Cluster.Num(), 1);
	EXPECT_EQ(Entries, 1);

	// A blob made after the destroyed one was freed is no connection of the sheet's.
	CollectGarbage();
	// The collector frees the lid but leaves the live blob's pointer to it dangling; clear it as the engine's does.
	ToLid->ActorTwo = nullptr;
	// A new blob may be given the memory of the freed one, so a connection remembered by bare
	// address could match it by mistake.
	AGlueBlop* Fresh = Level.Spawn<AGlueBlop>();
	EXPECT_FALSE(Sheet->GetGlueConnections().Contains(Fresh));
	EXPECT_EQ(Sheet->GetGlueConnections().Num(), 1);
}

TEST_F(FPaperGlueTest, StrokesAreListedOnceAndForgottenWhenGone)
{
	APaperActor* Sheet = Place(TEXT("Sheet"));
	AStroke* Line = Level.Spawn<AStroke>();
	AStroke* Dot = Level.Spawn<AStroke>();
	Sheet->AddDrawStroke(Line);
	Sheet->AddDrawStroke(Line);
	Sheet->AddDrawStroke(Dot);
	// Neither the repeated line nor the null is stored, which leaves two strokes.
	Sheet->AddDrawStroke(nullptr);
	EXPECT_EQ(Sheet->GetDrawStrokes().Num(), 2);

	Sheet->RemoveDrawStroke(Line);
	// Removing a stroke that is no longer listed does nothing.
	Sheet->RemoveDrawStroke(Line);
	EXPECT_EQ(Sheet->GetDrawStrokes().Array(), TArray<AStroke*>({ Dot }));

	// Destroying the stroke is enough for it to leave the list, with no RemoveDrawStroke and
	// before any garbage collection.
	Dot->Destroy();
	EXPECT_TRUE(Sheet->GetDrawStrokes().IsEmpty());
	CollectGarbage();
	AStroke* Fresh = Level.Spawn<AStroke>();
	EXPECT_FALSE(Sheet->GetDrawStrokes().Contains(Fresh));
}
