/*
 * Checks what sweeps and line traces report when they begin inside a body. The parameterised
 * fixture pairs target kinds with swept shapes and moves, first against a blocking target and then
 * against one turned into a touch with a blocker below it. The plain tests cover the neighbouring
 * cases: a start just clear of the body, initial overlaps switched off, lines instead of shapes,
 * and a rotated box that starts clear.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace PhysicsTest;

namespace
{
	struct FPenetrationCase
	{
		const char* Name;
		FCollisionShape Shape;
		/** Where the shape's centre starts: 5 cm deep into the target's top at Z = 50. */
		float StartZ;
	};

	// Each StartZ is the target's top plus the shape's half height minus 5: 50 + 10 - 5 = 55 for
	// the sphere and box, 50 + 30 - 5 = 75 for the capsule.
	const FPenetrationCase PenetrationCases[] = {
		{"Sphere", FCollisionShape::MakeSphere(10.f), 55.f},
		{"Box", FCollisionShape::MakeBox(FVector(10.f, 10.f, 10.f)), 55.f},
		{"Capsule", FCollisionShape::MakeCapsule(10.f, 30.f), 75.f},
	};

	/** Direction the sweep moves from its start, in cm. */
	const float SweepMoves[] = {-100.f, 100.f, 0.f};

	// The order must match SweepMoves, because the same index picks both the distance and the
	// name.
	const char* MoveName(int32 Index)
	{
		return Index == 0 ? "Deeper" : (Index == 1 ? "Away" : "ZeroLength");
	}

	using FCase = std::tuple<EShapeKind, int32, int32>;

	// The parameter holds the target's shape kind, an index into PenetrationCases and an index
	// into SweepMoves, in that order.
	class SweepPenetrationTest : public ::testing::TestWithParam<FCase>
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Target;

		void SetUp() override { Target = Scene.CreateBody(MakeShapeDesc(std::get<0>(GetParam()), 50.f)); }

		const FPenetrationCase& GetCase() const { return PenetrationCases[std::get<1>(GetParam())]; }
		FVector GetStart() const { return FVector(0.f, 0.f, GetCase().StartZ); }
		FVector GetEnd() const { return GetStart() + FVector(0.f, 0.f, SweepMoves[std::get<2>(GetParam())]); }
	};

	TEST_P(SweepPenetrationTest, StartingInsideABlockingBodyHitsAtTimeZero)
	{
		FPhysicsHit Hit;
		// The same result is expected for all three moves, even the one that leaves the body,
		// because the overlap at the start decides the hit before any travel.
		ASSERT_TRUE(Scene.SweepSingle(Hit, GetStart(), GetEnd(), FQuat::Identity, GetCase().Shape, FPhysicsQueryFilter(TraceChannel)));
		EXPECT_EQ(Hit.Body, Target);
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_TRUE(Hit.bStartPenetrating);
		EXPECT_EQ(Hit.Time, 0.f);
		EXPECT_EQ(Hit.Distance, 0.f);
		EXPECT_TRUE(Hit.Location.Equals(GetStart(), 1.e-3f));
		EXPECT_NEAR(Hit.PenetrationDepth, 5.f, 0.1f);
		EXPECT_TRUE(Hit.Normal.Equals(FVector(0.f, 0.f, 1.f), 1.e-2f)) << Hit.Normal.ToString().operator*();
	}

	TEST_P(SweepPenetrationTest, StartingInsideATouchIsReportedFirstByMultiSweeps)
	{
		// No body is created from this description; only its filter is used, to turn the existing
		// Target into a touch.
		FPhysicsBodyDesc Touch = MakeBoxDesc(FVector(50.f), FVector(0.f));
		Touch.Filter.SetResponse(TraceChannel, EPhysicsResponse::Overlap);
		Scene.SetCollisionFilter(Target, Touch.Filter);
		const FPhysicsBodyHandle Below = Scene.CreateBody(MakeBoxDesc(FVector(50.f), FVector(0.f, 0.f, -300.f)));

		TArray<FPhysicsHit> Hits;
		// The end is fixed 1000 cm down instead of using GetEnd, so the sweep passes through
		// Target and reaches Below for every move parameter. Below supplies the blocking result.
		const bool bBlocked = Scene.SweepMulti(Hits, GetStart(), GetStart() + FVector(0.f, 0.f, -1000.f), FQuat::Identity, GetCase().Shape, FPhysicsQueryFilter(TraceChannel));
		EXPECT_TRUE(bBlocked);
		ASSERT_EQ(Hits.Num(), 2);
		EXPECT_EQ(Hits[0].Body, Target);
		EXPECT_TRUE(Hits[0].bStartPenetrating);
		EXPECT_FALSE(Hits[0].bBlockingHit);
		EXPECT_EQ(Hits[1].Body, Below);
		EXPECT_FALSE(Hits[1].bStartPenetrating);
		// Below's top is at -300 + 50 = -250 and Location is the shape's centre, so the sphere
		// stops at -240 and the capsule at -220.
		EXPECT_NEAR(Hits[1].Location.Z, -250.f + GetCase().Shape.GetExtent().Z, 0.1f);
	}

	// Range excludes its upper bound, so Range(0, 3) gives 0, 1 and 2. Both ranges must match the
	// lengths of PenetrationCases and SweepMoves, or the fixture would index past them or leave
	// entries untested.
	INSTANTIATE_TEST_SUITE_P(AllShapes, SweepPenetrationTest,
		::testing::Combine(::testing::Values(EShapeKind::Box, EShapeKind::Convex, EShapeKind::TriMesh), ::testing::Range(0, 3), ::testing::Range(0, 3)),
		[](const ::testing::TestParamInfo<FCase>& Info)
		{
			return std::string(ShapeKindName(std::get<0>(Info.param))) + "_" + PenetrationCases[std::get<1>(Info.param)].Name + "_" + MoveName(std::get<2>(Info.param));
		});

	TEST(SweepStartTest, ZeroLengthSweepClearOfEverythingHitsNothing)
	{
		FPhysScene Scene;
		Scene.CreateBody(MakeBoxDesc(FVector(50.f), FVector(0.f)));
		FPhysicsHit Hit;
		// The sphere's lowest point is 61 - 10 = 51, 1 cm above the box's top.
		EXPECT_FALSE(Scene.SweepSingle(Hit, FVector(0.f, 0.f, 61.f), FVector(0.f, 0.f, 61.f), FQuat::Identity, FCollisionShape::MakeSphere(10.f), FPhysicsQueryFilter(TraceChannel)));
		EXPECT_FALSE(Hit.bBlockingHit);
	}

	TEST(SweepStartTest, InitialOverlapsAreSkippedWhenNotAskedFor)
	{
		FPhysScene Scene;
		Scene.CreateBody(MakeBoxDesc(FVector(50.f), FVector(0.f)));
		FPhysicsQueryFilter Filter(TraceChannel);
		Filter.bFindInitialOverlaps = false;
		FPhysicsHit Hit;
		// The sphere starts 5 cm deep and moves up and out, so with the initial overlap left out
		// there is nothing else on its path to hit.
		EXPECT_FALSE(Scene.SweepSingle(Hit, FVector(0.f, 0.f, 55.f), FVector(0.f, 0.f, 155.f), FQuat::Identity, FCollisionShape::MakeSphere(10.f), Filter));
	}

	TEST(SweepStartTest, LineStartingInsideASolidBodyHitsItAtTimeZero)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Inside = Scene.CreateBody(MakeBoxDesc(FVector(50.f), FVector(0.f)));
		const FPhysicsBodyHandle Beyond = Scene.CreateBody(MakeBoxDesc(FVector(50.f), FVector(0.f, 0.f, -300.f)));
		const FVector Start(0.f, 0.f, 20.f);
		const FVector End(0.f, 0.f, -400.f);
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, Start, End, FPhysicsQueryFilter(TraceChannel)));
		EXPECT_EQ(Hit.Body, Inside);
		EXPECT_TRUE(Hit.bStartPenetrating);
		EXPECT_EQ(Hit.Time, 0.f);
		EXPECT_TRUE(Hit.ImpactPoint.Equals(Start, 1.e-3f));
		EXPECT_TRUE(Hit.Normal.Equals(FVector(0.f, 0.f, 1.f), 1.e-4f));

		FPhysicsQueryFilter Touching(TraceChannel);
		// With every object response lowered to a touch, nothing can block: the multi trace
		// returns false but still lists both bodies.
		Touching.ResponseToObjects.SetAllChannels(EPhysicsResponse::Overlap);
		TArray<FPhysicsHit> Hits;
		EXPECT_FALSE(Scene.LineTraceMulti(Hits, Start, End, Touching));
		ASSERT_EQ(Hits.Num(), 2);
		EXPECT_EQ(Hits[0].Body, Inside);
		EXPECT_TRUE(Hits[0].bStartPenetrating);
		EXPECT_EQ(Hits[1].Body, Beyond);
		EXPECT_NEAR(Hits[1].ImpactPoint.Z, -250.f, 0.1f);

		// Inside must now vanish from the results altogether, although the line still leaves
		// through its bottom. Reusing Hits also shows that the entries of the earlier trace do not
		// linger.
		Touching.bFindInitialOverlaps = false;
		EXPECT_FALSE(Scene.LineTraceMulti(Hits, Start, End, Touching));
		ASSERT_EQ(Hits.Num(), 1);
		EXPECT_EQ(Hits[0].Body, Beyond);
	}

	TEST(SweepStartTest, TurnedBoxSweepStopsOnItsLowestEdge)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Floor = Scene.CreateBody(MakeBoxDesc(FVector(500.f, 500.f, 50.f), FVector(0.f)));
		// Rolled 45 degrees about X, the 10 by 10 cross-section stands on an edge that lies 10 *
		// sqrt(2), about 14.14, below the centre. The centre therefore stops near Z = 64.14, with
		// the contact under it at Y = 0.
		const FQuat Roll45(FVector(1.f, 0.f, 0.f), PI / 4.f);
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.SweepSingle(Hit, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, 0.f), Roll45, FCollisionShape::MakeBox(FVector(30.f, 10.f, 10.f)), FPhysicsQueryFilter(TraceChannel)));
		EXPECT_EQ(Hit.Body, Floor);
		EXPECT_NEAR(Hit.Location.Z, 50.f + 10.f * FMath::Sqrt(2.f), 0.1f);
		EXPECT_NEAR(Hit.ImpactPoint.Z, 50.f, 0.1f);
		EXPECT_NEAR(Hit.ImpactPoint.Y, 0.f, 0.1f);
	}
}
