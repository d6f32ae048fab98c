/*
 * Inverts matrices, takes adjoints, and reads scale and rotation out of them. Rows 0 to 2 hold the
 * axes and row 3 the translation, with vectors multiplying from the left. Both inverse methods
 * share InvertMatrix and differ in how they answer a singular matrix. Scale is the length of an
 * axis row; ExtractScaling also removes it from the matrix, whereas GetScaleVector only measures.
 */
#include "Math/Matrix.h"

#include "Containers/UnrealString.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Misc/AssertionMacros.h"

const FMatrix FMatrix::Identity(FPlane(1, 0, 0, 0), FPlane(0, 1, 0, 0), FPlane(0, 0, 1, 0), FPlane(0, 0, 0, 1));

namespace
{
	// The inverse by cofactors; false when the determinant is zero.
	bool InvertMatrix(const FMatrix& Source, FMatrix& Result)
	{
		// Views M as 16 consecutive floats in row order, so S[4 * Row + Column] is M[Row][Column];
		// S[6], for instance, is M[1][2]. The formulas below depend on that layout.
		const float* S = &Source.M[0][0];
		float Inv[16];

		// Every entry is a signed 3x3 minor stored already transposed, so only the division by the
		// determinant remains. Inv is a separate array because the terms keep reading the source
		// values.
		Inv[0] = S[5] * S[10] * S[15] - S[5] * S[11] * S[14] - S[9] * S[6] * S[15] + S[9] * S[7] * S[14] + S[13] * S[6] * S[11] - S[13] * S[7] * S[10];
		Inv[4] = -S[4] * S[10] * S[15] + S[4] * S[11] * S[14] + S[8] * S[6] * S[15] - S[8] * S[7] * S[14] - S[12] * S[6] * S[11] + S[12] * S[7] * S[10];
		Inv[8] = S[4] * S[9] * S[15] - S[4] * S[11] * S[13] - S[8] * S[5] * S[15] + S[8] * S[7] * S[13] + S[12] * S[5] * S[11] - S[12] * S[7] * S[9];
		Inv[12] = -S[4] * S[9] * S[14] + S[4] * S[10] * S[13] + S[8] * S[5] * S[14] - S[8] * S[6] * S[13] - S[12] * S[5] * S[10] + S[12] * S[6] * S[9];
		Inv[1] = -S[1] * S[10] * S[15] + S[1] * S[11] * S[14] + S[9] * S[2] * S[15] - S[9] * S[3] * S[14] - S[13] * S[2] * S[11] + S[13] * S[3] * S[10];
		Inv[5] = S[0] * S[10] * S[15] - S[0] * S[11] * S[14] - S[8] * S[2] * S[15] + S[8] * S[3] * S[14] + S[12] * S[2] * S[11] - S[12] * S[3] * S[10];
		Inv[9] = -S[0] * S[9] * S[15] + S[0] * S[11] * S[13] + S[8] * S[1] * S[15] - S[8] * S[3] * S[13] - S[12] * S[1] * S[11] + S[12] * S[3] * S[9];
		Inv[13] = S[0] * S[9] * S[14] - S[0] * S[10] * S[13] - S[8] * S[1] * S[14] + S[8] * S[2] * S[13] + S[12] * S[1] * S[10] - S[12] * S[2] * S[9];
		Inv[2] = S[1] * S[6] * S[15] - S[1] * S[7] * S[14] - S[5] * S[2] * S[15] + S[5] * S[3] * S[14] + S[13] * S[2] * S[7] - S[13] * S[3] * S[6];
		Inv[6] = -S[0] * S[6] * S[15] + S[0] * S[7] * S[14] + S[4] * S[2] * S[15] - S[4] * S[3] * S[14] - S[12] * S[2] * S[7] + S[12] * S[3] * S[6];
		Inv[10] = S[0] * S[5] * S[15] - S[0] * S[7] * S[13] - S[4] * S[1] * S[15] + S[4] * S[3] * S[13] + S[12] * S[1] * S[7] - S[12] * S[3] * S[5];
		Inv[14] = -S[0] * S[5] * S[14] + S[0] * S[6] * S[13] + S[4] * S[1] * S[14] - S[4] * S[2] * S[13] - S[12] * S[1] * S[6] + S[12] * S[2] * S[5];
		Inv[3] = -S[1] * S[6] * S[11] + S[1] * S[7] * S[10] + S[5] * S[2] * S[11] - S[5] * S[3] * S[10] - S[9] * S[2] * S[7] + S[9] * S[3] * S[6];
		Inv[7] = S[0] * S[6] * S[11] - S[0] * S[7] * S[10] - S[4] * S[2] * S[11] + S[4] * S[3] * S[10] + S[8] * S[2] * S[7] - S[8] * S[3] * S[6];
		Inv[11] = -S[0] * S[5] * S[11] + S[0] * S[7] * S[9] + S[4] * S[1] * S[11] - S[4] * S[3] * S[9] - S[8] * S[1] * S[7] + S[8] * S[3] * S[5];
		Inv[15] = S[0] * S[5] * S[10] - S[0] * S[6] * S[9] - S[4] * S[1] * S[10] + S[4] * S[2] * S[9] + S[8] * S[1] * S[6] - S[8] * S[2] * S[5];

		// Expands along the first row, reusing its cofactors. They sit at 0, 4, 8 and 12 because
		// Inv is transposed.
		const float Det = S[0] * Inv[0] + S[1] * Inv[4] + S[2] * Inv[8] + S[3] * Inv[12];
		// Only an exact zero is rejected; a tiny determinant still gets inverted, with
		// correspondingly large entries.
		if (Det == 0.0f)
		{
			return false;
		}

		const float InvDet = 1.0f / Det;
		for (int32 Index = 0; Index < 16; ++Index)
		{
			// Result is written only on success, so after a false return the caller must not read
			// it.
			Result.M[Index / 4][Index % 4] = Inv[Index] * InvDet;
		}
		return true;
	}
}

