/*
 * Checks the markers a teleporting hand shows: the target cylinder, the play area outline, the
 * arrow and the arc's end point. The play area is read when a hand begins play, so tests that need
 * bounds set them on the simulated headset before spawning their own hand. The other tests use the
 * fixture's left hand and set the head pose, hand rotation or marker state directly before calling
 * one update method.
 */
#include "Components/StaticMeshComponent.h"
#include "MotionControllerComponent.h"
#include "PlayerTestLevel.h"

namespace
{
	struct FChaperoneCase
	{
		const char* Name;
		/** Side lengths of the play area, in cm, and its turn about the vertical. */
		float SideX;
		float SideY;
		// In degrees; Corners leaves it out when bZeroCorner is set.
		float Yaw;
		/** Whether one corner sits on the tracking origin. */
		bool bZeroCorner;
		// Whether the hand should accept the area, and so size and show the outline.
		bool bValid;
	};

	// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
	// FChaperoneCase.
	void PrintTo(const FChaperoneCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	/** The corners of a play area centred at (20, -10), 1 cm above the floor. */
	TArray<FVector> Corners(const FChaperoneCase& Case)
	{
		const FRotator Turn(0.f, Case.Yaw, 0.f);
		// With half the sides as centre, the first corner falls exactly on zero: for 300 by 200,
		// (150 - 150, 100 - 100, 0).
		const FVector Centre = Case.bZeroCorner ? FVector(Case.SideX / 2.f, Case.SideY / 2.f, 0.f) : FVector(20.f, -10.f, 1.f);
		TArray<FVector> Points;
		// The signs run round the rectangle, so neighbouring points share a side.
		for (const FVector2D& Sign : { FVector2D(-1.f, -1.f), FVector2D(1.f, -1.f), FVector2D(1.f, 1.f), FVector2D(-1.f, 1.f) })
		{
			const FVector Corner(Sign.X * Case.SideX / 2.f, Sign.Y * Case.SideY / 2.f, 0.f);
			Points.Add(Centre + (Case.bZeroCorner ? Corner : Turn.RotateVector(Corner)));
		}
		return Points;
	}

	class FChaperoneTest : public FPlayerTestLevel, public ::testing::WithParamInterface<FChaperoneCase>
	{
	};
}

TEST_P(FChaperoneTest, ThePlayAreaSizesTheOutlineOnceAtBeginPlay)
{
	const FChaperoneCase& Case = GetParam();
	// Must come before the spawn: the hand sizes its outline at begin play, and the hands from
	// SetUp have already done so without bounds.
	FSimulatedHMD::Get().SetPlayAreaBounds(Corners(Case));
	ATestPlayerHand* Hand = SpawnHand(TEXT("Aiming"), 0, FVector(0.f, 0.f, 100.f));
	EXPECT_EQ(Hand->bRoomScaleMeshValid, Case.bValid);
	EXPECT_FALSE(Hand->TeleportCylinder->IsVisible());
	EXPECT_FALSE(Hand->RoomScaleMesh->IsVisible());
	if (Case.bValid)
	{
		// The scale carries the side lengths in centimetres directly, 300 by 200 for the turned
		// case.
		EXPECT_TRUE(Hand->RoomScaleMesh->GetComponentScale().Equals(FVector(Case.SideX, Case.SideY, 100.f), 0.05f))
			<< Hand->RoomScaleMesh->GetComponentScale().ToString();
		// The check below also accepts a half turn: 210 against 30 gives 180, then 540, and 0
		// after the modulo.
		const float Yaw = Hand->RoomScaleMesh->GetRelativeRotation().Yaw;
		// A rectangle turned by 90 degrees is the same rectangle with its sides swapped.
		EXPECT_NEAR(FMath::Fmod(FRotator::NormalizeAxis(Yaw - Case.Yaw) + 360.f, 180.f), 0.f, 0.05f) << Yaw;
	}
	else
	{
		// A rejected area leaves the outline at its initial scale.
		EXPECT_TRUE(Hand->RoomScaleMesh->GetRelativeScale3D().Equals(FVector(1.f)));
	}

	Hand->ActivateTeleportation();
	EXPECT_TRUE(Hand->TeleportCylinder->IsVisible());
	// The cylinder shows for valid and invalid areas alike; the outline needs a valid one.
	EXPECT_EQ(Hand->RoomScaleMesh->IsVisible(), Case.bValid);
	Hand->DeactivateTeleportation();
	EXPECT_FALSE(Hand->TeleportCylinder->IsVisible());
	EXPECT_FALSE(Hand->RoomScaleMesh->IsVisible());
}

// An area of exactly 100 by 100 is still too small, and a corner on the origin rejects sides that
// pass in the turned case.
INSTANTIATE_TEST_SUITE_P(PlayAreas, FChaperoneTest,
	::testing::Values(FChaperoneCase{ "Turned", 300.f, 200.f, 30.f, false, true }, FChaperoneCase{ "Square", 250.f, 250.f, 0.f, false, true },
		FChaperoneCase{ "ExactlyOneMetre", 100.f, 100.f, 0.f, false, false },
		FChaperoneCase{ "ACornerOnTheOrigin", 300.f, 200.f, 0.f, true, false }));

TEST_F(FPlayerTestLevel, WithoutAPlayAreaTheOutlineStaysHidden)
{
	ATestPlayerHand* Hand = SpawnHand(TEXT("Aiming"), 0, FVector(0.f, 0.f, 100.f));
	EXPECT_FALSE(Hand->bRoomScaleMeshValid);
	Hand->ActivateTeleportation();
	EXPECT_FALSE(Hand->RoomScaleMesh->IsVisible());
}

TEST_F(FPlayerTestLevel, TheMarkersFaceTheHeadsTurnAfterTheTeleport)
{
	FSimulatedHMD::Get().SetHeadPose(FRotator(15.f, 40.f, 5.f), FVector(30.f, 0.f, 170.f));
	Left->ActivateTeleportation();
	Left->TeleportRotation = FRotator(0.f, 90.f, 0.f);
	Left->PlaceTeleportMarkers(FVector(300.f, 20.f, 0.f), true);
	// Head yaw 40 plus teleport yaw 90 gives 130; the head's pitch and roll are dropped. The
	// outline takes the teleport yaw alone.
	EXPECT_TRUE(Left->Arrow->GetComponentRotation().Equals(FRotator(0.f, 130.f, 0.f), 1e-3f)) << Left->Arrow->GetComponentRotation().ToString();
	EXPECT_TRUE(Left->RoomScaleMesh->GetComponentRotation().Equals(FRotator(0.f, 90.f, 0.f), 1e-3f));
	EXPECT_TRUE(Left->ArcEndPoint->GetComponentLocation().Equals(FVector(300.f, 20.f, 0.f)));
	EXPECT_TRUE(Left->ArcEndPoint->IsVisible());

	// The end point still moves while it is hidden.
	Left->PlaceTeleportMarkers(FVector(100.f, 20.f, 0.f), false);
	EXPECT_FALSE(Left->ArcEndPoint->IsVisible());
	EXPECT_TRUE(Left->ArcEndPoint->GetComponentLocation().Equals(FVector(100.f, 20.f, 0.f)));
	Left->DeactivateTeleportation();
	Left->PlaceTeleportMarkers(FVector(100.f, 20.f, 0.f), true);
	EXPECT_FALSE(Left->ArcEndPoint->IsVisible()) << "a hand that does not aim shows no end marker";
}

TEST_F(FPlayerTestLevel, TheVisibleOutlineStaysUnderTheHead)
{
	FSimulatedHMD::Get().SetHeadPose(FRotator(0.f, 90.f, 0.f), FVector(30.f, 10.f, 170.f));
	Left->UpdateRoomScaleMeshLocation();
	EXPECT_EQ(Left->RoomScaleMesh->GetRelativeLocation(), FVector::ZeroVector) << "a hidden outline stays";

	// Shown directly, without aiming, because the update skips a hidden outline.
	Left->RoomScaleMesh->SetHiddenInGame(false);
	Left->RoomScaleMesh->SetRelativeRotation(FRotator(0.f, 10.f, 0.f));
	Left->UpdateRoomScaleMeshLocation();
	// The head position turned back by its yaw of 90 degrees: (10, -30).
	EXPECT_TRUE(Left->RoomScaleMesh->GetRelativeLocation().Equals(FVector(-10.f, 30.f, 0.f), 1e-3f))
		<< Left->RoomScaleMesh->GetRelativeLocation().ToString();
	// The location is the negated turned-back head position with its height dropped, and the
	// update leaves the outline's own yaw alone.
	EXPECT_TRUE(Left->RoomScaleMesh->GetRelativeRotation().Equals(FRotator(0.f, 10.f, 0.f), 1e-3f));
}

TEST_F(FPlayerTestLevel, TheAimRotationDeltaIsTheTurnSinceAimingStarted)
{
	Left->Motion->SetWorldRotation(FRotator(0.f, 20.f, 0.f));
	// Activation stores yaw 20 as the start, so turning to 65 gives a delta of 45.
	Left->ActivateTeleportation();
	EXPECT_TRUE(Left->GetAimRotationDelta().Equals(FRotator::ZeroRotator, 1e-3f));
	Left->Motion->SetWorldRotation(FRotator(0.f, 65.f, 0.f));
	EXPECT_TRUE(Left->GetAimRotationDelta().Equals(FRotator(0.f, 45.f, 0.f), 1e-3f)) << Left->GetAimRotationDelta().ToString();
}
