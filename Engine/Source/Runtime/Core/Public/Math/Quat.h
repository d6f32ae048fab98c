#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// A rotation quaternion. A * B is the rotation B followed by A.
struct alignas(16) FQuat
{
	float X;
	float Y;
	float Z;
	float W;

	static CORE_API const FQuat Identity;

	constexpr FORCEINLINE FQuat()
		: X(0.f)
		, Y(0.f)
		, Z(0.f)
		, W(0.f)
	{
	}

	/** Identity, or all zero for ForceInitToZero. */
	explicit constexpr FORCEINLINE FQuat(EForceInit ZeroOrNot)
		: X(0.f)
		, Y(0.f)
		, Z(0.f)
		, W(ZeroOrNot == ForceInitToZero ? 0.0f : 1.0f)
	{
	}

	constexpr FORCEINLINE FQuat(float InX, float InY, float InZ, float InW)
		: X(InX)
		, Y(InY)
		, Z(InZ)
		, W(InW)
	{
	}

	/** The rotation of a matrix with unit axes (remove any scale first); identity when an axis is nearly zero. */
	explicit CORE_API FQuat(const FMatrix& M);

	explicit CORE_API FQuat(const FRotator& R);

	/** Rotation by AngleRad radians about the unit Axis. */
	FORCEINLINE FQuat(FVector Axis, float AngleRad)
	{
		const float HalfA = 0.5f * AngleRad;
		float S, C;
		FMath::SinCos(&S, &C, HalfA);
		X = S * Axis.X;
		Y = S * Axis.Y;
		Z = S * Axis.Z;
		W = C;
	}

