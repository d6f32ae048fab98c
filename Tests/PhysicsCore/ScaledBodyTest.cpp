/*
 * Checks that collision shapes follow the scale of their body's transform, including stretching
 * and mirroring by negative factors. MakeScaledCases pairs small unfiltered bodies with a ray and
 * the surface point and normal worked out by hand for the scaled shape. Each case is run twice, as
 * a line trace and as a sweep of a small sphere, against the same expected surface. A separate
 * test follows the bounds of a scaled, turned and then moved body.
 */
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	/** A tetrahedron on the origin corner with legs of Size along +X, +Y and +Z; its slanted face looks along (1, 1, 1). */
	TArray<FVector> MakeCornerPoints(float Size)
	{
		return {FVector(0.f), FVector(Size, 0.f, 0.f), FVector(0.f, Size, 0.f), FVector(0.f, 0.f, Size)};
	}

	/** The slanted face of the same tetrahedron, seen from outside, as a mesh. */
	FTriMeshCollisionData MakeSlopeMesh(float Size)
	{
		// The winding 1, 2, 3 makes (v1 - v0) ^ (v2 - v0) point along (1, 1, 1), out of the
		// tetrahedron. A mirroring scale reverses that winding, which is what the mirrored mesh
		// cases exercise.
		FTriMeshCollisionData Mesh;
		Mesh.Vertices = MakeCornerPoints(Size);
		Mesh.Indices = {FTriIndices(1, 2, 3)};
		return Mesh;
	}

	// One body with a ray that must hit it. The expected point and normal are in world space,
	// after scale and location have been applied; the normal has unit length.
	struct FScaledCase
	{
		const char* Name;
		FPhysicsBodyDesc Desc;
		FVector RayStart;
		FVector RayEnd;
		FVector ExpectedPoint;
		FVector ExpectedNormal;
	};

	// Replaces the whole transform, so a rotation or location already set in Desc is lost. Desc is
	// a copy and the caller's value stays as it was.
	FPhysicsBodyDesc WithScale(FPhysicsBodyDesc Desc, const FVector& Scale, const FVector& Location = FVector(0.f))
	{
		Desc.Transform = FTransform(FQuat::Identity, Location, Scale);
		return Desc;
	}

	// Sizes are full edge lengths, so each face is 50 cm from Center before scaling. Like the
	// other builders here it leaves Filter at its default, and the tests rely on that default
	// letting the trace channel hit.
	FPhysicsBodyDesc MakeBox(const FVector& Center)
	{
		FPhysicsBodyDesc Desc;
		Desc.AggGeom.BoxElems.Add(FKBoxElem(100.f, 100.f, 100.f, Center));
		return Desc;
	}

	FPhysicsBodyDesc MakeSphere()
	{
		FPhysicsBodyDesc Desc;
		Desc.AggGeom.SphereElems.Add(FKSphereElem(50.f));
		return Desc;
	}

	// Radius 10 and a straight part of 40 give a total length of 60, so the unscaled top is at Z =
	// 30.
	FPhysicsBodyDesc MakeCapsule()
	{
		FPhysicsBodyDesc Desc;
		Desc.AggGeom.SphylElems.Add(FKSphylElem(10.f, 40.f));
		return Desc;
	}

	FPhysicsBodyDesc MakeCorner()
	{
		FPhysicsBodyDesc Desc;
		Desc.AggGeom.ConvexElems.Add(FKConvexElem(MakeCornerPoints(100.f)));
		return Desc;
	}

	// With bComplexAsSimple the triangles also answer simple queries; without it only a complex
	// query can meet them.
	FPhysicsBodyDesc MakeSlope(bool bComplexAsSimple)
	{
		FPhysicsBodyDesc Desc;
		Desc.TriMesh = MakeSlopeMesh(100.f);
		Desc.bUseComplexAsSimple = bComplexAsSimple;
		return Desc;
	}

	void PrintTo(const FScaledCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	const FVector Up(0.f, 0.f, 1.f);
	const float InvSqrt3 = 0.57735027f;

	// Expected points come from the scaled surface. BoxMirrored: the centre goes from 20 to -40
	// and the half size to 100, so the right face is at -40 + 100 = 60. ConvexStretched: the
	// slanted plane is x/200 + y/100 + z/100 = 1, so at (20, 20) Z is 100 x (1 - 0.1 - 0.2) = 70.
	// ComplexMeshMirrored: 200 x (1 - 0.1 - 0.1) + 10 = 170. Normals divide by the scale: a factor
	// of 2 on X leaves 0.5 there.
	std::vector<FScaledCase> MakeScaledCases()
	{
		return {
			// Boxes scale on each axis; a mirrored box keeps its extents, its centre is mirrored.
			{"BoxStretched", WithScale(MakeBox(FVector(0.f)), FVector(2.f, 1.f, 0.5f)), FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), FVector(0.f, 0.f, 25.f), Up},
			{"BoxStretchedSide", WithScale(MakeBox(FVector(0.f)), FVector(2.f, 1.f, 0.5f)), FVector(300.f, 0.f, 0.f), FVector(0.f), FVector(100.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f)},
			{"BoxMirrored", WithScale(MakeBox(FVector(20.f, 0.f, 0.f)), FVector(-2.f, 1.f, 1.f)), FVector(300.f, 0.f, 0.f), FVector(-300.f, 0.f, 0.f), FVector(60.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f)},
			// Spheres take the smallest axis.
			{"SphereStretched", WithScale(MakeSphere(), FVector(2.f, 3.f, -0.5f)), FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), FVector(0.f, 0.f, 25.f), Up},
			// Capsules: the radius takes the larger of X and Y, the whole length takes Z.
			{"CapsuleTop", WithScale(MakeCapsule(), FVector(3.f, 1.f, 2.f)), FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), FVector(0.f, 0.f, 60.f), Up},
			{"CapsuleSide", WithScale(MakeCapsule(), FVector(3.f, 1.f, -2.f)), FVector(0.f, 200.f, 0.f), FVector(0.f), FVector(0.f, 30.f, 0.f), FVector(0.f, 1.f, 0.f)},
			// Hulls follow any scale; a mirror turns them inside out unless the winding is rebuilt.
			{"ConvexStretched", WithScale(MakeCorner(), FVector(2.f, 1.f, 1.f)), FVector(20.f, 20.f, 200.f), FVector(20.f, 20.f, -200.f), FVector(20.f, 20.f, 70.f),
				FVector(0.5f, 1.f, 1.f).GetSafeNormal()},
			{"ConvexMirrored", WithScale(MakeCorner(), FVector(-1.f, 1.f, 1.f)), FVector(-200.f, 10.f, 10.f), FVector(0.f, 10.f, 10.f), FVector(-80.f, 10.f, 10.f),
				FVector(-InvSqrt3, InvSqrt3, InvSqrt3)},
			// Meshes: hits and normals under stretch and mirror, for simple and complex traces.
			{"MeshStretched", WithScale(MakeSlope(true), FVector(2.f, 1.f, 1.f)), FVector(40.f, 10.f, 200.f), FVector(40.f, 10.f, -200.f), FVector(40.f, 10.f, 70.f),
				FVector(0.5f, 1.f, 1.f).GetSafeNormal()},
			{"MeshMirrored", WithScale(MakeSlope(true), FVector(-2.f, 1.f, 1.f)), FVector(-40.f, 10.f, 200.f), FVector(-40.f, 10.f, -200.f), FVector(-40.f, 10.f, 70.f),
				FVector(-0.5f, 1.f, 1.f).GetSafeNormal()},
			{"ComplexMeshMirrored", WithScale(MakeSlope(false), FVector(1.f, -1.f, 2.f), FVector(0.f, 0.f, 10.f)), FVector(10.f, -10.f, 300.f), FVector(10.f, -10.f, -300.f),
				FVector(10.f, -10.f, 170.f), FVector(1.f, -1.f, 0.5f).GetSafeNormal()},
		};
	}

	class ScaledBodyTest : public ::testing::TestWithParam<FScaledCase>
	{
	};

	TEST_P(ScaledBodyTest, RaysHitWhereTheScaledShapeIsWithItsNormal)
	{
		FPhysScene Scene;
		const FPhysicsBodyHandle Body = Scene.CreateBody(GetParam().Desc);
		FPhysicsHit Hit;
		// The second filter argument selects complex tracing. It is false for MakeSlope(true),
		// whose triangles must answer a simple query, and true for MakeSlope(false), which has
		// nothing else to hit.
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, GetParam().RayStart, GetParam().RayEnd, FPhysicsQueryFilter(TraceChannel, !GetParam().Desc.bUseComplexAsSimple)));
		EXPECT_EQ(Hit.Body, Body);
		EXPECT_TRUE(Hit.ImpactPoint.Equals(GetParam().ExpectedPoint, 0.15f)) << Hit.ImpactPoint.ToString().operator*();
		EXPECT_TRUE(Hit.ImpactNormal.Equals(GetParam().ExpectedNormal, 2.e-3f)) << Hit.ImpactNormal.ToString().operator*();
	}

	TEST_P(ScaledBodyTest, SweepsHitTheSameSurfaceWithItsNormal)
	{
		FPhysScene Scene;
		Scene.CreateBody(GetParam().Desc);
		const FVector Direction = (GetParam().RayEnd - GetParam().RayStart).GetSafeNormal();
		FPhysicsHit Hit;
		// The path is the ray of the line test, so the sphere must meet the same face. The
		// expected points lie inside faces, away from edges, which keeps the normal unambiguous.
		ASSERT_TRUE(Scene.SweepSingle(Hit, GetParam().RayStart, GetParam().RayEnd, FQuat::Identity, FCollisionShape::MakeSphere(1.f),
			FPhysicsQueryFilter(TraceChannel, !GetParam().Desc.bUseComplexAsSimple)));
		EXPECT_TRUE(Hit.ImpactNormal.Equals(GetParam().ExpectedNormal, 2.e-2f)) << Hit.ImpactNormal.ToString().operator*();
		// The sphere stops one radius away from the surface.
		const float Gap = FVector::DotProduct(Hit.Location - GetParam().ExpectedPoint, GetParam().ExpectedNormal);
		// Measuring along the normal makes the gap equal the radius on slanted faces too. In
		// ConvexStretched the normal's Z is 2/3, so the centre stops 1.5 cm above the point along
		// the ray, yet 1.5 x 2/3 = 1 cm from the plane.
		EXPECT_NEAR(Gap, 1.f, 0.15f);
		// The centre must also stop before the expected point as seen along the path, not beyond
		// it.
		EXPECT_LT(FVector::DotProduct(Hit.Location - GetParam().ExpectedPoint, Direction), 0.f);
	}

	INSTANTIATE_TEST_SUITE_P(AllScales, ScaledBodyTest, ::testing::ValuesIn(MakeScaledCases()),
		[](const ::testing::TestParamInfo<FScaledCase>& Info) { return std::string(Info.param.Name); });
}

