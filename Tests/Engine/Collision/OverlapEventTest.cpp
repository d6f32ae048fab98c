/*
 * Checks when overlaps between components begin and end, which side is told and in what order. The
 * fixture places a volume at the origin and a sphere outside it, both watched by the Recorder. The
 * tests then move, attach, reconfigure or destroy them and compare the recorded events with the
 * components' own overlap lists. Later tests cover handlers that change the world during dispatch,
 * actors spawned already overlapping, the start of play and simulated bodies.
 */
#include "CollisionTestLevel.h"
#include "Engine/World.h"
#include "OverlapVolumeTestActor.h"

namespace
{
	/** A trigger volume at the origin and a small sphere that moves in and out of it. */
	class FOverlapEventTest : public FCollisionTestLevel
	{
	protected:
		// The base SetUp has to run first, because it creates the Recorder used here. The volume
		// ends at x = 50 and the sphere begins at 290, so a test starts with no overlap and no
		// events.
		void SetUp() override
		{
			FCollisionTestLevel::SetUp();
			Volume = SpawnBox(FVector::ZeroVector, FVector(50.f), TEXT("OverlapAllDynamic"));
			Mover = SpawnSphere(FVector(300.f, 0.f, 0.f), 10.f, TEXT("OverlapAllDynamic"));
			Recorder->Watch(Volume);
			Recorder->Watch(Mover);
		}

		TArray<AActor*> GetActorsInVolume() const
		{
			TArray<AActor*> Actors;
			Volume->GetOverlappingActors(Actors);
			return Actors;
		}

		UBoxComponent* Volume = nullptr;
		USphereComponent* Mover = nullptr;
	};
}

TEST_F(FOverlapEventTest, MovesBeginAndEndOverlapsOnBothComponentsOnce)
{
	EXPECT_EQ(Recorder->Events.Num(), 0);
	// At x = 20 the sphere spans 10 to 30, well inside the volume. One overlap gives two events,
	// one for each watched component.
	Mover->GetOwner()->SetActorLocation(FVector(20.f, 0.f, 0.f));
	// An assertion, because the lines below index the first two events.
	ASSERT_EQ(Recorder->Count(TEXT("BeginOverlap")), 2);
	EXPECT_EQ(Recorder->Events[0].Component, Mover) << "the moved component hears it first";
	EXPECT_EQ(Recorder->Events[0].OtherComponent, Volume);
	EXPECT_EQ(Recorder->Events[0].OtherActor, Volume->GetOwner());
	EXPECT_EQ(Recorder->Events[1].Component, Volume);
	EXPECT_EQ(Recorder->Events[1].OtherComponent, Mover);
	EXPECT_TRUE(Volume->IsOverlappingComponent(Mover));
	EXPECT_TRUE(Mover->IsOverlappingActor(Volume->GetOwner()));
	EXPECT_EQ(GetActorsInVolume(), TArray<AActor*>{ Mover->GetOwner() });

	Mover->GetOwner()->SetActorLocation(FVector(25.f, 5.f, 0.f));
	EXPECT_EQ(Recorder->Count(TEXT("BeginOverlap")), 2) << "still inside: nothing new";

	Mover->GetOwner()->SetActorLocation(FVector(300.f, 0.f, 0.f));
	EXPECT_EQ(Recorder->Count(TEXT("EndOverlap"), Volume), 1);
	EXPECT_EQ(Recorder->Count(TEXT("EndOverlap"), Mover), 1);
	EXPECT_FALSE(Volume->IsOverlappingComponent(Mover));
	EXPECT_TRUE(GetActorsInVolume().IsEmpty());
}

// Each side answers to the other's object type, and the weaker answer decides for the pair. Block
// with overlap gives overlap, ignore with overlap gives nothing, and block with block is a
// blocking pair, which does not count as an overlap.
TEST_F(FOverlapEventTest, APairOverlapsWhenTheWeakerOfItsResponsesIsOverlap)
{
	struct FCase
	{
		ECollisionResponse VolumeToMover;
		ECollisionResponse MoverToVolume;
		bool bOverlaps;
	};
	const FCase Cases[] = {
		{ ECR_Overlap, ECR_Overlap, true },
		{ ECR_Block, ECR_Overlap, true },
		{ ECR_Overlap, ECR_Block, true },
		{ ECR_Block, ECR_Block, false },
		{ ECR_Ignore, ECR_Overlap, false },
		{ ECR_Overlap, ECR_Ignore, false },
	};
	// With the sphere a Pawn and the volume a WorldDynamic, each case can set the two answers on
	// separate channels.
	Mover->SetCollisionObjectType(ECC_Pawn);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FString::Printf(TEXT("%d %d"), static_cast<int32>(Case.VolumeToMover), static_cast<int32>(Case.MoverToVolume)));
		// Both responses are set while the sphere is outside. The move back at the end of the loop
		// keeps one case's overlap from leaking into the next.
		Volume->SetCollisionResponseToChannel(ECC_Pawn, Case.VolumeToMover);
		Mover->SetCollisionResponseToChannel(ECC_WorldDynamic, Case.MoverToVolume);
		Mover->SetWorldLocation(FVector(20.f, 0.f, 0.f));
		EXPECT_EQ(Volume->IsOverlappingComponent(Mover), Case.bOverlaps);
		EXPECT_EQ(Mover->IsOverlappingComponent(Volume), Case.bOverlaps);
		Mover->SetWorldLocation(FVector(300.f, 0.f, 0.f));
	}
}

