/*
 * Checks the vector types against hand-computed results: FVector first and in most depth, then
 * FVector2D, FVector4 and the integer types. Each test builds its own values, so order does not
 * matter. A tolerance of 0 marks results that are expected without rounding error, and larger ones
 * allow for square roots and trigonometry. Several tests come in pairs just inside and just
 * outside a limit, which fixes default tolerances that callers depend on. Others record where
 * similar functions differ, such as how they treat zero, tiny input or fractions.
 */
#include "MathTestHelpers.h"

#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/Plane.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Math/Vector4.h"

#include <cstring>
#include <limits>

namespace
{
	// Compares raw bytes, which is stricter than a comparison by value: 0 and -0 count as
	// different here.
	bool BitwiseEqual(const FVector& A, const FVector& B)
	{
		return std::memcmp(&A, &B, sizeof(FVector)) == 0;
	}

	TEST(MathVector, GetSafeNormalThresholds)
	{
		// The limit applies to the squared length of the whole vector. 0.99e-4 squared is about
		// 0.98e-8 and falls below it, 1.01e-4 squared is about 1.02e-8 and passes. In the last row
		// each component alone would be too small, but 3 * 3.6e-9 = 1.08e-8 is enough.
		const struct
		{
			const char* Name;
			FVector Input;
			FVector Expected;
		} Cases[] = {
			{ "squared length just below 1e-8 gives zero", FVector(0.99e-4f, 0.f, 0.f), FVector(0.f) },
			{ "squared length just above 1e-8 is normalized", FVector(1.01e-4f, 0.f, 0.f), FVector(1.f, 0.f, 0.f) },
			{ "zero stays zero", FVector(0.f), FVector(0.f) },
			{ "long vector", FVector(0.f, 3.f, -4.f), FVector(0.f, 0.6f, -0.8f) },
			{ "tiny components spread over axes", FVector(6e-5f, 6e-5f, 6e-5f), FVector(0.57735027f) },
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			EXPECT_VECTOR_NEAR(Case.Input.GetSafeNormal(), Case.Expected, 1e-6f);
		}

		// A custom tolerance moves the threshold.
		EXPECT_VECTOR_NEAR(FVector(0.5f, 0.f, 0.f).GetSafeNormal(0.3f), FVector(0.f), 0.f);
		// The tolerance is compared with the squared length too: 0.5 squared is 0.25, below 0.3,
		// while 0.6 squared is 0.36.
		EXPECT_VECTOR_NEAR(FVector(0.6f, 0.f, 0.f).GetSafeNormal(0.3f), FVector(1.f, 0.f, 0.f), 1e-6f);
	}

	TEST(MathVector, GetSafeNormalReturnsAnExactlyUnitVectorUntouched)
	{
		const FVector Units[] = { FVector(0.6f, 0.8f, 0.f), FVector(0.f, 0.f, -1.f), FVector(0.f, 0.8f, 0.6f) };
		for (const FVector& Unit : Units)
		{
			// The test only means something if the squared length is exactly 1 in float
			// arithmetic, so a row that misses this ends the test here.
			ASSERT_EQ(Unit.SizeSquared(), 1.f);
			// A comparison by bits catches a rescale by an inverse root that is off in the last
			// digit, which a tolerance would let through.
			EXPECT_TRUE(BitwiseEqual(Unit.GetSafeNormal(), Unit)) << ::testing::PrintToString(Unit);
		}
	}

	TEST(MathVector, GetSafeNormal2DDropsZ)
	{
		// Only X and Y count towards the length, and Z must come out as 0. The second row already
		// has unit length in the plane, so returning the input unchanged would wrongly keep Z = 5.
		// In the fourth row a large Z must not lift a tiny planar part over the limit.
		const struct
		{
			FVector Input;
			FVector Expected;
		} Cases[] = {
			{ FVector(3.f, 4.f, 5.f), FVector(0.6f, 0.8f, 0.f) },
			{ FVector(1.f, 0.f, 5.f), FVector(1.f, 0.f, 0.f) },
			{ FVector(0.f, -1.f, 0.f), FVector(0.f, -1.f, 0.f) },
			{ FVector(0.99e-4f, 0.f, 7.f), FVector(0.f) },
			{ FVector(0.f, 0.f, 7.f), FVector(0.f) },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_VECTOR_NEAR(Case.Input.GetSafeNormal2D(), Case.Expected, 1e-6f);
		}
	}

