/*
 * Holds a pair of floats with inline arithmetic, comparison, length and normalizing helpers, then
 * uses the same type as a numeric range for four FMath functions. Operators without assignment
 * return new vectors, while the compound assignments, Set and the in-place normalize change the
 * object itself. Functions that need a unit direction measure the length first and fall back to
 * zero when it is too small to divide by. In the range functions X is the start and Y the end: a
 * value becomes a fraction of the input range, and that fraction is then interpolated across the
 * output range.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/IntPoint.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"

// A vector in 2D space.
struct FVector2D
{
	float X;
	float Y;

	static CORE_API const FVector2D ZeroVector;
	static CORE_API const FVector2D UnitVector;

	constexpr FORCEINLINE FVector2D()
		: X(0.f)
		, Y(0.f)
	{
	}

	constexpr FORCEINLINE FVector2D(float InX, float InY)
		: X(InX)
		, Y(InY)
	{
	}

	// Not explicit, so an FIntPoint converts silently where an FVector2D is expected. Integers
	// beyond 2^24 in magnitude may round, since a float cannot hold them all.
	constexpr FORCEINLINE FVector2D(FIntPoint InPos)
		: X((float)InPos.X)
		, Y((float)InPos.Y)
	{
	}

	explicit constexpr FORCEINLINE FVector2D(EForceInit)
		: X(0.f)
		, Y(0.f)
	{
	}

	/** From the X and Y of a 3D vector. */
	explicit CORE_API FVector2D(const FVector& V);

	FORCEINLINE FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	FORCEINLINE FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	FORCEINLINE FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
	FORCEINLINE FVector2D operator/(float Scale) const
	{
		// Scale must be non-zero: 1/0 gives infinity, and a zero component times infinity becomes
		// NaN.
		const float RScale = 1.f / Scale;
		return FVector2D(X * RScale, Y * RScale);
	}
	FORCEINLINE FVector2D operator+(float A) const { return FVector2D(X + A, Y + A); }
	FORCEINLINE FVector2D operator-(float A) const { return FVector2D(X - A, Y - A); }
	FORCEINLINE FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	FORCEINLINE FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }

	/** Dot product. */
	FORCEINLINE float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }

	/** Z of the cross product of the two vectors extended with Z = 0. */
	FORCEINLINE float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }

	// Exact comparison, so rounding differences make vectors unequal and a NaN component never
	// matches; Equals takes a tolerance instead.
	FORCEINLINE bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	FORCEINLINE bool operator!=(const FVector2D& V) const { return X != V.X || Y != V.Y; }

	// Component-wise: true when it holds for both components.
	FORCEINLINE bool operator<(const FVector2D& Other) const { return X < Other.X && Y < Other.Y; }
	// These comparisons give only a partial order. For (1, 5) and (2, 3) both < and > are false,
	// so !(A < B) does not imply A >= B, and they don't suit sorting.
	FORCEINLINE bool operator>(const FVector2D& Other) const { return X > Other.X && Y > Other.Y; }
	FORCEINLINE bool operator<=(const FVector2D& Other) const { return X <= Other.X && Y <= Other.Y; }
	FORCEINLINE bool operator>=(const FVector2D& Other) const { return X >= Other.X && Y >= Other.Y; }

	FORCEINLINE FVector2D operator-() const { return FVector2D(-X, -Y); }

	FORCEINLINE FVector2D& operator+=(const FVector2D& V)
	{
		X += V.X;
		Y += V.Y;
		return *this;
	}

	FORCEINLINE FVector2D& operator-=(const FVector2D& V)
	{
		X -= V.X;
		Y -= V.Y;
		return *this;
	}

	FORCEINLINE FVector2D& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}

	FORCEINLINE FVector2D& operator/=(float V)
	{
		const float RV = 1.f / V;
		X *= RV;
		Y *= RV;
		return *this;
	}

	FORCEINLINE FVector2D& operator*=(const FVector2D& V)
	{
		X *= V.X;
		Y *= V.Y;
		return *this;
	}

	// Each component reads only its own counterpart, so V may be this same vector.
	FORCEINLINE FVector2D& operator/=(const FVector2D& V)
	{
		X /= V.X;
		Y /= V.Y;
		return *this;
	}

	FORCEINLINE float& operator[](int32 Index)
	{
		// In builds where check compiles to nothing, an index other than 0 selects Y.
		check(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}

	FORCEINLINE float operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}

	FORCEINLINE float& Component(int32 Index) { return (*this)[Index]; }
	FORCEINLINE float Component(int32 Index) const { return (*this)[Index]; }

	static FORCEINLINE float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	static FORCEINLINE float CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
	static FORCEINLINE float DistSquared(const FVector2D& V1, const FVector2D& V2) { return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y); }
	static FORCEINLINE float Distance(const FVector2D& V1, const FVector2D& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }

	// The tolerance is inclusive and applies per axis, so two points may lie up to about 1.41 *
	// Tolerance apart and still match.
	FORCEINLINE bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}

	FORCEINLINE void Set(float InX, float InY)
	{
		X = InX;
		Y = InY;
	}

	FORCEINLINE float GetMax() const { return FMath::Max(X, Y); }
	// Compares magnitudes: (-5, 2) gives 5 here but 2 from GetMax.
	FORCEINLINE float GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
	FORCEINLINE float GetMin() const { return FMath::Min(X, Y); }
	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y; }

	/** This vector turned by AngleDeg degrees about Z. */
	FORCEINLINE FVector2D GetRotated(float AngleDeg) const
	{
		float S, C;
		// With 90 degrees S is 1 and C about 0, so (1, 0) turns to about (0, 1).
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
		return FVector2D(C * X - S * Y, S * X + C * Y);
	}

	/** Unit copy, or zero when the squared length is not above Tolerance. */
	FORCEINLINE FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y;
		// Tolerance is compared with the squared length, not the length. (3, 4) has SquareSum 25
		// and Scale 0.2, giving (0.6, 0.8).
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			return FVector2D(X * Scale, Y * Scale);
		}
		return FVector2D(0.f, 0.f);
	}

	/** Normalizes in place; becomes zero when the squared length is not above Tolerance. */
	FORCEINLINE void Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = X * X + Y * Y;
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			return;
		}
		// Unlike FVector::Normalize, which leaves a short vector unchanged and returns false, this
		// clears it. A NaN sum also fails the test above and ends here.
		X = 0.0f;
		Y = 0.0f;
	}

	FORCEINLINE bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
	}

	FORCEINLINE bool IsZero() const { return X == 0.f && Y == 0.f; }

	FORCEINLINE void ToDirectionAndLength(FVector2D& OutDir, float& OutLength) const
	{
		OutLength = Size();
		// The limit applies to the length itself, not its square as in GetSafeNormal. OutLength
		// keeps the measured length even when OutDir becomes zero.
		if (OutLength > SMALL_NUMBER)
		{
			const float OneOverLength = 1.0f / OutLength;
			OutDir = FVector2D(X * OneOverLength, Y * OneOverLength);
		}
		else
		{
			OutDir = ZeroVector;
		}
	}

	/** Components rounded to the nearest integers. */
	FORCEINLINE FIntPoint IntPoint() const { return FIntPoint(FMath::RoundToInt(X), FMath::RoundToInt(Y)); }

	FORCEINLINE FVector2D RoundToVector() const { return FVector2D(FMath::RoundToFloat(X), FMath::RoundToFloat(Y)); }

	// Axes are clamped independently, so the direction can change: (10, 2) clamped to [-5, 5]
	// becomes (5, 2).
	FORCEINLINE FVector2D ClampAxes(float MinAxisVal, float MaxAxisVal) const
	{
		return FVector2D(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal));
	}

	/** 1 or -1 per component, by sign (0 counts as positive). */
	FORCEINLINE FVector2D GetSignVector() const { return FVector2D(FMath::FloatSelect(X, 1.f, -1.f), FMath::FloatSelect(Y, 1.f, -1.f)); }

	FORCEINLINE FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }

	// Also true for infinite components, since the test is for finiteness.
	FORCEINLINE bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }

	/** "X=... Y=..." with three decimals. */
	CORE_API FString ToString() const;
};

FORCEINLINE FVector2D operator*(float Scale, const FVector2D& V)
{
	return V.operator*(Scale);
}

FORCEINLINE float FMath::GetRangePct(const FVector2D& Range, float Value)
{
	return GetRangePct(Range.X, Range.Y, Value);
}

// Pct is not clamped: Range (10, 20) with Pct 1.5 gives 25.
FORCEINLINE float FMath::GetRangeValue(const FVector2D& Range, float Pct)
{
	return Lerp<float>(Range.X, Range.Y, Pct);
}

FORCEINLINE float FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	// Clamping the fraction instead of the result also works for a descending OutputRange. Value
	// 15 with input (0, 10) and output (100, 200) gives 1.5, clamped to 1, so the result is 200.
	const float ClampedPct = Clamp<float>(GetRangePct(InputRange, Value), 0.f, 1.f);
	return GetRangeValue(OutputRange, ClampedPct);
}

FORCEINLINE float FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	// Extrapolates beyond the ends: the same inputs, 15 in (0, 10) mapped to (100, 200), give 250.
	return GetRangeValue(OutputRange, GetRangePct(InputRange, Value));
}
