/*
 * Checks 4x4 matrices against hand-worked results: products, inverses, scale removal, conversion
 * to and from rotators and quaternions, and frames built from one or two directions. Vectors are
 * rows multiplied from the left, so the axes sit in rows 0 to 2, the translation sits in row 3,
 * and a product applies its left operand first. The tests share no mutable state and can run in
 * any order. MakeGeneralMatrix feeds several of them with a matrix that mixes scale, rotation and
 * translation, and MatricesNear does the element comparison behind EXPECT_MATRIX_NEAR. A zero
 * tolerance marks results that must come out exactly.
 */
#include "MathTestHelpers.h"

#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/QuatRotationMatrix.h"
#include "Math/QuatRotationTranslationMatrix.h"
#include "Math/RotationMatrix.h"
#include "Math/RotationTranslationMatrix.h"
#include "Math/Rotator.h"
#include "Math/ScaleMatrix.h"
#include "Math/TranslationMatrix.h"
#include "Math/Vector.h"

#include <functional>

namespace
{
	const FVector AxisX(1.f, 0.f, 0.f);
	const FVector AxisY(0.f, 1.f, 0.f);
	const FVector AxisZ(0.f, 0.f, 1.f);

	::testing::AssertionResult MatricesNear(const char* ActualText, const char* ExpectedText, const char*, const FMatrix& Actual, const FMatrix& Expected, float Tolerance)
	{
		// Stops at the first element outside the tolerance, so a failure message names one row and
		// column even if more of them differ.
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				// The comparison is strict, so a difference equal to the tolerance passes. That is
				// what makes a tolerance of 0 usable as a test for equal values.
				if (std::fabs(Actual.M[Row][Col] - Expected.M[Row][Col]) > Tolerance)
				{
					return ::testing::AssertionFailure() << ActualText << " differs from " << ExpectedText << " at [" << Row << "][" << Col << "]: " << Actual.M[Row][Col] << " vs "
														 << Expected.M[Row][Col];
				}
			}
		}
		return ::testing::AssertionSuccess();
	}