	TEST(MathVector, NormalizeReportsWhetherItCould)
	{
		FVector Long(0.f, 3.f, 4.f);
		EXPECT_TRUE(Long.Normalize());
		EXPECT_VECTOR_NEAR(Long, FVector(0.f, 0.6f, 0.8f), 1e-6f);

		FVector Tiny(1e-5f, 0.f, 0.f);
		// On failure the vector keeps its old value, so callers have to look at the return value.
		EXPECT_FALSE(Tiny.Normalize());
		EXPECT_VECTOR_NEAR(Tiny, FVector(1e-5f, 0.f, 0.f), 0.f);

		EXPECT_VECTOR_NEAR(FVector(0.f, 3.f, 4.f).GetUnsafeNormal(), FVector(0.f, 0.6f, 0.8f), 1e-6f);

		FVector Direction;
		float Length;
		FVector(0.f, -6.f, 8.f).ToDirectionAndLength(Direction, Length);
		EXPECT_FLOAT_EQ(Length, 10.f);
		EXPECT_VECTOR_NEAR(Direction, FVector(0.f, -0.6f, 0.8f), 1e-6f);
	}

	TEST(MathVector, IsNormalizedAllowsOnePercentOnTheSquaredLength)
	{
		// 1.004 squared is about 1.008, within 0.01 of 1. 1.006 squared is about 1.012 and is
		// refused.
		EXPECT_TRUE(FVector(1.f, 0.f, 0.f).IsNormalized());
		EXPECT_TRUE(FVector(1.004f, 0.f, 0.f).IsNormalized());
		EXPECT_FALSE(FVector(1.006f, 0.f, 0.f).IsNormalized());
		EXPECT_FALSE(FVector(0.f).IsNormalized());
	}

	TEST(MathVector, LengthsAndDistances)
	{
		// 9 + 16 + 144 = 169 gives length 13, and the XY part alone gives 5. A and B below differ
		// by this same vector, so the distances repeat these numbers.
		const FVector V(3.f, 4.f, 12.f);
		EXPECT_FLOAT_EQ(V.Size(), 13.f);
		EXPECT_FLOAT_EQ(V.SizeSquared(), 169.f);
		EXPECT_FLOAT_EQ(V.Size2D(), 5.f);
		EXPECT_FLOAT_EQ(V.SizeSquared2D(), 25.f);

		const FVector A(1.f, 2.f, 3.f);
		const FVector B(4.f, 6.f, 15.f);
		EXPECT_FLOAT_EQ(FVector::Dist(A, B), 13.f);
		EXPECT_FLOAT_EQ(FVector::Distance(A, B), 13.f);
		EXPECT_FLOAT_EQ(FVector::DistSquared(A, B), 169.f);
		EXPECT_FLOAT_EQ(FVector::DistXY(A, B), 5.f);
		EXPECT_FLOAT_EQ(FVector::Dist2D(A, B), 5.f);
		EXPECT_FLOAT_EQ(FVector::DistSquaredXY(A, B), 25.f);
	}

	TEST(MathVector, DotAndCrossProducts)
	{
		const FVector X(1.f, 0.f, 0.f);
		const FVector Y(0.f, 1.f, 0.f);
		const FVector Z(0.f, 0.f, 1.f);
		// Right-handed cross products.
		EXPECT_VECTOR_NEAR(X ^ Y, Z, 0.f);
		EXPECT_VECTOR_NEAR(Y ^ Z, X, 0.f);
		EXPECT_VECTOR_NEAR(Z ^ X, Y, 0.f);
		// The first component is 2 * 6 - 3 * 5 = -3, the second 3 * 4 - 1 * 6 = 6 and the third 1
		// * 5 - 2 * 4 = -3.
		EXPECT_VECTOR_NEAR(FVector::CrossProduct(FVector(1.f, 2.f, 3.f), FVector(4.f, 5.f, 6.f)), FVector(-3.f, 6.f, -3.f), 0.f);
		EXPECT_FLOAT_EQ(FVector(1.f, 2.f, 3.f) | FVector(4.f, 5.f, 6.f), 32.f);
		EXPECT_FLOAT_EQ(FVector::DotProduct(FVector(1.f, 2.f, 3.f), FVector(4.f, -5.f, 2.f)), 0.f);
		EXPECT_FLOAT_EQ(FVector::Triple(X, Y, Z), 1.f);
		// Swapping two arguments turns the frame left-handed and flips the sign.
		EXPECT_FLOAT_EQ(FVector::Triple(Y, X, Z), -1.f);
	}

