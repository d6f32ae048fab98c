/*
 * Converts between float and 8-bit colours, and between RGB and HSV. Decoding looks sRGB bytes up
 * in a table, while encoding evaluates the curve and then quantizes. HSV colours reuse the same
 * type, with hue in degrees in R, saturation in G and value in B, so callers must track which kind
 * a colour holds. Alpha never goes through the sRGB curve.
 */
#include "Math/LinearColor.h"

#include "Containers/UnrealString.h"
#include "Math/Color.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

#include <cmath>

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0, 0, 0);
const FLinearColor FLinearColor::Transparent(0, 0, 0, 0);
const FLinearColor FLinearColor::Red(1.f, 0, 0);
const FLinearColor FLinearColor::Green(0, 1.f, 0);
const FLinearColor FLinearColor::Blue(0, 0, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0);

namespace
{
	// Linear value of each 8-bit sRGB code.
	struct FSRGBToLinearTable
	{
		float Values[256];

		FSRGBToLinearTable()
		{
			for (int32 Code = 0; Code < 256; ++Code)
			{
				const double Encoded = Code / 255.0;
				// Codes 0 to 10 take the linear branch (10 / 255 is about 0.039); from 11 on the
				// power curve applies.
				Values[Code] = (float)(Encoded > 0.04045 ? std::pow((Encoded + 0.055) / 1.055, 2.4) : Encoded / 12.92);
			}
		}
	};

	const float* GetSRGBToLinearTable()
	{
		// A function-local static is built on the first call, so static initialisers elsewhere can
		// already convert colours.
		static const FSRGBToLinearTable Table;
		return Table.Values;
	}

	float EncodeSRGB(float Linear)
	{
		return Linear <= 0.0031308f ? Linear * 12.92f : FMath::Pow(Linear, 1.0f / 2.4f) * 1.055f - 0.055f;
	}

	uint8 QuantizeChannel(float Value)
	{
		// Scaling by just under 256 gives 256 nearly equal steps while 1.0 still lands on 255. The
		// clamp must precede the cast, which would otherwise wrap.
		return (uint8)FMath::Clamp(FMath::FloorToInt(Value * 255.999f), 0, 255);
	}
}

FLinearColor::FLinearColor(const FColor& Color)
{
	*this = FromSRGBColor(Color);
}

FLinearColor::FLinearColor(const FVector& Vector)
	: R(Vector.X)
	, G(Vector.Y)
	, B(Vector.Z)
	, A(1.0f)
{
}

FLinearColor::FLinearColor(const FVector4& Vector)
	: R(Vector.X)
	, G(Vector.Y)
	, B(Vector.Z)
	, A(Vector.W)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	const float* Table = GetSRGBToLinearTable();
	return FLinearColor(Table[Color.R], Table[Color.G], Table[Color.B], float(Color.A) * (1.0f / 255.0f));
}

FColor FLinearColor::ToFColor(const bool bSRGB) const
{
	// Clamping first makes out-of-range channels saturate instead of passing through the curve.
	// Linear 0.5 ends as 188 with bSRGB and as 127 without it.
	float FloatR = FMath::Clamp(R, 0.0f, 1.0f);
	float FloatG = FMath::Clamp(G, 0.0f, 1.0f);
	float FloatB = FMath::Clamp(B, 0.0f, 1.0f);
	const float FloatA = FMath::Clamp(A, 0.0f, 1.0f);

	if (bSRGB)
	{
		FloatR = EncodeSRGB(FloatR);
		FloatG = EncodeSRGB(FloatG);
		FloatB = EncodeSRGB(FloatB);
	}

	return FColor(QuantizeChannel(FloatR), QuantizeChannel(FloatG), QuantizeChannel(FloatB), QuantizeChannel(FloatA));
}

// Truncates and applies no sRGB curve: 0.5 scales to 127.5 and becomes 127.
FColor FLinearColor::Quantize() const
{
	return FColor(
		(uint8)FMath::Clamp<int32>(FMath::TruncToInt(R * 255.f), 0, 255),
		(uint8)FMath::Clamp<int32>(FMath::TruncToInt(G * 255.f), 0, 255),
		(uint8)FMath::Clamp<int32>(FMath::TruncToInt(B * 255.f), 0, 255),
		(uint8)FMath::Clamp<int32>(FMath::TruncToInt(A * 255.f), 0, 255));
}

