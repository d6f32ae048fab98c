#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

// A plane: the points P with (X, Y, Z) | P == W, the normal being (X, Y, Z).
struct alignas(16) FPlane : public FVector
{
	float W;

	constexpr FORCEINLINE FPlane()
		: FVector()
		, W(0.f)
	{
	}

	constexpr FORCEINLINE FPlane(const FVector4& V)
		: FVector(V.X, V.Y, V.Z)
		, W(V.W)
	{
	}

	constexpr FORCEINLINE FPlane(float InX, float InY, float InZ, float InW)
		: FVector(InX, InY, InZ)
		, W(InW)
	{
	}

	constexpr FORCEINLINE FPlane(FVector InNormal, float InW)
		: FVector(InNormal)
		, W(InW)
	{
	}

	/** The plane through InBase with normal InNormal. */
	FORCEINLINE FPlane(FVector InBase, const FVector& InNormal)
		: FVector(InNormal)
		, W(InBase | InNormal)
	{
	}

	/** The plane through A, B and C; its normal is (B - A) ^ (C - A), normalized. */
	FORCEINLINE FPlane(FVector A, FVector B, FVector C)
		: FVector(((B - A) ^ (C - A)).GetSafeNormal())
		, W(0.f)
	{
		W = A | static_cast<const FVector&>(*this);
	}

	explicit constexpr FORCEINLINE FPlane(EForceInit)
		: FVector(ForceInit)
		, W(0.f)
	{
	}

	/** Signed distance of P from the plane, for a unit normal: (X, Y, Z) | P - W. */
	FORCEINLINE float PlaneDot(const FVector& P) const { return X * P.X + Y * P.Y + Z * P.Z - W; }

	/** The same plane facing the other way. */
	FORCEINLINE FPlane Flip() const { return FPlane(-X, -Y, -Z, -W); }

	/** The plane transformed by a matrix (the normal by its inverse transpose). */
	CORE_API FPlane TransformBy(const FMatrix& M) const;

	/** As TransformBy, given M's determinant and transposed adjoint. */
	CORE_API FPlane TransformByUsingAdjointT(const FMatrix& M, float DetM, const FMatrix& TA) const;

	FORCEINLINE bool operator==(const FPlane& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	FORCEINLINE bool operator!=(const FPlane& V) const { return X != V.X || Y != V.Y || Z != V.Z || W != V.W; }

	FORCEINLINE bool Equals(const FPlane& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance && FMath::Abs(W - V.W) <= Tolerance;
	}

	/** Dot product of all four components. */
	FORCEINLINE float operator|(const FPlane& V) const { return X * V.X + Y * V.Y + Z * V.Z + W * V.W; }

	FORCEINLINE FPlane operator+(const FPlane& V) const { return FPlane(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	FORCEINLINE FPlane operator-(const FPlane& V) const { return FPlane(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	FORCEINLINE FPlane operator/(float Scale) const
	{
		const float RScale = 1.f / Scale;
		return FPlane(X * RScale, Y * RScale, Z * RScale, W * RScale);
	}
	FORCEINLINE FPlane operator*(float Scale) const { return FPlane(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	FORCEINLINE FPlane operator*(const FPlane& V) const { return FPlane(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }

	FORCEINLINE FPlane& operator+=(const FPlane& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		W += V.W;
		return *this;
	}

	FORCEINLINE FPlane& operator-=(const FPlane& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		W -= V.W;
		return *this;
	}

	FORCEINLINE FPlane& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
		return *this;
	}

	FORCEINLINE FPlane& operator*=(const FPlane& V)
	{
		X *= V.X;
		Y *= V.Y;
		Z *= V.Z;
		W *= V.W;
		return *this;
	}

	FORCEINLINE FPlane& operator/=(float V)
	{
		const float RV = 1.f / V;
		X *= RV;
		Y *= RV;
		Z *= RV;
		W *= RV;
		return *this;
	}

	/** "X=... Y=... Z=... W=..." with three decimals. */
	CORE_API FString ToString() const;
};

FORCEINLINE FVector FVector::MirrorByPlane(const FPlane& Plane) const
{
	return *this - Plane * (2.f * Plane.PlaneDot(*this));
}

FORCEINLINE FVector FVector::PointPlaneProject(const FVector& Point, const FPlane& Plane)
{
	return Point - Plane * Plane.PlaneDot(Point);
}

FORCEINLINE FVector FVector::PointPlaneProject(const FVector& Point, const FVector& A, const FVector& B, const FVector& C)
{
	const FPlane Plane(A, B, C);
	return Point - Plane * Plane.PlaneDot(Point);
}
