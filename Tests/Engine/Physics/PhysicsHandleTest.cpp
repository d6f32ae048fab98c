/*
 * Checks how a physics handle drags, turns and releases a simulated box. A test grabs the box,
 * sets a target, runs the level until the soft drive has settled and compares the pose with that
 * target, lowered by the sag that gravity causes. Other tests cover what happens to a grab when
 * the component does not simulate, is destroyed, is swapped for another or gets a new body.
 */
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "PhysicsTestLevel.h"

namespace
{
	/** How a dragged box's mass is set. */
	struct FMassCase
	{
		const char* Name;
		/** The mass override in kg, or 0 for the mass of a box of the size given. */
		float MassOverrideKg;
		/** Half extent of the box, in cm. */
		float HalfSize;
	};

	// GoogleTest prints the parameter of a failed case through this operator; without it the
	// output would be the raw bytes of the struct. It has to stay in the namespace of FMassCase to
	// be found.
	std::ostream& operator<<(std::ostream& Stream, const FMassCase& Case)
	{
		return Stream << Case.Name;
	}

	/** A physics handle on a hand actor, and a 10 cm box resting on the floor. */
	class FPhysicsHandleTest : public FPhysicsTestLevel
	{
	protected:
		void SetUp() override
		{
			FPhysicsTestLevel::SetUp();
			Hand = Level.Spawn<AActor>(FVector(0.f, 0.f, 200.f));
			Handle = NewObject<UPhysicsHandleComponent>(Hand);
			Handle->RegisterComponent();
			Box = SpawnBox(FVector(0.f, 0.f, 10.f), FVector(10.f), true);
		}

		/** The handle's steady pull leaves the body short of the target by gravity over the stiffness. */
		float GetSag() const
		{
			// At rest the pull equals gravity: stiffness times sag = 980, so the default 750 gives
			// about 1.31 cm. Mass does not appear because the drive acts as an acceleration, which
			// the mass test below confirms.
			return 980.f / Handle->LinearStiffness;
		}

		AActor* Hand = nullptr;
		UPhysicsHandleComponent* Handle = nullptr;
		UBoxComponent* Box = nullptr;
	};

	// Adds the parameter for TEST_P alone, so that the plain tests on the base fixture run once
	// and not once per mass.
	class FPhysicsHandleMassTest : public FPhysicsHandleTest, public ::testing::WithParamInterface<FMassCase>
	{
	};
}

TEST_F(FPhysicsHandleTest, DefaultsAreTheEngines)
{
	EXPECT_EQ(Handle->LinearDamping, 200.f);
	EXPECT_EQ(Handle->LinearStiffness, 750.f);
	EXPECT_EQ(Handle->AngularDamping, 500.f);
	EXPECT_EQ(Handle->AngularStiffness, 1500.f);
	EXPECT_EQ(Handle->InterpolationSpeed, 50.f);
	EXPECT_TRUE(Handle->bSoftAngularConstraint);
	EXPECT_TRUE(Handle->bSoftLinearConstraint);
	EXPECT_TRUE(Handle->bInterpolateTarget);
	EXPECT_EQ(Handle->GrabbedComponent, nullptr);
}

