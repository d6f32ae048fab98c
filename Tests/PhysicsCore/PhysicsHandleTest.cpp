/*
 * Checks that a grab pulls a simulated body to a target point, turns it too if asked, and lets it
 * go again. The usual order is to create the body, call GrabBody with a world point, call
 * SetGrabTarget, then step the scene so that the body travels there. The parameterized tests share
 * a fixture with a floor and one box of the case's mass; the plain tests build their own scenes.
 * Held positions are compared with the target less HandleSag.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	struct FHandleCase
	{
		float MassKg;
		bool bConstrainRotation;
	};

	// GoogleTest finds this through argument-dependent lookup to describe a failing case, so it
	// has to stay in the namespace of FHandleCase.
	void PrintTo(const FHandleCase& Case, std::ostream* Stream)
	{
		*Stream << Case.MassKg << " kg" << (Case.bConstrainRotation ? ", turning" : "");
	}

	/** Gravity pulls a held body below its target by g / k = 980 / 750 cm. */
	const float HandleSag = 980.f / 750.f;

	class PhysicsHandleTest : public ::testing::TestWithParam<FHandleCase>
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Box;

		// The box starts at rest on the floor: half size 10, centre at Z = 10. Its mass comes from
		// the case, not from its volume.
		void SetUp() override
		{
			Scene.CreateBody(MakeFloorDesc());
			FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 10.f));
			Desc.bOverrideMass = true;
			Desc.MassInKgOverride = GetParam().MassKg;
			Box = Scene.CreateBody(Desc);
		}

		// SleepEvents also carries wake events, so false means that no body went either to sleep
		// or awake in these frames.
		static bool HasSleepEvent(const TArray<FPhysicsStepEvents>& Frames)
		{
			for (const FPhysicsStepEvents& Frame : Frames)
			{
				if (Frame.SleepEvents.Num() > 0)
				{
					return true;
				}
			}
			return false;
		}
	};

	TEST_P(PhysicsHandleTest, DragsTheBodyToTheTargetWhateverItsMass)
	{
		const FQuat TargetRotation(FVector(0.f, 0.f, 1.f), PI / 2.f);
		const FVector Target(100.f, 50.f, 80.f);
		const FPhysicsGrabHandle Grab = Scene.GrabBody(Box, FVector(0.f, 0.f, 10.f), FQuat::Identity, GetParam().bConstrainRotation);
		ASSERT_TRUE(Scene.IsValidGrab(Grab));
		Scene.SetGrabTarget(Grab, Target, TargetRotation);

		const TArray<FPhysicsStepEvents> Frames = Simulate(Scene, 3.f);
		const FTransform Held = Scene.GetBodyTransform(Box);
		// The sag does not depend on the mass, so 1 kg and 50 kg share one expectation: for a
		// target at Z = 80 the box settles near 80 - 1.31 = 78.69.
		EXPECT_TRUE(Held.GetLocation().Equals(Target - FVector(0.f, 0.f, HandleSag), 0.2f)) << Held.ToString().operator*();
		EXPECT_LT(Scene.GetLinearVelocity(Box).Size(), 1.f);
		if (GetParam().bConstrainRotation)
		{
			EXPECT_TRUE(Held.GetRotation().Equals(TargetRotation, 1.e-2f)) << Held.ToString().operator*();
		}
		EXPECT_FALSE(HasSleepEvent(Frames));
	}

	TEST_P(PhysicsHandleTest, HeldBodyStaysAwakeAndFallsWhenReleased)
	{
		const FPhysicsGrabHandle Grab = Scene.GrabBody(Box, FVector(0.f, 0.f, 10.f), FQuat::Identity, GetParam().bConstrainRotation);
		Scene.SetGrabTarget(Grab, FVector(0.f, 0.f, 60.f), FQuat::Identity);
		// A free box falls asleep after about 2 s at rest, so 4 s without an event show that the
		// grab keeps it awake.
		EXPECT_FALSE(HasSleepEvent(Simulate(Scene, 4.f)));
		EXPECT_TRUE(Scene.IsAwake(Box));

		Scene.ReleaseGrab(Grab);
		EXPECT_FALSE(Scene.IsValidGrab(Grab));
		// The drop of about 49 cm takes some 0.32 s, so the box has landed within this second. The
		// 3 s simulated next leave it time to fall asleep.
		Simulate(Scene, 1.f);
		EXPECT_NEAR(Scene.GetBodyTransform(Box).GetLocation().Z, 10.f, 0.3f);
		const TArray<FPhysicsStepEvents> Frames = Simulate(Scene, 3.f);
		EXPECT_TRUE(HasSleepEvent(Frames));
		EXPECT_FALSE(Scene.IsAwake(Box));
	}

	// The cast drops the decimals, since a test name may not contain a point; {50.f, true} becomes
	// Mass50_Rotation.
	INSTANTIATE_TEST_SUITE_P(Masses, PhysicsHandleTest,
		::testing::Values(FHandleCase{1.f, false}, FHandleCase{50.f, false}, FHandleCase{1.f, true}, FHandleCase{50.f, true}),
		[](const ::testing::TestParamInfo<FHandleCase>& Info)
		{ return "Mass" + std::to_string(static_cast<int32>(Info.param.MassKg)) + (Info.param.bConstrainRotation ? "_Rotation" : ""); });

	TEST(PhysicsHandleGrabTest, BodyGrabbedAtACornerHangsFromIt)
	{
		for (const float MassKg : {1.f, 50.f})
		{
			FPhysScene Scene;
			FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 10.f));
			Desc.bOverrideMass = true;
			Desc.MassInKgOverride = MassKg;
			Desc.AngularDamping = 5.f;
			const FPhysicsBodyHandle Box = Scene.CreateBody(Desc);
			const FVector LocalCorner(10.f, 10.f, 10.f);
			// The grab point is given in world space: the corner (10, 10, 10) of a box centred at
			// Z = 10 lies at (10, 10, 20).
			const FPhysicsGrabHandle Grab = Scene.GrabBody(Box, Desc.Transform.TransformPosition(LocalCorner), FQuat::Identity, false);
			const FVector Target(0.f, 0.f, 150.f);
			Scene.SetGrabTarget(Grab, Target, FQuat::Identity);
			// Only the body's own angular damping calms its swing.
			Simulate(Scene, 10.f);

			const FTransform Held = Scene.GetBodyTransform(Box);
			const FVector HeldCorner = Held.TransformPosition(LocalCorner);
			EXPECT_LT((HeldCorner - Target).Size(), HandleSag + 0.2f) << HeldCorner.ToString().operator*();
			// The centre of mass hangs straight below the grabbed point.
			EXPECT_TRUE((HeldCorner - Held.GetLocation()).Equals(FVector(0.f, 0.f, LocalCorner.Size()), 1.f)) << Held.ToString().operator*();
		}
	}

	TEST(PhysicsHandleGrabTest, OnlySimulatedBodiesCanBeGrabbed)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Floor = Scene.CreateBody(MakeFloorDesc());
		EXPECT_FALSE(Scene.GrabBody(Floor, FVector(0.f), FQuat::Identity, false).IsValid());
	}

	TEST(PhysicsHandleGrabTest, DestroyingTheBodyEndsTheGrab)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Box = Scene.CreateBody(MakeDynamicBoxDesc(FVector(10.f), FVector(0.f)));
		const FPhysicsGrabHandle Grab = Scene.GrabBody(Box, FVector(0.f), FQuat::Identity, true);
		Scene.DestroyBody(Box);
		EXPECT_FALSE(Scene.IsValidGrab(Grab));
		// A step must still run once the grabbed body is gone.
		Scene.Step(1.f / 60.f);
	}
}
