#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Plane.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"
#include "Misc/AssertionMacros.h"

// A 4x4 matrix for row vectors: a point P maps to P * M, so rows 0..2 are the images
// of the X, Y and Z axes and row 3 is the translation. A * B applies A first.
struct alignas(16) FMatrix
{
	float M[4][4];

	static CORE_API const FMatrix Identity;

	/** All zero. */
	constexpr FORCEINLINE FMatrix()
		: M{ { 0.f, 0.f, 0.f, 0.f }, { 0.f, 0.f, 0.f, 0.f }, { 0.f, 0.f, 0.f, 0.f }, { 0.f, 0.f, 0.f, 0.f } }
	{
	}

	/** All zero. */
	explicit constexpr FORCEINLINE FMatrix(EForceInit)
		: M{ { 0.f, 0.f, 0.f, 0.f }, { 0.f, 0.f, 0.f, 0.f }, { 0.f, 0.f, 0.f, 0.f }, { 0.f, 0.f, 0.f, 0.f } }
	{
	}

	/** Rows from four planes. */
	constexpr FORCEINLINE FMatrix(const FPlane& InX, const FPlane& InY, const FPlane& InZ, const FPlane& InW)
		: M{ { InX.X, InX.Y, InX.Z, InX.W }, { InY.X, InY.Y, InY.Z, InY.W }, { InZ.X, InZ.Y, InZ.Z, InZ.W }, { InW.X, InW.Y, InW.Z, InW.W } }
	{
	}

	/** Axes and origin as rows, with the last column (0, 0, 0, 1). */
	constexpr FORCEINLINE FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
		: M{ { InX.X, InX.Y, InX.Z, 0.f }, { InY.X, InY.Y, InY.Z, 0.f }, { InZ.X, InZ.Y, InZ.Z, 0.f }, { InW.X, InW.Y, InW.Z, 1.f } }
	{
	}

	FORCEINLINE void SetIdentity()
	{
		*this = FMatrix(FPlane(1.f, 0.f, 0.f, 0.f), FPlane(0.f, 1.f, 0.f, 0.f), FPlane(0.f, 0.f, 1.f, 0.f), FPlane(0.f, 0.f, 0.f, 1.f));
	}