TEST_P(FPhysicsHandleMassTest, DragsTheBodyToTheTargetWhateverItsMass)
{
	const FMassCase& Case = GetParam();
	Box->SetBoxExtent(FVector(Case.HalfSize));
	// The box grows about its centre, so it is moved to keep its underside on the floor: a half
	// extent of 40 puts the centre at z = 40.
	Box->SetWorldLocation(FVector(0.f, 0.f, Case.HalfSize));
	if (Case.MassOverrideKg > 0.f)
	{
		Box->SetMassOverrideInKg(NAME_None, Case.MassOverrideKg);
	}
	// Lets the new size, place and mass go through a frame before the grab.
	Level.Tick();

	Handle->GrabComponentAtLocationWithRotation(Box, NAME_None, Box->GetComponentLocation(), Box->GetComponentRotation());
	EXPECT_EQ(Handle->GrabbedComponent, Box);
	const FVector Target(60.f, -40.f, 120.f);
	Handle->SetTargetLocation(Target);
	Level.RunFor(2.f);

	const FVector Settled = Box->GetComponentLocation();
	EXPECT_NEAR(Settled.X, Target.X, 0.1f);
	EXPECT_NEAR(Settled.Y, Target.Y, 0.1f);
	// With the default stiffness the box settles at about 120 - 1.31 = 118.69.
	EXPECT_NEAR(Settled.Z, Target.Z - GetSag(), 0.1f);
	// Near the target is not enough; a box still swinging through it would fail here.
	EXPECT_LT(Box->GetPhysicsLinearVelocity().Size(), 1.f);
	EXPECT_TRUE(Box->GetComponentRotation().Equals(FRotator::ZeroRotator, 0.5f)) << *Box->GetComponentRotation().ToString();
}

// The last argument names each case after its Name field, so names must be unique and hold only
// characters that GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Masses, FPhysicsHandleMassTest,
	::testing::Values(FMassCase{"OneKilogram", 1.f, 10.f}, FMassCase{"FiftyKilograms", 50.f, 10.f}, FMassCase{"HeldObjectMass", 0.00001f, 10.f},
		FMassCase{"LargeBoxOwnMass", 0.f, 40.f}),
	[](const ::testing::TestParamInfo<FMassCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FPhysicsHandleTest, GrabWithoutRotationLetsTheBodyHangBelowThePoint)
{
	// Held at a top corner, the box swings about it (damped) until its centre hangs straight under the target.
	const FVector LocalCorner(10.f, 10.f, 10.f);
	// Without damping the swing would go on and the centre would not come to rest within the 10 s
	// that this test runs.
	Box->SetAngularDamping(3.f);
	// The corner is given in world space, at (10, 10, 20) for the box on the floor.
	Handle->GrabComponentAtLocation(Box, NAME_None, Box->GetComponentTransform().TransformPosition(LocalCorner));
	const FVector Target(0.f, 0.f, 150.f);
	Handle->SetTargetLocation(Target);
	Level.RunFor(1.f);
	for (int32 Sample = 0; Sample < 18; ++Sample)
	{
		Level.RunFor(0.5f);
		const FVector Corner = Box->GetComponentTransform().TransformPosition(LocalCorner);
		// The swing pulls the soft drive down further at times; sideways the point stays put.
		EXPECT_LT(FVector::Dist2D(Corner, Target), 1.f) << "the grabbed point stays held: " << *Corner.ToString();
		EXPECT_NEAR(Corner.Z, Target.Z - GetSag(), 5.f) << *Corner.ToString();
	}

	const FVector Center = Box->GetComponentLocation();
	EXPECT_NEAR(Center.X, 0.f, 1.f);
	EXPECT_NEAR(Center.Y, 0.f, 1.f);
	// The centre hangs half a diagonal below the held corner: sqrt(300) = 17.32, so 150 - 1.31 -
	// 17.32 gives about 131.37.
	EXPECT_NEAR(Center.Z, Target.Z - GetSag() - LocalCorner.Size(), 0.5f);
	// The corner can be straight above the centre only if the box has tilted, so an upright box
	// means that its rotation was held.
	EXPECT_FALSE(Box->GetComponentRotation().Equals(FRotator::ZeroRotator, 10.f));
}

