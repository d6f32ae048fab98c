/*
 * Checks rigid bodies through the component interface: hit, sleep and wake events, mass,
 * velocities and forces, welding, attachment, and changes of collision or size during play. A test
 * spawns bodies over the fixture's floor, changes their state, steps the world and compares
 * positions or recorded events. Hits are kept by the crate's own actor, while Recorder keeps the
 * events of components passed to Watch, which must happen before the frames of interest. A crate
 * lying flat on the floor has its centre at Z = 10, its half extent, and that is the usual sign
 * that it landed.
 */
#include "../Collision/CollisionTestLevel.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "HitNotifyTestActor.h"

namespace
{
	/** A floor whose top is at z = 0, and boxes of 10 cm half extent dropped on it. */
	class FBodySimulationTest : public FCollisionTestLevel
	{
	protected:
		void SetUp() override
		{
			FCollisionTestLevel::SetUp();
			Floor = SpawnBox(FVector(0.f, 0.f, -20.f), FVector(1000.f, 1000.f, 20.f), TEXT("BlockAll"));
		}

		/** A simulating box of half extent 10 whose actor records NotifyHit. */
		UBoxComponent* SpawnCrate(const FVector& Location, bool bSimulate = true)
		{
			UBoxComponent* Crate = SpawnPrimitive<UBoxComponent, AHitNotifyTestActor>(Location, TEXT("PhysicsActor"),
				[](UBoxComponent& Box) { Box.InitBoxExtent(FVector(10.f)); });
			// Simulation is set apart from the collision profile, so a crate can start at rest in
			// the air and be switched on, welded or attached later.
			Crate->SetSimulatePhysics(bSimulate);
			return Crate;
		}

		// Gives null for a component whose owner is of another class, so it is meant for crates.
		static AHitNotifyTestActor* GetNotifyActor(UPrimitiveComponent* Component)
		{
			return Cast<AHitNotifyTestActor>(Component->GetOwner());
		}

		UBoxComponent* Floor = nullptr;
	};
}

TEST_F(FBodySimulationTest, ADroppedBoxHitsTheFloorOnceThenFallsAsleepAndWakes)
{
	// Dropped from 2 cm: its bounce stays within the contact, so the contact begins once.
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 12.f));
	// Hit notifications are asked for per component. Only the crate asks, which is why the floor
	// is watched too and must stay without a Hit.
	Crate->SetNotifyRigidBodyCollision(true);
	// Sleep and Wake events have a switch of their own, separate from hit notifications.
	Crate->BodyInstance.bGenerateWakeEvents = true;
	Recorder->Watch(Crate);
	Recorder->Watch(Floor);
	ASSERT_TRUE(Crate->IsSimulatingPhysics());

	Level.RunFor(5.f);
	EXPECT_NEAR(Crate->GetComponentLocation().Z, 10.f, 0.5f);
	const AHitNotifyTestActor* CrateActor = GetNotifyActor(Crate);
	ASSERT_EQ(CrateActor->Hits.Num(), 1);
	EXPECT_EQ(CrateActor->Hits[0].MyComp, Crate);
	EXPECT_EQ(CrateActor->Hits[0].Other, Floor->GetOwner());
	EXPECT_EQ(CrateActor->Hits[0].OtherComp, Floor);
	// The normal points from the floor towards the crate, the component that reports the hit.
	EXPECT_TRUE(CrateActor->Hits[0].HitNormal.Equals(FVector(0.f, 0.f, 1.f), 0.05f)) << *CrateActor->Hits[0].HitNormal.ToString();
	EXPECT_GT(CrateActor->Hits[0].NormalImpulse.Z, 0.f);
	ASSERT_EQ(Recorder->Count(TEXT("Hit"), Crate), 1);
	EXPECT_EQ(Recorder->Filter(TEXT("Hit"), Crate)[0].OtherComponent, Floor);
	EXPECT_EQ(Recorder->Count(TEXT("Hit"), Floor), 0) << "the floor did not ask for notifications";

	EXPECT_EQ(Recorder->Count(TEXT("Sleep"), Crate), 1);
	// The crate was awake from the start, so falling asleep is its only change so far.
	EXPECT_EQ(Recorder->Count(TEXT("Wake"), Crate), 0);
	EXPECT_FALSE(Crate->IsAnyRigidBodyAwake());

	// With true the impulse is a change of velocity: the crate leaves the floor at 300 cm/s
	// whatever its mass.
	Crate->AddImpulse(FVector(0.f, 0.f, 300.f), NAME_None, true);
	EXPECT_TRUE(Crate->RigidBodyIsAwake());
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 2);
	EXPECT_EQ(Recorder->Count(TEXT("Wake"), Crate), 1);
	EXPECT_GT(Crate->GetComponentLocation().Z, 10.5f);
}