TEST_F(FOverlapEventTest, CollisionChangesBeginAndEndOverlapsAtOnce)
{
	Mover->SetWorldLocation(FVector(20.f, 0.f, 0.f));
	ASSERT_TRUE(Volume->IsOverlappingComponent(Mover));

	// The volume does not see vehicles.
	Volume->SetCollisionResponseToChannel(ECC_Vehicle, ECR_Ignore);
	// Apply(false) must end the overlap and Apply(true) must bring it back, so that each row hands
	// the next one an overlapping pair.
	struct FChange
	{
		const TCHAR* Name;
		TFunction<void(bool)> Apply;
	};
	// The order matters: "object type" relies on the volume ignoring vehicles, and the "profile"
	// row resets all the volume's responses, including that one. After it, a Vehicle sphere would
	// still overlap. Neither component moves in any row.
	const FChange Changes[] = {
		{ TEXT("overlap events"), [this](bool bOn) { Mover->SetGenerateOverlapEvents(bOn); } },
		{ TEXT("collision enabled"),
			[this](bool bOn) { Volume->SetCollisionEnabled(bOn ? ECollisionEnabled::QueryOnly : ECollisionEnabled::PhysicsOnly); } },
		{ TEXT("response"), [this](bool bOn) { Volume->SetCollisionResponseToChannel(ECC_WorldDynamic, bOn ? ECR_Overlap : ECR_Ignore); } },
		{ TEXT("object type"), [this](bool bOn) { Mover->SetCollisionObjectType(bOn ? ECC_WorldDynamic : ECC_Vehicle); } },
		{ TEXT("profile"), [this](bool bOn) { Volume->SetCollisionProfileName(bOn ? TEXT("OverlapAllDynamic") : TEXT("NoCollision")); } },
		{ TEXT("actor collision"), [this](bool bOn) { Mover->GetOwner()->SetActorEnableCollision(bOn); } },
	};
	for (const FChange& Change : Changes)
	{
		SCOPED_TRACE(Change.Name);
		// The Recorder keeps adding up events over the rows, so each row compares with the counts
		// from just before its change and expects exactly one more of each.
		const int32 Ends = Recorder->Count(TEXT("EndOverlap"), Volume);
		const int32 Begins = Recorder->Count(TEXT("BeginOverlap"), Volume);
		Change.Apply(false);
		EXPECT_FALSE(Volume->IsOverlappingComponent(Mover));
		EXPECT_EQ(Recorder->Count(TEXT("EndOverlap"), Volume), Ends + 1);
		Change.Apply(true);
		EXPECT_TRUE(Volume->IsOverlappingComponent(Mover));
		EXPECT_EQ(Recorder->Count(TEXT("BeginOverlap"), Volume), Begins + 1);
	}
}

