/*
 * Holds a pair of integers with component-wise arithmetic, comparison and hashing. The compound
 * operators change the object in place, and the binary ones apply them to a copy, so each
 * arithmetic rule is written once. Plain division truncates towards zero, while the static helpers
 * round up or down explicitly. Equality and hashing read the same two fields, so equal points get
 * equal hashes.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

// A point on an integer grid.
struct FIntPoint
{
	int32 X;
	int32 Y;

	static CORE_API const FIntPoint ZeroValue;
	static CORE_API const FIntPoint NoneValue;

	constexpr FORCEINLINE FIntPoint()
		: X(0)
		, Y(0)
	{
	}

	constexpr FORCEINLINE FIntPoint(int32 InX, int32 InY)
		: X(InX)
		, Y(InY)
	{
	}

	explicit constexpr FORCEINLINE FIntPoint(EForceInit)
		: X(0)
		, Y(0)
	{
	}

	FORCEINLINE int32& operator[](int32 Index)
	{
		// Where check is compiled out, an index other than 0 reaches Y.
		check(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}

	FORCEINLINE int32 operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}

	FORCEINLINE bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	FORCEINLINE bool operator!=(const FIntPoint& Other) const { return X != Other.X || Y != Other.Y; }

	FORCEINLINE FIntPoint& operator*=(int32 Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}

	FORCEINLINE FIntPoint& operator/=(int32 Divisor)
	{
		// Truncates towards zero, so -7 / 2 gives -3; Divisor must not be 0.
		X /= Divisor;
		Y /= Divisor;
		return *this;
	}

	FORCEINLINE FIntPoint& operator+=(const FIntPoint& Other)
	{
		X += Other.X;
		Y += Other.Y;
		return *this;
	}

	FORCEINLINE FIntPoint& operator-=(const FIntPoint& Other)
	{
		X -= Other.X;
		Y -= Other.Y;
		return *this;
	}

	FORCEINLINE FIntPoint& operator/=(const FIntPoint& Other)
	{
		X /= Other.X;
		Y /= Other.Y;
		return *this;
	}

	// The compound operator returns a reference to the temporary, which is copied into the result
	// before the temporary ends.
	FORCEINLINE FIntPoint operator*(int32 Scale) const { return FIntPoint(*this) *= Scale; }
	FORCEINLINE FIntPoint operator/(int32 Divisor) const { return FIntPoint(*this) /= Divisor; }
	FORCEINLINE FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(*this) += Other; }
	FORCEINLINE FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(*this) -= Other; }
	FORCEINLINE FIntPoint operator/(const FIntPoint& Other) const { return FIntPoint(*this) /= Other; }

	FORCEINLINE FIntPoint ComponentMin(const FIntPoint& Other) const { return FIntPoint(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y)); }
	FORCEINLINE FIntPoint ComponentMax(const FIntPoint& Other) const { return FIntPoint(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y)); }
	FORCEINLINE int32 GetMax() const { return FMath::Max(X, Y); }
	FORCEINLINE int32 GetMin() const { return FMath::Min(X, Y); }

	/** Length, truncated to an integer. */
	FORCEINLINE int32 Size() const
	{
		// Widened before squaring, since 50000 * 50000 is already past the int32 range. For (2, 2)
		// the root of 8 is about 2.83, returned as 2.
		const int64 X64 = X;
		const int64 Y64 = Y;
		return int32(FMath::Sqrt(float(X64 * X64 + Y64 * Y64)));
	}

	// Works in 32 bits, unlike Size, so the sum must fit an int32; components up to 32767 in
	// magnitude do.
	FORCEINLINE int32 SizeSquared() const { return X * X + Y * Y; }

	static FORCEINLINE FIntPoint DivideAndRoundUp(FIntPoint Lhs, int32 Divisor)
	{
		// For positive values a remainder adds one: (7, 8) by 4 gives (2, 2).
		return FIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor));
	}

	static FORCEINLINE FIntPoint DivideAndRoundUp(FIntPoint Lhs, FIntPoint Divisor)
	{
		return FIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor.X), FMath::DivideAndRoundUp(Lhs.Y, Divisor.Y));
	}

	static FORCEINLINE FIntPoint DivideAndRoundDown(FIntPoint Lhs, int32 Divisor)
	{
		// For positive values the remainder is dropped: (7, 8) by 4 gives (1, 2).
		return FIntPoint(FMath::DivideAndRoundDown(Lhs.X, Divisor), FMath::DivideAndRoundDown(Lhs.Y, Divisor));
	}

	static constexpr FORCEINLINE int32 Num() { return 2; }

	/** "X=... Y=...". */
	CORE_API FString ToString() const;
};

FORCEINLINE uint32 GetTypeHash(const FIntPoint& Point)
{
	return HashCombine(GetTypeHash(Point.X), GetTypeHash(Point.Y));
}
