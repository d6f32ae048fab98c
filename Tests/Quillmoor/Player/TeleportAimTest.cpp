/*
 * Aims the left hand's teleport arc at floors, blockers and portals and checks the validity flag,
 * the visible arc segments, the pulses and the order of portal events. The tests activate
 * teleportation first, then turn the hand and run UpdateTeleportation, which leaves its outcome in
 * the hand's state. Portal events go through script handlers into the fixture's event log, so
 * activation, deactivation and use land in one list whose order can be compared. A second fixture
 * has no navigation on the floor under the arc.
 */
#include "Actors/Player/TeleportBlocker.h"
#include "Actors/Player/TeleportationPortalActor.h"
#include "Components/ArrowComponent.h"
#include "Components/SplineComponent.h"
#include "Components/SplineMeshComponent.h"
#include "ContentKit/NavigationFloor.h"
#include "MotionControllerComponent.h"
#include "PlayerTestLevel.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"

namespace
{
	// The portal class outlives a single test and its handlers capture nothing, so they find the
	// running test's log through this pointer. SetUp must set it before a portal is activated.
	UPlayerEventLog* GPortalLog = nullptr;

	UClass* MakeLoggingPortal()
	{
		static UClass* Class = nullptr;
		if (Class == nullptr)
		{
			FScriptClassBuilder Builder(TEXT("BP_LoggingPortal"), ATeleportationPortalActor::StaticClass());
			Builder.Implement(TEXT("ReceiveActivate"), [](FScriptFrame& Frame) { GPortalLog->Add(TEXT("Activate:") + Frame.GetSelf<AActor>()->GetName()); });
			Builder.Implement(TEXT("ReceiveDeactivate"), [](FScriptFrame& Frame) { GPortalLog->Add(TEXT("Deactivate:") + Frame.GetSelf<AActor>()->GetName()); });
			Class = Builder.Build();
		}
		return Class;
	}

	/** A 20 m navigable floor around the origin; the left hand aims from 1 m above it along +X. */
	class FTeleportAimTest : public FPlayerTestLevel
	{
	protected:
		void SetUp() override
		{
			FPlayerTestLevel::SetUp();
			GPortalLog = Events;
			NavigationFloor::SpawnNavigableFloor(Level, FVector2D(-1000.f, -1000.f), FVector2D(1000.f, 1000.f));
			Level.Tick();
			// SpawnHand left the hand at Y -50; on Y 0 it aims through the middle of blocks that
			// span Y -100 to 100.
			Left->SetActorLocation(FVector(0.f, 0.f, 100.f));
		}

		void TearDown() override
		{
			GPortalLog = nullptr;
			FPlayerTestLevel::TearDown();
		}

		/** Points the hand Pitch degrees up (negative: down) and runs one aiming frame; returns the path points. */
		TArray<FVector> AimAt(float Pitch)
		{
			Left->Motion->SetWorldRotation(FRotator(Pitch, 0.f, 0.f));
			// UpdateTeleportation changes the hand's state. The trace after it only fetches the
			// points for the caller, and its return value is ignored in favour of
			// bIsValidTeleportDestination.
			Left->UpdateTeleportation();
			TArray<FVector> Points;
			FVector Target;
			FVector End;
			Left->TraceTeleportTarget(Points, Target, End);
			return Points;
		}

		ATeleportationPortalActor* PlacePortal(const FBox& Box, const FVector& Destination)
		{
			ATeleportationPortalActor* Portal = NavigationFloor::SpawnBlock<ATeleportationPortalActor>(Level, Box, MakeLoggingPortal());
			EXPECT_TRUE(FScriptContext(TEXT("Level")).EditInstanceProperty(Portal, TEXT("Destination"), Destination));
			// Bound to the same log as the script handlers, so a test can check that use comes
			// before deactivation.
			Portal->OnUse.AddDynamic(Events, &UPlayerEventLog::OnUse);
			return Portal;
		}
	};
}

