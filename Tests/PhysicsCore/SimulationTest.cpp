/*
 * Checks how the scene moves bodies over time: falling, landing, sleeping and waking, substepping,
 * mass, impulses and forces, and kinematic platforms. Most tests create bodies, step the scene in
 * frames of 1/60 s, and compare the body state and the events of each step with values from simple
 * mechanics. GetStepEvents describes the latest step only, so the helpers collect it after every
 * step. SimulationTest provides a floor and a box dropped from 100 cm, and derived fixtures vary
 * the floor or the box's response. The other tests build a scene of their own.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

#include <limits>

using namespace PhysicsTest;

namespace
{
	/** A static floor with its top at Z = 0 and a 20 cm box above it that reports its hits. */
	class SimulationTest : public ::testing::Test
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Floor;
		FPhysicsBodyHandle Box;
		int32 BoxOwner = 0;

		// Called from SetUp rather than a constructor, so an override in a derived fixture takes
		// effect and may use GetParam.
		virtual FPhysicsBodyDesc MakeFloor() const { return MakeFloorDesc(); }

		void SetUp() override
		{
			Floor = Scene.CreateBody(MakeFloor());
			FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 100.f));
			Desc.bNotifyRigidBodyCollision = true;
			Desc.UserData = &BoxOwner;
			Box = Scene.CreateBody(Desc);
		}

		/** Simulates until the box has slept (at most MaxSeconds); returns the frames. */
		TArray<FPhysicsStepEvents> SimulateUntilAsleep(float MaxSeconds)
		{
			TArray<FPhysicsStepEvents> Frames;
			// The first step runs even if the box is asleep already. When the time runs out the
			// frames are returned all the same, so a caller that needs a sleeping box has to check
			// IsAwake.
			for (int32 Frame = 0; Frame < MaxSeconds * 60.f && (Frame == 0 || Scene.IsAwake(Box)); ++Frame)
			{
				Scene.Step(1.f / 60.f);
				Frames.Add(Scene.GetStepEvents());
			}
			return Frames;
		}
	};

	/** The same with floors of every kind. */
	class SimulationFloorTest : public SimulationTest, public ::testing::WithParamInterface<EShapeKind>
	{
	protected:
		FPhysicsBodyDesc MakeFloor() const override
		{
			// Half size 50 around Z = -50 puts the top at 0 for each kind, so the same landing
			// height holds. Object channel 0 matches MakeFloorDesc.
			FPhysicsBodyDesc Desc = MakeShapeDesc(GetParam(), 50.f, FTransform(FQuat::Identity, FVector(0.f, 0.f, -50.f)));
			Desc.Filter.ObjectChannel = 0;
			return Desc;
		}
	};

	TEST_P(SimulationFloorTest, DroppedBoxLandsOnceAndFallsAsleepAtRest)
	{
		const TArray<FPhysicsStepEvents> Frames = SimulateUntilAsleep(10.f);
		ASSERT_FALSE(Scene.IsAwake(Box));

		// Counters run over all frames, because landing must give one contact event in total, not
		// one for every frame in which the box lies on the floor.
		int32 ContactFrame = INDEX_NONE;
		int32 SleepFrame = INDEX_NONE;
		int32 NumContacts = 0;
		int32 NumSleepEvents = 0;
		for (int32 Frame = 0; Frame < Frames.Num(); ++Frame)
		{
			for (const FPhysicsContactEvent& Contact : Frames[Frame].Contacts)
			{
				++NumContacts;
				ContactFrame = Frame;
				EXPECT_EQ(Contact.Body0, Floor);
				EXPECT_EQ(Contact.Body1, Box);
				EXPECT_EQ(Contact.UserData1, &BoxOwner);
				EXPECT_TRUE(Contact.bNotify1);
				EXPECT_FALSE(Contact.bNotify0);
				// Within a substep of fall below the floor's top.
				EXPECT_NEAR(Contact.ImpactPoint.Z, 0.f, 4.f);
				// The normal points from Body1, the box, towards Body0, the floor, hence down.
				EXPECT_TRUE(Contact.Normal.Equals(FVector(0.f, 0.f, -1.f), 1.e-3f));
				// The floor took the box's fall: about its momentum, downwards.
				EXPECT_LT(Contact.NormalImpulse.Z, 0.f);
			}
			for (const FPhysicsSleepEvent& Sleep : Frames[Frame].SleepEvents)
			{
				++NumSleepEvents;
				SleepFrame = Frame;
				EXPECT_EQ(Sleep.Body, Box);
				EXPECT_FALSE(Sleep.bAwake);
			}
		}
		EXPECT_EQ(NumContacts, 1);
		EXPECT_EQ(NumSleepEvents, 1);
		// About 0.43 s of fall, then 2 s at rest.
		EXPECT_NEAR(ContactFrame / 60.f, 0.43f, 0.05f);
		// The lower bound shows that the box must stay at rest for a while before it sleeps; the
		// upper one leaves 1.5 s for it to settle after the impact.
		EXPECT_GT(SleepFrame / 60.f, ContactFrame / 60.f + 2.f);
		EXPECT_LT(SleepFrame / 60.f, ContactFrame / 60.f + 3.5f);

		const FTransform Rest = Scene.GetBodyTransform(Box);
		EXPECT_NEAR(Rest.GetLocation().Z, 10.f, 0.3f);
		EXPECT_NEAR(Rest.GetLocation().X, 0.f, 0.1f);
		EXPECT_TRUE(Rest.GetRotation().GetAxisZ().Equals(FVector(0.f, 0.f, 1.f), 1.e-3f));
	}

	// These three kinds have a flat top, which the check for an upright box at rest depends on.
	INSTANTIATE_TEST_SUITE_P(AllFloors, SimulationFloorTest, ::testing::Values(EShapeKind::Box, EShapeKind::Convex, EShapeKind::TriMesh),
		[](const ::testing::TestParamInfo<EShapeKind>& Info) { return std::string(ShapeKindName(Info.param)); });

	TEST_F(SimulationTest, AwakeBodiesReportTheirTransformsEachStep)
	{
		Scene.Step(1.f / 60.f);
		const FPhysicsStepEvents& Events = Scene.GetStepEvents();
		// Only the box is listed, since the static floor does not move.
		ASSERT_EQ(Events.MovedBodies.Num(), 1);
		EXPECT_EQ(Events.MovedBodies[0].Body, Box);
		EXPECT_EQ(Events.MovedBodies[0].UserData, &BoxOwner);
		EXPECT_LT(Events.MovedBodies[0].Transform.GetLocation().Z, 100.f);
		EXPECT_TRUE(Events.MovedBodies[0].Transform.Equals(Scene.GetBodyTransform(Box)));

		SimulateUntilAsleep(10.f);
		// One more step is needed: the step in which the box fell asleep is not the one to judge,
		// but a step that starts with it asleep must list nothing.
		Scene.Step(1.f / 60.f);
		EXPECT_EQ(Scene.GetStepEvents().MovedBodies.Num(), 0);
	}

	TEST_F(SimulationTest, ImpulseWakesASleepingBodyWithAWakeEvent)
	{
		SimulateUntilAsleep(10.f);
		ASSERT_FALSE(Scene.IsAwake(Box));
		// The last argument makes the impulse a change of velocity, so 300 is in cm/s whatever the
		// mass. One step of gravity then takes off 980 / 60 = 16.3, leaving about 283.7.
		Scene.AddImpulse(Box, FVector(0.f, 0.f, 300.f), true);
		Scene.Step(1.f / 60.f);
		const FPhysicsStepEvents& Events = Scene.GetStepEvents();
		ASSERT_EQ(Events.SleepEvents.Num(), 1);
		EXPECT_EQ(Events.SleepEvents[0].Body, Box);
		EXPECT_TRUE(Events.SleepEvents[0].bAwake);
		EXPECT_NEAR(Scene.GetLinearVelocity(Box).Z, 300.f - 980.f / 60.f, 1.f);
	}

	TEST_F(SimulationTest, PutToSleepStopsTheBodyAndWakeUpRestartsIt)
	{
		Scene.Step(1.f / 60.f);
		Scene.PutToSleep(Box);
		// The sleep event is read from the step that follows PutToSleep.
		Scene.Step(1.f / 60.f);
		EXPECT_FALSE(Scene.IsAwake(Box));
		ASSERT_EQ(Scene.GetStepEvents().SleepEvents.Num(), 1);
		const float HeldZ = Scene.GetBodyTransform(Box).GetLocation().Z;
		Simulate(Scene, 0.5f);
		// Compared exactly: a sleeping body is not integrated, so not even rounding may alter its
		// height.
		EXPECT_EQ(Scene.GetBodyTransform(Box).GetLocation().Z, HeldZ);

		Scene.WakeUp(Box);
		Simulate(Scene, 0.2f);
		// Gravity alone gives 980 x 0.2^2 / 2 = 19.6 cm in this time, well beyond the 10 cm asked
		// for.
		EXPECT_LT(Scene.GetBodyTransform(Box).GetLocation().Z, HeldZ - 10.f);
	}

	TEST_F(SimulationTest, BodyWithoutGravityStaysWhereItIs)
	{
		Scene.SetEnableGravity(Box, false);
		Simulate(Scene, 1.f);
		EXPECT_TRUE(Scene.GetBodyTransform(Box).GetLocation().Equals(FVector(0.f, 0.f, 100.f), 1.e-3f));
	}

	// Builds and runs the same scene twice, each time from nothing, and demands equal results with
	// a tolerance of 0. Anything that varies between runs, such as an order taken from addresses,
	// could break this.
	TEST_F(SimulationTest, SameCallsGiveTheSameMotion)
	{
		auto Run = []()
		{
			FPhysScene Other;
			Other.CreateBody(MakeFloorDesc());
			TArray<FPhysicsBodyHandle> Bodies;
			for (int32 Index = 0; Index < 5; ++Index)
			{
				// Neighbours are shifted by only 7 and 3 cm, less than their 20 cm width, so the
				// tilted boxes fall onto each other and the result depends on many contacts.
				FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(Index * 7.f, Index * 3.f, 30.f + Index * 25.f));
				Desc.Transform.SetRotation(FQuat(FVector(1.f, 1.f, 0.f).GetSafeNormal(), 0.3f * Index));
				Bodies.Add(Other.CreateBody(Desc));
			}
			// Body 2 starts at (14, 6, 80), so the push acts 5 cm above its centre and makes it
			// spin as well as move.
			Other.AddImpulseAtLocation(Bodies[2], FVector(500.f, 0.f, 0.f), FVector(14.f, 6.f, 85.f));
			Simulate(Other, 3.f);
			TArray<FTransform> Result;
			for (const FPhysicsBodyHandle Body : Bodies)
			{
				Result.Add(Other.GetBodyTransform(Body));
			}
			return Result;
		};
		const TArray<FTransform> First = Run();
		const TArray<FTransform> Second = Run();
		ASSERT_EQ(First.Num(), Second.Num());
		for (int32 Index = 0; Index < First.Num(); ++Index)
		{
			EXPECT_TRUE(First[Index].Equals(Second[Index], 0.f)) << Index;
		}
	}

	// bRests tells whether the floor should stop the box.
	struct FResponseCase
	{
		const char* Name;
		EPhysicsResponse Response;
		bool bRests;
	};

	void PrintTo(const FResponseCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class SimulationResponseTest : public SimulationTest, public ::testing::WithParamInterface<FResponseCase>
	{
	};

	TEST_P(SimulationResponseTest, OnlyBlockingPairsCollide)
	{
		FBodyCollisionFilter Filter = Scene.GetCollisionFilter(Box);
		// Channel 0 is the floor's object channel. Only the box's side changes while the floor
		// still blocks, so the pair collides only if both sides block.
		Filter.SetResponse(0, GetParam().Response);
		Scene.SetCollisionFilter(Box, Filter);
		const TArray<FPhysicsStepEvents> Frames = Simulate(Scene, 1.5f);
		int32 NumContacts = 0;
		for (const FPhysicsStepEvents& Frame : Frames)
		{
			NumContacts += Frame.Contacts.Num();
		}
		EXPECT_EQ(NumContacts, GetParam().bRests ? 1 : 0);
		if (GetParam().bRests)
		{
			EXPECT_NEAR(Scene.GetBodyTransform(Box).GetLocation().Z, 10.f, 0.3f);
		}
		else
		{
			// A free fall of 1.5 s covers about 1100 cm, so a box that the floor does not stop is
			// far below -500.
			EXPECT_LT(Scene.GetBodyTransform(Box).GetLocation().Z, -500.f);
		}
	}

	const FResponseCase ResponseCases[] = {
		{"Block", EPhysicsResponse::Block, true},
		{"Overlap", EPhysicsResponse::Overlap, false},
		{"Ignore", EPhysicsResponse::Ignore, false},
	};

	INSTANTIATE_TEST_SUITE_P(AllResponses, SimulationResponseTest, ::testing::ValuesIn(ResponseCases),
		[](const ::testing::TestParamInfo<FResponseCase>& Info) { return std::string(Info.param.Name); });

	// Step time is carried over until a whole substep of 1/60 s is available: eight steps of 1/240
	// s make 8 / 240 = 2 / 60, thus two substeps and a speed of about 32.7 cm/s. A step of 1 s
	// would need 60 substeps, but the count is capped at MaxSubSteps.
	TEST(SimulationStepTest, ShortStepsAddUpToFixedSubsteps)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Body = Scene.CreateBody(MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 100.f)));
		int32 NumSubSteps = 0;
		for (int32 Frame = 0; Frame < 8; ++Frame)
		{
			Scene.Step(1.f / 240.f);
			NumSubSteps += Scene.GetStepEvents().NumSubSteps;
		}
		EXPECT_EQ(NumSubSteps, 2);
		EXPECT_NEAR(Scene.GetLinearVelocity(Body).Z, -980.f * 2.f / 60.f, 0.5f);

		Scene.Step(1.f);
		EXPECT_EQ(Scene.GetStepEvents().NumSubSteps, Scene.GetSettings().MaxSubSteps);
	}

	struct FLongStepCase
	{
		const char* Name;
		float DeltaSeconds;
	};

	class SimulationLongStepTest : public ::testing::TestWithParam<FLongStepCase>
	{
	};

	// Time beyond the limit has to be dropped, not owed. The six later steps would otherwise run
	// extra substeps to catch up, and a NaN kept in the stored time would spoil every later step.
	TEST_P(SimulationLongStepTest, OneOverlongStepIsClampedAndLaterStepsStillSimulate)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Body = Scene.CreateBody(MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 100.f)));
		Scene.Step(GetParam().DeltaSeconds);
		EXPECT_LE(Scene.GetStepEvents().NumSubSteps, Scene.GetSettings().MaxSubSteps);
		EXPECT_GE(Scene.GetStepEvents().NumSubSteps, 0);
		const float SpeedAfterLongStep = -Scene.GetLinearVelocity(Body).Z;
		// The speed bounds the simulated time: however long the step, gravity may act for at most
		// MaxPhysicsDeltaTime, with 1 cm/s of slack.
		EXPECT_LE(SpeedAfterLongStep, 980.f * Scene.GetSettings().MaxPhysicsDeltaTime + 1.f);

		const float HeightBefore = Scene.GetBodyTransform(Body).GetLocation().Z;
		for (int32 Frame = 0; Frame < 6; ++Frame)
		{
			Scene.Step(1.f / 60.f);
			EXPECT_EQ(Scene.GetStepEvents().NumSubSteps, 1);
		}
		// The box keeps falling, at the speed gravity gives it over the steps simulated.
		EXPECT_NEAR(-Scene.GetLinearVelocity(Body).Z, SpeedAfterLongStep + 980.f * 0.1f, 0.5f);
		EXPECT_LT(Scene.GetBodyTransform(Body).GetLocation().Z, HeightBefore - 1.f);
	}

	// In C++ the conversion of a float to an integer is undefined when the value does not fit, as
	// with 1e30, infinity or NaN, so such times must be bounded before substeps are counted.
	const FLongStepCase LongStepCases[] = {
		{"TenHours", 3.6e7f},
		{"Huge", 1.e30f},
		{"Infinite", std::numeric_limits<float>::infinity()},
		{"NaN", std::numeric_limits<float>::quiet_NaN()},
		{"Negative", -5.f},
	};

	INSTANTIATE_TEST_SUITE_P(LongSteps, SimulationLongStepTest, ::testing::ValuesIn(LongStepCases),
		[](const ::testing::TestParamInfo<FLongStepCase>& Info) { return std::string(Info.param.Name); });

	// With bVelChange the impulse or force is taken as a velocity or acceleration, and MassKg must
	// have no influence on the result.
	struct FMassCase
	{
		float MassKg;
		bool bVelChange;
	};

	class MassOverrideTest : public ::testing::TestWithParam<FMassCase>
	{
	};

	TEST_P(MassOverrideTest, ImpulseGivesVelocityByMass)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f));
		Desc.bEnableGravity = false;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		// Sets the mass on the live body, while the force test below sets it in the description;
		// both ways must lead to the same mechanics.
		Scene.SetMassOverrideInKg(Body, GetParam().MassKg);
		EXPECT_FLOAT_EQ(Scene.GetMass(Body), GetParam().MassKg);

		const FVector Impulse(600.f, 0.f, 0.f);
		Scene.AddImpulse(Body, Impulse, GetParam().bVelChange);
		// An impulse of 600 gives 24 cm/s at 25 kg, but 600 cm/s as a velocity change. The
		// velocity can be read at once, without a step in between.
		const FVector Expected = GetParam().bVelChange ? Impulse : Impulse / GetParam().MassKg;
		EXPECT_TRUE(Scene.GetLinearVelocity(Body).Equals(Expected, 1.e-2f));
		Simulate(Scene, 0.5f);
		EXPECT_NEAR(Scene.GetBodyTransform(Body).GetLocation().X, Expected.X * 0.5f, Expected.X * 0.01f);
	}

	TEST_P(MassOverrideTest, ForceAcceleratesByMassThroughOneStep)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f));
		Desc.bEnableGravity = false;
		Desc.bOverrideMass = true;
		Desc.MassInKgOverride = GetParam().MassKg;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		Scene.AddForce(Body, FVector(0.f, 1200.f, 0.f), GetParam().bVelChange);
		// Two substeps in one step: the force must act through both. At 25 kg that is 48 cm/s^2 x
		// 2 / 60 = 1.6 cm/s.
		Scene.Step(2.f / 60.f);
		const float Acceleration = GetParam().bVelChange ? 1200.f : 1200.f / GetParam().MassKg;
		EXPECT_NEAR(Scene.GetLinearVelocity(Body).Y, Acceleration * 2.f / 60.f, Acceleration * 1.e-3f);
		// The force was used up by the step before, so a further step must leave the velocity
		// alone.
		Scene.Step(1.f / 60.f);
		EXPECT_NEAR(Scene.GetLinearVelocity(Body).Y, Acceleration * 2.f / 60.f, Acceleration * 1.e-3f);
	}

	// The suffix also keeps the two 25 kg cases apart, since test names must be unique.
	INSTANTIATE_TEST_SUITE_P(Masses, MassOverrideTest, ::testing::Values(FMassCase{1.f, false}, FMassCase{25.f, false}, FMassCase{25.f, true}),
		[](const ::testing::TestParamInfo<FMassCase>& Info) { return "Mass" + std::to_string(static_cast<int32>(Info.param.MassKg)) + (Info.param.bVelChange ? "_VelChange" : ""); });

	TEST(MassTest, MassFromDensityGrowsWithVolumeAndScale)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(50.f), FVector(0.f));
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		// 10^6 cm^3 of water is 1000 kg, raised to 0.75.
		EXPECT_NEAR(Scene.GetMass(Body), FMath::Pow(1000.f, 0.75f), 0.1f);
		// The scale multiplies the finished mass, after the power of 0.75: about 177.8 kg becomes
		// 355.7. Scaling the volume instead would give less than twice the mass.
		Scene.SetMassScale(Body, 2.f);
		EXPECT_NEAR(Scene.GetMass(Body), 2.f * FMath::Pow(1000.f, 0.75f), 0.2f);
	}

	TEST(MassTest, ImpulseAwayFromTheCentreSpinsTheBody)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f));
		Desc.bEnableGravity = false;
		Desc.bOverrideMass = true;
		Desc.MassInKgOverride = 2.f;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		Scene.AddImpulseAtLocation(Body, FVector(0.f, 100.f, 0.f), FVector(10.f, 0.f, 0.f));
		// The push changes the linear velocity as if it went through the centre: 100 / 2 kg = 50
		// cm/s.
		EXPECT_TRUE(Scene.GetLinearVelocity(Body).Equals(FVector(0.f, 50.f, 0.f), 1.e-2f));
		// A 20 cm cube of 2 kg: I = m (a^2 + a^2) / 12 = 0.01333 kg m^2; L = r x p = 0.1 m * 1 N s about +Z.
		const float ExpectedRadians = 0.1f / (2.f * 0.08f / 12.f);
		// 0.1 / 0.01333 = 7.5 rad/s, which is about 429.7 degrees per second.
		EXPECT_NEAR(Scene.GetAngularVelocityInDegrees(Body).Z, FMath::RadiansToDegrees(ExpectedRadians), 0.5f);
	}
}

