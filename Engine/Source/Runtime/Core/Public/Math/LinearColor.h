#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"

// A colour with linear float channels.
struct alignas(16) FLinearColor
{
	float R;
	float G;
	float B;
	float A;

	static CORE_API const FLinearColor White;
	static CORE_API const FLinearColor Gray;
	static CORE_API const FLinearColor Black;
	static CORE_API const FLinearColor Transparent;
	static CORE_API const FLinearColor Red;
	static CORE_API const FLinearColor Green;
	static CORE_API const FLinearColor Blue;
	static CORE_API const FLinearColor Yellow;

	constexpr FORCEINLINE FLinearColor()
		: R(0.f)
		, G(0.f)
		, B(0.f)
		, A(0.f)
	{
	}

	explicit constexpr FORCEINLINE FLinearColor(EForceInit)
		: R(0.f)
		, G(0.f)
		, B(0.f)
		, A(0.f)
	{
	}

	constexpr FORCEINLINE FLinearColor(float InR, float InG, float InB, float InA = 1.0f)
		: R(InR)
		, G(InG)
		, B(InB)
		, A(InA)
	{
	}

	/** From an sRGB colour: R, G and B through the sRGB curve, A divided by 255. */
	CORE_API FLinearColor(const FColor& Color);

	/** R, G, B from X, Y, Z, with A = 1. */
	CORE_API FLinearColor(const FVector& Vector);

	explicit CORE_API FLinearColor(const FVector4& Vector);

	/** From an sRGB colour (same as the constructor). */
	static CORE_API FLinearColor FromSRGBColor(const FColor& Color);

	/** To 8 bits per channel: each channel clamped to [0, 1], sRGB encoded when bSRGB, then floor(x * 255.999). */
	CORE_API FColor ToFColor(const bool bSRGB) const;

	/** To 8 bits per channel without the sRGB curve, truncating x * 255. */
	CORE_API FColor Quantize() const;

	/** To 8 bits per channel without the sRGB curve, rounding x * 255. */
	CORE_API FColor QuantizeRound() const;

	FORCEINLINE float& Component(int32 Index)
	{
		check(Index >= 0 && Index < 4);
		return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A));
	}

	FORCEINLINE float Component(int32 Index) const
	{
		check(Index >= 0 && Index < 4);
		return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A));
	}

	FORCEINLINE FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	FORCEINLINE FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	FORCEINLINE FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	FORCEINLINE FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	FORCEINLINE FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	FORCEINLINE FLinearColor operator/(float Scalar) const
	{
		const float InvScalar = 1.0f / Scalar;
		return FLinearColor(R * InvScalar, G * InvScalar, B * InvScalar, A * InvScalar);
	}

	FORCEINLINE FLinearColor& operator+=(const FLinearColor& C)
	{
		R += C.R;
		G += C.G;
		B += C.B;
		A += C.A;
		return *this;
	}

	FORCEINLINE FLinearColor& operator-=(const FLinearColor& C)
	{
		R -= C.R;
		G -= C.G;
		B -= C.B;
		A -= C.A;
		return *this;
	}

	FORCEINLINE FLinearColor& operator*=(const FLinearColor& C)
	{
		R *= C.R;
		G *= C.G;
		B *= C.B;
		A *= C.A;
		return *this;
	}

	FORCEINLINE FLinearColor& operator*=(float Scalar)
	{
		R *= Scalar;
		G *= Scalar;
		B *= Scalar;
		A *= Scalar;
		return *this;
	}

	FORCEINLINE FLinearColor& operator/=(float Scalar)
	{
		const float InvScalar = 1.0f / Scalar;
		R *= InvScalar;
		G *= InvScalar;
		B *= InvScalar;
		A *= InvScalar;
		return *this;
	}

	FORCEINLINE bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	FORCEINLINE bool operator!=(const FLinearColor& C) const { return R != C.R || G != C.G || B != C.B || A != C.A; }

	FORCEINLINE bool Equals(const FLinearColor& ColorB, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(R - ColorB.R) < Tolerance && FMath::Abs(G - ColorB.G) < Tolerance && FMath::Abs(B - ColorB.B) < Tolerance && FMath::Abs(A - ColorB.A) < Tolerance;
	}

	/** Every channel clamped to [InMin, InMax]. */
	FORCEINLINE FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
	}

	FORCEINLINE FLinearColor CopyWithNewOpacity(float NewOpacity) const
	{
		FLinearColor NewCopy = *this;
		NewCopy.A = NewOpacity;
		return NewCopy;
	}

	FORCEINLINE float ComputeLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	FORCEINLINE float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	FORCEINLINE float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	FORCEINLINE float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }

	FORCEINLINE bool IsAlmostBlack() const
	{
		return FMath::Square(R) < DELTA && FMath::Square(G) < DELTA && FMath::Square(B) < DELTA;
	}

	/** Reads R, G, B as RGB and returns (hue in degrees, saturation, value, A). */
	CORE_API FLinearColor LinearRGBToHSV() const;

	/** Reads R as hue in degrees, G as saturation and B as value, and returns RGB with A kept. */
	CORE_API FLinearColor HSVToLinearRGB() const;

	/** From hue, saturation and value each in 0..255 (hue 255 being 360 degrees). */
	static CORE_API FLinearColor MakeFromHSV8(uint8 H, uint8 S, uint8 V);

	/** Euclidean distance over the four channels. */
	static FORCEINLINE float Dist(const FLinearColor& V1, const FLinearColor& V2)
	{
		return FMath::Sqrt(FMath::Square(V2.R - V1.R) + FMath::Square(V2.G - V1.G) + FMath::Square(V2.B - V1.B) + FMath::Square(V2.A - V1.A));
	}

	/** "(R=...,G=...,B=...,A=...)". */
	CORE_API FString ToString() const;
};

FORCEINLINE FLinearColor operator*(float Scalar, const FLinearColor& Color)
{
	return Color.operator*(Scalar);
}