	TEST(MathVector, Projections)
	{
		// The target need not have unit length, because its squared length is divided out: 6 / 9 *
		// 3 = 2.
		EXPECT_VECTOR_NEAR(FVector(2.f, 2.f, 0.f).ProjectOnTo(FVector(3.f, 0.f, 0.f)), FVector(2.f, 0.f, 0.f), 1e-6f);
		EXPECT_VECTOR_NEAR(FVector(2.f, 3.f, 4.f).ProjectOnToNormal(FVector(0.f, 0.f, 1.f)), FVector(0.f, 0.f, 4.f), 0.f);
		EXPECT_VECTOR_NEAR(FVector::VectorPlaneProject(FVector(2.f, 3.f, 4.f), FVector(0.f, 0.f, 1.f)), FVector(2.f, 3.f, 0.f), 0.f);

		const FVector Point(1.f, 2.f, 5.f);
		const FVector Base(7.f, -3.f, 2.f);
		const FVector Normal(0.f, 0.f, 1.f);
		// The distance is signed, (Point - Base) | Normal = 5 - 2 = 3, and becomes negative behind
		// the plane. The X and Y of Base have no effect, since they lie within the plane.
		EXPECT_FLOAT_EQ(FVector::PointPlaneDist(Point, Base, Normal), 3.f);
		EXPECT_FLOAT_EQ(FVector::PointPlaneDist(FVector(0.f, 0.f, -1.f), Base, Normal), -3.f);
		EXPECT_VECTOR_NEAR(FVector::PointPlaneProject(Point, Base, Normal), FVector(1.f, 2.f, 2.f), 1e-6f);
		// The fourth plane value is the distance from the origin along the normal, so this is the
		// plane Z = 2. The next line describes the same plane by three points on it.
		EXPECT_VECTOR_NEAR(FVector::PointPlaneProject(Point, FPlane(0.f, 0.f, 1.f, 2.f)), FVector(1.f, 2.f, 2.f), 1e-6f);
		EXPECT_VECTOR_NEAR(FVector::PointPlaneProject(Point, FVector(0.f, 0.f, 2.f), FVector(1.f, 0.f, 2.f), FVector(0.f, 1.f, 2.f)), FVector(1.f, 2.f, 2.f), 1e-6f);
	}

	TEST(MathVector, Mirroring)
	{
		// Mirroring removes the part along the normal twice: 3 - 2 * 3 = -3.
		EXPECT_VECTOR_NEAR(FVector(1.f, 2.f, 3.f).MirrorByVector(FVector(0.f, 0.f, 1.f)), FVector(1.f, 2.f, -3.f), 0.f);
		EXPECT_VECTOR_NEAR(FVector(1.f, 2.f, 3.f).MirrorByVector(FVector(1.f, 0.f, 0.f)), FVector(-1.f, 2.f, 3.f), 0.f);
		// The point lies 1 above the plane Z = 2 and ends up 1 below it.
		EXPECT_VECTOR_NEAR(FVector(1.f, 2.f, 3.f).MirrorByPlane(FPlane(0.f, 0.f, 1.f, 2.f)), FVector(1.f, 2.f, 1.f), 1e-6f);
	}