// For matrices expected to be invertible. A singular one trips the ensure, which reports it and
// lets execution go on with the identity.
FMatrix FMatrix::InverseFast() const
{
	FMatrix Result;
	const bool bInverted = InvertMatrix(*this, Result);
	if (!ensureMsgf(bInverted, "FMatrix::InverseFast(): singular matrix %s", *ToString()))
	{
		return FMatrix::Identity;
	}
	return Result;
}

// The quiet counterpart of InverseFast: a singular matrix is an accepted input here. If only one
// or two axes have collapsed, the determinant is zero and the identity comes back.
FMatrix FMatrix::Inverse() const
{
	// A matrix that scales everything away inverts to one that does the same.
	if (GetScaledAxis(EAxis::X).IsNearlyZero(SMALL_NUMBER) && GetScaledAxis(EAxis::Y).IsNearlyZero(SMALL_NUMBER) && GetScaledAxis(EAxis::Z).IsNearlyZero(SMALL_NUMBER))
	{
		return FMatrix(FVector(0.f), FVector(0.f), FVector(0.f), FVector(0.f));
	}

	FMatrix Result;
	if (!InvertMatrix(*this, Result))
	{
		return FMatrix::Identity;
	}
	return Result;
}

// Builds the cofactors of the upper 3x3, which equal the determinant times the inverse transpose.
// That is what carries normals correctly through non-uniform scale, and having no division it also
// works for singular matrices. A scale of (2,1,1) gives the diagonal (1,2,2).
FMatrix FMatrix::TransposeAdjoint() const
{
	FMatrix TA;

	TA.M[0][0] = M[1][1] * M[2][2] - M[1][2] * M[2][1];
	TA.M[0][1] = M[1][2] * M[2][0] - M[1][0] * M[2][2];
	TA.M[0][2] = M[1][0] * M[2][1] - M[1][1] * M[2][0];
	TA.M[0][3] = 0.f;

	TA.M[1][0] = M[2][1] * M[0][2] - M[2][2] * M[0][1];
	TA.M[1][1] = M[2][2] * M[0][0] - M[2][0] * M[0][2];
	TA.M[1][2] = M[2][0] * M[0][1] - M[2][1] * M[0][0];
	TA.M[1][3] = 0.f;

	TA.M[2][0] = M[0][1] * M[1][2] - M[0][2] * M[1][1];
	TA.M[2][1] = M[0][2] * M[1][0] - M[0][0] * M[1][2];
	TA.M[2][2] = M[0][0] * M[1][1] - M[0][1] * M[1][0];
	TA.M[2][3] = 0.f;

	TA.M[3][0] = 0.f;
	TA.M[3][1] = 0.f;
	TA.M[3][2] = 0.f;
	TA.M[3][3] = 1.f;

	return TA;
}