namespace
{
	TEST(ScaledBoundsTest, BoundsFollowScaleRotationAndMoves)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc Desc;
		Desc.AggGeom.BoxElems.Add(FKBoxElem(100.f, 100.f, 100.f, FVector(10.f, 0.f, 0.f)));
		Desc.Transform = FTransform(FQuat(FVector(0.f, 0.f, 1.f), PI / 2.f), FVector(0.f, 0.f, 50.f), FVector(2.f, 1.f, 1.f));
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		// 200 x 100 x 100 around (20, 0, 0) locally, turned a quarter about Z.
		const FBox Bounds = Scene.GetBodyBounds(Body);
		// Scale applies first, then rotation, then location. The quarter turn takes the centre
		// (20, 0, 0) to (0, 20, 0) and swaps the X and Y half sizes to 50 and 100, so Y runs from
		// -80 to 120; the location lifts Z to 0..100.
		EXPECT_TRUE(Bounds.Min.Equals(FVector(-50.f, -80.f, 0.f), 0.2f)) << Bounds.Min.ToString().operator*();
		EXPECT_TRUE(Bounds.Max.Equals(FVector(50.f, 120.f, 100.f), 0.2f)) << Bounds.Max.ToString().operator*();

		// The new transform has unit scale and no rotation, and both replace the old ones. The box
		// is 100 cm wide again around (10, 0, 0), so X runs from -40 to 60.
		Scene.SetBodyTransform(Body, FTransform(FVector(0.f, 0.f, 0.f)));
		const FBox Moved = Scene.GetBodyBounds(Body);
		EXPECT_TRUE(Moved.Min.Equals(FVector(-40.f, -50.f, -50.f), 0.2f)) << Moved.Min.ToString().operator*();
		EXPECT_TRUE(Moved.Max.Equals(FVector(60.f, 50.f, 50.f), 0.2f)) << Moved.Max.ToString().operator*();
	}
}
