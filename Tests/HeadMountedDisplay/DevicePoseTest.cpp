/*
 * Checks that simulated headset and controller poses reach a rig's components, and that the
 * chaperone passes on the play area. A test sets poses on the one shared FSimulatedHMD, ticks the
 * level, then reads the components or the copies the rig made in its own tick. Because the
 * simulated device outlives a test, the fixture resets it both before and after.
 */
#include "Camera/CameraComponent.h"
#include "ContentKit/TestWorld.h"
#include "HMDTestRig.h"
#include "MotionControllerComponent.h"
#include "SimulatedHMD.h"
#include "SteamVRChaperoneComponent.h"

#include <gtest/gtest.h>

namespace
{
	/** A rig standing at (1000, 0, 0) turned 90 degrees, with the headset at rest. */
	class FDevicePoseTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Reset before the rig is spawned, so no pose or connection state of an earlier test
			// reaches it.
			FSimulatedHMD::Get().Reset();
			Rig = Level.Spawn<AHMDTestRig>(FVector(1000.f, 0.f, 0.f), FRotator(0.f, 90.f, 0.f));
		}

		void TearDown() override
		{
			FSimulatedHMD::Get().Reset();
		}

		FTestWorld Level;
		AHMDTestRig* Rig = nullptr;
	};
}

TEST_F(FDevicePoseTest, TrackedPosesPlaceTheCameraAndHandsBeforeActorsTick)
{
	FSimulatedHMD& HMD = FSimulatedHMD::Get();
	HMD.SetHeadPose(FRotator(0.f, 20.f, 0.f), FVector(10.f, 0.f, 170.f));
	// The rig's 90 degree yaw turns (30, -20, 100) into (20, 30, 100); adding its place at x =
	// 1000 gives the (1020, 30, 100) expected at the end.
	HMD.SetControllerPose(EControllerHand::Left, FRotator(0.f, -30.f, 0.f), FVector(30.f, -20.f, 100.f));
	Level.Tick();

	// Compares the copy taken in the actor's tick, not the present transform, so a pose applied
	// after the actors tick would fail here.
	EXPECT_TRUE(Rig->CameraAtTick.GetLocation().Equals(FVector(10.f, 0.f, 170.f), 1e-3f)) << *Rig->CameraAtTick.GetLocation().ToString();
	EXPECT_TRUE(Rig->CameraAtTick.Rotator().Equals(FRotator(0.f, 20.f, 0.f), 1e-3f));
	EXPECT_TRUE(Rig->LeftHandAtTick.GetLocation().Equals(FVector(30.f, -20.f, 100.f), 1e-3f));
	EXPECT_TRUE(Rig->LeftHandAtTick.Rotator().Equals(FRotator(0.f, -30.f, 0.f), 1e-3f));
	EXPECT_TRUE(Rig->LeftHand->IsTracked());
	// No pose was set for the right hand, so it counts as untracked and keeps its starting place.
	EXPECT_FALSE(Rig->RightHand->IsTracked());
	EXPECT_EQ(Rig->RightHand->GetRelativeLocation(), FVector::ZeroVector);
	// Relative to the turned origin: 30 cm forward of the rig is +Y in the world.
	EXPECT_TRUE(Rig->LeftHand->GetComponentLocation().Equals(FVector(1020.f, 30.f, 100.f), 1e-2f))
		<< *Rig->LeftHand->GetComponentLocation().ToString();
}

TEST_F(FDevicePoseTest, AnUntrackedHandAndAnUnlockedCameraStayWhereTheyAre)
{
	FSimulatedHMD& HMD = FSimulatedHMD::Get();
	HMD.SetControllerPose(EControllerHand::Left, FRotator::ZeroRotator, FVector(30.f, 0.f, 100.f));
	// The first frame places the left hand while it is tracked, so there is a position to keep
	// once tracking is lost.
	Level.Tick();
	HMD.SetControllerTracked(EControllerHand::Left, false);
	HMD.SetControllerPose(EControllerHand::Right, FRotator::ZeroRotator, FVector(0.f, 40.f, 90.f));
	// Has to follow SetControllerPose, since setting a pose is enough to make a controller
	// tracked, as the test above shows for the left hand.
	HMD.SetControllerTracked(EControllerHand::Right, false);
	// Unlocked before the head moves to 180 cm, so the camera must stay at zero although the
	// headset has a new pose.
	Rig->Camera->bLockToHmd = false;
	HMD.SetHeadPose(FRotator::ZeroRotator, FVector(0.f, 0.f, 180.f));
	Level.Tick();

	EXPECT_FALSE(Rig->LeftHand->IsTracked());
	EXPECT_EQ(Rig->LeftHand->GetRelativeLocation(), FVector(30.f, 0.f, 100.f));
	// The right hand was untracked again before a frame ran, so its pose of (0, 40, 90) must never
	// show.
	EXPECT_EQ(Rig->RightHand->GetRelativeLocation(), FVector::ZeroVector);
	EXPECT_EQ(Rig->Camera->GetRelativeLocation(), FVector::ZeroVector);
}

TEST_F(FDevicePoseTest, TheChaperoneReportsThePlayAreaOfTheHeadset)
{
	const TArray<FVector> Corners = { FVector(150.f, 100.f, 0.f), FVector(-150.f, 100.f, 0.f), FVector(-150.f, -100.f, 0.f),
		FVector(150.f, -100.f, 0.f) };
	EXPECT_TRUE(Rig->Chaperone->GetBounds().IsEmpty());

	FSimulatedHMD::Get().SetPlayAreaBounds(Corners);
	EXPECT_EQ(Rig->Chaperone->GetBounds(), Corners);

	// The corners are still set on the device; losing the connection alone must empty the reported
	// bounds.
	FSimulatedHMD::Get().SetConnected(false);
	EXPECT_TRUE(Rig->Chaperone->GetBounds().IsEmpty());
}
