/*
 * Checks that a physics constraint holds bodies in the poses they had when it was bound, whether
 * to each other, to a static body or to the world, and that it lets go when broken, destroyed or
 * bound again. The fixture registers one constraint as the root of an actor; the tests spawn
 * boxes, bind them, run the level and compare positions. A simulated box that stays in the air
 * shows a live joint, since a free one would drop to the floor.
 */
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "PhysicsTestLevel.h"

namespace
{
	/** A glue actor with a constraint component, and simulated boxes in the air above the floor. */
	class FPhysicsConstraintTest : public FPhysicsTestLevel
	{
	protected:
		void SetUp() override
		{
			FPhysicsTestLevel::SetUp();
			Glue = Level.Spawn<AActor>(FVector(0.f, 0.f, 100.f));
			Constraint = NewObject<UPhysicsConstraintComponent>(Glue);
			Glue->SetRootComponent(Constraint);
			Constraint->RegisterComponent();
		}

		/** The pose of B seen from A. */
		static FTransform GetRelative(const UPrimitiveComponent* A, const UPrimitiveComponent* B)
		{
			// Measured in A's frame, the pose does not change while the pair falls or tumbles as
			// one, so any drift is the joint giving way.
			return B->GetComponentTransform().GetRelativeTransform(A->GetComponentTransform());
		}

		AActor* Glue = nullptr;
		UPhysicsConstraintComponent* Constraint = nullptr;
	};
}

TEST_F(FPhysicsConstraintTest, HoldsTwoBodiesTogetherWithoutTheirColliding)
{
	// The boxes overlap by 5 cm: apart they would push each other out.
	UBoxComponent* A = SpawnBox(FVector(0.f, 0.f, 100.f), FVector(10.f), true);
	UBoxComponent* B = SpawnBox(FVector(15.f, 0.f, 120.f), FVector(10.f), true);
	const FTransform Joined = GetRelative(A, B);

	// The pose to be held is the one at the time of this call, so Joined has to be measured before
	// it.
	Constraint->SetConstrainedComponents(A, NAME_None, B, NAME_None);
	EXPECT_FALSE(Constraint->IsBroken());
	Level.RunFor(3.f);

	// Falling 90 cm takes about 0.43 s, so 3 s is ample. Without this check a pair frozen in the
	// air would pass the pose checks below.
	EXPECT_LT(A->GetComponentLocation().Z, 50.f) << "the pair fell";
	const FTransform Held = GetRelative(A, B);
	EXPECT_TRUE(Held.GetTranslation().Equals(Joined.GetTranslation(), 0.5f)) << *Held.GetTranslation().ToString();
	EXPECT_TRUE(Held.GetRotation().Equals(Joined.GetRotation(), 1e-2f));

	UPrimitiveComponent* First = nullptr;
	UPrimitiveComponent* Second = nullptr;
	FName Bone1;
	FName Bone2;
	Constraint->GetConstrainedComponents(First, Bone1, Second, Bone2);
	EXPECT_EQ(First, A);
	EXPECT_EQ(Second, B);
}

TEST_F(FPhysicsConstraintTest, BodyConstrainedToTheWorldOrAStaticBodyStaysWhereItWas)
{
	UBoxComponent* Shelf = SpawnBox(FVector(200.f, 0.f, 150.f), FVector(30.f, 30.f, 5.f), false);
	UBoxComponent* Hanging = SpawnBox(FVector(0.f, 0.f, 100.f), FVector(10.f), true);
	// Spans z = 110 to 130 while the shelf starts at z = 145, so the joint acts across a 15 cm gap
	// and contact plays no part.
	UBoxComponent* Glued = SpawnBox(FVector(200.f, 0.f, 120.f), FVector(10.f), true);
	UPhysicsConstraintComponent* ToShelf = NewObject<UPhysicsConstraintComponent>(Glue);
	ToShelf->RegisterComponent();

	// A null component stands for the world.
	Constraint->SetConstrainedComponents(nullptr, NAME_None, Hanging, NAME_None);
	ToShelf->SetConstrainedComponents(Glued, NAME_None, Shelf, NAME_None);
	Level.RunFor(2.f);

	EXPECT_TRUE(Hanging->GetComponentLocation().Equals(FVector(0.f, 0.f, 100.f), 0.5f)) << *Hanging->GetComponentLocation().ToString();
	EXPECT_TRUE(Glued->GetComponentLocation().Equals(FVector(200.f, 0.f, 120.f), 0.5f)) << *Glued->GetComponentLocation().ToString();
	EXPECT_EQ(Shelf->GetComponentLocation(), FVector(200.f, 0.f, 150.f));
}

