/*
 * Pins down the conventions of FRotator: which way each angle turns, in what order the three
 * apply, and how angles wrap, convert and print. One table of rotated axes drives the
 * parameterized tests, so vector rotation, its reverse, the quaternion, the matrix and the inverse
 * rotator are held to the same expected axes. The other tests use single hand-worked values.
 * Angles are in degrees, and the constructor takes pitch, yaw and roll in that order.
 */
#include "MathTestHelpers.h"

#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

namespace
{
	const FVector AxisX(1.f, 0.f, 0.f);
	const FVector AxisY(0.f, 1.f, 0.f);
	const FVector AxisZ(0.f, 0.f, 1.f);

	// Roll spins about the forward axis, so it cannot change the result. For pitch 30, yaw 90 and
	// roll 70, pitch leaves cos 30 = 0.866 level and raises sin 30 = 0.5, then yaw swings the
	// level part onto Y.
	TEST(MathRotator, VectorIsTheForwardDirection)
	{
		const struct
		{
			FRotator Rotation;
			FVector Expected;
		} Cases[] = {
			{ FRotator(0.f, 0.f, 0.f), AxisX },
			{ FRotator(0.f, 90.f, 0.f), AxisY },
			{ FRotator(0.f, -90.f, 0.f), -AxisY },
			{ FRotator(0.f, 180.f, 0.f), -AxisX },
			{ FRotator(90.f, 0.f, 0.f), AxisZ },
			{ FRotator(-90.f, 0.f, 0.f), -AxisZ },
			{ FRotator(45.f, 0.f, 0.f), FVector(0.70710678f, 0.f, 0.70710678f) },
			{ FRotator(0.f, 0.f, 90.f), AxisX },
			{ FRotator(30.f, 90.f, 70.f), FVector(0.f, 0.8660254f, 0.5f) },
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(::testing::PrintToString(Case.Rotation));
			EXPECT_VECTOR_NEAR(Case.Rotation.Vector(), Case.Expected, 1e-5f);
			EXPECT_VECTOR_NEAR(Case.Rotation.Quaternion().Vector(), Case.Expected, 1e-5f);
		}
	}

	// Where each axis goes under one rotation: yaw turns X to Y, pitch turns X to Z, roll turns Y to -Z.
	struct FAxisRotationCase
	{
		FRotator Rotation;
		FVector X;
		FVector Y;
		FVector Z;
	};

	// Each row lists the images of X, Y and Z. With pitch 90 and yaw 90, pitch takes Z to -X and
	// yaw then takes -X to -Y. In the opposite order yaw would leave Z alone and pitch would end
	// at -X.
	const FAxisRotationCase AxisRotationCases[] = {
		{ FRotator(0.f, 90.f, 0.f), AxisY, -AxisX, AxisZ },
		{ FRotator(0.f, -90.f, 0.f), -AxisY, AxisX, AxisZ },
		{ FRotator(90.f, 0.f, 0.f), AxisZ, AxisY, -AxisX },
		{ FRotator(0.f, 0.f, 90.f), AxisX, -AxisZ, AxisY },
		{ FRotator(0.f, 180.f, 0.f), -AxisX, -AxisY, AxisZ },
		// Roll, then pitch, then yaw.
		{ FRotator(90.f, 90.f, 0.f), AxisZ, -AxisX, -AxisY },
		{ FRotator(0.f, 90.f, 90.f), AxisY, -AxisZ, -AxisX },
	};

	class MathRotatorAxes : public ::testing::TestWithParam<FAxisRotationCase>
	{
	};

	TEST_P(MathRotatorAxes, RotateVectorMovesTheAxes)
	{
		const FAxisRotationCase& Case = GetParam();
		EXPECT_VECTOR_NEAR(Case.Rotation.RotateVector(AxisX), Case.X, 1e-5f);
		EXPECT_VECTOR_NEAR(Case.Rotation.RotateVector(AxisY), Case.Y, 1e-5f);
		EXPECT_VECTOR_NEAR(Case.Rotation.RotateVector(AxisZ), Case.Z, 1e-5f);
	}

	TEST_P(MathRotatorAxes, UnrotateVectorMovesThemBack)
	{
		const FAxisRotationCase& Case = GetParam();
		EXPECT_VECTOR_NEAR(Case.Rotation.UnrotateVector(Case.X), AxisX, 1e-5f);
		EXPECT_VECTOR_NEAR(Case.Rotation.UnrotateVector(Case.Y), AxisY, 1e-5f);
		EXPECT_VECTOR_NEAR(Case.Rotation.UnrotateVector(Case.Z), AxisZ, 1e-5f);
	}

