/*
 * Holds four floats and works on them component by component, with a second group of operations
 * that measure or combine X, Y and Z and ignore W. The cross product and the normalising methods
 * belong to that group and return W = 0. Converting from FVector appends W, and converting back
 * drops it without dividing by it. Reflect3 is defined below the class, after the free Dot3 and
 * scalar operator it calls.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"

// A 4D homogeneous vector.
struct alignas(16) FVector4
{
	float X;
	float Y;
	float Z;
	float W;

	// Implicit, so an FVector can stand where an FVector4 is wanted: (1, 2, 3) becomes (1, 2, 3,
	// 1). Pass InW = 0 for a direction, which a translation must not move.
	constexpr FORCEINLINE FVector4(const FVector& InVector, float InW = 1.0f)
		: X(InVector.X)
		, Y(InVector.Y)
		, Z(InVector.Z)
		, W(InW)
	{
	}

	// Omitted components are zero, not copies of the first: FVector4(5.0f) is (5, 0, 0, 0).
	explicit constexpr FORCEINLINE FVector4(float InX = 0.0f, float InY = 0.0f, float InZ = 0.0f, float InW = 0.0f)
		: X(InX)
		, Y(InY)
		, Z(InZ)
		, W(InW)
	{
	}

	constexpr FORCEINLINE FVector4(FVector2D InXY, FVector2D InZW)
		: X(InXY.X)
		, Y(InXY.Y)
		, Z(InZW.X)
		, W(InZW.Y)
	{
	}

	explicit constexpr FORCEINLINE FVector4(EForceInit)
		: X(0.f)
		, Y(0.f)
		, Z(0.f)
		, W(0.f)
	{
	}

	/** R, G, B, A of a colour. */
	explicit CORE_API FVector4(const FLinearColor& InColor);

	FORCEINLINE float& operator[](int32 ComponentIndex)
	{
		check(ComponentIndex >= 0 && ComponentIndex < 4);
		// W is the fallthrough for every index other than 0, 1 and 2, so the range check above
		// must stay.
		return ComponentIndex == 0 ? X : (ComponentIndex == 1 ? Y : (ComponentIndex == 2 ? Z : W));
	}

	FORCEINLINE float operator[](int32 ComponentIndex) const
	{
		check(ComponentIndex >= 0 && ComponentIndex < 4);
		return ComponentIndex == 0 ? X : (ComponentIndex == 1 ? Y : (ComponentIndex == 2 ? Z : W));
	}

	FORCEINLINE float& Component(int32 Index) { return (*this)[Index]; }
	FORCEINLINE float Component(int32 Index) const { return (*this)[Index]; }

	FORCEINLINE FVector4 operator-() const { return FVector4(-X, -Y, -Z, -W); }
	FORCEINLINE FVector4 operator+(const FVector4& V) const { return FVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	FORCEINLINE FVector4 operator-(const FVector4& V) const { return FVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	FORCEINLINE FVector4 operator*(float Scale) const { return FVector4(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	FORCEINLINE FVector4 operator/(float Scale) const
	{
		// One division and four multiplications, so a result can differ in its last bits from
		// dividing each component. With Scale = 0, (1, 0, 0, 0) gives infinity in X and NaN
		// elsewhere, from 0 * infinity.
		const float RScale = 1.f / Scale;
		return FVector4(X * RScale, Y * RScale, Z * RScale, W * RScale);
	}
	FORCEINLINE FVector4 operator*(const FVector4& V) const { return FVector4(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }
	FORCEINLINE FVector4 operator/(const FVector4& V) const { return FVector4(X / V.X, Y / V.Y, Z / V.Z, W / V.W); }

	FORCEINLINE FVector4& operator+=(const FVector4& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		W += V.W;
		return *this;
	}

	FORCEINLINE FVector4& operator-=(const FVector4& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		W -= V.W;
		return *this;
	}

	FORCEINLINE FVector4& operator*=(float S)
	{
		X *= S;
		Y *= S;
		Z *= S;
		W *= S;
		return *this;
	}

	FORCEINLINE FVector4& operator/=(float S)
	{
		const float RS = 1.f / S;
		X *= RS;
		Y *= RS;
		Z *= RS;
		W *= RS;
		return *this;
	}

	/** Cross product of the XYZ parts, with W = 0. */
	FORCEINLINE FVector4 operator^(const FVector4& V) const
	{
		// (1, 0, 0) ^ (0, 1, 0) gives (0, 0, 1, 0). In C++ ^ binds looser than + and ==, so A ^ B
		// + C means A ^ (B + C).
		return FVector4(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X, 0.0f);
	}

	FORCEINLINE bool operator==(const FVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	FORCEINLINE bool operator!=(const FVector4& V) const { return X != V.X || Y != V.Y || Z != V.Z || W != V.W; }

	FORCEINLINE bool Equals(const FVector4& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// Each component is tested alone with an inclusive limit, so this is no distance test: a
		// tolerance of 0.5 accepts vectors up to 1 apart. A NaN on either side gives false.
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance && FMath::Abs(W - V.W) <= Tolerance;
	}

	FORCEINLINE void Set(float InX, float InY, float InZ, float InW)
	{
		X = InX;
		Y = InY;
		Z = InZ;
		W = InW;
	}

	// For (3, 4, 0, 12) Size3 is 5 and Size is 13.
	FORCEINLINE float Size3() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	FORCEINLINE float SizeSquared3() const { return X * X + Y * Y + Z * Z; }
	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }

	FORCEINLINE bool IsUnit3(float LengthSquaredTolerance = KINDA_SMALL_NUMBER) const
	{
		// The tolerance bounds the error of the squared length: a length of 1.01 squares to 1.0201
		// and is off by 0.0201.
		return FMath::Abs(1.0f - SizeSquared3()) < LengthSquaredTolerance;
	}

	FORCEINLINE bool IsNearlyZero3(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}

	FORCEINLINE bool ContainsNaN() const
	{
		// Infinities count as well as NaN, since the test is for finite values.
		return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
	}

	/** Unit copy of the XYZ part with W = 0; zero when the squared length is not above Tolerance. */
	FORCEINLINE FVector4 GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		// A NaN sum fails this comparison too and takes the zero path.
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			return FVector4(X * Scale, Y * Scale, Z * Scale, 0.0f);
		}
		return FVector4(0.f);
	}

	FORCEINLINE FVector4 GetUnsafeNormal3() const
	{
		// There is no length test here, so the caller must ensure XYZ is not zero.
		const float Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
		return FVector4(X * Scale, Y * Scale, Z * Scale, 0.0f);
	}

	/** The XYZ part reflected by a unit Normal (negated and mirrored). */
	FORCEINLINE FVector4 Reflect3(const FVector4& Normal) const;

	CORE_API FRotator ToOrientationRotator() const;
	CORE_API FQuat ToOrientationQuat() const;
	CORE_API FRotator Rotation() const;

	/** "X=... Y=... Z=... W=..." with three decimals. */
	CORE_API FString ToString() const;
};

FORCEINLINE FVector4 operator*(float Scale, const FVector4& V)
{
	return V.operator*(Scale);
}

FORCEINLINE float Dot3(const FVector4& V1, const FVector4& V2)
{
	return V1.X * V2.X + V1.Y * V2.Y + V1.Z * V2.Z;
}

FORCEINLINE float Dot4(const FVector4& V1, const FVector4& V2)
{
	return V1.X * V2.X + V1.Y * V2.Y + V1.Z * V2.Z + V1.W * V2.W;
}

FORCEINLINE FVector4 FVector4::Reflect3(const FVector4& Normal) const
{
	// Reflecting (1, 1, 0) about (0, 1, 0): the dot is 1, so 2 * Normal - V is (-1, 1, 0). W goes
	// through the same arithmetic and is not forced to zero.
	return 2.0f * Dot3(*this, Normal) * Normal - *this;
}

FORCEINLINE FVector::FVector(const FVector4& V)
	: X(V.X)
	, Y(V.Y)
	, Z(V.Z)
{
}