	TEST(MathVector, ClampingLength)
	{
		const FVector V(3.f, 4.f, 0.f);
		EXPECT_VECTOR_NEAR(V.GetClampedToMaxSize(2.5f), FVector(1.5f, 2.f, 0.f), 1e-6f);
		EXPECT_VECTOR_NEAR(V.GetClampedToMaxSize(10.f), V, 0.f);
		EXPECT_VECTOR_NEAR(V.GetClampedToMaxSize(0.f), FVector(0.f), 0.f);
		// The lower bound stretches short vectors: length 5 becomes 10, so the components double.
		EXPECT_VECTOR_NEAR(V.GetClampedToSize(10.f, 20.f), FVector(6.f, 8.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(V.GetClampedToSize(1.f, 2.f), FVector(1.2f, 1.6f, 0.f), 1e-6f);
		EXPECT_VECTOR_NEAR(V.GetClampedToSize(1.f, 20.f), V, 1e-6f);
		// A zero vector has no direction to stretch along, so it stays zero despite the minimum of
		// 1.
		EXPECT_VECTOR_NEAR(FVector(0.f).GetClampedToSize(1.f, 2.f), FVector(0.f), 0.f);
		// The 2D versions measure and scale X and Y only, and Z passes through.
		EXPECT_VECTOR_NEAR(FVector(3.f, 4.f, 9.f).GetClampedToMaxSize2D(2.5f), FVector(1.5f, 2.f, 9.f), 1e-6f);
		EXPECT_VECTOR_NEAR(FVector(3.f, 4.f, 9.f).GetClampedToSize2D(10.f, 20.f), FVector(6.f, 8.f, 9.f), 1e-5f);
		// Each axis is clamped separately, so unlike the length clamps this can change the
		// direction.
		EXPECT_VECTOR_NEAR(FVector(5.f, -7.f, 1.f).BoundToCube(3.f), FVector(3.f, -3.f, 1.f), 0.f);
	}

	TEST(MathVector, ComponentQueries)
	{
		const FVector V(1.f, -5.f, 3.f);
		EXPECT_EQ(V.GetMax(), 3.f);
		EXPECT_EQ(V.GetMin(), -5.f);
		EXPECT_EQ(V.GetAbsMax(), 5.f);
		EXPECT_EQ(V.GetAbsMin(), 1.f);
		EXPECT_VECTOR_NEAR(V.GetAbs(), FVector(1.f, 5.f, 3.f), 0.f);
		EXPECT_VECTOR_NEAR(V.ComponentMin(FVector(0.f, 0.f, 4.f)), FVector(0.f, -5.f, 3.f), 0.f);
		EXPECT_VECTOR_NEAR(V.ComponentMax(FVector(0.f, 0.f, 4.f)), FVector(1.f, 0.f, 4.f), 0.f);
		// A zero component yields 1 here, whereas FMath::Sign gives 0 for zero.
		EXPECT_VECTOR_NEAR(FVector(0.f, -2.f, 3.f).GetSignVector(), FVector(1.f, -1.f, 1.f), 0.f);
		// The reciprocal of a zero component is BIG_NUMBER, which is finite, and not infinity.
		EXPECT_VECTOR_NEAR(FVector(2.f, 0.f, -4.f).Reciprocal(), FVector(0.5f, BIG_NUMBER, -0.25f), 0.f);
		EXPECT_EQ(V[0], 1.f);
		EXPECT_EQ(V[1], -5.f);
		EXPECT_EQ(V[2], 3.f);
	}

	TEST(MathVector, ZeroAndEqualityTests)
	{
		EXPECT_TRUE(FVector(1e-5f, -1e-5f, 0.f).IsNearlyZero());
		EXPECT_FALSE(FVector(0.f, 2e-4f, 0.f).IsNearlyZero());
		EXPECT_TRUE(FVector(0.f, 2e-4f, 0.f).IsNearlyZero(1e-3f));
		EXPECT_TRUE(FVector(0.f).IsZero());
		// IsZero has no tolerance, so even 1e-30 counts as nonzero.
		EXPECT_FALSE(FVector(0.f, 1e-30f, 0.f).IsZero());
		EXPECT_TRUE(FVector(1.f, 2.f, 3.f).Equals(FVector(1.00005f, 2.f, 2.99995f)));
		EXPECT_FALSE(FVector(1.f, 2.f, 3.f).Equals(FVector(1.f, 2.001f, 3.f)));
		EXPECT_TRUE(FVector(1.f, 2.f, 3.f).Equals(FVector(1.f, 2.001f, 3.f), 0.01f));
		EXPECT_TRUE(FVector(2.f, 2.00001f, 1.99999f).IsUniform());
		EXPECT_FALSE(FVector(2.f, 2.f, 2.1f).IsUniform());
	}

	TEST(MathVector, ContainsNaN)
	{
		EXPECT_FALSE(FVector(1.f, 2.f, 3.f).ContainsNaN());
		EXPECT_TRUE(FVector(std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f).ContainsNaN());
		// Infinity is reported as well, so the check really asks for any component that is not
		// finite.
		EXPECT_TRUE(FVector(0.f, 0.f, std::numeric_limits<float>::infinity()).ContainsNaN());
	}

	TEST(MathVector, HeadingAndPlanarCosine)
	{
		// The heading is the angle of (X, Y) measured from +X towards +Y, in radians, and Z is
		// ignored.
		const struct
		{
			FVector Direction;
			float Heading;
		} Cases[] = {
			{ FVector(1.f, 0.f, 5.f), 0.f },
			{ FVector(0.f, 1.f, 0.f), HALF_PI },
			{ FVector(0.f, -2.f, 0.f), -HALF_PI },
			{ FVector(-1.f, 0.f, 0.f), PI },
			{ FVector(1.f, 1.f, 0.f), PI / 4.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_NEAR(Case.Direction.HeadingAngle(), Case.Heading, 1e-5f) << ::testing::PrintToString(Case.Direction);
		}
		// Both vectors are reduced to their XY parts and divided by those lengths, so neither Z
		// nor scale changes the cosine.
		EXPECT_NEAR(FVector(1.f, 0.f, 5.f).CosineAngle2D(FVector(0.f, 3.f, -2.f)), 0.f, 1e-6f);
		EXPECT_NEAR(FVector(1.f, 1.f, 0.f).CosineAngle2D(FVector(1.f, 0.f, 9.f)), 0.70710678f, 1e-6f);
		EXPECT_NEAR(FVector(2.f, 0.f, 0.f).CosineAngle2D(FVector(-1.f, 0.f, 4.f)), -1.f, 1e-6f);
	}

	TEST(MathVector, RotateAngleAxisIsRightHanded)
	{
		// A positive angle about Z turns X towards Y, and the other axes follow in cycle. The last
		// axis is the unit diagonal, about which 120 degrees moves each coordinate axis onto the
		// next.
		const struct
		{
			FVector Input;
			float Degrees;
			FVector Axis;
			FVector Expected;
		} Cases[] = {
			{ FVector(1.f, 0.f, 0.f), 90.f, FVector(0.f, 0.f, 1.f), FVector(0.f, 1.f, 0.f) },
			{ FVector(0.f, 1.f, 0.f), 90.f, FVector(1.f, 0.f, 0.f), FVector(0.f, 0.f, 1.f) },
			{ FVector(0.f, 0.f, 1.f), 90.f, FVector(0.f, 1.f, 0.f), FVector(1.f, 0.f, 0.f) },
			{ FVector(1.f, 0.f, 0.f), -90.f, FVector(0.f, 0.f, 1.f), FVector(0.f, -1.f, 0.f) },
			{ FVector(1.f, 2.f, 3.f), 180.f, FVector(0.f, 0.f, 1.f), FVector(-1.f, -2.f, 3.f) },
			{ FVector(1.f, 0.f, 0.f), 120.f, FVector(0.57735027f), FVector(0.f, 1.f, 0.f) },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_VECTOR_NEAR(Case.Input.RotateAngleAxis(Case.Degrees, Case.Axis), Case.Expected, 1e-5f);
		}
	}

	TEST(MathVector, RotationFacesAlongTheVector)
	{
		// The rotator values are pitch, yaw and roll, in degrees. Straight up has no heading of
		// its own, and yaw must then be 0.
		const struct
		{
			FVector Direction;
			FRotator Expected;
		} Cases[] = {
			{ FVector(1.f, 0.f, 0.f), FRotator(0.f, 0.f, 0.f) },
			{ FVector(1.f, 1.f, 0.f), FRotator(0.f, 45.f, 0.f) },
			{ FVector(0.f, -3.f, 0.f), FRotator(0.f, -90.f, 0.f) },
			{ FVector(-1.f, 0.f, 0.f), FRotator(0.f, 180.f, 0.f) },
			{ FVector(1.f, 0.f, 1.f), FRotator(45.f, 0.f, 0.f) },
			{ FVector(0.f, 0.f, 2.f), FRotator(90.f, 0.f, 0.f) },
			{ FVector(0.f, 1.f, -1.f), FRotator(-45.f, 90.f, 0.f) },
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(::testing::PrintToString(Case.Direction));
			const FRotator Rotation = Case.Direction.Rotation();
			EXPECT_NEAR(Rotation.Pitch, Case.Expected.Pitch, 1e-4f);
			EXPECT_NEAR(Rotation.Yaw, Case.Expected.Yaw, 1e-4f);
			// A direction alone says nothing about roll, so it has to be exactly 0.
			EXPECT_EQ(Rotation.Roll, 0.f);
			EXPECT_TRUE(Case.Direction.ToOrientationRotator() == Rotation);

			// The direct quaternion route has to agree with the route through the rotator, and its
			// forward vector must point along the input, whatever the input's length.
			const FQuat Orientation = Case.Direction.ToOrientationQuat();
			EXPECT_SAME_ROTATION(Orientation, Rotation.Quaternion(), 1e-5f);
			EXPECT_VECTOR_NEAR(Orientation.GetForwardVector(), Case.Direction.GetSafeNormal(), 1e-5f);
		}
	}

	TEST(MathVector, FindBestAxisVectorsCompletesAnOrthonormalFrame)
	{
		// The three coordinate axes are the risky input: a helper axis parallel to the normal
		// would give a zero cross product. The fourth row is a tilted unit vector, 0.2304 + 0.36 +
		// 0.4096 = 1.
		const FVector Normals[] = { FVector(0.f, 0.f, 1.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.48f, 0.6f, 0.64f) };
		for (const FVector& Normal : Normals)
		{
			SCOPED_TRACE(::testing::PrintToString(Normal));
			FVector Axis1;
			FVector Axis2;
			Normal.FindBestAxisVectors(Axis1, Axis2);
			// Only unit length and right angles are required. Which pair of axes is chosen, and
			// its handedness, stays open.
			EXPECT_NEAR(Axis1.Size(), 1.f, 1e-5f);
			EXPECT_NEAR(Axis2.Size(), 1.f, 1e-5f);
			EXPECT_NEAR(Axis1 | Normal, 0.f, 1e-5f);
			EXPECT_NEAR(Axis2 | Normal, 0.f, 1e-5f);
			EXPECT_NEAR(Axis1 | Axis2, 0.f, 1e-5f);
		}
	}

	TEST(MathVector, CreateOrthonormalBasisKeepsZ)
	{
		FVector X(1.f, 0.f, 1.f);
		FVector Y(0.f, 2.f, 2.f);
		FVector Z(0.f, 0.f, 3.f);
		// All three arguments are overwritten. Z only changes length, and the others lose their
		// part along Z before being normalized: (1, 0, 1) becomes (1, 0, 0).
		FVector::CreateOrthonormalBasis(X, Y, Z);
		EXPECT_VECTOR_NEAR(X, FVector(1.f, 0.f, 0.f), 1e-6f);
		EXPECT_VECTOR_NEAR(Y, FVector(0.f, 1.f, 0.f), 1e-6f);
		EXPECT_VECTOR_NEAR(Z, FVector(0.f, 0.f, 1.f), 1e-6f);
	}

	TEST(MathVector, NormalRelations)
	{
		const FVector Up(0.f, 0.f, 1.f);
		// Parallel accepts opposite directions, Coincident does not.
		EXPECT_TRUE(FVector::Parallel(Up, -Up));
		EXPECT_FALSE(FVector::Coincident(Up, -Up));
		EXPECT_TRUE(FVector::Coincident(Up, FVector(0.01f, 0.f, 1.f).GetSafeNormal()));
		EXPECT_FALSE(FVector::Parallel(Up, FVector(0.1f, 0.f, 1.f).GetSafeNormal()));
		EXPECT_TRUE(FVector::Orthogonal(Up, FVector(1.f, 0.f, 0.f)));
		// The normals may be opposed, and only the offset along the normal counts: 0.05 is
		// accepted, 0.5 below is not. The shift of 7 and 3 lies within the plane.
		EXPECT_TRUE(FVector::Coplanar(FVector(0.f, 0.f, 5.f), Up, FVector(7.f, 3.f, 5.05f), -Up));
		EXPECT_FALSE(FVector::Coplanar(FVector(0.f, 0.f, 5.f), Up, FVector(7.f, 3.f, 5.5f), Up));
		EXPECT_TRUE(FVector::PointsAreSame(FVector(1.f), FVector(1.00001f)));
		EXPECT_FALSE(FVector::PointsAreSame(FVector(1.f), FVector(1.0001f)));
		// The limit holds per axis. Each axis differs by 0.4, although the straight distance is
		// about 0.69.
		EXPECT_TRUE(FVector::PointsAreNear(FVector(1.f), FVector(1.4f), 0.5f));
		// The box reaches |0.6| * 10 + |-0.8| * 5 + 0 * 100 = 10 along the normal.
		EXPECT_FLOAT_EQ(FVector::BoxPushOut(FVector(0.6f, -0.8f, 0.f), FVector(10.f, 5.f, 100.f)), 10.f);
	}

	TEST(MathVector, TextForms)
	{
		EXPECT_STREQ(*FVector(1.f, -2.5f, 0.f).ToString(), "X=1.000 Y=-2.500 Z=0.000");
		// The compact form leaves out zero components and prints two decimals, with a special text
		// when nothing remains.
		EXPECT_STREQ(*FVector(0.f).ToCompactString(), "V(0)");
		EXPECT_STREQ(*FVector(1.f, 0.f, -2.5f).ToCompactString(), "V(X=1.00, Z=-2.50)");
		EXPECT_STREQ(*FVector(0.f, 3.f, 0.f).ToCompactString(), "V(Y=3.00)");
	}

	TEST(MathVector, HashAgreesWithEquality)
	{
		EXPECT_EQ(GetTypeHash(FVector(1.f, 2.f, 3.f)), GetTypeHash(FVector(1.f, 2.f, 3.f)));
		// 0 and -0 compare equal but have different bits. Hashing the raw bits would give equal
		// vectors different hashes and break lookups in hashed containers.
		EXPECT_EQ(GetTypeHash(FVector(0.f, -0.f, 0.f)), GetTypeHash(FVector(-0.f, 0.f, -0.f)));
		EXPECT_NE(GetTypeHash(FVector(1.f, 2.f, 3.f)), GetTypeHash(FVector(3.f, 2.f, 1.f)));
		EXPECT_NE(GetTypeHash(FVector(1.f, 2.f, 3.f)), GetTypeHash(FVector(1.f, 2.f, 3.5f)));
	}

	TEST(MathVector2D, NormalsRotationAndProducts)
	{
		EXPECT_TRUE(FVector2D(3.f, 4.f).GetSafeNormal().Equals(FVector2D(0.6f, 0.8f)));
		EXPECT_TRUE(FVector2D(1e-5f, 0.f).GetSafeNormal().IsZero());
		FVector2D Tiny(1e-5f, 1e-5f);
		// In contrast to FVector::Normalize, a vector that is too short is set to zero here.
		Tiny.Normalize();
		EXPECT_TRUE(Tiny.IsZero());

		EXPECT_TRUE(FVector2D(1.f, 0.f).GetRotated(90.f).Equals(FVector2D(0.f, 1.f), 1e-6f));
		EXPECT_TRUE(FVector2D(0.f, 2.f).GetRotated(90.f).Equals(FVector2D(-2.f, 0.f), 1e-6f));
		EXPECT_FLOAT_EQ(FVector2D(1.f, 0.f) ^ FVector2D(0.f, 1.f), 1.f);
		EXPECT_FLOAT_EQ(FVector2D(2.f, 3.f) | FVector2D(4.f, -1.f), 5.f);
		EXPECT_FLOAT_EQ(FVector2D::Distance(FVector2D(1.f, 1.f), FVector2D(4.f, 5.f)), 5.f);
		// -2.6 becomes -3, so the conversion does not simply cut off the fraction, as FIntVector
		// does with -1.7 further down.
		EXPECT_EQ(FVector2D(1.4f, -2.6f).IntPoint(), FIntPoint(1, -3));
		EXPECT_TRUE(FVector2D(1.f, 2.f) < FVector2D(2.f, 3.f));
		// Both components have to be smaller. 1 < 2 is not enough when 4 > 3, so this is no
		// ordering by X first.
		EXPECT_FALSE(FVector2D(1.f, 4.f) < FVector2D(2.f, 3.f));
		EXPECT_VECTOR_NEAR(FVector(FVector2D(1.f, 2.f), 3.f), FVector(1.f, 2.f, 3.f), 0.f);
		EXPECT_STREQ(*FVector2D(1.f, -0.5f).ToString(), "X=1.000 Y=-0.500");
	}

	TEST(MathVector4, ProductsAndConversions)
	{
		const FVector4 A(1.f, 2.f, 3.f, 4.f);
		const FVector4 B(4.f, 5.f, 6.f, 7.f);
		EXPECT_FLOAT_EQ(Dot3(A, B), 32.f);
		EXPECT_FLOAT_EQ(Dot4(A, B), 60.f);
		// The cross product ignores W and returns it as 0.
		EXPECT_TRUE((A ^ B).Equals(FVector4(-3.f, 6.f, -3.f, 0.f)));
		EXPECT_FLOAT_EQ(FVector4(0.f, 3.f, 4.f, 12.f).Size3(), 5.f);
		EXPECT_FLOAT_EQ(FVector4(0.f, 3.f, 4.f, 12.f).Size(), 13.f);
		// The length comes from X, Y and Z alone, 5 here, and W is cleared.
		EXPECT_TRUE(FVector4(0.f, 3.f, 4.f, 12.f).GetSafeNormal().Equals(FVector4(0.f, 0.6f, 0.8f, 0.f)));
		EXPECT_EQ(FVector4(FVector(1.f, 2.f, 3.f)).W, 1.f);
		EXPECT_VECTOR_NEAR(FVector(A), FVector(1.f, 2.f, 3.f), 0.f);
		// The vector is reflected about the normal, 2(V | N)N - V, so the part along the normal
		// stays and the rest flips. MirrorByVector does the opposite.
		EXPECT_TRUE(FVector4(1.f, 1.f, 0.f, 0.f).Reflect3(FVector4(0.f, 1.f, 0.f, 0.f)).Equals(FVector4(-1.f, 1.f, 0.f, 0.f)));
		EXPECT_STREQ(*A.ToString(), "X=1.000 Y=2.000 Z=3.000 W=4.000");
	}

	TEST(MathIntPoint, ArithmeticSizeAndHash)
	{
		const FIntPoint A(3, -4);
		EXPECT_EQ(A + FIntPoint(1, 1), FIntPoint(4, -3));
		EXPECT_EQ(A - FIntPoint(1, 1), FIntPoint(2, -5));
		EXPECT_EQ(A * 2, FIntPoint(6, -8));
		// Integer division cuts towards zero: 3 / 2 = 1.
		EXPECT_EQ(A / 2, FIntPoint(1, -2));
		EXPECT_EQ(A.Size(), 5);
		EXPECT_EQ(A.SizeSquared(), 25);
		EXPECT_EQ(A.GetMax(), 3);
		EXPECT_EQ(A.GetMin(), -4);
		EXPECT_EQ(A.ComponentMax(FIntPoint(0, 0)), FIntPoint(3, 0));
		EXPECT_EQ(FIntPoint::DivideAndRoundUp(FIntPoint(7, 8), 2), FIntPoint(4, 4));
		EXPECT_EQ(FIntPoint::NoneValue, FIntPoint(INDEX_NONE, INDEX_NONE));
		EXPECT_STREQ(*A.ToString(), "X=3 Y=-4");
		EXPECT_EQ(GetTypeHash(A), GetTypeHash(FIntPoint(3, -4)));
		EXPECT_NE(GetTypeHash(A), GetTypeHash(FIntPoint(-4, 3)));
	}

	TEST(MathIntVector, ArithmeticConversionAndHash)
	{
		const FIntVector A(1, -2, 2);
		EXPECT_EQ(A + FIntVector(1), FIntVector(2, -1, 3));
		EXPECT_EQ(A * 3, FIntVector(3, -6, 6));
		EXPECT_EQ(A.Size(), 3);
		EXPECT_EQ(A.GetMax(), 2);
		EXPECT_EQ(A.GetMin(), -2);
		EXPECT_TRUE(FIntVector(0).IsZero());
		// Fractions are cut towards zero: -1.7 becomes -1.
		EXPECT_EQ(FIntVector(FVector(1.7f, -1.7f, 0.2f)), FIntVector(1, -1, 0));
		EXPECT_VECTOR_NEAR(FVector(A), FVector(1.f, -2.f, 2.f), 0.f);
		EXPECT_STREQ(*A.ToString(), "X=1 Y=-2 Z=2");
		EXPECT_EQ(GetTypeHash(A), GetTypeHash(FIntVector(1, -2, 2)));
		EXPECT_NE(GetTypeHash(A), GetTypeHash(FIntVector(2, -2, 1)));
	}
}