namespace
{
	// The box is asleep when the platform starts, so the move also has to wake it. After 120
	// frames the platform's centre is at -10 + 60 = 50 and its top at 60, which puts the centre of
	// the box at 70.
	TEST(KinematicBodyTest, MovedPlatformCarriesTheBoxOnItAndIsNotMovedBack)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc PlatformDesc = MakeBoxDesc(FVector(100.f, 100.f, 10.f), FVector(0.f, 0.f, -10.f), EPhysicsBodyType::Kinematic);
		const FPhysicsBodyHandle Platform = Scene.CreateBody(PlatformDesc);
		const FPhysicsBodyHandle Box = Scene.CreateBody(MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 10.f)));
		Simulate(Scene, 3.f);
		ASSERT_FALSE(Scene.IsAwake(Box));

		// Up by 0.5 cm a frame for 2 s.
		for (int32 Frame = 1; Frame <= 120; ++Frame)
		{
			Scene.SetBodyTransform(Platform, FTransform(FVector(0.f, 0.f, -10.f + 0.5f * Frame)), false);
			Scene.Step(1.f / 60.f);
		}
		// The tight tolerance shows that the weight of the box does not push the kinematic
		// platform off its given place.
		EXPECT_TRUE(Scene.GetBodyTransform(Platform).GetLocation().Equals(FVector(0.f, 0.f, 50.f), 1.e-4f));
		EXPECT_NEAR(Scene.GetBodyTransform(Box).GetLocation().Z, 70.f, 0.5f);
		EXPECT_FALSE(Scene.IsSimulating(Platform));
	}

	// A sleeping box is not integrated and would hang in the air at Z = 10 if destroying its
	// support did not wake it. Once awake it falls about 122 cm in 0.5 s, well past the -50
	// checked here.
	TEST(KinematicBodyTest, RemovedFloorWakesWhatRestedOnIt)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Floor = Scene.CreateBody(MakeFloorDesc());
		const FPhysicsBodyHandle Box = Scene.CreateBody(MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 10.f)));
		Simulate(Scene, 3.f);
		ASSERT_FALSE(Scene.IsAwake(Box));
		Scene.DestroyBody(Floor);
		Simulate(Scene, 0.5f);
		EXPECT_LT(Scene.GetBodyTransform(Box).GetLocation().Z, -50.f);
	}
}