TEST_F(FBodySimulationTest, WakeEventsNeedTheBodyToAskForThem)
{
	// This crate asks for neither hits nor wake events, so landing, sleeping and being woken must
	// all leave the recorder empty.
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 30.f));
	Recorder->Watch(Crate);
	Level.RunFor(4.f);
	ASSERT_FALSE(Crate->IsAnyRigidBodyAwake());
	Crate->WakeRigidBody();
	Level.Tick();
	Crate->PutRigidBodyToSleep();
	Level.Tick();
	EXPECT_TRUE(Recorder->Events.IsEmpty());

	Crate->BodyInstance.bGenerateWakeEvents = true;
	Crate->WakeRigidBody();
	// A tick after each change lets it be reported before the next one; waking and sleeping within
	// one frame could hide both.
	Level.Tick();
	Crate->PutRigidBodyToSleep();
	Level.Tick();
	EXPECT_EQ(Recorder->Count(TEXT("Wake")), 1);
	EXPECT_EQ(Recorder->Count(TEXT("Sleep")), 1);
}

TEST_F(FBodySimulationTest, MassOverridesReplaceTheComputedMassUntilCleared)
{
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 10.f));
	const float ComputedMass = Crate->GetMass();
	EXPECT_GT(ComputedMass, 0.f);
	// Computing the mass afresh must agree with the body's mass while no override is set.
	EXPECT_FLOAT_EQ(Crate->CalculateMass(), ComputedMass);

	Crate->SetMassOverrideInKg(NAME_None, 5.f, true);
	EXPECT_FLOAT_EQ(Crate->GetMass(), 5.f);

	// A held object weighs next to nothing, and still behaves.
	Crate->SetMassOverrideInKg(NAME_None, 0.00001f, true);
	// A range and not the exact value, since the body may hold a small minimum mass instead of the
	// one asked for.
	EXPECT_GT(Crate->GetMass(), 0.f);
	EXPECT_LE(Crate->GetMass(), 0.001f);
	// Resetting physics makes the move a plain teleport, so the crate falls from 50 without speed
	// from the jump.
	Crate->SetWorldLocation(FVector(0.f, 0.f, 50.f), false, nullptr, ETeleportType::ResetPhysics);
	Level.RunFor(3.f);
	EXPECT_NEAR(Crate->GetComponentLocation().Z, 10.f, 0.5f);
	EXPECT_TRUE(Crate->GetComponentRotation().Equals(FRotator::ZeroRotator, 1.f));

	// False turns the override off; the 1 kg passed with it has no effect and the computed mass
	// returns.
	Crate->SetMassOverrideInKg(NAME_None, 1.f, false);
	EXPECT_FLOAT_EQ(Crate->GetMass(), ComputedMass);
}