TEST_F(FOverlapEventTest, AttachingAndDetachingUpdateOverlaps)
{
	AActor* Carrier = Level.Spawn<AActor>(FVector(10.f, 0.f, 0.f));
	USceneComponent* CarrierRoot = NewObject<USceneComponent>(Carrier);
	Carrier->SetRootComponent(CarrierRoot);
	CarrierRoot->RegisterComponent();

	// Snapping takes the sphere from x = 300 to its carrier inside the volume, which is the first
	// begin.
	Mover->GetOwner()->AttachToActor(Carrier, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	EXPECT_TRUE(Volume->IsOverlappingComponent(Mover));

	Carrier->SetActorLocation(FVector(0.f, 400.f, 0.f));
	EXPECT_FALSE(Volume->IsOverlappingComponent(Mover)) << "the attached component moved out with its parent";
	Carrier->SetActorLocation(FVector(0.f, 10.f, 0.f), false, nullptr, ETeleportType::TeleportPhysics);
	EXPECT_TRUE(Volume->IsOverlappingComponent(Mover)) << "and in again by a teleport";

	Mover->GetOwner()->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	// Detaching kept the world position, so the sphere was still inside until this move. With no
	// parent, the relative location is the world location.
	Mover->SetRelativeLocation(FVector(0.f, -400.f, 0.f));
	EXPECT_FALSE(Volume->IsOverlappingComponent(Mover));
	// The two begins are the attachment and the teleport; the two ends are the carrier's move away
	// and the sphere's own move at the end.
	EXPECT_EQ(Recorder->Count(TEXT("BeginOverlap"), Volume), 2);
	EXPECT_EQ(Recorder->Count(TEXT("EndOverlap"), Volume), 2);
}

TEST_F(FOverlapEventTest, OverlapListsKeepTheOrderOverlapsBegan)
{
	// The later spawned (higher body index) enters first.
	USphereComponent* Second = SpawnSphere(FVector(0.f, 300.f, 0.f), 10.f, TEXT("OverlapAllDynamic"));
	USphereComponent* Third = SpawnSphere(FVector(0.f, -300.f, 0.f), 10.f, TEXT("OverlapAllDynamic"));
	// The three spheres enter at places where they do not touch one another, so the volume is the
	// only thing each of them meets.
	Third->SetWorldLocation(FVector(0.f, -20.f, 0.f));
	Second->SetWorldLocation(FVector(0.f, 20.f, 0.f));
	Mover->SetWorldLocation(FVector(20.f, 0.f, 0.f));
	const TArray<AActor*> Expected{ Third->GetOwner(), Second->GetOwner(), Mover->GetOwner() };
	EXPECT_EQ(GetActorsInVolume(), Expected);
	TArray<AActor*> ActorLevel;
	Volume->GetOwner()->GetOverlappingActors(ActorLevel);
	EXPECT_EQ(ActorLevel, Expected);

	// Leaving and entering again puts Third at the end, and the others must keep their order. A
	// removal that filled the gap with the last entry would give Mover, Second, Third instead.
	Third->SetWorldLocation(FVector(0.f, -300.f, 0.f));
	Third->SetWorldLocation(FVector(0.f, -20.f, 0.f));
	EXPECT_EQ(GetActorsInVolume(), (TArray<AActor*>{ Second->GetOwner(), Mover->GetOwner(), Third->GetOwner() }));

	TArray<AActor*> OnlyVolumes;
	// The volume belongs to a plain AActor, so the class filter leaves nothing.
	Mover->GetOverlappingActors(OnlyVolumes, AOverlapVolumeTestActor::StaticClass());
	EXPECT_TRUE(OnlyVolumes.IsEmpty());
}

TEST_F(FOverlapEventTest, AHandlerMayChangeResponsesOrDestroyActorsWhileOverlapsAreDispatched)
{
	USphereComponent* Second = SpawnSphere(FVector(0.f, 300.f, 0.f), 10.f, TEXT("OverlapAllDynamic"));
	Second->SetWorldLocation(FVector(400.f, 20.f, 0.f));
	Mover->SetWorldLocation(FVector(400.f, -20.f, 0.f));
	// The volume lands on both at once; its first begin shuts it to everything, as a glue blob does.
	Recorder->OnEvent = [this](const FRecordedCollisionEvent& Event)
	{
		// The sphere is watched too, so the handler has to pick out the volume's own events.
		if (Event.Kind == FName(TEXT("BeginOverlap")) && Event.Component == Volume)
		{
			// This runs inside the dispatch: it ends the overlap just reported, and the one still
			// waiting must not begin at all.
			Volume->SetCollisionResponseToAllChannels(ECR_Ignore);
			Volume->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Block);
		}
	};
	Volume->SetWorldLocation(FVector(400.f, 0.f, 0.f));
	EXPECT_EQ(Recorder->Count(TEXT("BeginOverlap"), Volume), 1) << "no further overlap began";
	EXPECT_EQ(Recorder->Count(TEXT("EndOverlap"), Volume), 1) << "the one that began ended with the change";
	EXPECT_TRUE(GetActorsInVolume().IsEmpty());
	EXPECT_TRUE(Second->GetOverlapInfos().IsEmpty());
	EXPECT_TRUE(Mover->GetOverlapInfos().IsEmpty());

	// A handler that destroys what entered.
	Recorder->OnEvent = nullptr;
	// The volume moves away before its profile is restored. Restored at x = 400, it would overlap
	// both spheres at once, before the next handler is in place.
	Volume->SetWorldLocation(FVector::ZeroVector);
	Volume->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	Recorder->OnEvent = [](const FRecordedCollisionEvent& Event)
	{
		if (Event.Kind == FName(TEXT("BeginOverlap")) && IsValid(Event.OtherActor))
		{
			Event.OtherActor->Destroy();
		}
	};
	Volume->SetWorldLocation(FVector(400.f, 0.f, 0.f));
	EXPECT_FALSE(IsValid(Mover->GetOwner()));
	EXPECT_FALSE(IsValid(Second->GetOwner()));
	EXPECT_TRUE(Volume->GetOverlapInfos().IsEmpty());
}