TEST_F(FTeleportAimTest, AnArcOntoTheFloorIsValidAndItsPoolFollowsItsLength)
{
	Left->ActivateTeleportation();
	const TArray<FVector> Long = AimAt(30.f);
	ASSERT_TRUE(Left->bIsValidTeleportDestination);
	ASSERT_GT(Long.Num(), 6);
	EXPECT_NEAR(Long.Last().Z, 0.f, 1.f) << "the arc ends on the floor";
	// N path points are joined by N - 1 segments.
	EXPECT_EQ(Left->GetSegments().Num(), Long.Num() - 1);
	EXPECT_EQ(Left->CountVisibleSegments(), Long.Num() - 1);
	EXPECT_EQ(Left->ArcSpline->GetNumberOfSplinePoints(), Long.Num());
	EXPECT_NEAR(Left->TeleportCylinder->GetComponentLocation().Z, 0.f, 1.f);
	EXPECT_TRUE(Left->TeleportCylinder->IsVisible());
	EXPECT_EQ(Left->GetSegments()[0]->GetStartPosition(), Long[0]);
	EXPECT_EQ(Left->GetSegments()[0]->GetStartScale(), FVector2D(4.f, 4.f));
	// A copy of the component pointers: the later comparisons fail if a segment is replaced, added
	// or removed.
	TArray<USplineMeshComponent*> Pool = Left->GetSegments();

	// A steep downward aim gives a shorter path; the surplus segments are hidden but stay in the
	// pool.
	const TArray<FVector> Short = AimAt(-60.f);
	ASSERT_TRUE(Left->bIsValidTeleportDestination);
	ASSERT_LT(Short.Num(), Long.Num());
	EXPECT_EQ(Left->GetSegments(), Pool) << "segments are kept, not made again";
	EXPECT_EQ(Left->CountVisibleSegments(), Short.Num() - 1);

	AimAt(30.f);
	EXPECT_EQ(Left->GetSegments(), Pool);
	EXPECT_EQ(Left->CountVisibleSegments(), Long.Num() - 1);

	Left->DeactivateTeleportation();
	EXPECT_EQ(Left->CountVisibleSegments(), 0);
	EXPECT_FALSE(Left->TeleportCylinder->IsVisible());
	EXPECT_EQ(Left->GetSegments(), Pool);
}

TEST_F(FTeleportAimTest, AnArcOntoABlockerIsInvalidAndShowsAShortStub)
{
	// The slab is wider than the floor and rises 5 cm above it, so the arc meets the blocker
	// first.
	NavigationFloor::SpawnBlock<ATeleportBlocker>(Level, FBox(FVector(-2000.f, -2000.f, 0.f), FVector(2000.f, 2000.f, 5.f)));
	Left->ActivateTeleportation();
	AimAt(30.f);
	EXPECT_FALSE(Left->bIsValidTeleportDestination);
	EXPECT_EQ(Left->CountVisibleSegments(), 1);
	const USplineMeshComponent* Stub = Left->GetSegments()[0];
	const FVector Start = Left->ArcDirection->GetComponentLocation();
	EXPECT_TRUE(Stub->GetStartPosition().Equals(Start, 1e-3f));
	// The stub is a straight 20 cm piece along the aim and does not follow the traced arc.
	EXPECT_TRUE(Stub->GetEndPosition().Equals(Start + Left->ArcDirection->GetForwardVector() * 20.f, 1e-3f));
	EXPECT_FALSE(Left->TeleportCylinder->IsVisible());
}

TEST_F(FTeleportAimTest, ChangesOfValidityPulseOncePerChange)
{
	NavigationFloor::SpawnBlock<ATeleportBlocker>(Level, FBox(FVector(600.f, -100.f, 0.f), FVector(2000.f, 100.f, 5.f)));
	Left->ActivateTeleportation();
	// From 1 m up, a straight line at 30 degrees down meets the floor about 173 cm ahead, well
	// short of the blocker at 600. The second, equal aim must add no pulse.
	AimAt(-30.f);
	AimAt(-30.f);
	ASSERT_TRUE(Left->bIsValidTeleportDestination);
	EXPECT_EQ(Pulses().Num(), 1);
	// The higher aim carries the arc onto the blocker, and the change from valid to invalid gives
	// the second pulse.
	AimAt(45.f);
	ASSERT_FALSE(Left->bIsValidTeleportDestination);
	EXPECT_EQ(Pulses().Num(), 2);
	EXPECT_FLOAT_EQ(Pulses().Last().Intensity, 0.3f);
}