	TEST_P(MathRotatorAxes, QuaternionAndMatrixAgree)
	{
		const FAxisRotationCase& Case = GetParam();
		const FQuat Quat = Case.Rotation.Quaternion();
		EXPECT_VECTOR_NEAR(Quat.RotateVector(AxisX), Case.X, 1e-5f);
		EXPECT_VECTOR_NEAR(Quat.RotateVector(AxisY), Case.Y, 1e-5f);
		EXPECT_VECTOR_NEAR(Quat.RotateVector(AxisZ), Case.Z, 1e-5f);

		// The rows of the rotation matrix are the images of the axes, so GetScaledAxis can be
		// compared directly with the table.
		const FMatrix Matrix = FRotationMatrix(Case.Rotation);
		EXPECT_VECTOR_NEAR(Matrix.GetScaledAxis(EAxis::X), Case.X, 1e-5f);
		EXPECT_VECTOR_NEAR(Matrix.GetScaledAxis(EAxis::Y), Case.Y, 1e-5f);
		EXPECT_VECTOR_NEAR(Matrix.GetScaledAxis(EAxis::Z), Case.Z, 1e-5f);
	}

	// Only the effect of the inverse is compared, because one rotation can be written with several
	// angle triples.
	TEST_P(MathRotatorAxes, InverseUndoesTheRotation)
	{
		const FAxisRotationCase& Case = GetParam();
		const FRotator Inverse = Case.Rotation.GetInverse();
		EXPECT_VECTOR_NEAR(Inverse.RotateVector(Case.X), AxisX, 1e-5f);
		EXPECT_VECTOR_NEAR(Inverse.RotateVector(Case.Y), AxisY, 1e-5f);
		EXPECT_VECTOR_NEAR(Inverse.RotateVector(Case.Z), AxisZ, 1e-5f);
	}

	INSTANTIATE_TEST_SUITE_P(MathAxisAligned, MathRotatorAxes, ::testing::ValuesIn(AxisRotationCases));

	TEST(MathRotator, RotateAndUnrotateAGeneralVector)
	{
		const FRotator Rotation(30.f, -45.f, 60.f);
		const FVector V(1.f, -2.f, 3.f);
		const FVector Rotated = Rotation.RotateVector(V);
		EXPECT_NEAR(Rotated.Size(), V.Size(), 1e-5f);
		EXPECT_VECTOR_NEAR(Rotation.UnrotateVector(Rotated), V, 1e-5f);
		EXPECT_VECTOR_NEAR(Rotation.GetInverse().RotateVector(Rotated), V, 1e-5f);
		EXPECT_VECTOR_NEAR(Rotation.GetEquivalentRotator().RotateVector(V), Rotated, 1e-5f);
	}

