/*
 * Checks what a line trace reports when it starts inside a body. The fixture pairs each shape kind
 * with each start point, places the body with a turn and an offset, and traces upward in world
 * space. Solid shapes must report a hit at time zero, while a mesh holds no start. A separate test
 * covers starts inside welded boxes, where the root and the child that was hit are reported apart.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	struct FLineStartCase
	{
		const char* Name;

		/** Where the line starts, in the body's frame (its top is at z = 50), and whether that is inside it. */
		FVector LocalStart;
		bool bInside;
	};

	/** A body of each kind, turned and moved off the origin; lines start in or near it and run up, away from it. */
	class LineStartOverlapTest : public ::testing::TestWithParam<std::tuple<EShapeKind, FLineStartCase>>
	{
	protected:
		void SetUp() override
		{
			Body = Scene.CreateBody(MakeShapeDesc(GetKind(), 50.f, BodyTransform));
		}

		EShapeKind GetKind() const { return std::get<0>(GetParam()); }
		const FLineStartCase& GetCase() const { return std::get<1>(GetParam()); }

		/** Meshes are hollow: only solid shapes hold a start. */
		bool IsStartHit() const { return GetCase().bInside && GetKind() != EShapeKind::TriMesh; }

		FVector GetStart() const { return BodyTransform.TransformPosition(GetCase().LocalStart); }
		FVector GetEnd() const { return GetStart() + FVector(0.f, 0.f, 300.f); }

		// The turn is about Z alone, so local up stays world up and the top at local 50 lies at
		// world 60.
		const FTransform BodyTransform = FTransform(FRotator(0.f, 30.f, 0.f), FVector(100.f, -40.f, 10.f));
		FPhysScene Scene;
		FPhysicsBodyHandle Body;
	};

	TEST_P(LineStartOverlapTest, SingleTraceHitsTheBodyItStartsInAtTimeZero)
	{
		FPhysicsHit Hit;
		const bool bHit = Scene.LineTraceSingle(Hit, GetStart(), GetEnd(), FPhysicsQueryFilter(TraceChannel));
		if (!IsStartHit())
		{
			// A plain surface hit is allowed here; what is ruled out is a hit flagged as starting
			// inside.
			EXPECT_FALSE(bHit && Hit.bStartPenetrating);
			return;
		}
		ASSERT_TRUE(bHit);
		EXPECT_EQ(Hit.Body, Body);
		EXPECT_TRUE(Hit.bStartPenetrating);
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_EQ(Hit.Time, 0.f);
		EXPECT_EQ(Hit.ElementIndex, 0);
		EXPECT_TRUE(Hit.ImpactPoint.Equals(GetStart(), 1.e-3f));
		// A start inside has no surface to take a normal from, so it opposes the trace direction.
		EXPECT_TRUE(Hit.Normal.Equals(FVector(0.f, 0.f, -1.f), 1.e-4f)) << "back along the line";

		FPhysicsQueryFilter WithoutStart(TraceChannel);
		WithoutStart.bFindInitialOverlaps = false;
		EXPECT_FALSE(Scene.LineTraceSingle(Hit, GetStart(), GetEnd(), WithoutStart)) << "leaving a solid from inside meets no face";
	}

	TEST_P(LineStartOverlapTest, MultiTraceReportsTheStartTouchBeforeTheBlockBeyond)
	{
		const FPhysicsBodyHandle Ceiling = Scene.CreateBody(MakeBoxDesc(FVector(500.f, 500.f, 10.f), FVector(0.f, 0.f, 250.f)));
		FPhysicsQueryFilter Filter(TraceChannel);
		// The order matters: setting all channels after channel 5 would overwrite its Block. The
		// ceiling moves to channel 5 so that it can block while the tested body is merely touched.
		Filter.ResponseToObjects.SetAllChannels(EPhysicsResponse::Overlap);
		FBodyCollisionFilter CeilingFilter = Scene.GetCollisionFilter(Ceiling);
		CeilingFilter.ObjectChannel = 5;
		Scene.SetCollisionFilter(Ceiling, CeilingFilter);
		Filter.ResponseToObjects.SetResponse(5, EPhysicsResponse::Block);

		TArray<FPhysicsHit> Hits;
		EXPECT_TRUE(Scene.LineTraceMulti(Hits, GetStart(), GetEnd(), Filter));
		// A start within the hollow mesh also expects one hit, so leaving through its shell must
		// add no touch.
		ASSERT_EQ(Hits.Num(), IsStartHit() ? 2 : 1);
		if (IsStartHit())
		{
			EXPECT_EQ(Hits[0].Body, Body);
			EXPECT_FALSE(Hits[0].bBlockingHit);
			EXPECT_TRUE(Hits[0].bStartPenetrating);
			EXPECT_EQ(Hits[0].Time, 0.f);
		}
		EXPECT_EQ(Hits.Last().Body, Ceiling);
		EXPECT_TRUE(Hits.Last().bBlockingHit);
		// The ceiling's centre is at 250 and its half height is 10, so its underside is at 240.
		// The lowest start, at 10, ends at 310 and still reaches it.
		EXPECT_NEAR(Hits.Last().ImpactPoint.Z, 240.f, 0.1f);
	}

	// The starts at 49.9 and 50.1 bracket the top closely, to catch an inside test that is padded
	// or shrunk.
	const FLineStartCase LineStartCases[] = {
		{"Centre", FVector(0.f, 0.f, 0.f), true},
		{"NearTheTop", FVector(0.f, 0.f, 49.9f), true},
		{"OffCentre", FVector(10.f, -8.f, 30.f), true},
		{"JustAboveTheTop", FVector(0.f, 0.f, 50.1f), false},
		{"Beside", FVector(60.f, 0.f, 0.f), false},
	};

	INSTANTIATE_TEST_SUITE_P(AllKinds, LineStartOverlapTest,
		::testing::Combine(::testing::Values(EShapeKind::Sphere, EShapeKind::Box, EShapeKind::Capsule, EShapeKind::Convex, EShapeKind::TriMesh),
			::testing::ValuesIn(LineStartCases)),
		[](const ::testing::TestParamInfo<std::tuple<EShapeKind, FLineStartCase>>& Info)
		{ return std::string(ShapeKindName(std::get<0>(Info.param))) + "_" + std::get<1>(Info.param).Name; });

	TEST(LineStartWeldedTest, StartInAWeldedChildIsReportedAsThatChildOfTheRoot)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Root = Scene.CreateBody(MakeBoxDesc(FVector(20.f), FVector(0.f)));
		const FPhysicsBodyHandle Child = Scene.CreateBody(MakeBoxDesc(FVector(20.f), FVector(100.f, 0.f, 0.f)));
		ASSERT_TRUE(Scene.WeldBody(Root, Child, FTransform(FVector(100.f, 0.f, 0.f))));
		// The child spans x = 80 to 120 and the root -20 to 20. Body names the root for both
		// starts; ShapeBody tells them apart.
		for (const auto& [Start, Expected] : {std::pair(FVector(100.f, 5.f, 5.f), Child), std::pair(FVector(-5.f, 5.f, 5.f), Root)})
		{
			FPhysicsHit Hit;
			ASSERT_TRUE(Scene.LineTraceSingle(Hit, Start, Start + FVector(0.f, 0.f, 100.f), FPhysicsQueryFilter(TraceChannel)));
			EXPECT_TRUE(Hit.bStartPenetrating);
			EXPECT_EQ(Hit.Body, Root);
			EXPECT_EQ(Hit.ShapeBody, Expected);
		}
		FPhysicsHit Hit;
		EXPECT_FALSE(Scene.LineTraceSingle(Hit, FVector(50.f, 0.f, 0.f), FVector(50.f, 0.f, 100.f), FPhysicsQueryFilter(TraceChannel)))
			<< "between the two boxes";
	}
}
