/*
 * Checks how two bodies in a physics scene decide whether they overlap, and how the scene lists
 * the overlaps of one body. The parameterised tests share a fixture that places two boxes in reach
 * of each other and run through the nine pairs of responses, comparing the pair query and the list
 * query with the weaker response. The remaining tests build scenes of their own for the order and
 * content of the list and for welded bodies.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace PhysicsTest;

namespace
{
	constexpr uint8 ChannelA = 3;
	constexpr uint8 ChannelB = 4;

	/** Two overlapping boxes of their own object channels, each with a response to the other's channel. */
	class BodyOverlapTest : public ::testing::TestWithParam<std::tuple<EPhysicsResponse, EPhysicsResponse>>
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle BodyA;
		FPhysicsBodyHandle BodyB;

		// Sets the response to the other box's channel alone, so the pair's result depends on the
		// two test parameters and not on the rest of the filter.
		FPhysicsBodyHandle AddBox(const FVector& Location, uint8 Channel, uint8 OtherChannel, EPhysicsResponse ResponseToOther)
		{
			FPhysicsBodyDesc Desc = MakeBoxDesc(FVector(20.f), Location);
			Desc.Filter.ObjectChannel = Channel;
			Desc.Filter.SetResponse(OtherChannel, ResponseToOther);
			return Scene.CreateBody(Desc);
		}

		void SetUp() override
		{
			BodyA = AddBox(FVector(0.f), ChannelA, ChannelB, std::get<0>(GetParam()));
			// The boxes reach 20 cm from their centres, so at 30 cm apart they share a 10 cm slice
			// along X.
			BodyB = AddBox(FVector(30.f, 0.f, 0.f), ChannelB, ChannelA, std::get<1>(GetParam()));
		}

		// The weaker response wins: Block against Overlap gives Overlap, and anything against
		// Ignore gives Ignore.
		EPhysicsResponse GetExpected() const { return MinResponse(std::get<0>(GetParam()), std::get<1>(GetParam())); }
	};

	TEST_P(BodyOverlapTest, PairOverlapsWithTheWeakerOfTheirResponses)
	{
		EXPECT_EQ(Scene.GetBodyOverlap(BodyA, BodyB), GetExpected());
		// Asked the other way round, the pair must give the same answer, whichever box holds the
		// weaker response.
		EXPECT_EQ(Scene.GetBodyOverlap(BodyB, BodyA), GetExpected());

		TArray<FPhysicsOverlap> Overlaps;
		Scene.GetOverlappingBodies(BodyA, Overlaps);
		// An ignored pair leaves no entry at all, rather than an entry with the response Ignore.
		ASSERT_EQ(Overlaps.Num(), GetExpected() == EPhysicsResponse::Ignore ? 0 : 1);
		if (Overlaps.Num() == 1)
		{
			EXPECT_EQ(Overlaps[0].Body, BodyB);
			EXPECT_EQ(Overlaps[0].Response, GetExpected());
		}
	}

	TEST_P(BodyOverlapTest, OverlapEventListHasOnlyOverlapPairsThatBothGenerateEvents)
	{
		// BodyA keeps its initial setting here, so the flag of BodyB decides whether the pair can
		// pass the event filter.
		for (const bool bOtherGenerates : {true, false})
		{
			FBodyCollisionFilter Filter = Scene.GetCollisionFilter(BodyB);
			Filter.bGenerateOverlapEvents = bOtherGenerates;
			Scene.SetCollisionFilter(BodyB, Filter);
			TArray<FPhysicsOverlap> Overlaps;
			Scene.GetOverlappingBodies(BodyA, Overlaps, true);
			// A blocking pair is left out of the event list even when both bodies generate events.
			const bool bExpected = bOtherGenerates && GetExpected() == EPhysicsResponse::Overlap;
			ASSERT_EQ(Overlaps.Num(), bExpected ? 1 : 0) << bOtherGenerates;
			if (bExpected)
			{
				EXPECT_EQ(Overlaps[0].Body, BodyB);
				EXPECT_EQ(Overlaps[0].Response, EPhysicsResponse::Overlap);
			}
			// Without the filter, every pair that touches is listed, whatever it generates.
			Scene.GetOverlappingBodies(BodyA, Overlaps);
			// The array may still hold the entry of the call before, so a count of 1 also shows
			// that the list is replaced and not appended to.
			EXPECT_EQ(Overlaps.Num(), GetExpected() == EPhysicsResponse::Ignore ? 0 : 1);
		}

		// The loop left BodyB without events, so this query has the flag off on both sides.
		FBodyCollisionFilter Filter = Scene.GetCollisionFilter(BodyA);
		Filter.bGenerateOverlapEvents = false;
		Scene.SetCollisionFilter(BodyA, Filter);
		TArray<FPhysicsOverlap> Overlaps;
		Scene.GetOverlappingBodies(BodyB, Overlaps, true);
		EXPECT_EQ(Overlaps.Num(), 0) << "a body that generates no events is no one's overlap";
	}

	TEST_P(BodyOverlapTest, BodiesApartDoNotOverlap)
	{
		// The boxes touch up to 20 + 20 = 40 cm between centres; 41 cm leaves a gap of 1 cm, which
		// must give Ignore even for two blocking responses.
		Scene.SetBodyTransform(BodyB, FTransform(FVector(41.f, 0.f, 0.f)));
		EXPECT_EQ(Scene.GetBodyOverlap(BodyA, BodyB), EPhysicsResponse::Ignore);
		TArray<FPhysicsOverlap> Overlaps;
		Scene.GetOverlappingBodies(BodyA, Overlaps);
		EXPECT_EQ(Overlaps.Num(), 0);
	}

	INSTANTIATE_TEST_SUITE_P(AllResponses, BodyOverlapTest,
		::testing::Combine(::testing::Values(EPhysicsResponse::Ignore, EPhysicsResponse::Overlap, EPhysicsResponse::Block),
			::testing::Values(EPhysicsResponse::Ignore, EPhysicsResponse::Overlap, EPhysicsResponse::Block)));

	TEST(BodyOverlapListTest, ListsEveryOverlappingBodyByHandleWithoutItself)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Centre = Scene.CreateBody(MakeShapeDesc(EShapeKind::Sphere, 50.f));
		// The mesh is created before the capsule, so it has to come first in the list, wherever
		// the two lie around the sphere.
		const FPhysicsBodyHandle Mesh = Scene.CreateBody(MakeShapeDesc(EShapeKind::TriMesh, 20.f, FTransform(FVector(60.f, 0.f, 0.f))));
		Scene.CreateBody(MakeShapeDesc(EShapeKind::Box, 20.f, FTransform(FVector(0.f, 200.f, 0.f))));
		const FPhysicsBodyHandle Capsule = Scene.CreateBody(MakeShapeDesc(EShapeKind::Capsule, 20.f, FTransform(FVector(0.f, -55.f, 0.f))));
		// Stands 60 cm from the centre, as the mesh does, but has no query collision and so must
		// be missing from the list.
		FPhysicsBodyDesc QueryLess = MakeShapeDesc(EShapeKind::Convex, 20.f, FTransform(FVector(0.f, 0.f, 60.f)));
		QueryLess.Filter.CollisionEnabled = EPhysicsCollisionEnabled::PhysicsOnly;
		Scene.CreateBody(QueryLess);

		TArray<FPhysicsOverlap> Overlaps;
		Scene.GetOverlappingBodies(Centre, Overlaps);
		ASSERT_EQ(Overlaps.Num(), 2);
		EXPECT_EQ(Overlaps[0].Body, Mesh);
		EXPECT_EQ(Overlaps[1].Body, Capsule);
		EXPECT_EQ(Overlaps[1].ElementIndex, 0);
		EXPECT_TRUE(Overlaps[0].IsBlocking());
	}

	TEST(BodyOverlapListTest, OverlapEventListLooksIntoWeldedChildrenWithResponsesOfTheirOwn)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc TriggerDesc = MakeShapeDesc(EShapeKind::Sphere, 30.f, FTransform(FVector(100.f, 0.f, 0.f)));
		TriggerDesc.Filter = FBodyCollisionFilter(2, EPhysicsResponse::Overlap);
		const FPhysicsBodyHandle Trigger = Scene.CreateBody(TriggerDesc);

		// A root that ignores the trigger, with a welded child that overlaps it.
		FPhysicsBodyDesc RootDesc = MakeShapeDesc(EShapeKind::Box, 20.f);
		// The root's box ends at X = 20 while the trigger starts at X = 70, and the root ignores
		// channel 2 as well: neither its shape nor its filter can produce the overlap.
		RootDesc.Filter.SetResponse(2, EPhysicsResponse::Ignore);
		const FPhysicsBodyHandle Root = Scene.CreateBody(RootDesc);
		FPhysicsBodyDesc ChildDesc = MakeShapeDesc(EShapeKind::Box, 20.f, FTransform(FVector(100.f, 0.f, 0.f)));
		ChildDesc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Overlap);
		const FPhysicsBodyHandle Child = Scene.CreateBody(ChildDesc);
		// The relative transform matches where the child already stands, so welding leaves it
		// inside the trigger.
		ASSERT_TRUE(Scene.WeldBody(Root, Child, FTransform(FVector(100.f, 0.f, 0.f))));

		TArray<FPhysicsOverlap> Overlaps;
		Scene.GetOverlappingBodies(Trigger, Overlaps, true);
		ASSERT_EQ(Overlaps.Num(), 1);
		// ShapeBody names the welded body whose shape was met, Body the root it now belongs to.
		EXPECT_EQ(Overlaps[0].ShapeBody, Child);
		EXPECT_EQ(Overlaps[0].Body, Root);
		EXPECT_EQ(Overlaps[0].Response, EPhysicsResponse::Overlap);
	}
}