TEST_F(FTeleportAimTest, APortalIsActivatedOnceDeactivatedWhenLeftAndUsedWhenAimingStops)
{
	// Destination is an offset from the portal's centre: 1150 - 950 = 200 in X and 150 - 150 = 0
	// in Z, which is on the floor.
	ATeleportationPortalActor* Portal = PlacePortal(FBox(FVector(300.f, -100.f, 0.f), FVector(2000.f, 100.f, 300.f)), FVector(-950.f, 0.f, -150.f));
	const FString Name = Portal->GetName();
	Left->ActivateTeleportation();
	AimAt(0.f);
	// The repeated frame shows that staying on a portal does not activate it again.
	AimAt(0.f);
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("Activate:") + Name }));
	EXPECT_EQ(Left->GetTargetedPortal(), Portal);
	EXPECT_TRUE(Left->bIsValidTeleportDestination) << "a portal leads far from the arc's end";
	FVector Location;
	FRotator Rotation;
	Left->GetTeleportDestination(Location, Rotation);
	EXPECT_NEAR(Location.X, 200.f, 1.f);

	// Onto the floor: deactivated once, not used.
	AimAt(-60.f);
	AimAt(-60.f);
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("Activate:") + Name, TEXT("Deactivate:") + Name }));
	EXPECT_EQ(Left->GetTargetedPortal(), nullptr);

	AimAt(0.f);
	// Aiming back has activated the portal again; clearing the log leaves just the events of the
	// stop.
	Events->Log.Reset();
	Left->DeactivateTeleportation();
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("OnUse:") + Name, TEXT("Deactivate:") + Name }));
	EXPECT_EQ(Left->GetTargetedPortal(), nullptr);
}

TEST_F(FTeleportAimTest, MovingFromOnePortalToAnotherDeactivatesTheFirst)
{
	ATeleportationPortalActor* First = PlacePortal(FBox(FVector(300.f, -100.f, 0.f), FVector(400.f, 100.f, 300.f)), FVector(-650.f, 0.f, -150.f));
	ATeleportationPortalActor* Second = PlacePortal(FBox(FVector(300.f, 200.f, 0.f), FVector(400.f, 400.f, 300.f)), FVector(-650.f, 0.f, -150.f));
	Left->ActivateTeleportation();
	AimAt(0.f);
	ASSERT_EQ(Left->GetTargetedPortal(), First);
	// The hand moves sideways to face the second portal, so no frame aims between the two.
	Left->SetActorLocation(FVector(0.f, 300.f, 100.f));
	AimAt(0.f);
	EXPECT_EQ(Left->GetTargetedPortal(), Second);
	// The new portal is activated before the old one is deactivated.
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("Activate:") + First->GetName(), TEXT("Activate:") + Second->GetName(),
		TEXT("Deactivate:") + First->GetName() }));
}

namespace
{
	/** A plain floor around the origin without navigation, and a navigable island 30 m away. */
	class FUnnavigableFloorTest : public FPlayerTestLevel
	{
	protected:
		void SetUp() override
		{
			FPlayerTestLevel::SetUp();
			NavigationFloor::SpawnBlock(Level, FBox(FVector(-1000.f, -1000.f, -10.f), FVector(1000.f, 1000.f, 0.f)));
			// Navigation exists in the level, but the island starts 30 m out, far from where the
			// arc lands.
			NavigationFloor::SpawnNavigableFloor(Level, FVector2D(3000.f, -500.f), FVector2D(4000.f, 500.f));
			Level.Tick();
			Left->SetActorLocation(FVector(0.f, 0.f, 100.f));
		}
	};
}

TEST_F(FUnnavigableFloorTest, AnAimThatFindsNoNavigationIsInvalidEvenNearTheOrigin)
{
	Left->ActivateTeleportation();
	Left->Motion->SetWorldRotation(FRotator(-45.f, 0.f, 0.f));
	Left->UpdateTeleportation();
	TArray<FVector> Points;
	FVector Target;
	FVector End;
	EXPECT_FALSE(Left->TraceTeleportTarget(Points, Target, End));
	// The arc is kept close to the origin, where a zero vector left by a failed lookup could pass
	// for a nearby target.
	EXPECT_LT(End.Size(), 200.f) << "the arc ends on the floor near the origin";
	EXPECT_FALSE(Left->bIsValidTeleportDestination);
	EXPECT_EQ(Left->CountVisibleSegments(), 1);
	EXPECT_FALSE(Left->TeleportCylinder->IsVisible());
}