TEST_F(FBodySimulationTest, SimulationCanBeTurnedOnAndOffWhilePlaying)
{
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 100.f), false);
	EXPECT_FALSE(Crate->IsSimulatingPhysics());
	Level.RunFor(0.5f);
	// Exact equality is right here: nothing may move a body that does not simulate.
	EXPECT_EQ(Crate->GetComponentLocation().Z, 100.f);

	Crate->SetSimulatePhysics(true);
	EXPECT_TRUE(Crate->IsSimulatingPhysics());
	// Under the engine's default gravity of 980 cm/s² a quarter of a second is a fall of about 31
	// cm, to roughly 69, well below the limit of 90.
	Level.RunFor(0.25f);
	const float Falling = Crate->GetComponentLocation().Z;
	EXPECT_LT(Falling, 90.f);

	// Switched off in mid-air, the crate must stop exactly where it is and report no leftover
	// velocity.
	Crate->SetSimulatePhysics(false);
	EXPECT_FALSE(Crate->IsSimulatingPhysics());
	Level.RunFor(0.5f);
	EXPECT_EQ(Crate->GetComponentLocation().Z, Falling);
	EXPECT_EQ(Crate->GetPhysicsLinearVelocity(), FVector::ZeroVector);
}

TEST_F(FBodySimulationTest, VelocitiesImpulsesAndForcesMoveTheBody)
{
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 300.f));
	// Without gravity and damping the velocity changes only through the calls below, so it can be
	// compared with plain sums.
	Crate->SetEnableGravity(false);
	Crate->SetLinearDamping(0.f);
	Crate->SetAngularDamping(0.f);
	EXPECT_FALSE(Crate->IsGravityEnabled());
	const float Mass = Crate->GetMass();

	Crate->SetPhysicsLinearVelocity(FVector(100.f, 0.f, 0.f));
	EXPECT_TRUE(Crate->GetPhysicsLinearVelocity().Equals(FVector(100.f, 0.f, 0.f), 1e-3f));
	Crate->AddImpulse(FVector(0.f, 50.f, 0.f), NAME_None, true);
	// Without the flag the impulse is divided by the mass, so 20 times the mass adds 20 cm/s. The
	// line before adds its 50 directly.
	Crate->AddImpulse(FVector(0.f, 0.f, 20.f * Mass));
	EXPECT_TRUE(Crate->GetPhysicsLinearVelocity().Equals(FVector(100.f, 50.f, 20.f), 1e-2f)) << *Crate->GetPhysicsLinearVelocity().ToString();
	// True adds to the current velocity instead of replacing it: 20 - 20 leaves Z at 0 and keeps X
	// and Y.
	Crate->SetPhysicsLinearVelocity(FVector(0.f, 0.f, -20.f), true);
	EXPECT_TRUE(Crate->GetPhysicsLinearVelocity().Equals(FVector(100.f, 50.f, 0.f), 1e-2f));

	const FVector Before = Crate->GetComponentLocation();
	Level.RunFor(1.f);
	EXPECT_TRUE((Crate->GetComponentLocation() - Before).Equals(FVector(100.f, 50.f, 0.f), 3.f)) << "gravity off: a straight line";

	Crate->SetPhysicsAngularVelocityInDegrees(FVector(0.f, 0.f, 90.f));
	EXPECT_TRUE(Crate->GetPhysicsAngularVelocityInDegrees().Equals(FVector(0.f, 0.f, 90.f), 1e-2f));
	EXPECT_TRUE(Crate->GetPhysicsAngularVelocityInRadians().Equals(FVector(0.f, 0.f, PI / 2.f), 1e-4f));

	// An acceleration through every step of a second, from rest.
	Crate->SetPhysicsLinearVelocity(FVector::ZeroVector);
	Crate->SetPhysicsAngularVelocityInDegrees(FVector::ZeroVector);
	for (int32 Frame = 0; Frame < 64; ++Frame)
	{
		// A force lasts for one step, so it is added again before each tick. With true it is an
		// acceleration: 60 cm/s² over a second gives 60 cm/s.
		Crate->AddForce(FVector(0.f, 0.f, 60.f), NAME_None, true);
		Level.Tick();
	}
	EXPECT_NEAR(Crate->GetPhysicsLinearVelocity().Z, 60.f, 2.f);
}