	// ClampAxis maps into [0, 360) and NormalizeAxis into (-180, 180]. For -725, adding three
	// turns gives 355, and one turn less gives -5. The half-turn rows fix which end is open: -180
	// becomes 180 in both.
	TEST(MathRotator, ClampAxisAndNormalizeAxis)
	{
		const struct
		{
			float Angle;
			float Clamped;
			float Normalized;
		} Cases[] = {
			{ 0.f, 0.f, 0.f },
			{ 180.f, 180.f, 180.f },
			{ -180.f, 180.f, 180.f },
			{ 190.f, 190.f, -170.f },
			{ -10.f, 350.f, -10.f },
			{ 360.f, 0.f, 0.f },
			{ 725.f, 5.f, 5.f },
			{ -725.f, 355.f, -5.f },
			{ 540.f, 180.f, 180.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_NEAR(FRotator::ClampAxis(Case.Angle), Case.Clamped, 1e-4f) << Case.Angle;
			EXPECT_NEAR(FRotator::NormalizeAxis(Case.Angle), Case.Normalized, 1e-4f) << Case.Angle;
		}
	}

	TEST(MathRotator, NormalizedAndClampedCopies)
	{
		const FRotator Normalized = FRotator(370.f, -190.f, 540.f).GetNormalized();
		EXPECT_NEAR(Normalized.Pitch, 10.f, 1e-4f);
		EXPECT_NEAR(Normalized.Yaw, 170.f, 1e-4f);
		EXPECT_NEAR(Normalized.Roll, 180.f, 1e-4f);

		const FRotator Clamped = FRotator(-10.f, 370.f, -370.f).Clamp();
		EXPECT_NEAR(Clamped.Pitch, 350.f, 1e-4f);
		EXPECT_NEAR(Clamped.Yaw, 10.f, 1e-4f);
		EXPECT_NEAR(Clamped.Roll, 350.f, 1e-4f);

		FRotator Winding;
		FRotator Remainder;
		// The winding is what normalizing removes, so winding plus remainder gives the angle back:
		// -200 splits into -360 and 160.
		FRotator(10.f, 370.f, -200.f).GetWindingAndRemainder(Winding, Remainder);
		EXPECT_NEAR(Winding.Pitch, 0.f, 1e-4f);
		EXPECT_NEAR(Winding.Yaw, 360.f, 1e-4f);
		EXPECT_NEAR(Winding.Roll, -360.f, 1e-4f);
		EXPECT_NEAR(Remainder.Pitch, 10.f, 1e-4f);
		EXPECT_NEAR(Remainder.Yaw, 10.f, 1e-4f);
		EXPECT_NEAR(Remainder.Roll, 160.f, 1e-4f);
	}

	// Equals and the zero checks work on wrapped angles, so 180 matches -180 and 360 counts as
	// zero, while operator== compares the stored numbers. The cases at 0.001 degrees show that the
	// default tolerances are smaller than that.
	TEST(MathRotator, EqualsComparesModuloWholeTurns)
	{
		EXPECT_TRUE(FRotator(0.f, 180.f, 0.f).Equals(FRotator(0.f, -180.f, 0.f)));
		EXPECT_TRUE(FRotator(360.f, -30.f, 720.f).Equals(FRotator(0.f, 330.f, 0.f)));
		EXPECT_FALSE(FRotator(0.f, 10.f, 0.f).Equals(FRotator(0.f, 10.001f, 0.f)));
		EXPECT_TRUE(FRotator(0.f, 10.f, 0.f).Equals(FRotator(0.f, 10.001f, 0.f), 0.01f));
		EXPECT_FALSE(FRotator(0.f, 180.f, 0.f) == FRotator(0.f, -180.f, 0.f));

		EXPECT_TRUE(FRotator(0.f, 360.f, -720.f).IsNearlyZero());
		EXPECT_FALSE(FRotator(0.f, 0.001f, 0.f).IsNearlyZero());
		EXPECT_TRUE(FRotator(360.f, 0.f, 0.f).IsZero());
		EXPECT_FALSE(FRotator(0.f, 1e-3f, 0.f).IsZero());
	}

	TEST(MathRotator, EulerOrderIsRollPitchYaw)
	{
		// The Euler vector holds roll, pitch and yaw as X, Y and Z, a different order from the
		// constructor's. A tolerance of 0 asks for a pure reordering.
		EXPECT_VECTOR_NEAR(FRotator(10.f, 20.f, 30.f).Euler(), FVector(30.f, 10.f, 20.f), 0.f);
		const FRotator FromEuler = FRotator::MakeFromEuler(FVector(30.f, 10.f, 20.f));
		EXPECT_EQ(FromEuler, FRotator(10.f, 20.f, 30.f));
		EXPECT_EQ(FromEuler.GetComponentForAxis(EAxis::X), 30.f);
		EXPECT_EQ(FromEuler.GetComponentForAxis(EAxis::Y), 10.f);
		EXPECT_EQ(FromEuler.GetComponentForAxis(EAxis::Z), 20.f);
	}

	TEST(MathRotator, LerpTakesTheShortWayRound)
	{
		// The raw difference of -340 wraps to 20, and half of that added to 170 gives 180.
		// Averaging the raw yaws would give 0, facing the opposite way. Normalizing makes -180 and
		// 180 the same answer.
		const FRotator Result = FMath::Lerp(FRotator(0.f, 170.f, 0.f), FRotator(0.f, -170.f, 0.f), 0.5f);
		EXPECT_NEAR(FRotator::NormalizeAxis(Result.Yaw), 180.f, 1e-3f);
		const FRotator Quarter = FMath::Lerp(FRotator(0.f, 0.f, 0.f), FRotator(40.f, 80.f, -20.f), 0.25f);
		EXPECT_TRUE(Quarter.Equals(FRotator(10.f, 20.f, -5.f)));
	}

	TEST(MathRotator, AxisCompression)
	{
		EXPECT_EQ(FRotator::CompressAxisToByte(90.f), 64);
		// A byte splits the turn into 256 steps, so 90 becomes 64 and -90 becomes -64, which wraps
		// to 192. A short has 65536 steps, so 180 becomes 32768.
		EXPECT_EQ(FRotator::CompressAxisToByte(-90.f), 192);
		EXPECT_FLOAT_EQ(FRotator::DecompressAxisFromByte(64), 90.f);
		EXPECT_EQ(FRotator::CompressAxisToShort(180.f), 32768);
		EXPECT_FLOAT_EQ(FRotator::DecompressAxisFromShort(16384), 90.f);
	}

	TEST(MathRotator, TextForms)
	{
		EXPECT_STREQ(*FRotator(10.f, -20.5f, 0.f).ToString(), "P=10.000000 Y=-20.500000 R=0.000000");
		// The compact form leaves out angles equivalent to zero, so a full turn of yaw prints as
		// R(0).
		EXPECT_STREQ(*FRotator(0.f, 360.f, 0.f).ToCompactString(), "R(0)");
		EXPECT_STREQ(*FRotator(0.f, 90.f, -5.f).ToCompactString(), "R(Y=90.00, R=-5.00)");
	}
}
