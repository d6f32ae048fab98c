/*
 * Checks the life of a weld between two simulated boxes. While welded, the parent carries the
 * combined mass and motion, and the child still answers queries under its own shape handle, user
 * data and filter. Unwelding the child or destroying the parent must give the child back its own
 * simulation, and welds that would form a loop are refused.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	/** Two equal simulated boxes 30 cm apart; the second is welded onto the first. */
	class WeldingTest : public ::testing::Test
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Parent;
		FPhysicsBodyHandle Child;
		int32 ParentOwner = 0;
		int32 ChildOwner = 0;
		float BoxMass = 0.f;

		void SetUp() override
		{
			FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 100.f));
			Desc.UserData = &ParentOwner;
			Parent = Scene.CreateBody(Desc);
			// The description is reused, so the boxes differ only in location and user data. The
			// 30 cm is between centres; the faces are 10 cm apart.
			Desc.Transform.SetLocation(FVector(30.f, 0.f, 100.f));
			Desc.UserData = &ChildOwner;
			Child = Scene.CreateBody(Desc);
			// Read before the weld, since afterwards the parent's mass includes the child's.
			BoxMass = Scene.GetMass(Parent);
			// The relative transform equals the present offset, so welding moves neither box.
			ASSERT_TRUE(Scene.WeldBody(Parent, Child, FTransform(FVector(30.f, 0.f, 0.f))));
		}

		FPhysicsHit TraceDownAt(float X) const
		{
			FPhysicsHit Hit;
			Scene.LineTraceSingle(Hit, FVector(X, 0.f, 300.f), FVector(X, 0.f, -300.f), FPhysicsQueryFilter(TraceChannel));
			return Hit;
		}
	};

	TEST_F(WeldingTest, ChildShapesBecomePartOfTheParentBody)
	{
		EXPECT_EQ(Scene.GetWeldParent(Child), Parent);
		EXPECT_FALSE(Scene.IsSimulating(Child));
		EXPECT_NEAR(Scene.GetMass(Parent), 2.f * BoxMass, 1.e-3f);
		// Equal masses at X = 0 and X = 30 balance at X = 15.
		EXPECT_TRUE(Scene.GetCenterOfMass(Parent).Equals(FVector(15.f, 0.f, 100.f), 1.e-3f));

		const FPhysicsHit OnChild = TraceDownAt(30.f);
		EXPECT_EQ(OnChild.Body, Parent);
		EXPECT_EQ(OnChild.ShapeBody, Child);
		EXPECT_EQ(OnChild.UserData, &ChildOwner);
		EXPECT_EQ(OnChild.ElementIndex, 0);
		const FPhysicsHit OnParent = TraceDownAt(0.f);
		EXPECT_EQ(OnParent.Body, Parent);
		EXPECT_EQ(OnParent.ShapeBody, Parent);
		EXPECT_EQ(OnParent.UserData, &ParentOwner);
	}

	TEST_F(WeldingTest, WeldedBodiesFallAsOne)
	{
		Scene.CreateBody(MakeFloorDesc());
		// The spin makes the child circle the parent as they fall, so a child that merely dropped
		// straight down would fail the relative transform check below.
		Scene.SetAngularVelocityInDegrees(Parent, FVector(0.f, 0.f, 90.f));
		const TArray<FPhysicsStepEvents> Frames = Simulate(Scene, 3.f);
		for (const FPhysicsStepEvents& Frame : Frames)
		{
			for (const FPhysicsBodyPose& Pose : Frame.MovedBodies)
			{
				// Movement is reported for the parent alone; the child's pose has to be read from
				// the scene.
				EXPECT_EQ(Pose.Body, Parent);
			}
		}
		const FTransform ParentRest = Scene.GetBodyTransform(Parent);
		const FTransform ChildRest = Scene.GetBodyTransform(Child);
		EXPECT_NEAR(ParentRest.GetLocation().Z, 10.f, 0.3f);
		EXPECT_NEAR(ChildRest.GetLocation().Z, 10.f, 0.3f);
		EXPECT_TRUE(ChildRest.Equals(FTransform(FVector(30.f, 0.f, 0.f)) * ParentRest, 1.e-3f));
		// The child's shape moved along: it is hit where it now is.
		FPhysicsHit Hit;
		// The spin has carried the child away from X = 30, so the trace is built from its current
		// transform.
		const FVector ChildTop = ChildRest.GetLocation() + FVector(0.f, 0.f, 100.f);
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, ChildTop, ChildRest.GetLocation(), FPhysicsQueryFilter(TraceChannel)));
		EXPECT_EQ(Hit.ShapeBody, Child);
	}

	TEST_F(WeldingTest, WeldedShapesKeepTheirOwnResponses)
	{
		FBodyCollisionFilter Filter = Scene.GetCollisionFilter(Child);
		Filter.SetResponse(TraceChannel, EPhysicsResponse::Ignore);
		Scene.SetCollisionFilter(Child, Filter);
		EXPECT_FALSE(TraceDownAt(30.f).bBlockingHit);
		EXPECT_EQ(TraceDownAt(0.f).ShapeBody, Parent);
	}

	TEST_F(WeldingTest, UnweldedChildSimulatesOnItsOwnAgain)
	{
		// Set while the two are still welded, so the child must take over the shared velocity when
		// it is released.
		Scene.SetLinearVelocity(Parent, FVector(0.f, 100.f, 0.f));
		Scene.UnweldBody(Child);
		EXPECT_FALSE(Scene.GetWeldParent(Child).IsValid());
		EXPECT_TRUE(Scene.IsSimulating(Child));
		EXPECT_NEAR(Scene.GetMass(Parent), BoxMass, 1.e-3f);
		EXPECT_TRUE(Scene.GetLinearVelocity(Child).Equals(FVector(0.f, 100.f, 0.f), 1.e-2f));
		EXPECT_TRUE(Scene.GetBodyTransform(Child).GetLocation().Equals(FVector(30.f, 0.f, 100.f), 1.e-3f));
		EXPECT_EQ(TraceDownAt(30.f).Body, Child);
	}

	TEST_F(WeldingTest, DestroyingTheParentFreesTheChild)
	{
		Scene.DestroyBody(Parent);
		EXPECT_TRUE(Scene.IsSimulating(Child));
		EXPECT_EQ(TraceDownAt(30.f).Body, Child);
		EXPECT_FALSE(TraceDownAt(0.f).bBlockingHit);
	}

	TEST_F(WeldingTest, ABodyCannotBeWeldedIntoItself)
	{
		EXPECT_FALSE(Scene.WeldBody(Child, Child, FTransform::Identity));
		// Child already hangs under Parent, so making it Parent's parent would close a loop.
		EXPECT_FALSE(Scene.WeldBody(Child, Parent, FTransform::Identity));
	}
}