// Rounds to nearest, so 0.5 becomes 128 and a byte divided by 255 comes back unchanged.
FColor FLinearColor::QuantizeRound() const
{
	return FColor(
		(uint8)FMath::Clamp<int32>(FMath::RoundToInt(R * 255.f), 0, 255),
		(uint8)FMath::Clamp<int32>(FMath::RoundToInt(G * 255.f), 0, 255),
		(uint8)FMath::Clamp<int32>(FMath::RoundToInt(B * 255.f), 0, 255),
		(uint8)FMath::Clamp<int32>(FMath::RoundToInt(A * 255.f), 0, 255));
}

FLinearColor FLinearColor::LinearRGBToHSV() const
{
	const float RGBMin = FMath::Min3(R, G, B);
	const float RGBMax = FMath::Max3(R, G, B);
	const float RGBRange = RGBMax - RGBMin;

	float Hue = 0.0f;
	// Greys are caught first because their zero range would be a divisor below.
	if (RGBMax == RGBMin)
	{
		Hue = 0.0f;
	}
	else if (RGBMax == R)
	{
		// Adding 360 before the modulo keeps the hue non-negative: (1, 0, 0.5) gives -30, then
		// 330.
		Hue = FMath::Fmod((((G - B) / RGBRange) * 60.0f) + 360.0f, 360.0f);
	}
	else if (RGBMax == G)
	{
		Hue = (((B - R) / RGBRange) * 60.0f) + 120.0f;
	}
	else
	{
		Hue = (((R - G) / RGBRange) * 60.0f) + 240.0f;
	}

	const float Saturation = (RGBMax == 0.0f ? 0.0f : RGBRange / RGBMax);
	const float Value = RGBMax;

	return FLinearColor(Hue, Saturation, Value, A);
}

FLinearColor FLinearColor::HSVToLinearRGB() const
{
	const float Hue = R;
	const float Saturation = G;
	const float Value = B;

	const float HDiv60 = Hue / 60.0f;
	const float HDiv60Floor = FMath::FloorToFloat(HDiv60);
	const float HDiv60Fraction = HDiv60 - HDiv60Floor;

	// The channels only ever take these four values: the maximum, the minimum, a falling ramp and
	// a rising ramp. Hue 150 with full saturation and value gives fraction 0.5 and {1, 0, 0.5,
	// 0.5}; row 2 then picks (0, 1, 0.5).
	const float RGBValues[4] = {
		Value,
		Value * (1.0f - Saturation),
		Value * (1.0f - (HDiv60Fraction * Saturation)),
		Value * (1.0f - ((1.0f - HDiv60Fraction) * Saturation)),
	};

	// Which of the values each channel takes in each sixth of the hue circle.
	static constexpr uint32 RGBSwizzle[6][3] = {
		{ 0, 3, 1 },
		{ 2, 0, 1 },
		{ 1, 0, 3 },
		{ 1, 2, 0 },
		{ 3, 1, 0 },
		{ 0, 1, 2 },
	};
	int32 SwizzleIndex = (int32)(FMath::Fmod(HDiv60Floor, 6.0f));
	// Fmod keeps the sign of its first argument, so hue -30 floors to -1 and must wrap to row 5.
	if (SwizzleIndex < 0)
	{
		SwizzleIndex += 6;
	}

	return FLinearColor(RGBValues[RGBSwizzle[SwizzleIndex][0]], RGBValues[RGBSwizzle[SwizzleIndex][1]], RGBValues[RGBSwizzle[SwizzleIndex][2]], A);
}

FLinearColor FLinearColor::MakeFromHSV8(uint8 H, uint8 S, uint8 V)
{
	// Hue byte 255 maps to 360 degrees, which wraps to row 0, so 0 and 255 are the same hue.
	const FLinearColor HSV(H * 360.0f / 255.0f, S / 255.0f, V / 255.0f);
	return HSV.HSVToLinearRGB();
}

FString FLinearColor::ToString() const
{
	return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}