TEST_F(FPhysicsHandleTest, GrabWithRotationTurnsTheBodyWithTheTarget)
{
	Handle->GrabComponentAtLocationWithRotation(Box, NAME_None, FVector(0.f, 0.f, 10.f), FRotator::ZeroRotator);
	Handle->SetTargetLocationAndRotation(FVector(0.f, 0.f, 100.f), FRotator(0.f, 90.f, 0.f));
	Level.RunFor(2.f);

	FVector Location;
	FRotator Rotation;
	Handle->GetTargetLocationAndRotation(Location, Rotation);
	EXPECT_EQ(Location, FVector(0.f, 0.f, 100.f));
	EXPECT_NEAR(Rotation.Yaw, 90.f, 1e-3f);
	// Quaternions are compared because the same orientation can be written with different Euler
	// angles.
	EXPECT_TRUE(Box->GetComponentQuat().Equals(FRotator(0.f, 90.f, 0.f).Quaternion(), 1e-2f)) << *Box->GetComponentRotation().ToString();

	// Changes the rotation alone; the height check below shows that the target location of 100 is
	// kept.
	Handle->SetTargetRotation(FRotator(30.f, 0.f, 0.f));
	Level.RunFor(2.f);
	EXPECT_TRUE(Box->GetComponentQuat().Equals(FRotator(30.f, 0.f, 0.f).Quaternion(), 1e-2f)) << *Box->GetComponentRotation().ToString();
	EXPECT_NEAR(Box->GetComponentLocation().Z, 100.f - GetSag(), 0.2f);
}

TEST_F(FPhysicsHandleTest, TargetSetBeforeTheFrameMovesTheBodyInThatFrame)
{
	Handle->GrabComponentAtLocationWithRotation(Box, NAME_None, FVector(0.f, 0.f, 10.f), FRotator::ZeroRotator);
	// Spends a frame on the grab itself, so that the movement measured next comes from the new
	// target.
	Level.Tick();
	const FVector Start = Box->GetComponentLocation();

	Handle->SetTargetLocation(FVector(100.f, 0.f, 10.f));
	Level.Tick();
	// The bounds are small beside the 100 cm to go, since one frame covers just part of the way.
	// They fail if the target reaches the body a frame late.
	EXPECT_GT(Box->GetComponentLocation().X, Start.X + 0.1f);
	EXPECT_GT(Box->GetPhysicsLinearVelocity().X, 10.f);
}

TEST_F(FPhysicsHandleTest, ReleasedBodyFallsAndReleasingNothingDoesNothing)
{
	// Nothing has been grabbed yet, so this must be harmless; the last release in this test
	// repeats the check after a real grab.
	Handle->ReleaseComponent();
	EXPECT_EQ(Handle->GrabbedComponent, nullptr);

	Handle->GrabComponentAtLocationWithRotation(Box, NAME_None, FVector(0.f, 0.f, 10.f), FRotator::ZeroRotator);
	Handle->SetTargetLocation(FVector(0.f, 0.f, 100.f));
	Level.RunFor(1.f);
	// The box has to be well up first, or finding it on the floor later would not show a fall.
	ASSERT_GT(Box->GetComponentLocation().Z, 90.f);

	Handle->ReleaseComponent();
	EXPECT_EQ(Handle->GrabbedComponent, nullptr);
	Level.RunFor(2.f);
	EXPECT_NEAR(Box->GetComponentLocation().Z, 10.f, 0.5f) << "back on the floor";

	Handle->ReleaseComponent();
	EXPECT_EQ(Handle->GrabbedComponent, nullptr);
}

TEST_F(FPhysicsHandleTest, ComponentThatDoesNotSimulateIsRecordedAndNotMoved)
{
	UBoxComponent* Tool = SpawnBox(FVector(50.f, 0.f, 100.f), FVector(5.f), false);
	Handle->GrabComponentAtLocationWithRotation(Tool, NAME_None, Tool->GetComponentLocation(), FRotator::ZeroRotator);
	Handle->SetTargetLocationAndRotation(FVector(50.f, 0.f, 300.f), FRotator(0.f, 45.f, 0.f));
	Level.RunFor(1.f);

	EXPECT_EQ(Handle->GrabbedComponent, Tool);
	// Compared exactly, since the handle must not move it at all, however far away the target is.
	EXPECT_EQ(Tool->GetComponentLocation(), FVector(50.f, 0.f, 100.f));
	EXPECT_EQ(Tool->GetComponentRotation(), FRotator::ZeroRotator);

	// Once it simulates, the handle takes hold of it where it was grabbed.
	Tool->SetSimulatePhysics(true);
	Level.RunFor(2.f);
	EXPECT_NEAR(Tool->GetComponentLocation().Z, 300.f - GetSag(), 0.2f);
}

