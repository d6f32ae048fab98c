/*
 * Welds a thin mesh to a simulated sheet and checks that queries name the mesh as the shape hit
 * and the sheet as the body that owns the motion. One test lets the pair fall and queries it at
 * rest; the other unwelds the mesh, moves the sheet away and expects the mesh to answer for itself
 * where it was left.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	/** A flat mesh (complex as simple, like a drawn stroke) welded on top of a simulated sheet above a floor. */
	class WeldedMeshQueryTest : public ::testing::Test
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Sheet;
		FPhysicsBodyHandle Stroke;
		int32 StrokeOwner = 0;

		void SetUp() override
		{
			Scene.CreateBody(MakeFloorDesc());
			Sheet = Scene.CreateBody(MakeDynamicBoxDesc(FVector(30.f, 30.f, 1.f), FVector(0.f, 0.f, 50.f)));
			FPhysicsBodyDesc StrokeDesc;
			StrokeDesc.TriMesh = MakeQuadMesh(5.f);
			StrokeDesc.TriMesh.bDoubleSided = true;
			StrokeDesc.bUseComplexAsSimple = true;
			StrokeDesc.Transform = FTransform(FVector(10.f, 0.f, 51.5f));
			StrokeDesc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Block);
			// The address of StrokeOwner serves as an identity tag; its value is not read.
			StrokeDesc.UserData = &StrokeOwner;
			Stroke = Scene.CreateBody(StrokeDesc);
			// The sheet's centre is at Z = 50, so an offset of (10, 0, 1.5) matches where the
			// stroke already is, 0.5 above the sheet's top at 51.
			ASSERT_TRUE(Scene.WeldBody(Sheet, Stroke, FTransform(FVector(10.f, 0.f, 1.5f))));
		}

		FPhysicsHit TraceDownAt(float X, bool bTraceComplex) const
		{
			FPhysicsQueryFilter Filter(TraceChannel);
			Filter.bTraceComplex = bTraceComplex;
			FPhysicsHit Hit;
			Scene.LineTraceSingle(Hit, FVector(X, 0.f, 300.f), FVector(X, 0.f, -300.f), Filter);
			return Hit;
		}
	};
}

TEST_F(WeldedMeshQueryTest, QueriesMeetTheWeldedMeshAsItselfWhereverTheSheetGoes)
{
	Simulate(Scene, 2.f);
	const float SheetTop = Scene.GetBodyTransform(Sheet).GetLocation().Z + 1.f;
	ASSERT_NEAR(SheetTop, 2.f, 0.1f) << "the sheet fell onto the floor";

	for (const bool bTraceComplex : {false, true})
	{
		const FPhysicsHit Hit = TraceDownAt(12.f, bTraceComplex);
		EXPECT_EQ(Hit.ShapeBody, Stroke);
		EXPECT_EQ(Hit.Body, Sheet);
		EXPECT_EQ(Hit.UserData, &StrokeOwner);
		EXPECT_NEAR(Hit.ImpactPoint.Z, SheetTop + 0.5f, 0.05f);
	}
	// X = -10 is still over the sheet, which reaches 30 either way, but away from the mesh.
	EXPECT_EQ(TraceDownAt(-10.f, false).ShapeBody, Sheet);

	TArray<FPhysicsOverlap> Overlaps;
	// The sphere's lowest point is 0.2 above the sheet, so only the mesh can be found.
	Scene.OverlapMulti(Overlaps, FVector(12.f, 0.f, SheetTop + 0.5f), FQuat::Identity, FCollisionShape::MakeSphere(0.3f), FPhysicsQueryFilter(TraceChannel));
	ASSERT_EQ(Overlaps.Num(), 1);
	EXPECT_EQ(Overlaps[0].ShapeBody, Stroke);

	// The weld's own pair does not count as an overlap, and the sheet rests as a box (the mesh does not simulate).
	Scene.GetOverlappingBodies(Sheet, Overlaps);
	EXPECT_FALSE(Overlaps.ContainsByPredicate([this](const FPhysicsOverlap& Overlap) { return Overlap.ShapeBody == Stroke; }));
	EXPECT_LT(Scene.GetLinearVelocity(Sheet).Size(), 1.f);
}

TEST_F(WeldedMeshQueryTest, UnweldedMeshAnswersFromItsOwnBodyAgain)
{
	Scene.UnweldBody(Stroke);
	// The sheet now covers X = 170 to 230, so it cannot answer the trace at X = 12.
	Scene.SetBodyTransform(Sheet, FTransform(FVector(200.f, 0.f, 50.f)));

	const FPhysicsHit Hit = TraceDownAt(12.f, false);
	EXPECT_EQ(Hit.ShapeBody, Stroke);
	EXPECT_EQ(Hit.Body, Stroke);
	EXPECT_NEAR(Hit.ImpactPoint.Z, 51.5f, 0.05f);
}