TEST_F(FPhysicsConstraintTest, JointEndsWithItsComponentOrABreak)
{
	struct FCase
	{
		const char* Name;
		TFunction<void()> End;
	};
	// The lambdas capture this, not the pointers, so each one acts on the Glue and Constraint that
	// the loop has just spawned.
	const FCase Cases[] = {
		{"BreakConstraint", [this]() { Constraint->BreakConstraint(); }},
		{"DestroyComponent", [this]() { Constraint->DestroyComponent(); }},
		{"DestroyOwner", [this]() { Glue->Destroy(); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Glue = Level.Spawn<AActor>(FVector(0.f, 0.f, 100.f));
		Constraint = NewObject<UPhysicsConstraintComponent>(Glue);
		Glue->SetRootComponent(Constraint);
		Constraint->RegisterComponent();
		UBoxComponent* Hanging = SpawnBox(FVector(0.f, 0.f, 100.f), FVector(10.f), true);
		Constraint->SetConstrainedComponents(Hanging, NAME_None, nullptr, NAME_None);
		Level.RunFor(0.5f);
		// Shows that the joint held at first; otherwise the fall below would prove nothing.
		ASSERT_NEAR(Hanging->GetComponentLocation().Z, 100.f, 0.5f);

		Case.End();
		Level.RunFor(2.f);
		EXPECT_NEAR(Hanging->GetComponentLocation().Z, 10.f, 0.5f) << "fell to the floor";
		// Clears the spot, or the next case's box would land on this one and rest near z = 30
		// instead of 10.
		Hanging->GetOwner()->Destroy();
	}
}

TEST_F(FPhysicsConstraintTest, RebindingJoinsTheNewBodiesAndLetsGoOfTheOld)
{
	UBoxComponent* First = SpawnBox(FVector(0.f, 0.f, 100.f), FVector(10.f), true);
	Constraint->SetConstrainedComponents(First, NAME_None, nullptr, NAME_None);
	Level.RunFor(0.5f);
	ASSERT_NEAR(First->GetComponentLocation().Z, 100.f, 0.5f);

	UBoxComponent* Second = SpawnBox(FVector(100.f, 0.f, 100.f), FVector(10.f), true);
	// Bound again with no break in between, and with the body in the other slot.
	Constraint->SetConstrainedComponents(nullptr, NAME_None, Second, NAME_None);
	Level.RunFor(2.f);

	EXPECT_NEAR(First->GetComponentLocation().Z, 10.f, 0.5f);
	EXPECT_NEAR(Second->GetComponentLocation().Z, 100.f, 0.5f);
}

TEST_F(FPhysicsConstraintTest, NothingIsJoinedWithoutABody)
{
	Constraint->SetConstrainedComponents(nullptr, NAME_None, nullptr, NAME_None);
	EXPECT_TRUE(Constraint->IsBroken());

	UBoxComponent* Unregistered = NewObject<UBoxComponent>(Glue);
	Constraint->SetConstrainedComponents(Unregistered, NAME_None, nullptr, NAME_None);
	EXPECT_TRUE(Constraint->IsBroken());
}