TEST_F(FPhysicsHandleTest, GrabEndsWhenTheGrabbedComponentIsDestroyed)
{
	Handle->GrabComponentAtLocationWithRotation(Box, NAME_None, FVector(0.f, 0.f, 10.f), FRotator::ZeroRotator);
	Handle->SetTargetLocation(FVector(0.f, 0.f, 100.f));
	Level.RunFor(0.5f);

	Box->GetOwner()->Destroy();
	// The getter has to report null at once, before any frame has run, while the field itself is
	// read only after the tick.
	EXPECT_EQ(Handle->GetGrabbedComponent(), nullptr);
	Level.Tick();
	EXPECT_EQ(Handle->GrabbedComponent, nullptr);

	// The handle grabs again as before.
	UBoxComponent* Other = SpawnBox(FVector(100.f, 0.f, 10.f), FVector(10.f), true);
	Handle->GrabComponentAtLocationWithRotation(Other, NAME_None, FVector(100.f, 0.f, 10.f), FRotator::ZeroRotator);
	Handle->SetTargetLocation(FVector(100.f, 0.f, 80.f));
	Level.RunFor(2.f);
	EXPECT_NEAR(Other->GetComponentLocation().Z, 80.f - GetSag(), 0.2f);
}

TEST_F(FPhysicsHandleTest, GrabbingAnotherComponentLetsGoOfTheFirst)
{
	UBoxComponent* Other = SpawnBox(FVector(100.f, 0.f, 10.f), FVector(10.f), true);
	Handle->GrabComponentAtLocationWithRotation(Box, NAME_None, FVector(0.f, 0.f, 10.f), FRotator::ZeroRotator);
	Handle->SetTargetLocation(FVector(0.f, 0.f, 100.f));
	Level.RunFor(1.f);

	// No release comes first: the new grab has to drop Box by itself. The targets are 100 cm apart
	// in X, so the boxes stay clear of each other.
	Handle->GrabComponentAtLocationWithRotation(Other, NAME_None, FVector(100.f, 0.f, 10.f), FRotator::ZeroRotator);
	Handle->SetTargetLocation(FVector(100.f, 0.f, 100.f));
	Level.RunFor(2.f);

	EXPECT_EQ(Handle->GrabbedComponent, Other);
	EXPECT_NEAR(Box->GetComponentLocation().Z, 10.f, 0.5f);
	EXPECT_NEAR(Other->GetComponentLocation().Z, 100.f - GetSag(), 0.2f);
}

TEST_F(FPhysicsHandleTest, KeepsHoldingABodyWhoseGeometryIsMadeAgain)
{
	Handle->GrabComponentAtLocationWithRotation(Box, NAME_None, FVector(0.f, 0.f, 10.f), FRotator::ZeroRotator);
	Handle->SetTargetLocation(FVector(0.f, 0.f, 100.f));
	Level.RunFor(1.f);

	// A new body, as components whose geometry changed make.
	const FPhysicsBodyHandle OldBody = Box->GetBodyInstance()->GetPhysicsBodyHandle();
	Box->RecreatePhysicsState();
	// Makes sure that the body really was replaced; with the old one still in place the rest would
	// test an ordinary drag.
	ASSERT_NE(Box->GetBodyInstance()->GetPhysicsBodyHandle(), OldBody);
	// A new target in both Y and Z shows that the handle drives the new body, which should settle
	// near z = 148.69.
	Handle->SetTargetLocation(FVector(0.f, 50.f, 150.f));
	Level.RunFor(2.f);

	EXPECT_TRUE(Box->GetComponentLocation().Equals(FVector(0.f, 50.f, 150.f - GetSag()), 0.2f)) << *Box->GetComponentLocation().ToString();
}
