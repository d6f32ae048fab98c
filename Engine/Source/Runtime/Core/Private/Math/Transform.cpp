/*
 * Combines, inverts and relates transforms kept as a rotation quaternion, a translation and a
 * per-axis scale, which act on a point in the order scale, rotate, translate. Multiply and
 * GetRelativeTransform work directly on these parts unless a scale is negative; then they go
 * through matrices, and ConstructTransformFromMatrixWithDesiredScale turns the product back into
 * parts. Matrices use row vectors: rows 0 to 2 hold the scaled axes, row 3 holds the translation,
 * and A * B applies A first.
 */
#include "Math/Transform.h"

#include "Containers/UnrealString.h"

const FTransform FTransform::Identity(FQuat(0.f, 0.f, 0.f, 1.f), FVector(0.f), FVector(1.f));

// Expands the quaternion into a rotation matrix, which is a pure rotation only if Rotation has
// unit length. Each row takes one scale component because scaling comes before rotation. A 90
// degree yaw has Z = W = 0.7071, so ZZ2 and WZ2 are 1: M[0][0] becomes 0 and M[0][1] becomes
// Scale3D.X, turning X into Y.
FMatrix FTransform::ToMatrixWithScale() const
{
	FMatrix OutMatrix;

	OutMatrix.M[3][0] = Translation.X;
	OutMatrix.M[3][1] = Translation.Y;
	OutMatrix.M[3][2] = Translation.Z;

	const float X2 = Rotation.X + Rotation.X;
	const float Y2 = Rotation.Y + Rotation.Y;
	const float Z2 = Rotation.Z + Rotation.Z;

	const float XX2 = Rotation.X * X2;
	const float YY2 = Rotation.Y * Y2;
	const float ZZ2 = Rotation.Z * Z2;
	OutMatrix.M[0][0] = (1.0f - (YY2 + ZZ2)) * Scale3D.X;
	OutMatrix.M[1][1] = (1.0f - (XX2 + ZZ2)) * Scale3D.Y;
	OutMatrix.M[2][2] = (1.0f - (XX2 + YY2)) * Scale3D.Z;

	const float YZ2 = Rotation.Y * Z2;
	const float WX2 = Rotation.W * X2;
	OutMatrix.M[2][1] = (YZ2 - WX2) * Scale3D.Z;
	OutMatrix.M[1][2] = (YZ2 + WX2) * Scale3D.Y;

	const float XY2 = Rotation.X * Y2;
	const float WZ2 = Rotation.W * Z2;
	OutMatrix.M[1][0] = (XY2 - WZ2) * Scale3D.Y;
	OutMatrix.M[0][1] = (XY2 + WZ2) * Scale3D.X;

	const float XZ2 = Rotation.X * Z2;
	const float WY2 = Rotation.W * Y2;
	OutMatrix.M[2][0] = (XZ2 + WY2) * Scale3D.Z;
	OutMatrix.M[0][2] = (XZ2 - WY2) * Scale3D.X;

	OutMatrix.M[0][3] = 0.0f;
	OutMatrix.M[1][3] = 0.0f;
	OutMatrix.M[2][3] = 0.0f;
	OutMatrix.M[3][3] = 1.0f;

	return OutMatrix;
}

FMatrix FTransform::ToMatrixNoScale() const
{
	return FTransform(Rotation, Translation, FVector(1.f)).ToMatrixWithScale();
}

FMatrix FTransform::ToInverseMatrixWithScale() const
{
	return ToMatrixWithScale().Inverse();
}

void FTransform::SetFromMatrix(const FMatrix& InMatrix)
{
	// ExtractScaling strips the scale from the matrix it is called on, so it gets a copy; the
	// determinant and origin are still read from InMatrix.
	FMatrix M = InMatrix;

	Scale3D = M.ExtractScaling();

	// A mirroring matrix: put the mirror on X; any axis gives the same result.
	if (InMatrix.Determinant() < 0.f)
	{
		Scale3D.X *= -1.f;
		M.SetAxis(0, -M.GetScaledAxis(EAxis::X));
	}

	// A quaternion can hold neither scale nor mirroring, so the conversion has to follow both
	// steps above; the mirror survives as the sign of Scale3D.X.
	Rotation = FQuat(M);
	Translation = InMatrix.GetOrigin();
	Rotation.Normalize();
}

FTransform FTransform::operator*(const FTransform& Other) const
{
	FTransform Output;
	Multiply(&Output, this, &Other);
	return Output;
}

FTransform FTransform::operator*(const FQuat& Other) const
{
	const FTransform OtherTransform(Other, FVector(0.f), FVector(1.f));
	return *this * OtherTransform;
}

void FTransform::Multiply(FTransform* OutTransform, const FTransform* A, const FTransform* B)
{
	// With Q rotation, S scale and T translation, applying A then B gives
	//   Q = Q(B) * Q(A), S = S(A) * S(B), T = Q(B) * (S(B) * T(A)) + T(B).
	// Negative scale does not commute with rotation that way; go through matrices.
	if (AnyHasNegativeScale(A->Scale3D, B->Scale3D))
	{
		MultiplyUsingMatrixWithScale(OutTransform, A, B);
		return;
	}

	// OutTransform may be A or B.
	const FQuat NewRotation = B->Rotation * A->Rotation;
	const FVector NewScale3D = A->Scale3D * B->Scale3D;
	// If A is at (1,0,0) and B scales by 2, yaws 90 degrees and moves by (0,0,5), the point
	// becomes (2,0,0), then (0,2,0), then (0,2,5).
	const FVector NewTranslation = B->Rotation.RotateVector(B->Scale3D * A->Translation) + B->Translation;
	OutTransform->Rotation = NewRotation;
	OutTransform->Scale3D = NewScale3D;
	OutTransform->Translation = NewTranslation;
}