TEST_F(FOverlapEventTest, DestroyingAComponentEndsItsOverlapsOnTheOtherSide)
{
	Mover->SetWorldLocation(FVector(20.f, 0.f, 0.f));
	// The sphere's ends are compared with this count, as the Recorder may hold earlier events.
	const int32 MoverEnds = Recorder->Count(TEXT("EndOverlap"), Mover);
	Mover->GetOwner()->Destroy();
	EXPECT_EQ(Recorder->Count(TEXT("EndOverlap"), Volume), 1);
	EXPECT_EQ(Recorder->Count(TEXT("EndOverlap"), Mover), MoverEnds) << "the destroyed side does not hear it";
	EXPECT_TRUE(Volume->GetOverlapInfos().IsEmpty());

	USphereComponent* Other = SpawnSphere(FVector(-20.f, 0.f, 0.f), 10.f, TEXT("OverlapAllDynamic"));
	ASSERT_TRUE(Volume->IsOverlappingComponent(Other));
	// Unregistering ends the overlap just as destroying does, though the component and its actor
	// still exist.
	Other->UnregisterComponent();
	EXPECT_EQ(Recorder->Count(TEXT("EndOverlap"), Volume), 2);
	EXPECT_FALSE(Volume->IsOverlappingComponent(Other));
}

// The level is already in play, so the room begins play while it is being spawned. The sphere
// waiting there must be reported once, and only after that.
TEST_F(FOverlapEventTest, OverlapsPresentAtSpawnAreReportedAfterBeginPlay)
{
	Mover->SetWorldLocation(FVector(400.f, 0.f, 0.f));
	AOverlapVolumeTestActor* Room = Level.Spawn<AOverlapVolumeTestActor>(FVector(400.f, 0.f, 0.f));
	ASSERT_EQ(Room->EnteredActors.Num(), 1);
	EXPECT_EQ(Room->EnteredActors[0], Mover->GetOwner());
	EXPECT_TRUE(Room->bFirstOverlapAfterBeginPlay);
}

// Uses a world of its own that is not yet in play, as the fixture's level already is. The rooms
// are 20 apart, and each must list the other exactly once after BeginPlay().
TEST(FOverlapLevelStartTest, OverlapsPresentWhenPlayBeginsAreReportedAfterEachBeginPlay)
{
	FTestWorld Level(false);
	AOverlapVolumeTestActor* Room = Level.Spawn<AOverlapVolumeTestActor>(FVector::ZeroVector);
	AOverlapVolumeTestActor* Inner = Level.Spawn<AOverlapVolumeTestActor>(FVector(20.f, 0.f, 0.f));
	EXPECT_TRUE(Room->EnteredActors.IsEmpty());
	EXPECT_FALSE(Room->Volume->IsOverlappingComponent(Inner->Volume)) << "nothing overlaps before play";

	Level.BeginPlay();
	EXPECT_EQ(Room->EnteredActors, TArray<AActor*>{ Inner });
	EXPECT_EQ(Inner->EnteredActors, TArray<AActor*>{ Room });
	EXPECT_TRUE(Room->bFirstOverlapAfterBeginPlay);
	EXPECT_TRUE(Inner->bFirstOverlapAfterBeginPlay);
}

// The floor's top is at -60 + 20 = -40, so a ball of radius 10 rests at -30, inside the volume's
// -50 to 50. The volume only overlaps physics bodies and does not stop the fall.
TEST_F(FOverlapEventTest, SimulatedBodiesUpdateOverlapsAfterThePhysicsStep)
{
	SpawnBox(FVector(0.f, 0.f, -60.f), FVector(500.f, 500.f, 20.f), TEXT("BlockAll"));
	USphereComponent* Ball = SpawnSphere(FVector(0.f, 0.f, 150.f), 10.f, TEXT("PhysicsActor"));
	Recorder->Watch(Ball);
	Ball->SetSimulatePhysics(true);
	EXPECT_FALSE(Volume->IsOverlappingComponent(Ball));
	Level.RunFor(4.f);
	EXPECT_TRUE(Volume->IsOverlappingComponent(Ball));
	// Many physics steps pass with the ball inside, but only the entry counts as a begin.
	EXPECT_EQ(Recorder->Count(TEXT("BeginOverlap"), Ball), 1);
	EXPECT_NEAR(Ball->GetComponentLocation().Z, -30.f, 0.5f) << "resting on the floor, inside the volume";
}
