#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/LinearColor.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"

// A colour with 8-bit channels, normally sRGB encoded. Laid out B, G, R, A in memory.
struct FColor
{
	uint8 B;
	uint8 G;
	uint8 R;
	uint8 A;

	static CORE_API const FColor White;
	static CORE_API const FColor Black;
	static CORE_API const FColor Transparent;
	static CORE_API const FColor Red;
	static CORE_API const FColor Green;
	static CORE_API const FColor Blue;
	static CORE_API const FColor Yellow;
	static CORE_API const FColor Cyan;
	static CORE_API const FColor Magenta;
	static CORE_API const FColor Orange;
	static CORE_API const FColor Purple;
	static CORE_API const FColor Turquoise;
	static CORE_API const FColor Silver;
	static CORE_API const FColor Emerald;

	constexpr FORCEINLINE FColor()
		: B(0)
		, G(0)
		, R(0)
		, A(0)
	{
	}

	explicit constexpr FORCEINLINE FColor(EForceInit)
		: B(0)
		, G(0)
		, R(0)
		, A(0)
	{
	}

	constexpr FORCEINLINE FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255)
		: B(InB)
		, G(InG)
		, R(InR)
		, A(InA)
	{
	}

	/** From a packed 0xAARRGGBB value. */
	explicit constexpr FORCEINLINE FColor(uint32 InColor)
		: B((uint8)(InColor & 0xFF))
		, G((uint8)((InColor >> 8) & 0xFF))
		, R((uint8)((InColor >> 16) & 0xFF))
		, A((uint8)((InColor >> 24) & 0xFF))
	{
	}

	/** Packed as 0xAARRGGBB. */
	constexpr FORCEINLINE uint32 DWColor() const { return ((uint32)A << 24) | ((uint32)R << 16) | ((uint32)G << 8) | (uint32)B; }

	constexpr FORCEINLINE uint32 ToPackedARGB() const { return DWColor(); }
	constexpr FORCEINLINE uint32 ToPackedABGR() const { return ((uint32)A << 24) | ((uint32)B << 16) | ((uint32)G << 8) | (uint32)R; }
	constexpr FORCEINLINE uint32 ToPackedRGBA() const { return ((uint32)R << 24) | ((uint32)G << 16) | ((uint32)B << 8) | (uint32)A; }
	constexpr FORCEINLINE uint32 ToPackedBGRA() const { return ((uint32)B << 24) | ((uint32)G << 16) | ((uint32)R << 8) | (uint32)A; }

	FORCEINLINE bool operator==(const FColor& C) const { return DWColor() == C.DWColor(); }
	FORCEINLINE bool operator!=(const FColor& C) const { return DWColor() != C.DWColor(); }

	/** Channel-wise sum, saturating at 255. */
	FORCEINLINE FColor& operator+=(const FColor& C)
	{
		R = (uint8)FMath::Min((int32)R + (int32)C.R, 255);
		G = (uint8)FMath::Min((int32)G + (int32)C.G, 255);
		B = (uint8)FMath::Min((int32)B + (int32)C.B, 255);
		A = (uint8)FMath::Min((int32)A + (int32)C.A, 255);
		return *this;
	}

	FORCEINLINE FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	/** The channels divided by 255, without the sRGB curve. */
	FORCEINLINE FLinearColor ReinterpretAsLinear() const
	{
		return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f);
	}

	/** "RRGGBBAA" in upper-case hexadecimal. */
	CORE_API FString ToHex() const;

	/** "(R=...,G=...,B=...,A=...)". */
	CORE_API FString ToString() const;

	/** From "RGB", "RRGGBB" or "RRGGBBAA", with an optional leading '#'; alpha 255 unless given; zero for any other length. */
	static CORE_API FColor FromHex(const FString& HexString);
};

FORCEINLINE uint32 GetTypeHash(const FColor& Color)
{
	return Color.DWColor();
}
