/*
 * Replaces a body's collision geometry while it exists and checks that the simulation carries on
 * undisturbed. The parameterised fixture settles a box on a mesh floor, then swaps one side's
 * geometry before each step and compares the box with its settled position. The flight tests swap
 * geometry once and query straight away, with no step in between, so the new shapes must already
 * be in place.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	enum class ERebuilt
	{
		/** The floor's mesh, the same triangles each time. */
		Floor,
		/** The floor's mesh, its square split along the other diagonal every other time. */
		FloorTriangles,
		/** The box's simple collision. */
		Box
	};

	// These names become test name suffixes, which googletest requires to be unique and
	// alphanumeric.
	const char* RebuiltName(ERebuilt Rebuilt)
	{
		return Rebuilt == ERebuilt::Floor ? "Floor" : (Rebuilt == ERebuilt::FloorTriangles ? "FloorTriangles" : "Box");
	}

	/** A box resting on a mesh floor, one of them rebuilt every frame. */
	class GeometryRebuildTest : public ::testing::TestWithParam<ERebuilt>
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Floor;
		FPhysicsBodyHandle Box;
		FPhysicsBodyDesc FloorDesc;
		FPhysicsBodyDesc BoxDesc;

		void SetUp() override
		{
			FloorDesc.TriMesh = MakeQuadMesh(200.f);
			FloorDesc.bUseComplexAsSimple = true;
			Floor = Scene.CreateBody(FloorDesc);
			BoxDesc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f, 0.f, 10.f));
			Box = Scene.CreateBody(BoxDesc);
			// Lets the box settle first, so the resting position read by the test already includes
			// contact effects.
			Simulate(Scene, 1.f);
		}

		void Rebuild(int32 Frame)
		{
			if (GetParam() == ERebuilt::Floor)
			{
				Scene.SetBodyTriMesh(Floor, FloorDesc.TriMesh);
			}
			else if (GetParam() == ERebuilt::FloorTriangles)
			{
				FTriMeshCollisionData Mesh = FloorDesc.TriMesh;
				// Even frames use the other diagonal and odd frames the original, so each call
				// after the first changes the triangles from the previous frame's.
				if (Frame % 2 == 0)
				{
					Mesh.Indices = {FTriIndices(0, 1, 3), FTriIndices(1, 2, 3)};
				}
				Scene.SetBodyTriMesh(Floor, Mesh);
			}
			else
			{
				Scene.SetBodySimpleGeometry(Box, BoxDesc.AggGeom);
			}
		}
	};

	TEST_P(GeometryRebuildTest, RestingBodyStaysAtRest)
	{
		const FVector Rest = Scene.GetBodyTransform(Box).GetLocation();
		ASSERT_NEAR(Rest.Z, 10.f, 0.3f);
		for (int32 Frame = 0; Frame < 60; ++Frame)
		{
			Rebuild(Frame);
			Scene.Step(1.f / 60.f);
			// Compared with the first resting position, not the previous frame's, so small shifts
			// that add up over the 60 frames also fail.
			EXPECT_TRUE(Scene.GetBodyTransform(Box).GetLocation().Equals(Rest, 0.2f)) << Frame;
		}
		EXPECT_LT(Scene.GetLinearVelocity(Box).Size(), 1.f);
	}

	INSTANTIATE_TEST_SUITE_P(Rebuilt, GeometryRebuildTest, ::testing::Values(ERebuilt::Floor, ERebuilt::FloorTriangles, ERebuilt::Box),
		[](const ::testing::TestParamInfo<ERebuilt>& Info) { return std::string(RebuiltName(Info.param)); });

	TEST(GeometryRebuildFlightTest, FlyingBodyKeepsItsMotion)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc Desc = MakeDynamicBoxDesc(FVector(10.f), FVector(0.f));
		Desc.bEnableGravity = false;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		Scene.SetLinearVelocity(Body, FVector(100.f, 0.f, 0.f));
		Scene.SetAngularVelocityInDegrees(Body, FVector(0.f, 0.f, 45.f));
		Scene.Step(1.f / 60.f);

		FKAggregateGeom Bigger;
		// The sizes are full lengths: 40 puts the top 20 above the centre, where the old box
		// reached 10.
		Bigger.BoxElems.Add(FKBoxElem(40.f, 40.f, 40.f));
		Scene.SetBodySimpleGeometry(Body, Bigger);
		EXPECT_TRUE(Scene.GetLinearVelocity(Body).Equals(FVector(100.f, 0.f, 0.f), 0.1f));
		EXPECT_TRUE(Scene.GetAngularVelocityInDegrees(Body).Equals(FVector(0.f, 0.f, 45.f), 0.1f));
		EXPECT_GT(Scene.GetMass(Body), 0.f);
		FPhysicsHit Hit;
		// The single step moved the body 100 / 60, about 1.67 along X, so the trace goes down
		// there.
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(100.f / 60.f, 0.f, 100.f), FVector(100.f / 60.f, 0.f, 0.f), FPhysicsQueryFilter(TraceChannel)));
		EXPECT_NEAR(Hit.ImpactPoint.Z, 20.f, 0.1f);
	}

	TEST(GeometryRebuildFlightTest, NewMeshAnswersQueriesAtOnce)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc Desc;
		Desc.AggGeom.BoxElems.Add(FKBoxElem(20.f, 20.f, 20.f));
		Desc.TriMesh = MakeQuadMesh(100.f, 5.f);
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		Scene.SetBodyTriMesh(Body, MakeQuadMesh(100.f, 40.f));
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(50.f, 50.f, 100.f), FVector(50.f, 50.f, -100.f), FPhysicsQueryFilter(TraceChannel, true)));
		EXPECT_NEAR(Hit.ImpactPoint.Z, 40.f, 1.e-2f);
		// A simple trace passes the mesh at height 40 and meets the box's top at 10: replacing the
		// mesh leaves the simple shapes alone.
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), FPhysicsQueryFilter(TraceChannel, false)));
		EXPECT_NEAR(Hit.ImpactPoint.Z, 10.f, 1.e-2f);
	}
}