// EXPECT_PRED_FORMAT3 passes the source text of the three arguments first and their values after
// them, which fixes the parameter order of MatricesNear. The text of the tolerance is not used
// there, hence its unnamed parameter. A failure is recorded and the test goes on.
#define EXPECT_MATRIX_NEAR(Actual, Expected, Tolerance) EXPECT_PRED_FORMAT3(MatricesNear, Actual, Expected, Tolerance)

	// A matrix with scale, rotation and translation and no particular structure.
	FMatrix MakeGeneralMatrix()
	{
		// Scale is leftmost and so acts first, then rotation, then translation. The factors 1, 2
		// and 4 multiply to 8, the determinant that TransposeAndDeterminant expects, so changing
		// them here means changing it there.
		return FScaleMatrix(FVector(1.f, 2.f, 4.f)) * FRotationMatrix(FRotator(10.f, 20.f, 30.f)) * FTranslationMatrix(FVector(1.f, -2.f, 3.f));
	}

	TEST(MathMatrix, RowVectorsWithTranslationInTheLastRow)
	{
		const FMatrix M = FRotationTranslationMatrix(FRotator(0.f, 90.f, 0.f), FVector(10.f, 20.f, 30.f));
		// Yaw 90 turns +X into (0, 1, 0), and adding the translation (10, 20, 30) gives (10, 21,
		// 30). TransformVector works with W = 0, which cancels row 3 and leaves just the turned
		// axis.
		EXPECT_VECTOR_NEAR(FVector(M.TransformPosition(AxisX)), FVector(10.f, 21.f, 30.f), 1e-5f);
		EXPECT_VECTOR_NEAR(FVector(M.TransformVector(AxisX)), AxisY, 1e-5f);
		EXPECT_FLOAT_EQ(M.TransformPosition(AxisX).W, 1.f);
		EXPECT_FLOAT_EQ(M.TransformVector(AxisX).W, 0.f);
		EXPECT_VECTOR_NEAR(M.GetOrigin(), FVector(10.f, 20.f, 30.f), 0.f);
		// Pins the storage layout itself, not just the accessor: code that reads M directly relies
		// on the translation being in row 3.
		EXPECT_EQ(M.M[3][0], 10.f);
		EXPECT_EQ(M.M[3][1], 20.f);
		EXPECT_EQ(M.M[3][2], 30.f);
	}

	TEST(MathMatrix, ProductAppliesTheLeftOperandFirst)
	{
		const FMatrix Translate = FTranslationMatrix(FVector(1.f, 0.f, 0.f));
		const FMatrix Yaw = FRotationMatrix(FRotator(0.f, 90.f, 0.f));
		// Translating first takes (1, 0, 0) to (2, 0, 0), which the yaw turns to (0, 2, 0). In the
		// other order the yaw gives (0, 1, 0) and the translation then gives (1, 1, 0).
		EXPECT_VECTOR_NEAR(FVector((Translate * Yaw).TransformPosition(AxisX)), FVector(0.f, 2.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(FVector((Yaw * Translate).TransformPosition(AxisX)), FVector(1.f, 1.f, 0.f), 1e-5f);

		const FMatrix A = MakeGeneralMatrix();
		const FMatrix B = FRotationTranslationMatrix(FRotator(-40.f, 5.f, 80.f), FVector(0.f, 7.f, 0.f));
		const FVector P(3.f, -1.f, 2.f);
		// The same rule on matrices without convenient zeros: transforming by A * B must equal
		// transforming by A and passing the result to B. Errors add up over two transforms, so the
		// tolerance is wider.
		EXPECT_VECTOR_NEAR(FVector((A * B).TransformPosition(P)), FVector(B.TransformPosition(FVector(A.TransformPosition(P)))), 1e-4f);
	}

	TEST(MathMatrix, InverseUndoesTheMatrix)
	{
		const FMatrix M = MakeGeneralMatrix();
		// Both orders are checked because a matrix product does not commute. InverseFast must
		// agree with Inverse on this invertible input; the degenerate inputs of the next test are
		// given to Inverse alone.
		EXPECT_MATRIX_NEAR(M * M.Inverse(), FMatrix::Identity, 1e-5f);
		EXPECT_MATRIX_NEAR(M.Inverse() * M, FMatrix::Identity, 1e-5f);
		EXPECT_MATRIX_NEAR(M.InverseFast(), M.Inverse(), 1e-6f);
		const FVector P(5.f, -6.f, 7.f);
		EXPECT_VECTOR_NEAR(M.InverseTransformPosition(FVector(M.TransformPosition(P))), P, 1e-4f);
		EXPECT_VECTOR_NEAR(M.InverseTransformVector(FVector(M.TransformVector(P))), P, 1e-4f);
	}

	// Both matrices here have determinant 0 but different expected answers, so the case of three
	// zero axes has to be told apart from ordinary singularity before the identity is returned.
	TEST(MathMatrix, InverseOfDegenerateMatrices)
	{
		// All axes zero: the inverse scales everything away as well.
		const FMatrix ZeroScale = FScaleMatrix(0.f) * FTranslationMatrix(FVector(1.f, 2.f, 3.f));
		EXPECT_MATRIX_NEAR(ZeroScale.Inverse(), FMatrix(FVector(0.f), FVector(0.f), FVector(0.f), FVector(0.f)), 0.f);

		// One axis zero: singular, the identity is answered.
		const FMatrix Flat = FScaleMatrix(FVector(1.f, 0.f, 1.f));
		EXPECT_MATRIX_NEAR(Flat.Inverse(), FMatrix::Identity, 0.f);
	}

	TEST(MathMatrix, TransposeAndDeterminant)
	{
		const FMatrix M = MakeGeneralMatrix();
		const FMatrix T = M.GetTransposed();
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				// Transposing just moves values, so exact equality is required.
				EXPECT_EQ(T.M[Row][Col], M.M[Col][Row]);
			}
		}

		// The rotation contributes 1 and the translation nothing, leaving 1 * 2 * 4 = 8.
		// RotDeterminant agrees because the last column of this matrix is (0, 0, 0, 1). A mirror
		// along one axis gives -1.
		EXPECT_NEAR(M.Determinant(), 8.f, 1e-4f);
		EXPECT_NEAR(M.RotDeterminant(), 8.f, 1e-4f);
		EXPECT_NEAR(FScaleMatrix(FVector(-1.f, 1.f, 1.f)).Determinant(), -1.f, 0.f);
		EXPECT_NEAR(FRotationMatrix(FRotator(33.f, -71.f, 12.f)).Determinant(), 1.f, 1e-5f);

		// The transpose of a rotation is its inverse.
		const FMatrix R = FRotationMatrix(FRotator(33.f, -71.f, 12.f));
		EXPECT_MATRIX_NEAR(R * R.GetTransposed(), FMatrix::Identity, 1e-6f);
	}

	TEST(MathMatrix, ScaleExtractionAndRemoval)
	{
		const FRotator Rotation(10.f, 20.f, 30.f);
		// With the scale on the left, each row of the rotation is multiplied by its own factor.
		// The length of a row is therefore the scale of that axis: row Y is the rotated Y axis
		// times 3.
		FMatrix M = FScaleMatrix(FVector(2.f, 3.f, 4.f)) * FRotationMatrix(Rotation);
		EXPECT_VECTOR_NEAR(M.GetScaleVector(), FVector(2.f, 3.f, 4.f), 1e-5f);
		EXPECT_NEAR(M.GetMaximumAxisScale(), 4.f, 1e-5f);
		EXPECT_VECTOR_NEAR(M.GetScaledAxis(EAxis::Y), FRotationMatrix(Rotation).GetScaledAxis(EAxis::Y) * 3.f, 1e-5f);
		EXPECT_VECTOR_NEAR(M.GetUnitAxis(EAxis::Y), FRotationMatrix(Rotation).GetScaledAxis(EAxis::Y), 1e-5f);

		EXPECT_MATRIX_NEAR(M.GetMatrixWithoutScale(), FRotationMatrix(Rotation), 1e-5f);

		// ExtractScaling changes the matrix it is called on, so it works on a copy. M must still
		// hold its scale when RemoveScaling is tested below.
		FMatrix Extracted = M;
		EXPECT_VECTOR_NEAR(Extracted.ExtractScaling(), FVector(2.f, 3.f, 4.f), 1e-5f);
		EXPECT_MATRIX_NEAR(Extracted, FRotationMatrix(Rotation), 1e-5f);

		M.RemoveScaling();
		EXPECT_MATRIX_NEAR(M, FRotationMatrix(Rotation), 1e-5f);

		// A zero axis is left alone and reported as zero scale.
		FMatrix Flat = FScaleMatrix(FVector(2.f, 0.f, 1.f));
		EXPECT_VECTOR_NEAR(Flat.GetScaleVector(), FVector(2.f, 0.f, 1.f), 0.f);
		Flat.RemoveScaling();
		// The X row (2, 0, 0) is normalized to (1, 0, 0) while the zero Y row stays zero. Dividing
		// that row by its length would fill it with NaN.
		EXPECT_VECTOR_NEAR(Flat.GetScaledAxis(EAxis::X), AxisX, 0.f);
		EXPECT_VECTOR_NEAR(Flat.GetScaledAxis(EAxis::Y), FVector(0.f), 0.f);

		// ApplyScale has to match a uniform scale multiplied on the left, so it scales the axes.
		EXPECT_MATRIX_NEAR(FRotationMatrix(Rotation).ApplyScale(2.f), FScaleMatrix(2.f) * FRotationMatrix(Rotation), 0.f);
	}

	// Needs no members: TestWithParam supplies GetParam, and every rotator in the instantiation
	// list below runs as a separate test.
	class MathMatrixRotators : public ::testing::TestWithParam<FRotator>
	{
	};

	TEST_P(MathMatrixRotators, RotatorAndQuaternionComeBackOut)
	{
		const FRotator Rotation = GetParam();
		const FMatrix M = FRotationMatrix(Rotation);
		EXPECT_TRUE(M.Rotator().Equals(Rotation, 1e-3f)) << ::testing::PrintToString(M.Rotator());
		EXPECT_SAME_ROTATION(M.ToQuat(), Rotation.Quaternion(), 1e-5f);

		// Uniform scale and translation do not change the rotator; the quaternion wants the scale removed.
		const FMatrix Uniform = FScaleMatrix(2.5f) * M * FTranslationMatrix(FVector(4.f, 5.f, 6.f));
		EXPECT_TRUE(Uniform.Rotator().Equals(Rotation, 1e-3f)) << ::testing::PrintToString(Uniform.Rotator());
		// Scaling on the left changes the lengths of the axis rows and not their directions, even
		// with unequal factors. Normalizing the rows therefore recovers the pure rotation that
		// ToQuat needs.
		const FMatrix Scaled = FScaleMatrix(FVector(2.f, 0.5f, 3.f)) * M * FTranslationMatrix(FVector(4.f, 5.f, 6.f));
		EXPECT_SAME_ROTATION(Scaled.GetMatrixWithoutScale().ToQuat(), Rotation.Quaternion(), 1e-5f);

		// The quaternion forms build the same matrix.
		EXPECT_MATRIX_NEAR(FQuatRotationMatrix(Rotation.Quaternion()), M, 1e-5f);
		EXPECT_MATRIX_NEAR(FRotationMatrix::Make(Rotation.Quaternion()), M, 1e-5f);
		EXPECT_MATRIX_NEAR(FQuatRotationTranslationMatrix(Rotation.Quaternion(), FVector(1.f, 2.f, 3.f)), FRotationTranslationMatrix(Rotation, FVector(1.f, 2.f, 3.f)), 1e-5f);
	}

	// The pitches stay within -80 to 30. At +-90 yaw and roll could no longer be recovered
	// separately, and comparing rotators angle by angle would fail for a correct rotation.
	INSTANTIATE_TEST_SUITE_P(MathRotators, MathMatrixRotators,
		::testing::Values(FRotator(0.f, 0.f, 0.f), FRotator(0.f, 90.f, 0.f), FRotator(30.f, 45.f, 60.f), FRotator(-80.f, 170.f, -10.f), FRotator(10.f, -100.f, 135.f), FRotator(0.f, 180.f, 0.f)));

	TEST(MathMatrix, QuaternionFromHalfTurnsAboutEachAxis)
	{
		// Negative traces, each axis in turn holding the largest diagonal entry.
		const FVector Axes[] = { AxisX, AxisY, AxisZ, FVector(1.f, 1.f, 0.f).GetSafeNormal() };
		for (const FVector& Axis : Axes)
		{
			const FQuat HalfTurn(Axis, PI);
			EXPECT_SAME_ROTATION(FQuatRotationMatrix(HalfTurn).ToQuat(), HalfTurn, 1e-5f) << ::testing::PrintToString(Axis);
		}
		// A matrix with a zero axis has no rotation to find.
		EXPECT_SAME_ROTATION(FScaleMatrix(FVector(1.f, 0.f, 1.f)).ToQuat(), FQuat::Identity, 0.f);
	}

	// Pairs a frame that has already been built with the unit axes expected in its rows. The
	// tables fill it by position, so reordering the fields would silently swap the expected axes.
	struct FFrameCase
	{
		const char* Name;
		FMatrix Frame;
		FVector X;
		FVector Y;
		FVector Z;
	};

	TEST(MathMatrix, MakeFromOneAxisPrefersWorldUp)
	{
		// The given direction is normalized and kept, and a reference supplies the rest. For "X
		// right", Y = +Z ^ +Y = -X, and Z stays up. A vertical direction is parallel to +Z and the
		// cross product would vanish, so +X steps in: for "X up", Y = +X ^ +Z = -Y and Z = +X.
		const FFrameCase Cases[] = {
			{ "X forward", FRotationMatrix::MakeFromX(FVector(2.f, 0.f, 0.f)), AxisX, AxisY, AxisZ },
			{ "X right", FRotationMatrix::MakeFromX(FVector(0.f, 3.f, 0.f)), AxisY, -AxisX, AxisZ },
			{ "X diagonal", FRotationMatrix::MakeFromX(FVector(1.f, 1.f, 0.f)), FVector(0.70710678f, 0.70710678f, 0.f), FVector(-0.70710678f, 0.70710678f, 0.f), AxisZ },
			{ "X up uses +X as reference", FRotationMatrix::MakeFromX(FVector(0.f, 0.f, 5.f)), AxisZ, -AxisY, AxisX },
			{ "Z up uses +X as reference", FRotationMatrix::MakeFromZ(FVector(0.f, 0.f, 1.f)), -AxisY, AxisX, AxisZ },
			{ "Z down uses +X as reference", FRotationMatrix::MakeFromZ(FVector(0.f, 0.f, -1.f)), AxisY, AxisX, -AxisZ },
			{ "Z forward", FRotationMatrix::MakeFromZ(FVector(4.f, 0.f, 0.f)), AxisY, AxisZ, AxisX },
			{ "Y right", FRotationMatrix::MakeFromY(FVector(0.f, 1.f, 0.f)), AxisX, AxisY, AxisZ },
		};
		for (const FFrameCase& Case : Cases)
		{
			// Adds the case name to failures reported inside the loop body, which would otherwise
			// all point to the same lines.
			SCOPED_TRACE(Case.Name);
			EXPECT_VECTOR_NEAR(Case.Frame.GetScaledAxis(EAxis::X), Case.X, 1e-6f);
			EXPECT_VECTOR_NEAR(Case.Frame.GetScaledAxis(EAxis::Y), Case.Y, 1e-6f);
			EXPECT_VECTOR_NEAR(Case.Frame.GetScaledAxis(EAxis::Z), Case.Z, 1e-6f);
			EXPECT_VECTOR_NEAR(Case.Frame.GetOrigin(), FVector(0.f), 0.f);
		}
		EXPECT_TRUE(FRotationMatrix::MakeFromX(FVector(1.f, 1.f, 0.f)).Rotator().Equals(FRotator(0.f, 45.f, 0.f)));
	}

	TEST(MathMatrix, MakeFromZXKeepsZAndTurnsXIntoItsPlane)
	{
		// Z is kept, Y is the normalized Z ^ X, and X is rebuilt as Y ^ Z. For the tilted input
		// (1, 0, 1), Y is (0, 1, 0) and X comes out as (1, 0, 0). With parallel inputs and Z up, X
		// falls back to +X, whereas MakeFromZ alone gives X = -Y for the same Z, so the two are
		// not interchangeable.
		const FFrameCase Cases[] = {
			{ "world frame", FRotationMatrix::MakeFromZX(AxisZ, AxisX), AxisX, AxisY, AxisZ },
			{ "heading right", FRotationMatrix::MakeFromZX(AxisZ, FVector(0.f, 2.f, 0.f)), AxisY, -AxisX, AxisZ },
			{ "X tilted out of the plane", FRotationMatrix::MakeFromZX(AxisZ, FVector(1.f, 0.f, 1.f)), AxisX, AxisY, AxisZ },
			{ "on a wall", FRotationMatrix::MakeFromZX(AxisX, AxisY), AxisY, AxisZ, AxisX },
			{ "X parallel to Z falls back to the reference", FRotationMatrix::MakeFromZX(AxisZ, FVector(0.f, 0.f, 2.f)), AxisX, AxisY, AxisZ },
			{ "XZ with Z tilted", FRotationMatrix::MakeFromXZ(AxisX, FVector(0.f, 1.f, 1.f)), AxisX, FVector(0.f, 0.70710678f, -0.70710678f), FVector(0.f, 0.70710678f, 0.70710678f) },
		};
		for (const FFrameCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			EXPECT_VECTOR_NEAR(Case.Frame.GetScaledAxis(EAxis::X), Case.X, 1e-6f);
			EXPECT_VECTOR_NEAR(Case.Frame.GetScaledAxis(EAxis::Y), Case.Y, 1e-6f);
			EXPECT_VECTOR_NEAR(Case.Frame.GetScaledAxis(EAxis::Z), Case.Z, 1e-6f);
		}
	}

	TEST(MathMatrix, MakeFromTwoAxesGivesRightHandedFramesKeepingTheFirstAxis)
	{
		using FMakeFromTwo = std::function<FMatrix(const FVector&, const FVector&)>;
		// First names the axis that must be preserved and Second the one that may be tilted,
		// matching the argument order of each maker.
		const struct
		{
			const char* Name;
			FMakeFromTwo Make;
			EAxis::Type First;
			EAxis::Type Second;
		} Makers[] = {
			{ "XY", &FRotationMatrix::MakeFromXY, EAxis::X, EAxis::Y },
			{ "XZ", &FRotationMatrix::MakeFromXZ, EAxis::X, EAxis::Z },
			{ "YX", &FRotationMatrix::MakeFromYX, EAxis::Y, EAxis::X },
			{ "YZ", &FRotationMatrix::MakeFromYZ, EAxis::Y, EAxis::Z },
			{ "ZX", &FRotationMatrix::MakeFromZX, EAxis::Z, EAxis::X },
			{ "ZY", &FRotationMatrix::MakeFromZY, EAxis::Z, EAxis::Y },
		};
		// The inputs are neither unit length nor perpendicular (their dot product is -1.5), so a
		// maker that merely copied or normalized both would fail.
		const FVector FirstInput(1.f, 2.f, -0.5f);
		const FVector SecondInput(-2.f, 1.f, 3.f);
		for (const auto& Maker : Makers)
		{
			SCOPED_TRACE(Maker.Name);
			const FMatrix Frame = Maker.Make(FirstInput, SecondInput);
			const FVector X = Frame.GetScaledAxis(EAxis::X);
			const FVector Y = Frame.GetScaledAxis(EAxis::Y);
			const FVector Z = Frame.GetScaledAxis(EAxis::Z);
			EXPECT_NEAR(X.Size(), 1.f, 1e-5f);
			EXPECT_NEAR(Y.Size(), 1.f, 1e-5f);
			EXPECT_NEAR(Z.Size(), 1.f, 1e-5f);
			// For vectors ^ is the cross product and | the dot product. The same handedness is
			// required whichever two axes were given, so a maker with its cross product the wrong
			// way round shows up here.
			EXPECT_VECTOR_NEAR(X ^ Y, Z, 1e-5f);
			EXPECT_VECTOR_NEAR(Frame.GetScaledAxis(Maker.First), FirstInput.GetSafeNormal(), 1e-6f);

			// The second axis lies in the plane of the two inputs, on the side of its input.
			const FVector Second = Frame.GetScaledAxis(Maker.Second);
			EXPECT_NEAR(Second | (FirstInput ^ SecondInput), 0.f, 1e-4f);
			// Perpendicularity to the plane normal also holds for the opposite direction; the sign
			// of this product rules that out.
			EXPECT_GT(Second | SecondInput, 0.f);
		}
	}

	TEST(MathMatrix, ElementaryMatrices)
	{
		const FVector P(1.f, 2.f, 3.f);
		EXPECT_VECTOR_NEAR(FVector(FScaleMatrix(FVector(2.f, -1.f, 0.5f)).TransformPosition(P)), FVector(2.f, -2.f, 1.5f), 0.f);
		EXPECT_VECTOR_NEAR(FVector(FScaleMatrix(3.f).TransformPosition(P)), FVector(3.f, 6.f, 9.f), 0.f);
		EXPECT_VECTOR_NEAR(FVector(FTranslationMatrix(FVector(1.f, 1.f, 1.f)).TransformPosition(P)), FVector(2.f, 3.f, 4.f), 0.f);
		EXPECT_VECTOR_NEAR(FVector(FTranslationMatrix(FVector(1.f, 1.f, 1.f)).TransformVector(P)), P, 0.f);

		FMatrix M = FMatrix::Identity;
		// Axis index 1 is the Y row. Setting it and the origin must leave column 3 of the axis
		// rows at zero, as checked below.
		M.SetAxis(1, FVector(0.f, 0.f, 2.f));
		M.SetOrigin(FVector(9.f, 8.f, 7.f));
		EXPECT_VECTOR_NEAR(M.GetScaledAxis(EAxis::Y), FVector(0.f, 0.f, 2.f), 0.f);
		EXPECT_VECTOR_NEAR(M.GetColumn(3), FVector(0.f), 0.f);
		EXPECT_VECTOR_NEAR(M.RemoveTranslation().GetOrigin(), FVector(0.f), 0.f);
		// Starts from (9, 8, 7) again, which also shows that RemoveTranslation returned a new
		// matrix and left M alone.
		EXPECT_VECTOR_NEAR(M.ConcatTranslation(FVector(1.f, 1.f, 1.f)).GetOrigin(), FVector(10.f, 9.f, 8.f), 0.f);
	}

	TEST(MathMatrix, TransposeAdjointTransformsNormals)
	{
		const FMatrix M = MakeGeneralMatrix();
		// A normal transformed by the transposed adjoint stays orthogonal to transformed tangents.
		const FVector Normal(0.f, 0.f, 1.f);
		const FVector Tangent(1.f, 2.f, 0.f);
		const FVector NewNormal(M.TransposeAdjoint().TransformVector(Normal));
		const FVector NewTangent(M.TransformVector(Tangent));
		// The adjoint does not preserve length, so both vectors are normalized and the tolerance
		// applies to the cosine of the angle between them.
		EXPECT_NEAR(NewNormal.GetSafeNormal() | NewTangent.GetSafeNormal(), 0.f, 1e-5f);
	}

	TEST(MathMatrix, TextForm)
	{
		// Six decimals per element, rows in brackets, and a space after each bracket including the
		// last one.
		EXPECT_STREQ(*FMatrix::Identity.ToString(), "[1.000000 0.000000 0.000000 0.000000] [0.000000 1.000000 0.000000 0.000000] [0.000000 0.000000 1.000000 0.000000] [0.000000 0.000000 0.000000 1.000000] ");
	}
}