TEST_F(FBodySimulationTest, WeldedBodiesMoveAndWeighAsOne)
{
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 100.f));
	// With half extents of 10 and centres 20 apart, the lid sits exactly on the crate. It does not
	// simulate by itself.
	UBoxComponent* Lid = SpawnCrate(FVector(0.f, 0.f, 120.f), false);
	const float CrateMass = Crate->GetMass();
	// Taken before welding, after which the lid's body is the crate's.
	const float LidMass = Lid->CalculateMass();

	// The second argument asks for welding, which merges the lid's shape and mass into the crate's
	// body.
	Lid->GetOwner()->AttachToActor(Crate->GetOwner(), FAttachmentTransformRules(EAttachmentRule::KeepWorld, true));
	EXPECT_TRUE(Lid->IsWelded());
	EXPECT_EQ(Lid->GetBodyInstance(), &Crate->BodyInstance);
	// False asks for the component's own body and not the one it is welded to.
	EXPECT_EQ(Lid->GetBodyInstance(NAME_None, false), &Lid->BodyInstance);
	EXPECT_TRUE(Lid->IsSimulatingPhysics()) << "it simulates as part of the crate";
	EXPECT_NEAR(Crate->GetMass(), CrateMass + LidMass, 1e-3f);

	Level.RunFor(3.f);
	EXPECT_NEAR(Crate->GetComponentLocation().Z, 10.f, 0.5f);
	EXPECT_TRUE((Lid->GetComponentLocation() - Crate->GetComponentLocation()).Equals(FVector(0.f, 0.f, 20.f), 0.1f));

	Lid->GetOwner()->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_FALSE(Lid->IsWelded());
	EXPECT_EQ(Lid->GetBodyInstance(), &Lid->BodyInstance);
	EXPECT_NEAR(Crate->GetMass(), CrateMass, 1e-3f);
	// The lid simulated only as part of the crate, so once detached it is back to its own setting,
	// off.
	EXPECT_FALSE(Lid->IsSimulatingPhysics());
}

TEST_F(FBodySimulationTest, AttachmentAndSimulationExcludeEachOtherUnlessWelded)
{
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 10.f), false);
	UBoxComponent* Loose = SpawnCrate(FVector(0.f, 0.f, 100.f), false);
	UBoxComponent* Glued = SpawnCrate(FVector(0.f, 0.f, 200.f), false);
	Loose->AttachToComponent(Crate, FAttachmentTransformRules::KeepWorldTransform);
	// The only difference from the line above is the welding flag, and it decides who keeps its
	// parent once simulation starts.
	Glued->AttachToComponent(Crate, FAttachmentTransformRules(EAttachmentRule::KeepWorld, true));

	Loose->SetSimulatePhysics(true);
	Glued->SetSimulatePhysics(true);
	EXPECT_EQ(Loose->GetAttachParent(), nullptr) << "a simulating body leaves its parent";
	EXPECT_EQ(Glued->GetAttachParent(), Crate) << "a welded one stays";

	// Attached again without welding, the simulating body stops and follows its parent (a held object).
	Level.RunFor(0.2f);
	Loose->AttachToComponent(Crate, FAttachmentTransformRules::KeepWorldTransform);
	EXPECT_FALSE(Loose->IsSimulatingPhysics());
	// Taken after attaching again. If the body still simulated, half a second of falling would
	// change this offset far beyond the tolerance.
	const FVector Offset = Loose->GetComponentLocation() - Crate->GetComponentLocation();
	Crate->SetWorldLocation(FVector(300.f, 0.f, 10.f));
	Level.RunFor(0.5f);
	EXPECT_TRUE((Loose->GetComponentLocation() - Crate->GetComponentLocation()).Equals(Offset, 1e-3f));
}

TEST_F(FBodySimulationTest, TurningTheActorsCollisionOffTakesItOutOfQueriesAndSimulation)
{
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 10.f));
	Level.RunFor(1.f);
	FHitResult Hit;
	// Traced at X = 500, well away from the crate at the origin, so only the floor can be hit.
	ASSERT_TRUE(Level->LineTraceSingleByChannel(Hit, FVector(500.f, 0.f, 100.f), FVector(500.f, 0.f, -100.f), ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Floor);

	Floor->GetOwner()->SetActorEnableCollision(false);
	EXPECT_FALSE(Floor->IsCollisionEnabled());
	EXPECT_FALSE(Level->LineTraceTestByChannel(FVector(500.f, 0.f, 100.f), FVector(500.f, 0.f, -100.f), ECC_Visibility));
	// Half a second of free fall is over 120 cm, enough to pass -50. A crate already at rest has
	// to start moving again when its support goes.
	Level.RunFor(0.5f);
	EXPECT_LT(Crate->GetComponentLocation().Z, -50.f) << "nothing holds the crate up";

	Floor->GetOwner()->SetActorEnableCollision(true);
	EXPECT_TRUE(Level->LineTraceTestByChannel(FVector(500.f, 0.f, 100.f), FVector(500.f, 0.f, -100.f), ECC_Visibility));
}

