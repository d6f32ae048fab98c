/*
 * Checks which geometry of a body answers a scene query: its simple shapes or its triangle mesh. A
 * table of bodies with a 50 cm simple box, an 80 cm mesh box or both is traced and swept from
 * above, and the height of the hit tells which of the two was met. The later tests use small
 * scenes of their own to cover query collision settings, response filters, teleported bodies and
 * the sides of a mesh.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	/** Top of the simple box and of the (larger) mesh box of the bodies below. */
	constexpr float SimpleTop = 50.f;
	constexpr float MeshTop = 80.f;
	// No expected height is negative, so -1 can stand for no hit. Expected heights are copied from
	// these constants unchanged, which makes the exact float comparisons in ExpectHit reliable.
	constexpr float Miss = -1.f;

	struct FComplexCase
	{
		const char* Name;
		bool bSimple;
		bool bMesh;
		// Lets the mesh answer simple queries too, in place of the simple box.
		bool bComplexAsSimple;
		/** Height hit by a simple and by a complex trace, or Miss. */
		float SimpleHitZ;
		float ComplexHitZ;
	};

	// With both geometries present, a simple trace stops at 50 and a complex one at 80. A body
	// without a mesh falls back to its box for complex traces, but a body without a box does not
	// fall back to its mesh for simple ones.
	const FComplexCase ComplexCases[] = {
		{"SimpleAndMesh", true, true, false, SimpleTop, MeshTop},
		{"SimpleOnly", true, false, false, SimpleTop, SimpleTop},
		{"MeshOnly", false, true, false, Miss, MeshTop},
		{"ComplexAsSimple", true, true, true, MeshTop, MeshTop},
	};

	void PrintTo(const FComplexCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	FPhysicsBodyDesc MakeComplexCaseDesc(const FComplexCase& Case)
	{
		FPhysicsBodyDesc Desc;
		Desc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Block);
		if (Case.bSimple)
		{
			// The box element takes full side lengths: 2 * 50 = 100 cm, centred on the body, puts
			// the top at 50. MakeBoxMesh takes half extents instead.
			Desc.AggGeom.BoxElems.Add(FKBoxElem(2.f * SimpleTop, 2.f * SimpleTop, 2.f * SimpleTop));
		}
		if (Case.bMesh)
		{
			Desc.TriMesh = MakeBoxMesh(FVector(MeshTop));
		}
		Desc.bUseComplexAsSimple = Case.bComplexAsSimple;
		return Desc;
	}

	class ComplexSimpleTest : public ::testing::TestWithParam<FComplexCase>
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Body;

		void SetUp() override { Body = Scene.CreateBody(MakeComplexCaseDesc(GetParam())); }

		// ShapeExtent is how far the moving shape reaches below its centre: 0 for a line, the
		// radius for a sphere. A failed ASSERT here leaves this helper, and the calling test goes
		// on.
		void ExpectHit(bool bHit, const FPhysicsHit& Hit, float ExpectedZ, float ShapeExtent) const
		{
			ASSERT_EQ(bHit, ExpectedZ != Miss);
			if (bHit)
			{
				EXPECT_EQ(Hit.Body, Body);
				EXPECT_NEAR(Hit.ImpactPoint.Z, ExpectedZ, 0.1f);
				// Location is the centre of the shape at the hit, ImpactPoint the point touched: a
				// 10 cm sphere on the mesh top has them at 90 and 80.
				EXPECT_NEAR(Hit.Location.Z, ExpectedZ + ShapeExtent, 0.1f);
				// A hit on the mesh carries a face index, a hit on the simple box carries none.
				EXPECT_EQ(Hit.FaceIndex != INDEX_NONE, ExpectedZ == MeshTop);
			}
		}
	};

	TEST_P(ComplexSimpleTest, TraceComplexPicksTheMeshWhereThereIsOne)
	{
		for (const bool bTraceComplex : {false, true})
		{
			FPhysicsHit Hit;
			const bool bHit = Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), FPhysicsQueryFilter(TraceChannel, bTraceComplex));
			ExpectHit(bHit, Hit, bTraceComplex ? GetParam().ComplexHitZ : GetParam().SimpleHitZ, 0.f);
		}
	}

	TEST_P(ComplexSimpleTest, SweepsChooseTheSameWay)
	{
		for (const bool bTraceComplex : {false, true})
		{
			FPhysicsHit Hit;
			const bool bHit = Scene.SweepSingle(Hit, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), FQuat::Identity, FCollisionShape::MakeSphere(10.f),
				FPhysicsQueryFilter(TraceChannel, bTraceComplex));
			ExpectHit(bHit, Hit, bTraceComplex ? GetParam().ComplexHitZ : GetParam().SimpleHitZ, 10.f);
		}
	}

	TEST_P(ComplexSimpleTest, ComponentTraceChoosesTheSameWayWhateverTheResponses)
	{
		// With the body ignoring its channels, a hit shows that LineTraceBody does not consult
		// responses.
		Scene.SetCollisionFilter(Body, FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Ignore));
		// This box spans 130 to 170 in Z, between the start of the trace and the body. A trace of
		// the whole scene would meet it first; a trace of one body must pass it by.
		Scene.CreateBody(MakeBoxDesc(FVector(20.f), FVector(0.f, 0.f, 150.f)));
		for (const bool bTraceComplex : {false, true})
		{
			FPhysicsHit Hit;
			const bool bHit = Scene.LineTraceBody(Hit, Body, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), bTraceComplex);
			ExpectHit(bHit, Hit, bTraceComplex ? GetParam().ComplexHitZ : GetParam().SimpleHitZ, 0.f);
		}
	}

	INSTANTIATE_TEST_SUITE_P(AllGeometries, ComplexSimpleTest, ::testing::ValuesIn(ComplexCases),
		[](const ::testing::TestParamInfo<FComplexCase>& Info) { return std::string(Info.param.Name); });

	TEST(QueryCollisionTest, BodiesWithoutAQueryPartAreInvisibleToQueries)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc Desc = MakeBoxDesc(FVector(50.f), FVector(0.f));
		Desc.Filter.CollisionEnabled = EPhysicsCollisionEnabled::PhysicsOnly;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		FPhysicsHit Hit;
		TArray<FPhysicsOverlap> Overlaps;
		EXPECT_FALSE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), FPhysicsQueryFilter(TraceChannel)));
		EXPECT_FALSE(Scene.LineTraceBody(Hit, Body, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), false));
		// The sphere lies at the middle of the box, so an empty result comes from the missing
		// query collision and not from distance.
		Scene.OverlapMulti(Overlaps, FVector(0.f), FQuat::Identity, FCollisionShape::MakeSphere(10.f), FPhysicsQueryFilter(TraceChannel));
		EXPECT_EQ(Overlaps.Num(), 0);

		Desc.Filter.CollisionEnabled = EPhysicsCollisionEnabled::QueryOnly;
		// The new filter must take effect on the existing body, without creating it again.
		Scene.SetCollisionFilter(Body, Desc.Filter);
		EXPECT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), FPhysicsQueryFilter(TraceChannel)));
	}

	TEST(QueryCollisionTest, QueryResponseToTheObjectChannelWeakensTheBodysResponse)
	{
		FPhysScene Scene;
		Scene.CreateBody(MakeBoxDesc(FVector(50.f), FVector(0.f)));
		FPhysicsQueryFilter Filter(TraceChannel);
		Filter.ResponseToObjects.SetResponse(BodyChannel, EPhysicsResponse::Overlap);
		TArray<FPhysicsHit> Hits;
		// The return value reports a blocking hit, so it is false even though the list receives an
		// overlapping one.
		EXPECT_FALSE(Scene.LineTraceMulti(Hits, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), Filter));
		ASSERT_EQ(Hits.Num(), 1);
		EXPECT_FALSE(Hits[0].bBlockingHit);
	}

	TEST(QueryCollisionTest, TeleportedBodyIsFoundAtItsNewPlaceAtOnce)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Body = Scene.CreateBody(MakeBoxDesc(FVector(50.f), FVector(0.f)));
		// No simulation step follows, so the traces below rely on the move alone having updated
		// what queries see.
		Scene.SetBodyTransform(Body, FTransform(FVector(1000.f, 0.f, 0.f)));
		FPhysicsHit Hit;
		EXPECT_FALSE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), FPhysicsQueryFilter(TraceChannel)));
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(1000.f, 0.f, 200.f), FVector(1000.f, 0.f, -200.f), FPhysicsQueryFilter(TraceChannel)));
		EXPECT_EQ(Hit.Body, Body);
		EXPECT_NEAR(Hit.ImpactPoint.Z, 50.f, 0.1f);
	}

	TEST(QueryCollisionTest, SingleSidedMeshIsNotHitFromBehindButDoubleSidedIs)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc Desc;
		Desc.TriMesh = MakeQuadMesh(100.f);
		// The quad has no simple shape, so without this a simple trace would miss it, as in the
		// MeshOnly case.
		Desc.bUseComplexAsSimple = true;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), FPhysicsQueryFilter(TraceChannel)));
		EXPECT_TRUE(Hit.Normal.Equals(FVector(0.f, 0.f, 1.f), 1.e-4f));
		// The same line reversed reaches the quad from below, its back side.
		EXPECT_FALSE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, -100.f), FVector(0.f, 0.f, 100.f), FPhysicsQueryFilter(TraceChannel)));

		Desc.TriMesh.bDoubleSided = true;
		// Replaces the mesh of the living body; its handle stays in use for the next trace.
		Scene.SetBodyTriMesh(Body, Desc.TriMesh);
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, -100.f), FVector(0.f, 0.f, 100.f), FPhysicsQueryFilter(TraceChannel)));
		// The normal of a hit from behind is turned towards the start of the trace, so it points
		// down although the front faces up.
		EXPECT_TRUE(Hit.Normal.Equals(FVector(0.f, 0.f, -1.f), 1.e-4f));
	}
}
