/*
 * Holds three integers with component-wise arithmetic, indexed access, comparison and hashing. The
 * compound operators do the arithmetic in place, and the binary ones run them on a copy. Both
 * forms of element access go through the subscript operator, which checks the range. Equality and
 * hashing read the same three fields, so equal vectors get equal hashes.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

// A point on an integer 3D grid.
struct FIntVector
{
	int32 X;
	int32 Y;
	int32 Z;

	static CORE_API const FIntVector ZeroValue;
	static CORE_API const FIntVector NoneValue;

	constexpr FORCEINLINE FIntVector()
		: X(0)
		, Y(0)
		, Z(0)
	{
	}

	constexpr FORCEINLINE FIntVector(int32 InX, int32 InY, int32 InZ)
		: X(InX)
		, Y(InY)
		, Z(InZ)
	{
	}

	// Sets all three components, so 4 gives (4, 4, 4). Being explicit, it keeps a plain integer
	// from silently turning into a vector.
	explicit constexpr FORCEINLINE FIntVector(int32 InValue)
		: X(InValue)
		, Y(InValue)
		, Z(InValue)
	{
	}

	// ForceInit matches this overload exactly, so it is preferred to converting the enum to int32
	// for the constructor above.
	explicit constexpr FORCEINLINE FIntVector(EForceInit)
		: X(0)
		, Y(0)
		, Z(0)
	{
	}

	/** Components of the vector truncated towards zero. */
	explicit CORE_API FIntVector(const FVector& InVector);

	FORCEINLINE int32& operator[](int32 ComponentIndex)
	{
		// Where check is compiled out, an index other than 0 or 1 reaches Z.
		check(ComponentIndex >= 0 && ComponentIndex < 3);
		return ComponentIndex == 0 ? X : (ComponentIndex == 1 ? Y : Z);
	}

	FORCEINLINE int32 operator[](int32 ComponentIndex) const
	{
		check(ComponentIndex >= 0 && ComponentIndex < 3);
		return ComponentIndex == 0 ? X : (ComponentIndex == 1 ? Y : Z);
	}

	FORCEINLINE int32& operator()(int32 ComponentIndex) { return (*this)[ComponentIndex]; }
	FORCEINLINE int32 operator()(int32 ComponentIndex) const { return (*this)[ComponentIndex]; }

	FORCEINLINE bool operator==(const FIntVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	FORCEINLINE bool operator!=(const FIntVector& Other) const { return X != Other.X || Y != Other.Y || Z != Other.Z; }

	FORCEINLINE FIntVector& operator*=(int32 Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}

	FORCEINLINE FIntVector& operator/=(int32 Divisor)
	{
		// Truncates towards zero, so (-7, 7, 1) / 2 gives (-3, 3, 0); Divisor must not be 0.
		X /= Divisor;
		Y /= Divisor;
		Z /= Divisor;
		return *this;
	}

	FORCEINLINE FIntVector& operator+=(const FIntVector& Other)
	{
		X += Other.X;
		Y += Other.Y;
		Z += Other.Z;
		return *this;
	}

	FORCEINLINE FIntVector& operator-=(const FIntVector& Other)
	{
		X -= Other.X;
		Y -= Other.Y;
		Z -= Other.Z;
		return *this;
	}

	FORCEINLINE FIntVector operator*(int32 Scale) const { return FIntVector(*this) *= Scale; }
	FORCEINLINE FIntVector operator/(int32 Divisor) const { return FIntVector(*this) /= Divisor; }
	FORCEINLINE FIntVector operator+(const FIntVector& Other) const { return FIntVector(*this) += Other; }
	FORCEINLINE FIntVector operator-(const FIntVector& Other) const { return FIntVector(*this) -= Other; }

	FORCEINLINE bool IsZero() const { return *this == ZeroValue; }
	// Compares signed values, not magnitudes: (-9, 2, 1) gives 2.
	FORCEINLINE int32 GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	FORCEINLINE int32 GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }

	/** Length, truncated to an integer. */
	FORCEINLINE int32 Size() const
	{
		// Widened before squaring, as a component of 50000 would already overflow an int32
		// product. (1, 1, 1) has a length of about 1.73 and gives 1.
		const int64 X64 = X;
		const int64 Y64 = Y;
		const int64 Z64 = Z;
		return int32(FMath::Sqrt(float(X64 * X64 + Y64 * Y64 + Z64 * Z64)));
	}

	static FORCEINLINE FIntVector DivideAndRoundUp(FIntVector Lhs, int32 Divisor)
	{
		// For positive values a remainder adds one, so (7, 8, 9) by 4 gives (2, 2, 3), enough
		// groups of 4 to cover each axis.
		return FIntVector(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor), FMath::DivideAndRoundUp(Lhs.Z, Divisor));
	}

	static constexpr FORCEINLINE int32 Num() { return 3; }

	/** "X=... Y=... Z=...". */
	CORE_API FString ToString() const;
};

FORCEINLINE uint32 GetTypeHash(const FIntVector& Vector)
{
	// Must keep to fields that operator== compares, or equal vectors could hash differently and be
	// missed in hashed containers.
	return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z));
}
