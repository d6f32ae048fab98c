/*
 * Checks the order and the cut-off of multi-hit sweeps along a row of boxes that either touch or
 * block. The fixture creates the row out of order, and each test sweeps along it with a line,
 * sphere, box or capsule under a different filter, then compares the bodies hit in sequence.
 * Touches are expected nearest first, ending with the first block; the return value tells whether
 * a block was found.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	struct FQueryShapeCase
	{
		const char* Name;
		FCollisionShape Shape;
	};

	// The default shape has no extent, so sweeping it acts as a line trace.
	const FQueryShapeCase QueryShapes[] = {
		{"Line", FCollisionShape()},
		{"Sphere", FCollisionShape::MakeSphere(5.f)},
		{"Box", FCollisionShape::MakeBox(FVector(5.f, 5.f, 5.f))},
		{"Capsule", FCollisionShape::MakeCapsule(5.f, 10.f)},
	};

	/** Boxes along the X axis, made out of order, each touching or blocking the trace channel. */
	class MultiQueryOrderTest : public ::testing::TestWithParam<int32>
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Touch100;
		FPhysicsBodyHandle Touch200;
		FPhysicsBodyHandle Block300;
		FPhysicsBodyHandle Touch400;
		FPhysicsBodyHandle Block500;

		FPhysicsBodyHandle AddBox(float X, EPhysicsResponse Response)
		{
			FPhysicsBodyDesc Desc = MakeBoxDesc(FVector(20.f), FVector(X, 0.f, 0.f));
			Desc.Filter.SetResponse(TraceChannel, Response);
			return Scene.CreateBody(Desc);
		}

		void SetUp() override
		{
			// Creation order differs from order along X, so results listed in creation order would
			// fail.
			Touch400 = AddBox(400.f, EPhysicsResponse::Overlap);
			Block300 = AddBox(300.f, EPhysicsResponse::Block);
			Touch100 = AddBox(100.f, EPhysicsResponse::Overlap);
			Block500 = AddBox(500.f, EPhysicsResponse::Block);
			Touch200 = AddBox(200.f, EPhysicsResponse::Overlap);
		}

		bool Trace(TArray<FPhysicsHit>& OutHits, const FPhysicsQueryFilter& Filter) const
		{
			return Scene.SweepMulti(OutHits, FVector(0.f), FVector(600.f, 0.f, 0.f), FQuat::Identity, QueryShapes[GetParam()].Shape, Filter);
		}

		static TArray<FPhysicsBodyHandle> BodiesOf(const TArray<FPhysicsHit>& Hits)
		{
			TArray<FPhysicsBodyHandle> Bodies;
			for (const FPhysicsHit& Hit : Hits)
			{
				Bodies.Add(Hit.Body);
			}
			return Bodies;
		}
	};

	TEST_P(MultiQueryOrderTest, ReturnsTouchesBeforeTheFirstBlockThenTheBlock)
	{
		TArray<FPhysicsHit> Hits;
		EXPECT_TRUE(Trace(Hits, FPhysicsQueryFilter(TraceChannel)));
		ASSERT_EQ(BodiesOf(Hits), TArray<FPhysicsBodyHandle>({Touch100, Touch200, Block300}));
		EXPECT_FALSE(Hits[0].bBlockingHit);
		EXPECT_FALSE(Hits[1].bBlockingHit);
		EXPECT_TRUE(Hits[2].bBlockingHit);
		const float Extent = QueryShapes[GetParam()].Shape.GetExtent().X;
		for (int32 Index = 0; Index < Hits.Num(); ++Index)
		{
			// The swept shape stops when its front meets the near face. For the sphere of radius 5
			// that is 100 - 20 - 5 = 75 for the first box and 275 for the third.
			EXPECT_NEAR(Hits[Index].Distance, 100.f * (Index + 1) - 20.f - Extent, 0.1f);
			EXPECT_TRUE(Hits[Index].ImpactNormal.Equals(FVector(-1.f, 0.f, 0.f), 1.e-3f));
		}
	}

	TEST_P(MultiQueryOrderTest, SkipsIgnoredBodiesAndStopsAtTheNextBlock)
	{
		FPhysicsQueryFilter Filter(TraceChannel);
		Filter.AddIgnoredBody(Block300);
		TArray<FPhysicsHit> Hits;
		EXPECT_TRUE(Trace(Hits, Filter));
		// With Block300 ignored the sweep runs on, so Touch400 comes within reach and Block500
		// ends it.
		EXPECT_EQ(BodiesOf(Hits), TArray<FPhysicsBodyHandle>({Touch100, Touch200, Touch400, Block500}));
	}

	TEST_P(MultiQueryOrderTest, ReturnsOnlyTouchesWhenNothingBlocks)
	{
		FPhysicsQueryFilter Filter(TraceChannel);
		// Blocking boxes then neither end the sweep nor appear in the results, and the call
		// returns false.
		Filter.bIgnoreBlocks = true;
		TArray<FPhysicsHit> Hits;
		EXPECT_FALSE(Trace(Hits, Filter));
		EXPECT_EQ(BodiesOf(Hits), TArray<FPhysicsBodyHandle>({Touch100, Touch200, Touch400}));
	}

	TEST_P(MultiQueryOrderTest, SingleQueriesPassTouchesAndStopAtTheNearestBlock)
	{
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.SweepSingle(Hit, FVector(0.f), FVector(600.f, 0.f, 0.f), FQuat::Identity, QueryShapes[GetParam()].Shape, FPhysicsQueryFilter(TraceChannel)));
		EXPECT_EQ(Hit.Body, Block300);
		EXPECT_TRUE(Hit.bBlockingHit);
	}

	TEST_P(MultiQueryOrderTest, ObjectQueriesTouchEveryBodyOfTheirTypes)
	{
		TArray<FPhysicsHit> Hits;
		// The argument is a bit mask of object channels. Matches count as touches whatever their
		// response, so Block300 does not hide the boxes behind it.
		EXPECT_FALSE(Trace(Hits, FPhysicsQueryFilter::MakeObjectQuery(1u << BodyChannel)));
		EXPECT_EQ(BodiesOf(Hits), TArray<FPhysicsBodyHandle>({Touch100, Touch200, Block300, Touch400, Block500}));
		EXPECT_FALSE(Trace(Hits, FPhysicsQueryFilter::MakeObjectQuery(1u << (BodyChannel + 1))));
		// Hits still held five entries from the query before, so a query that finds nothing must
		// empty the array.
		EXPECT_EQ(Hits.Num(), 0);
	}

	// Range excludes its end, giving indices 0 to 3 into QueryShapes; a shape added there needs a
	// larger end to be tested.
	INSTANTIATE_TEST_SUITE_P(AllShapes, MultiQueryOrderTest, ::testing::Range(0, 4),
		[](const ::testing::TestParamInfo<int32>& Info) { return std::string(QueryShapes[Info.param].Name); });
}