	FORCEINLINE FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	FORCEINLINE FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }

	FORCEINLINE FQuat& operator+=(const FQuat& Q)
	{
		X += Q.X;
		Y += Q.Y;
		Z += Q.Z;
		W += Q.W;
		return *this;
	}

	FORCEINLINE FQuat& operator-=(const FQuat& Q)
	{
		X -= Q.X;
		Y -= Q.Y;
		Z -= Q.Z;
		W -= Q.W;
		return *this;
	}

	/** The rotation Q followed by this one. */
	FORCEINLINE FQuat operator*(const FQuat& Q) const
	{
		return FQuat(
			W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
			W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
			W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
			W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}

	/** this = this * Q. */
	FORCEINLINE FQuat& operator*=(const FQuat& Q)
	{
		*this = *this * Q;
		return *this;
	}

	/** Same as RotateVector. */
	FORCEINLINE FVector operator*(const FVector& V) const { return RotateVector(V); }

	FORCEINLINE FQuat operator*(float Scale) const { return FQuat(Scale * X, Scale * Y, Scale * Z, Scale * W); }

	FORCEINLINE FQuat& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
		return *this;
	}

	FORCEINLINE FQuat operator/(float Scale) const
	{
		const float Recip = 1.0f / Scale;
		return FQuat(X * Recip, Y * Recip, Z * Recip, W * Recip);
	}

	FORCEINLINE FQuat& operator/=(float Scale)
	{
		const float Recip = 1.0f / Scale;
		X *= Recip;
		Y *= Recip;
		Z *= Recip;
		W *= Recip;
		return *this;
	}

	/** Exact comparison of the components. */
	FORCEINLINE bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	FORCEINLINE bool operator!=(const FQuat& Q) const { return X != Q.X || Y != Q.Y || Z != Q.Z || W != Q.W; }

	/** Dot product. */
	FORCEINLINE float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	/** True when the rotations are the same: Q or -Q within Tolerance per component. */
	FORCEINLINE bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance)
			|| (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance);
	}

	FORCEINLINE bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(FQuat(0.f, 0.f, 0.f, 1.f), Tolerance); }

	/** Normalizes in place; becomes identity when the squared size is below Tolerance. */
	FORCEINLINE void Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = X * X + Y * Y + Z * Z + W * W;
		if (SquareSum >= Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			W *= Scale;
		}
		else
		{
			*this = FQuat(0.f, 0.f, 0.f, 1.f);
		}
	}

	FORCEINLINE FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const
	{
		FQuat Result(*this);
		Result.Normalize(Tolerance);
		return Result;
	}

	/** True when the squared size is within THRESH_QUAT_NORMALIZED of 1. */
	FORCEINLINE bool IsNormalized() const { return FMath::Abs(1.f - SizeSquared()) < THRESH_QUAT_NORMALIZED; }

	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }

	/** Rotation angle in radians, in [0, 2 PI]. */
	FORCEINLINE float GetAngle() const { return 2.f * FMath::Acos(W); }

	/** Unit rotation axis; +X when the angle is nearly zero. */
	FORCEINLINE FVector GetRotationAxis() const
	{
		const float S = FMath::Sqrt(FMath::Max(1.f - (W * W), 0.f));
		if (S >= 0.0001f)
		{
			return FVector(X / S, Y / S, Z / S);
		}
		return FVector(1.f, 0.f, 0.f);
	}

	FORCEINLINE void ToAxisAndAngle(FVector& Axis, float& Angle) const
	{
		Angle = GetAngle();
		Axis = GetRotationAxis();
	}

	/** Splits into Swing * Twist, Twist being the rotation about the unit InTwistAxis. */
	CORE_API void ToSwingTwist(const FVector& InTwistAxis, FQuat& OutSwing, FQuat& OutTwist) const;

	/** V turned by this rotation. */
	FORCEINLINE FVector RotateVector(FVector V) const
	{
		// V' = V + 2w(Q x V) + 2Q x (Q x V), with T = 2(Q x V).
		const FVector Q(X, Y, Z);
		const FVector T = 2.f * FVector::CrossProduct(Q, V);
		return V + (W * T) + FVector::CrossProduct(Q, T);
	}

	/** V turned by the inverse of this rotation. */
	FORCEINLINE FVector UnrotateVector(FVector V) const
	{
		const FVector Q(-X, -Y, -Z);
		const FVector T = 2.f * FVector::CrossProduct(Q, V);
		return V + (W * T) + FVector::CrossProduct(Q, T);
	}

	/** Inverse of a unit quaternion. */
	FORCEINLINE FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

	FORCEINLINE FQuat Log() const;
	FORCEINLINE FQuat Exp() const;

	/** Flips the sign if needed so that this and OtherQuat are on the same side (dot >= 0). */
	FORCEINLINE void EnforceShortestArcWith(const FQuat& OtherQuat)
	{
		const float DotResult = (OtherQuat | *this);
		const float Bias = FMath::FloatSelect(DotResult, 1.0f, -1.0f);
		X *= Bias;
		Y *= Bias;
		Z *= Bias;
		W *= Bias;
	}

	FORCEINLINE FVector GetAxisX() const { return RotateVector(FVector(1.f, 0.f, 0.f)); }
	FORCEINLINE FVector GetAxisY() const { return RotateVector(FVector(0.f, 1.f, 0.f)); }
	FORCEINLINE FVector GetAxisZ() const { return RotateVector(FVector(0.f, 0.f, 1.f)); }
	FORCEINLINE FVector GetForwardVector() const { return GetAxisX(); }
	FORCEINLINE FVector GetRightVector() const { return GetAxisY(); }
	FORCEINLINE FVector GetUpVector() const { return GetAxisZ(); }

	/** The forward axis. */
	FORCEINLINE FVector Vector() const { return GetAxisX(); }

	/** Angle in radians between the two rotations. */
	FORCEINLINE float AngularDistance(const FQuat& Q) const
	{
		const float InnerProd = X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W;
		return FMath::Acos((2 * InnerProd * InnerProd) - 1.f);
	}

	CORE_API FRotator Rotator() const;

	/** (Roll, Pitch, Yaw) in degrees as (X, Y, Z). */
	CORE_API FVector Euler() const;

	FORCEINLINE bool ContainsNaN() const
	{
		return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
	}

	/** "X=... Y=... Z=... W=..." with nine decimals. */
	CORE_API FString ToString() const;

	/** From (Roll, Pitch, Yaw) in degrees as (X, Y, Z). */
	static CORE_API FQuat MakeFromEuler(const FVector& Euler);

	/** Shortest rotation turning unit A onto unit B. */
	static CORE_API FQuat FindBetweenNormals(const FVector& Normal1, const FVector& Normal2);

	/** Shortest rotation turning direction A onto direction B (any lengths). */
	static CORE_API FQuat FindBetweenVectors(const FVector& Vector1, const FVector& Vector2);

	static FORCEINLINE FQuat FindBetween(const FVector& Vector1, const FVector& Vector2) { return FindBetweenVectors(Vector1, Vector2); }

	/** Error measure between two rotations: 0 when equal, 0.5 for a half turn apart. */
	static FORCEINLINE float Error(const FQuat& Q1, const FQuat& Q2)
	{
		const float Cosom = FMath::Abs(Q1.X * Q2.X + Q1.Y * Q2.Y + Q1.Z * Q2.Z + Q1.W * Q2.W);
		return (FMath::Abs(Cosom) < 0.9999999f) ? FMath::Acos(Cosom) * (1.f / PI) : 0.0f;
	}

	static FORCEINLINE float ErrorAutoNormalize(const FQuat& A, const FQuat& B)
	{
		return Error(A.GetNormalized(), B.GetNormalized());
	}

	/** Linear blend along the shortest path, not normalized. */
	static FORCEINLINE FQuat FastLerp(const FQuat& A, const FQuat& B, const float Alpha)
	{
		const float DotResult = (A | B);
		const float Bias = FMath::FloatSelect(DotResult, 1.0f, -1.0f);
		return (B * Alpha) + (A * (Bias * (1.f - Alpha)));
	}

	/** Spherical interpolation along the shortest path; the result is not normalized. */
	static CORE_API FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp);

	/** Spherical interpolation along the shortest path, normalized. */
	static FORCEINLINE FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
	{
		return Slerp_NotNormalized(Quat1, Quat2, Slerp).GetNormalized();
	}

	/** Spherical interpolation without the shortest path correction, not normalized. */
	static CORE_API FQuat SlerpFullPath_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Alpha);

	static FORCEINLINE FQuat SlerpFullPath(const FQuat& Quat1, const FQuat& Quat2, float Alpha)
	{
		return SlerpFullPath_NotNormalized(Quat1, Quat2, Alpha).GetNormalized();
	}
};

