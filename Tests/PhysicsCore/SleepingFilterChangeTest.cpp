/*
 * Settles two boxes side by side, then edits one channel of one box's filter and steps the scene
 * once to see whether the edit wakes it. A change that affects no existing pair must leave both
 * asleep with no sleep events, while one that drops the floor contact must wake the box and let it
 * fall.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	/** A box asleep on a static floor (channel 0), and a second box asleep beside it. */
	class SleepingFilterChangeTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Scene.CreateBody(MakeFloorDesc());
			Box = Scene.CreateBody(MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 10.f)));
			// With half extents of 10, this box starts at X = 11 and Box ends at X = 10, leaving a
			// 1 cm gap.
			Neighbour = Scene.CreateBody(MakeDynamicBoxDesc(FVector(10.f), FVector(21.f, 0.f, 10.f)));
			// Stops as soon as both sleep, or after 600 steps; the asserts below catch the
			// timeout.
			for (int32 Frame = 0; Frame < 10 * 60 && (Scene.IsAwake(Box) || Scene.IsAwake(Neighbour)); ++Frame)
			{
				Scene.Step(1.f / 60.f);
			}
			ASSERT_FALSE(Scene.IsAwake(Box));
			ASSERT_FALSE(Scene.IsAwake(Neighbour));
		}

		void SetBoxResponse(uint8 Channel, EPhysicsResponse Response)
		{
			FBodyCollisionFilter Filter = Scene.GetCollisionFilter(Box);
			Filter.SetResponse(Channel, Response);
			Scene.SetCollisionFilter(Box, Filter);
		}

		FPhysScene Scene;
		FPhysicsBodyHandle Box;
		FPhysicsBodyHandle Neighbour;
	};
}

TEST_F(SleepingFilterChangeTest, AResponseNoNeighbourPairsOnLeavesTheBodiesAsleep)
{
	SetBoxResponse(TraceChannel, EPhysicsResponse::Overlap);
	Scene.Step(1.f / 60.f);
	EXPECT_FALSE(Scene.IsAwake(Box));
	EXPECT_FALSE(Scene.IsAwake(Neighbour));
	EXPECT_TRUE(Scene.GetStepEvents().SleepEvents.IsEmpty());

	SetBoxResponse(TraceChannel, EPhysicsResponse::Block);
	Scene.Step(1.f / 60.f);
	EXPECT_FALSE(Scene.IsAwake(Box));
	EXPECT_TRUE(Scene.GetStepEvents().SleepEvents.IsEmpty());
}

TEST_F(SleepingFilterChangeTest, AResponseThatChangesAPairWakesItAndTheBodyMoves)
{
	// Ignoring the floor's channel, the box falls through it.
	SetBoxResponse(0, EPhysicsResponse::Ignore);
	Scene.Step(1.f / 60.f);
	EXPECT_TRUE(Scene.IsAwake(Box));
	Simulate(Scene, 0.5f);
	EXPECT_LT(Scene.GetBodyTransform(Box).GetLocation().Z, 0.f);
}