TEST_F(FBodySimulationTest, ResizedShapesKeepSimulatingWithTheNewSize)
{
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 10.f));
	Level.RunFor(1.f);
	// The centre is at Z = 10, so the larger box reaches 20 cm into the floor and the simulation
	// has to push it up to 30.
	Crate->SetBoxExtent(FVector(30.f));
	Level.RunFor(2.f);
	EXPECT_TRUE(Crate->IsSimulatingPhysics());
	EXPECT_NEAR(Crate->GetComponentLocation().Z, 30.f, 0.5f);
	FHitResult Hit;
	ASSERT_TRUE(Level->LineTraceSingleByChannel(Hit, FVector(-200.f, 0.f, 30.f), FVector(200.f, 0.f, 30.f), ECC_Visibility));
	// Measured from the crate's current X, as being pushed out of the floor may have shifted it
	// sideways.
	EXPECT_NEAR(Hit.ImpactPoint.X, Crate->GetComponentLocation().X - 30.f, 0.1f);
}

TEST_F(FBodySimulationTest, SkeletalMeshesSimulateWithABodyOfTheirBounds)
{
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Level.GetWorld());
	// The bounds start at Z = 0 and not below it, so the component's origin is at the bottom of
	// the body and rests at 0, not at half the height.
	Mesh->SetImportedBounds(FBoxSphereBounds(FBox(FVector(-15.f, -15.f, 0.f), FVector(15.f, 15.f, 40.f))));
	USkeletalMeshComponent* Body = SpawnPrimitive<USkeletalMeshComponent>(FVector(0.f, 0.f, 100.f), TEXT("PhysicsActor"),
		[Mesh](USkeletalMeshComponent& Component) { Component.SetSkeletalMesh(Mesh); });
	Body->SetSimulatePhysics(true);
	ASSERT_TRUE(Body->IsSimulatingPhysics());
	Level.RunFor(3.f);
	EXPECT_NEAR(Body->GetComponentLocation().Z, 0.f, 0.5f) << "its bounds' bottom rests on the floor";
	FHitResult Hit;
	ASSERT_TRUE(Level->LineTraceSingleByChannel(Hit, FVector(-200.f, 0.f, 20.f), FVector(200.f, 0.f, 20.f), ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Body);
	EXPECT_NEAR(Hit.ImpactPoint.X, -15.f, 0.5f);
}

TEST_F(FBodySimulationTest, OneFrameOfTenHoursIsClampedAndTheBoxGoesOnFallingAndLanding)
{
	UBoxComponent* Crate = SpawnCrate(FVector(0.f, 0.f, 300.f));
	// The fall in this one frame must stay under 20 cm however long the frame claims to be.
	Level.Tick(3.6e7f);
	const float HeightAfterLongFrame = Crate->GetComponentLocation().Z;
	EXPECT_LT(HeightAfterLongFrame, 300.f) << "the long frame simulated its clamped step";
	EXPECT_GT(HeightAfterLongFrame, 280.f) << "and no more";

	// Counted frames: the world's clock, at ten hours, no longer moves by a frame in float.
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 16);
	EXPECT_LT(Crate->GetComponentLocation().Z, HeightAfterLongFrame - 20.f) << "later frames still simulate";
	// Enough further frames for the crate to land and settle, which shows that the long frame did
	// no lasting harm to the simulation.
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 192);
	EXPECT_NEAR(Crate->GetComponentLocation().Z, 10.f, 0.5f);
}