FORCEINLINE FQuat operator*(float Scale, const FQuat& Q)
{
	return Q.operator*(Scale);
}

FORCEINLINE FQuat FQuat::Log() const
{
	FQuat Result;
	Result.W = 0.f;
	if (FMath::Abs(W) < 1.f)
	{
		const float Angle = FMath::Acos(W);
		const float SinAngle = FMath::Sin(Angle);
		if (FMath::Abs(SinAngle) >= SMALL_NUMBER)
		{
			const float Scale = Angle / SinAngle;
			Result.X = Scale * X;
			Result.Y = Scale * Y;
			Result.Z = Scale * Z;
			return Result;
		}
	}
	Result.X = X;
	Result.Y = Y;
	Result.Z = Z;
	return Result;
}

FORCEINLINE FQuat FQuat::Exp() const
{
	const float Angle = FMath::Sqrt(X * X + Y * Y + Z * Z);
	const float SinAngle = FMath::Sin(Angle);
	FQuat Result;
	Result.W = FMath::Cos(Angle);
	if (FMath::Abs(SinAngle) >= SMALL_NUMBER)
	{
		const float Scale = SinAngle / Angle;
		Result.X = Scale * X;
		Result.Y = Scale * Y;
		Result.Z = Scale * Z;
	}
	else
	{
		Result.X = X;
		Result.Y = Y;
		Result.Z = Z;
	}
	return Result;
}

/** Lerp of quaternions is a normalized Slerp. */
template<>
FORCEINLINE FQuat FMath::Lerp(const FQuat& A, const FQuat& B, const float& Alpha)
{
	return FQuat::Slerp(A, B, Alpha);
}

template<>
FORCEINLINE FQuat FMath::BiLerp(const FQuat& P00, const FQuat& P10, const FQuat& P01, const FQuat& P11, const float& FracX, const float& FracY)
{
	return FQuat::Slerp(FQuat::Slerp(P00, P10, FracX), FQuat::Slerp(P01, P11, FracX), FracY);
}
