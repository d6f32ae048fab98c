/*
 * Checks that fixed constraints hold bodies in place relative to the world or to one another.
 * Tests place dynamic boxes above a floor, bind them, simulate for a few seconds and compare
 * positions: a held box keeps its place, a released one comes to rest on the floor. Destroying,
 * rebinding and refused constraints are covered as well.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	class ConstraintTest : public ::testing::Test
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Floor;

		void SetUp() override { Floor = Scene.CreateBody(MakeFloorDesc()); }

		FPhysicsBodyHandle AddDynamicBox(const FVector& Location) { return Scene.CreateBody(MakeDynamicBoxDesc(FVector(10.f), Location)); }

		FVector GetLocation(FPhysicsBodyHandle Body) const { return Scene.GetBodyTransform(Body).GetLocation(); }
	};

	TEST_F(ConstraintTest, FixedToTheWorldABoxStaysInTheAirUntilTheConstraintGoes)
	{
		const FPhysicsBodyHandle Box = AddDynamicBox(FVector(0.f, 0.f, 100.f));
		// An empty handle as the second body stands for the world.
		const FPhysicsConstraintHandle Constraint = Scene.CreateFixedConstraint(Box, FPhysicsBodyHandle());
		ASSERT_TRUE(Scene.IsValidConstraint(Constraint));
		Simulate(Scene, 2.f);
		EXPECT_TRUE(GetLocation(Box).Equals(FVector(0.f, 0.f, 100.f), 0.1f)) << GetLocation(Box).ToString().operator*();

		Scene.DestroyConstraint(Constraint);
		EXPECT_FALSE(Scene.IsValidConstraint(Constraint));
		Simulate(Scene, 1.f);
		// The box is 10 cm from centre to face, so resting on the floor puts its centre at 10.
		EXPECT_NEAR(GetLocation(Box).Z, 10.f, 0.3f);
	}

	TEST_F(ConstraintTest, FixedToAnotherBoxItFollowsThatBoxAndStopsCollidingWithIt)
	{
		// Two boxes overlapping by 5 cm would push apart; held together they fall onto the floor as one.
		const FPhysicsBodyHandle Lower = AddDynamicBox(FVector(0.f, 0.f, 50.f));
		const FPhysicsBodyHandle Upper = AddDynamicBox(FVector(0.f, 0.f, 65.f));
		Scene.CreateFixedConstraint(Upper, Lower);
		Simulate(Scene, 3.f);
		EXPECT_NEAR(GetLocation(Lower).Z, 10.f, 0.5f);
		// If the two still collided, they would be pushed 20 cm apart, the sum of their half
		// heights; the 15 cm at binding must remain.
		EXPECT_TRUE((GetLocation(Upper) - GetLocation(Lower)).Equals(FVector(0.f, 0.f, 15.f), 0.2f)) << (GetLocation(Upper) - GetLocation(Lower)).ToString().operator*();
	}

	TEST_F(ConstraintTest, FixedToAStaticBodyItHangsThere)
	{
		const FPhysicsBodyHandle Shelf = Scene.CreateBody(MakeBoxDesc(FVector(10.f), FVector(0.f, 0.f, 200.f)));
		// The shelf ends at 190 and the box at 185, so they do not touch and the constraint alone
		// carries the box. The static body is passed first here, the dynamic one second.
		const FPhysicsBodyHandle Box = AddDynamicBox(FVector(0.f, 0.f, 175.f));
		const FPhysicsConstraintHandle Constraint = Scene.CreateFixedConstraint(Shelf, Box);
		Simulate(Scene, 2.f);
		EXPECT_TRUE(GetLocation(Box).Equals(FVector(0.f, 0.f, 175.f), 0.1f));

		Scene.DestroyBody(Shelf);
		// Losing one of its bodies makes the constraint inactive, and the box must then fall
		// rather than stay fixed to the empty place.
		EXPECT_FALSE(Scene.IsConstraintActive(Constraint));
		Simulate(Scene, 2.f);
		EXPECT_NEAR(GetLocation(Box).Z, 10.f, 0.3f);
	}

	TEST_F(ConstraintTest, RebindingHoldsTheNewBodies)
	{
		const FPhysicsBodyHandle First = AddDynamicBox(FVector(0.f, 0.f, 100.f));
		const FPhysicsBodyHandle Second = AddDynamicBox(FVector(100.f, 0.f, 100.f));
		const FPhysicsConstraintHandle Constraint = Scene.CreateFixedConstraint(First, FPhysicsBodyHandle());
		// Rebinding happens before any step, so the second box is held at its starting place and
		// the first one falls.
		ASSERT_TRUE(Scene.SetConstraintBodies(Constraint, Second, FPhysicsBodyHandle()));
		Simulate(Scene, 1.f);
		EXPECT_NEAR(GetLocation(First).Z, 10.f, 0.3f);
		EXPECT_TRUE(GetLocation(Second).Equals(FVector(100.f, 0.f, 100.f), 0.1f));
	}

	TEST_F(ConstraintTest, ABodyCannotBeFixedToItselfOrToNothing)
	{
		const FPhysicsBodyHandle Box = AddDynamicBox(FVector(0.f, 0.f, 100.f));
		EXPECT_FALSE(Scene.CreateFixedConstraint(Box, Box).IsValid());
		// The world is accepted as the second body but not as the first.
		EXPECT_FALSE(Scene.CreateFixedConstraint(FPhysicsBodyHandle(), Box).IsValid());
		Scene.DestroyBody(Box);
		// The handle of a destroyed body is refused as well, although the same call works for a
		// living box.
		EXPECT_FALSE(Scene.CreateFixedConstraint(Box, FPhysicsBodyHandle()).IsValid());
	}

	TEST_F(ConstraintTest, TurnedBodiesKeepTheirRelativeTurn)
	{
		FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 100.f));
		// Half a radian about Z, roughly 29 degrees.
		Desc.Transform.SetRotation(FQuat(FVector(0.f, 0.f, 1.f), 0.5f));
		const FPhysicsBodyHandle Turned = Scene.CreateBody(Desc);
		// Turned like this, the first box reaches about 13.6 cm along X and the anchor 10 cm, so
		// at 30 cm apart they stay clear of each other and contact cannot help to hold them.
		const FPhysicsBodyHandle Anchor = AddDynamicBox(FVector(30.f, 0.f, 100.f));
		Scene.CreateFixedConstraint(Turned, Anchor);
		Scene.CreateFixedConstraint(Anchor, FPhysicsBodyHandle());
		Simulate(Scene, 2.f);
		// A chain of two holds under the weight of both: within 2 mm.
		const FTransform Held = Scene.GetBodyTransform(Turned);
		EXPECT_TRUE(Held.GetLocation().Equals(Desc.Transform.GetLocation(), 0.2f)) << Held.ToString().operator*();
		EXPECT_TRUE(Held.GetRotation().Equals(Desc.Transform.GetRotation(), 1.e-3f)) << Held.ToString().operator*();
	}
}