	/** This followed by Other. */
	FORCEINLINE FMatrix operator*(const FMatrix& Other) const
	{
		FMatrix Result(ForceInit);
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Row][0] * Other.M[0][Col] + M[Row][1] * Other.M[1][Col] + M[Row][2] * Other.M[2][Col] + M[Row][3] * Other.M[3][Col];
			}
		}
		return Result;
	}

	FORCEINLINE FMatrix& operator*=(const FMatrix& Other)
	{
		*this = *this * Other;
		return *this;
	}

	FORCEINLINE FMatrix operator+(const FMatrix& Other) const
	{
		FMatrix Result(ForceInit);
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Row][Col] + Other.M[Row][Col];
			}
		}
		return Result;
	}

	FORCEINLINE FMatrix& operator+=(const FMatrix& Other)
	{
		*this = *this + Other;
		return *this;
	}

	FORCEINLINE FMatrix operator*(float Other) const
	{
		FMatrix Result(ForceInit);
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Row][Col] * Other;
			}
		}
		return Result;
	}

	FORCEINLINE FMatrix& operator*=(float Other)
	{
		*this = *this * Other;
		return *this;
	}

	FORCEINLINE bool operator==(const FMatrix& Other) const
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				if (M[Row][Col] != Other.M[Row][Col])
				{
					return false;
				}
			}
		}
		return true;
	}

	FORCEINLINE bool operator!=(const FMatrix& Other) const { return !(*this == Other); }

	FORCEINLINE bool Equals(const FMatrix& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				if (FMath::Abs(M[Row][Col] - Other.M[Row][Col]) > Tolerance)
				{
					return false;
				}
			}
		}
		return true;
	}

	// Transforming points and vectors.

	/** P * M. */
	FORCEINLINE FVector4 TransformFVector4(const FVector4& P) const
	{
		return FVector4(
			P.X * M[0][0] + P.Y * M[1][0] + P.Z * M[2][0] + P.W * M[3][0],
			P.X * M[0][1] + P.Y * M[1][1] + P.Z * M[2][1] + P.W * M[3][1],
			P.X * M[0][2] + P.Y * M[1][2] + P.Z * M[2][2] + P.W * M[3][2],
			P.X * M[0][3] + P.Y * M[1][3] + P.Z * M[2][3] + P.W * M[3][3]);
	}

	/** The point V (W = 1) transformed, translation included. */
	FORCEINLINE FVector4 TransformPosition(const FVector& V) const { return TransformFVector4(FVector4(V.X, V.Y, V.Z, 1.0f)); }

	/** The direction V (W = 0) transformed, without translation. */
	FORCEINLINE FVector4 TransformVector(const FVector& V) const { return TransformFVector4(FVector4(V.X, V.Y, V.Z, 0.0f)); }

	/** V transformed by the inverse of this matrix, as a point. */
	FORCEINLINE FVector InverseTransformPosition(const FVector& V) const
	{
		const FMatrix InvSelf = InverseFast();
		return InvSelf.TransformPosition(V);
	}

	/** V transformed by the inverse of this matrix, as a direction. */
	FORCEINLINE FVector InverseTransformVector(const FVector& V) const
	{
		const FMatrix InvSelf = InverseFast();
		return InvSelf.TransformVector(V);
	}

	// Algebra.

	FORCEINLINE FMatrix GetTransposed() const
	{
		FMatrix Result(ForceInit);
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Col][Row];
			}
		}
		return Result;
	}

	FORCEINLINE float Determinant() const
	{
		return M[0][0] * (M[1][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) + M[3][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]))
			- M[1][0] * (M[0][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) + M[3][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]))
			+ M[2][0] * (M[0][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) - M[1][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) + M[3][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]))
			- M[3][0] * (M[0][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]) - M[1][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]) + M[2][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]));
	}

	/** Determinant of the rotation (upper 3x3) part. */
	FORCEINLINE float RotDeterminant() const
	{
		return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1])
			- M[1][0] * (M[0][1] * M[2][2] - M[0][2] * M[2][1])
			+ M[2][0] * (M[0][1] * M[1][2] - M[0][2] * M[1][1]);
	}

	/** Inverse without the zero-scale handling of Inverse; a singular matrix fails an ensure and gives the identity. */
	CORE_API FMatrix InverseFast() const;

	/** Inverse; a matrix with all three axes nearly zero gives zero axes (keeping M[3][3] = 1), another singular matrix gives the identity. */
	CORE_API FMatrix Inverse() const;

	/** The transposed adjoint of the upper 3x3 part (for transforming normals), with translation removed. */
	CORE_API FMatrix TransposeAdjoint() const;

	// Scale.

	/** Normalizes each axis row whose squared length is at least Tolerance. */
	FORCEINLINE void RemoveScaling(float Tolerance = SMALL_NUMBER)
	{
		for (int32 Row = 0; Row < 3; ++Row)
		{
			const float SquareSum = M[Row][0] * M[Row][0] + M[Row][1] * M[Row][1] + M[Row][2] * M[Row][2];
			const float Scale = SquareSum >= Tolerance ? FMath::InvSqrt(SquareSum) : 1.0f;
			M[Row][0] *= Scale;
			M[Row][1] *= Scale;
			M[Row][2] *= Scale;
		}
	}

	FORCEINLINE FMatrix GetMatrixWithoutScale(float Tolerance = SMALL_NUMBER) const
	{
		FMatrix Result = *this;
		Result.RemoveScaling(Tolerance);
		return Result;
	}

	/** Removes the scale of each axis row and returns it (0 for an axis not longer than Tolerance, which is left as is). */
	CORE_API FVector ExtractScaling(float Tolerance = SMALL_NUMBER);

	/** Length of each axis row (0 when its squared length is not above Tolerance). */
	CORE_API FVector GetScaleVector(float Tolerance = SMALL_NUMBER) const;

	/** Length of the longest axis row. */
	CORE_API float GetMaximumAxisScale() const;

	/** FScaleMatrix(Scale) * this. */
	CORE_API FMatrix ApplyScale(float Scale) const;

	// Axes and origin.

	FORCEINLINE FMatrix RemoveTranslation() const
	{
		FMatrix Result = *this;
		Result.M[3][0] = 0.0f;
		Result.M[3][1] = 0.0f;
		Result.M[3][2] = 0.0f;
		return Result;
	}

	FORCEINLINE FMatrix ConcatTranslation(const FVector& Translation) const
	{
		FMatrix Result = *this;
		Result.M[3][0] += Translation.X;
		Result.M[3][1] += Translation.Y;
		Result.M[3][2] += Translation.Z;
		return Result;
	}

	FORCEINLINE void ScaleTranslation(const FVector& Scale3D)
	{
		M[3][0] *= Scale3D.X;
		M[3][1] *= Scale3D.Y;
		M[3][2] *= Scale3D.Z;
	}

	FORCEINLINE FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }

	FORCEINLINE void SetOrigin(const FVector& NewOrigin)
	{
		M[3][0] = NewOrigin.X;
		M[3][1] = NewOrigin.Y;
		M[3][2] = NewOrigin.Z;
	}

	/** The image of an axis, with the matrix's scale. */
	FORCEINLINE FVector GetScaledAxis(EAxis::Type InAxis) const
	{
		switch (InAxis)
		{
		case EAxis::X:
			return FVector(M[0][0], M[0][1], M[0][2]);
		case EAxis::Y:
			return FVector(M[1][0], M[1][1], M[1][2]);
		case EAxis::Z:
			return FVector(M[2][0], M[2][1], M[2][2]);
		default:
			ensure(false);
			return FVector(0.f, 0.f, 0.f);
		}
	}

	FORCEINLINE void GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const
	{
		X = GetScaledAxis(EAxis::X);
		Y = GetScaledAxis(EAxis::Y);
		Z = GetScaledAxis(EAxis::Z);
	}

	/** The image of an axis, normalized. */
	FORCEINLINE FVector GetUnitAxis(EAxis::Type InAxis) const { return GetScaledAxis(InAxis).GetSafeNormal(); }

	FORCEINLINE void GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const
	{
		X = GetUnitAxis(EAxis::X);
		Y = GetUnitAxis(EAxis::Y);
		Z = GetUnitAxis(EAxis::Z);
	}

	/** Sets row i (0..2) to Axis. */
	FORCEINLINE void SetAxis(int32 i, const FVector& Axis)
	{
		check(i >= 0 && i <= 2);
		M[i][0] = Axis.X;
		M[i][1] = Axis.Y;
		M[i][2] = Axis.Z;
	}

	/** Sets the rows whose arguments are given. */
	FORCEINLINE void SetAxes(const FVector* Axis0 = nullptr, const FVector* Axis1 = nullptr, const FVector* Axis2 = nullptr, const FVector* Origin = nullptr)
	{
		if (Axis0 != nullptr)
		{
			SetAxis(0, *Axis0);
		}
		if (Axis1 != nullptr)
		{
			SetAxis(1, *Axis1);
		}
		if (Axis2 != nullptr)
		{
			SetAxis(2, *Axis2);
		}
		if (Origin != nullptr)
		{
			SetOrigin(*Origin);
		}
	}

	/** Column i (0..3) as a vector of its first three entries. */
	FORCEINLINE FVector GetColumn(int32 i) const
	{
		check(i >= 0 && i <= 3);
		return FVector(M[0][i], M[1][i], M[2][i]);
	}

	FORCEINLINE bool ContainsNaN() const
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				if (!FMath::IsFinite(M[Row][Col]))
				{
					return true;
				}
			}
		}
		return false;
	}

	/** The rotation of the axes; a uniform scale does not change it. */
	CORE_API FRotator Rotator() const;

	/** The rotation of unit axes (remove any scale first); identity when an axis is nearly zero. */
	CORE_API FQuat ToQuat() const;

	/** Each row as "[a b c d] ". */
	CORE_API FString ToString() const;
};