void FTransform::MultiplyUsingMatrixWithScale(FTransform* OutTransform, const FTransform* A, const FTransform* B)
{
	ConstructTransformFromMatrixWithDesiredScale(A->ToMatrixWithScale(), B->ToMatrixWithScale(), A->Scale3D * B->Scale3D, *OutTransform);
}

// The signed scale has to come from the caller, since a matrix does not show which axes were
// mirrored: flipping both X and Y looks the same as a half turn about Z.
void FTransform::ConstructTransformFromMatrixWithDesiredScale(const FMatrix& AMatrix, const FMatrix& BMatrix, const FVector& DesiredScale, FTransform& OutTransform)
{
	// The product gives the orientation and the translation; the scale comes from DesiredScale.
	FMatrix M = AMatrix * BMatrix;
	M.RemoveScaling();

	const FVector SignedScale = DesiredScale.GetSignVector();
	// Flipping the axes whose desired scale is negative moves the mirroring out of the matrix and
	// into Scale3D, leaving axes that FQuat can represent.
	M.SetAxis(0, SignedScale.X * M.GetScaledAxis(EAxis::X));
	M.SetAxis(1, SignedScale.Y * M.GetScaledAxis(EAxis::Y));
	M.SetAxis(2, SignedScale.Z * M.GetScaledAxis(EAxis::Z));

	FQuat NewRotation(M);
	NewRotation.Normalize();

	OutTransform.Scale3D = DesiredScale;
	OutTransform.Rotation = NewRotation;
	// RemoveScaling and SetAxis change only the axis rows, so this is still the translation of the
	// full product.
	OutTransform.Translation = M.GetOrigin();
}

FTransform FTransform::Inverse() const
{
	const FQuat InvRotation = Rotation.Inverse();
	const FVector InvScale3D = GetSafeScaleReciprocal(Scale3D);
	const FVector InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
	return FTransform(InvRotation, InvTranslation, InvScale3D);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	// With A = this and B = Other:
	//   S = S(A) / S(B), Q = Q(B)^-1 * Q(A), T = (Q(B)^-1 * (T(A) - T(B))) / S(B).
	FTransform Result;

	if (AnyHasNegativeScale(Scale3D, Other.Scale3D))
	{
		GetRelativeTransformUsingMatrixWithScale(&Result, this, &Other);
		return Result;
	}

	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D, SMALL_NUMBER);
	Result.Scale3D = Scale3D * SafeRecipScale3D;

	// A rotation in Other that is not of unit length yields Identity, discarding the scale already
	// computed. The matrix path above returns before this test.
	if (!Other.Rotation.IsNormalized())
	{
		return FTransform::Identity;
	}

	const FQuat InverseRotation = Other.Rotation.Inverse();
	Result.Rotation = InverseRotation * Rotation;
	Result.Translation = InverseRotation.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
	return Result;
}

void FTransform::GetRelativeTransformUsingMatrixWithScale(FTransform* OutTransform, const FTransform* Base, const FTransform* Relative)
{
	const FMatrix AM = Base->ToMatrixWithScale();
	const FMatrix BM = Relative->ToMatrixWithScale();
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Relative->Scale3D, SMALL_NUMBER);
	const FVector DesiredScale3D = Base->Scale3D * SafeRecipScale3D;
	// Multiplying by the inverse undoes Relative after Base has been applied.
	ConstructTransformFromMatrixWithDesiredScale(AM, BM.Inverse(), DesiredScale3D, *OutTransform);
}

FTransform FTransform::GetRelativeTransformReverse(const FTransform& Other) const
{
	// With A = this and B = Other:
	//   S = S(B) / S(A), Q = Q(B) * Q(A)^-1, T = T(B) - S * (Q * T(A)).
	FTransform Result;
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Scale3D);
	Result.Scale3D = Other.Scale3D * SafeRecipScale3D;
	Result.Rotation = Other.Rotation * Rotation.Inverse();
	Result.Translation = Other.Translation - Result.Scale3D * Result.Rotation.RotateVector(Translation);
	return Result;
}

// Rewrites this transform in place with the direct formulas of GetRelativeTransform, without its
// matrix path or its unit-length test.
void FTransform::SetToRelativeTransform(const FTransform& ParentTransform)
{
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(ParentTransform.Scale3D, SMALL_NUMBER);
	const FQuat InverseRotation = ParentTransform.Rotation.Inverse();

	Scale3D *= SafeRecipScale3D;
	Translation = InverseRotation.RotateVector(Translation - ParentTransform.Translation) * SafeRecipScale3D;
	Rotation = InverseRotation * Rotation;
}

FString FTransform::ToString() const
{
	const FRotator R(Rotator());
	const FVector T(Translation);
	const FVector S(Scale3D);
	// Translation comes first, then pitch, yaw and roll, then scale; ToHumanReadableString puts
	// the rotation first instead.
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), T.X, T.Y, T.Z, R.Pitch, R.Yaw, R.Roll, S.X, S.Y, S.Z);
}

FString FTransform::ToHumanReadableString() const
{
	FString Output = FString::Printf(TEXT("Rotation: %s\n"), *Rotator().ToString());
	Output += FString::Printf(TEXT("Translation: %s\n"), *Translation.ToString());
	Output += FString::Printf(TEXT("Scale3D: %s\n"), *Scale3D.ToString());
	return Output;
}
