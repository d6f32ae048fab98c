/*
 * Runs each kind of query against each kind of body shape under each response, and checks what is
 * reported. The fixture puts one target at the origin, reaching up to TargetTop, and sets its
 * response to the trace channel from the test parameter. Queries then either move straight down
 * through it or are placed on its top, and a second test shifts them sideways so that they must
 * miss. Because the target's top is at the same height for all kinds, one set of expected numbers
 * in ExpectTopHit serves all sweeps and lines.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace PhysicsTest;

namespace
{
	// Single yields one blocking hit or none. Multi also lists bodies that merely overlap, and its
	// return value tells only whether something blocked. Overlap tests a shape at a fixed place,
	// without a path.
	enum class EQueryMode
	{
		Single,
		Multi,
		Overlap
	};

	struct FQueryVariant
	{
		const char* Name;
		EQueryMode Mode;
		FCollisionShape Shape;
	};

	// Lines are swept with a default FCollisionShape, so they pass through the same calls as the
	// real sweeps. The test parameter is an index into this array, so a new row is picked up by
	// the instantiation below without further changes.
	const FQueryVariant QueryVariants[] = {
		{"LineSingle", EQueryMode::Single, FCollisionShape()},
		{"LineMulti", EQueryMode::Multi, FCollisionShape()},
		{"SphereSweepSingle", EQueryMode::Single, FCollisionShape::MakeSphere(10.f)},
		{"BoxSweepSingle", EQueryMode::Single, FCollisionShape::MakeBox(FVector(10.f, 10.f, 10.f))},
		{"CapsuleSweepSingle", EQueryMode::Single, FCollisionShape::MakeCapsule(10.f, 30.f)},
		{"SphereSweepMulti", EQueryMode::Multi, FCollisionShape::MakeSphere(10.f)},
		{"BoxSweepMulti", EQueryMode::Multi, FCollisionShape::MakeBox(FVector(10.f, 10.f, 10.f))},
		{"CapsuleSweepMulti", EQueryMode::Multi, FCollisionShape::MakeCapsule(10.f, 30.f)},
		{"SphereOverlap", EQueryMode::Overlap, FCollisionShape::MakeSphere(10.f)},
		{"BoxOverlap", EQueryMode::Overlap, FCollisionShape::MakeBox(FVector(10.f, 10.f, 10.f))},
		{"CapsuleOverlap", EQueryMode::Overlap, FCollisionShape::MakeCapsule(10.f, 30.f)},
	};

	const char* ResponseName(EPhysicsResponse Response)
	{
		return Response == EPhysicsResponse::Block ? "Block" : (Response == EPhysicsResponse::Overlap ? "Overlap" : "Ignore");
	}

	/** Top of every target body, in cm. */
	constexpr float TargetTop = 50.f;
	const FVector QueryStart(0.f, 0.f, 200.f);
	const FVector QueryEnd(0.f, 0.f, -200.f);

	using FQueryCase = std::tuple<EShapeKind, int32, EPhysicsResponse>;

	// The tuple holds the target's shape kind, the index of the query variant and the response, in
	// this order; std::get reads them by position.
	class QueryShapeKindTest : public ::testing::TestWithParam<FQueryCase>
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Target;
		// Only its address matters: it is the body's UserData, and hits must hand the same pointer
		// back.
		int32 Owner = 0;

		void SetUp() override
		{
			FPhysicsBodyDesc Desc = MakeShapeDesc(std::get<0>(GetParam()), TargetTop);
			Desc.Filter.SetResponse(TraceChannel, std::get<2>(GetParam()));
			Desc.UserData = &Owner;
			Target = Scene.CreateBody(Desc);
		}

		const FQueryVariant& GetVariant() const { return QueryVariants[std::get<1>(GetParam())]; }
		EPhysicsResponse GetResponse() const { return std::get<2>(GetParam()); }

		/** Checks a hit on the top of the target by a query shape moving down. */
		void ExpectTopHit(const FPhysicsHit& Hit, bool bBlocking) const
		{
			// A hit's Location is the centre of the query shape when it touches, not the point of
			// contact. With a Z extent of 10 the centre stops at 50 + 10 = 60, so Distance is 200
			// - 60 = 140 and Time is 140 / 400 = 0.35, while ImpactPoint stays at 50.
			const float CentreAtImpact = TargetTop + GetVariant().Shape.GetExtent().Z;
			EXPECT_EQ(Hit.Body, Target);
			EXPECT_EQ(Hit.ShapeBody, Target);
			EXPECT_EQ(Hit.UserData, &Owner);
			EXPECT_EQ(Hit.bBlockingHit, bBlocking);
			EXPECT_FALSE(Hit.bStartPenetrating);
			EXPECT_NEAR(Hit.Location.Z, CentreAtImpact, 0.1f);
			EXPECT_NEAR(Hit.ImpactPoint.Z, TargetTop, 0.1f);
			EXPECT_NEAR(Hit.Distance, QueryStart.Z - CentreAtImpact, 0.1f);
			EXPECT_NEAR(Hit.Time, (QueryStart.Z - CentreAtImpact) / (QueryStart.Z - QueryEnd.Z), 1.e-3f);
			EXPECT_TRUE(Hit.Normal.Equals(FVector(0.f, 0.f, 1.f), 1.e-3f)) << Hit.Normal.ToString().operator*();
			EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0.f, 0.f, 1.f), 1.e-3f)) << Hit.ImpactNormal.ToString().operator*();
			// Only a triangle mesh reports a face, and only a simple shape reports an element. The
			// path down the Z axis meets the diagonal that both top triangles share, so either
			// index, 10 or 11, is right.
			if (std::get<0>(GetParam()) == EShapeKind::TriMesh)
			{
				// The top face is the last two triangles of the box mesh.
				EXPECT_GE(Hit.FaceIndex, 10);
				EXPECT_EQ(Hit.ElementIndex, INDEX_NONE);
			}
			else
			{
				EXPECT_EQ(Hit.FaceIndex, INDEX_NONE);
				EXPECT_EQ(Hit.ElementIndex, 0);
			}
		}
	};

	TEST_P(QueryShapeKindTest, MeetsTheTargetAsItsResponseSays)
	{
		const FQueryVariant& Variant = GetVariant();
		const FPhysicsQueryFilter Filter(TraceChannel);
		switch (Variant.Mode)
		{
		case EQueryMode::Single:
		{
			FPhysicsHit Hit;
			const bool bHit = Scene.SweepSingle(Hit, QueryStart, QueryEnd, FQuat::Identity, Variant.Shape, Filter);
			// A single query passes through a body that only overlaps, so Overlap must give no hit
			// here, just like Ignore.
			ASSERT_EQ(bHit, GetResponse() == EPhysicsResponse::Block);
			if (bHit)
			{
				ExpectTopHit(Hit, true);
			}
			break;
		}
		case EQueryMode::Multi:
		{
			TArray<FPhysicsHit> Hits;
			const bool bBlocked = Scene.SweepMulti(Hits, QueryStart, QueryEnd, FQuat::Identity, Variant.Shape, Filter);
			EXPECT_EQ(bBlocked, GetResponse() == EPhysicsResponse::Block);
			// An overlapping body is listed although the query returns false. The assertion also
			// guards the access to Hits[0].
			ASSERT_EQ(Hits.Num(), GetResponse() == EPhysicsResponse::Ignore ? 0 : 1);
			if (Hits.Num() == 1)
			{
				ExpectTopHit(Hits[0], GetResponse() == EPhysicsResponse::Block);
			}
			break;
		}
		case EQueryMode::Overlap:
		{
			TArray<FPhysicsOverlap> Overlaps;
			// Centred on the top of the target, the query shape reaches into every kind of body,
			// even where a sphere or capsule narrows to its pole.
			const bool bBlocked = Scene.OverlapMulti(Overlaps, FVector(0.f, 0.f, TargetTop), FQuat::Identity, Variant.Shape, Filter);
			EXPECT_EQ(bBlocked, GetResponse() == EPhysicsResponse::Block);
			ASSERT_EQ(Overlaps.Num(), GetResponse() == EPhysicsResponse::Ignore ? 0 : 1);
			if (Overlaps.Num() == 1)
			{
				EXPECT_EQ(Overlaps[0].Body, Target);
				EXPECT_EQ(Overlaps[0].UserData, &Owner);
				EXPECT_EQ(Overlaps[0].Response, GetResponse());
			}
			break;
		}
		}
	}

	TEST_P(QueryShapeKindTest, MissesWhenThePathPassesBeside)
	{
		const FQueryVariant& Variant = GetVariant();
		const FPhysicsQueryFilter Filter(TraceChannel);
		// Leaves a gap of at least 1 cm: for a query of X extent 10 the centre line is at 50 + 10
		// + 1 = 61, and no target reaches beyond X = 50.
		const FVector Offset(TargetTop + Variant.Shape.GetExtent().X + 1.f, 0.f, 0.f);
		TArray<FPhysicsHit> Hits;
		TArray<FPhysicsOverlap> Overlaps;
		if (Variant.Mode == EQueryMode::Overlap)
		{
			EXPECT_FALSE(Scene.OverlapMulti(Overlaps, Offset, FQuat::Identity, Variant.Shape, Filter));
		}
		else
		{
			// Single variants use the multi sweep here too, which is stricter because it would
			// also list a body that only overlaps.
			EXPECT_FALSE(Scene.SweepMulti(Hits, QueryStart + Offset, QueryEnd + Offset, FQuat::Identity, Variant.Shape, Filter));
		}
		// One of the two arrays is never filled, so the sum checks whichever query ran.
		EXPECT_EQ(Hits.Num() + Overlaps.Num(), 0);
	}

	std::string CaseName(const ::testing::TestParamInfo<FQueryCase>& Info)
	{
		return std::string(ShapeKindName(std::get<0>(Info.param))) + "_" + QueryVariants[std::get<1>(Info.param)].Name + "_" + ResponseName(std::get<2>(Info.param));
	}

	// 5 kinds x 11 variants x 3 responses give 165 cases for each test. Range leaves out its end
	// value, so the last index is 10.
	INSTANTIATE_TEST_SUITE_P(AllKinds, QueryShapeKindTest,
		::testing::Combine(::testing::Values(EShapeKind::Sphere, EShapeKind::Box, EShapeKind::Capsule, EShapeKind::Convex, EShapeKind::TriMesh),
			::testing::Range(0, static_cast<int32>(sizeof(QueryVariants) / sizeof(QueryVariants[0]))),
			::testing::Values(EPhysicsResponse::Block, EPhysicsResponse::Overlap, EPhysicsResponse::Ignore)),
		&CaseName);
}