// Normalizes the axis rows in place and returns their former lengths. Row (0,3,0) becomes (0,1,0)
// and reports 3. Signs are not recovered, so a mirrored axis still reports a positive scale.
FVector FMatrix::ExtractScaling(float Tolerance)
{
	FVector Scale3D(0.f, 0.f, 0.f);
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const float SquareSum = M[Row][0] * M[Row][0] + M[Row][1] * M[Row][1] + M[Row][2] * M[Row][2];
		// Tolerance is compared with the squared length. A row at or below it stays unchanged and
		// reports 0, which avoids dividing by a vanishing length.
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::Sqrt(SquareSum);
			Scale3D[Row] = Scale;
			const float InvScale = 1.f / Scale;
			M[Row][0] *= InvScale;
			M[Row][1] *= InvScale;
			M[Row][2] *= InvScale;
		}
	}
	return Scale3D;
}

FVector FMatrix::GetScaleVector(float Tolerance) const
{
	FVector Scale3D(1.f, 1.f, 1.f);
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const float SquareSum = M[Row][0] * M[Row][0] + M[Row][1] * M[Row][1] + M[Row][2] * M[Row][2];
		// Uses the same squared-length test as ExtractScaling, so both report 0 for the same rows.
		Scale3D[Row] = SquareSum > Tolerance ? FMath::Sqrt(SquareSum) : 0.f;
	}
	return Scale3D;
}

float FMatrix::GetMaximumAxisScale() const
{
	// Comparing squared lengths needs only one square root, taken at the end.
	const float MaxRowScaleSquared = FMath::Max(GetScaledAxis(EAxis::X).SizeSquared(), FMath::Max(GetScaledAxis(EAxis::Y).SizeSquared(), GetScaledAxis(EAxis::Z).SizeSquared()));
	return FMath::Sqrt(MaxRowScaleSquared);
}

FMatrix FMatrix::ApplyScale(float Scale) const
{
	const FMatrix ScaleMatrix(FPlane(Scale, 0.0f, 0.0f, 0.0f), FPlane(0.0f, Scale, 0.0f, 0.0f), FPlane(0.0f, 0.0f, Scale, 0.0f), FPlane(0.0f, 0.0f, 0.0f, 1.0f));
	// With the scale on the left it acts before the existing transform, so the translation row is
	// unchanged. Swapping the operands would scale the translation too.
	return ScaleMatrix * (*this);
}

FRotator FMatrix::Rotator() const
{
	const FVector XAxis = GetScaledAxis(EAxis::X);
	const FVector YAxis = GetScaledAxis(EAxis::Y);
	const FVector ZAxis = GetScaledAxis(EAxis::Z);

	// Pitch and yaw from the X axis; roll from where Y and Z ended up relative to the unrolled frame.
	FRotator Rotator(
		FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y))) * 180.f / PI,
		FMath::Atan2(XAxis.Y, XAxis.X) * 180.f / PI,
		0);

	// Roll must still be 0 here, so that SYAxis is where Y would point without roll. If YAxis
	// matches it, the arguments below are 0 and a positive number, giving roll 0.
	const FVector SYAxis = FRotationMatrix(Rotator).GetScaledAxis(EAxis::Y);
	Rotator.Roll = FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis) * 180.f / PI;
	return Rotator;
}

FQuat FMatrix::ToQuat() const
{
	return FQuat(*this);
}

FString FMatrix::ToString() const
{
	FString Output;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		Output += FString::Printf(TEXT("[%f %f %f %f] "), M[Row][0], M[Row][1], M[Row][2], M[Row][3]);
	}
	return Output;
}
