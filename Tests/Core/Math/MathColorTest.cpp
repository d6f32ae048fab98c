/*
 * Checks 8-bit and floating-point colours and the conversions between them, with and without the
 * sRGB curve, then hex text, packed integers, HSV and colour arithmetic. The byte conversions are
 * tested in two ways: a sweep over the 256 codes proves the round trip, while tables of fixed
 * values pin down the curve and the rounding. Both are needed, since a wrong curve with a matching
 * wrong inverse would pass the sweep.
 */
#include "MathTestHelpers.h"

#include "Containers/UnrealString.h"
#include "Math/Color.h"
#include "Math/LinearColor.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

namespace
{
	TEST(MathColor, EveryByteSurvivesTheTripThroughLinear)
	{
		for (int32 Code = 0; Code < 256; ++Code)
		{
			const uint8 Byte = (uint8)Code;
			// Blue runs the opposite way to the other channels and never equals them, because Code
			// and 255 - Code cannot be the same whole number. Swapping red and blue would
			// therefore fail at any code.
			const FColor Original(Byte, Byte, (uint8)(255 - Code), Byte);
			const FLinearColor Linear(Original);
			// ASSERT stops at the first bad code, so a broken conversion gives one message instead
			// of hundreds.
			ASSERT_EQ(Linear.ToFColor(true), Original) << Code;
			ASSERT_TRUE(FLinearColor::FromSRGBColor(Original) == Linear) << Code;
			// Without the curve, the reinterpreted channels come back the same way.
			ASSERT_EQ(Original.ReinterpretAsLinear().ToFColor(false), Original) << Code;
		}
	}

	TEST(MathColor, SRGBToLinearFollowsTheStandardCurve)
	{
		// Reference values of the sRGB transfer function.
		const struct
		{
			uint8 Code;
			float Linear;
		} Cases[] = {
			{ 0, 0.f },
			{ 10, 0.0030352698f },
			{ 128, 0.2158605f },
			{ 188, 0.5028865f },
			{ 200, 0.5775804f },
			{ 255, 1.f },
		};
		for (const auto& Case : Cases)
		{
			const FLinearColor Linear(FColor(Case.Code, Case.Code, Case.Code, Case.Code));
			EXPECT_NEAR(Linear.R, Case.Linear, 1e-6f) << int(Case.Code);
			EXPECT_NEAR(Linear.B, Case.Linear, 1e-6f) << int(Case.Code);
			// Alpha is linear already.
			EXPECT_NEAR(Linear.A, Case.Code / 255.f, 1e-7f) << int(Case.Code);
		}
		// Monotonic across the whole table.
		for (int32 Code = 1; Code < 256; ++Code)
		{
			// The comparison is strict because two codes with the same linear value could not both
			// survive the round trip.
			ASSERT_LT(FLinearColor(FColor((uint8)(Code - 1), 0, 0)).R, FLinearColor(FColor((uint8)Code, 0, 0)).R) << Code;
		}
	}

	TEST(MathColor, ToFColorQuantizesWithOrWithoutTheCurve)
	{
		// The plain column fits scaling by just under 256 and dropping the fraction: 0.5 gives
		// 127.99 and so 127, 0.999 gives 255.7 and so 255. Scaling by 255 would turn 0.999 into
		// 254 when truncated, or 0.5 into 128 when rounded. Values outside 0 to 1 are clamped
		// first.
		const struct
		{
			float Linear;
			uint8 SRGB;
			uint8 Plain;
		} Cases[] = {
			{ 0.5f, 188, 127 },
			{ 0.f, 0, 0 },
			{ 1.f, 255, 255 },
			{ 0.999f, 255, 255 },
			{ 0.002f, 6, 0 },
			{ 0.0031308f, 10, 0 },
			{ 0.2158605f, 128, 55 },
			{ 2.f, 255, 255 },
			{ -0.5f, 0, 0 },
		};
		for (const auto& Case : Cases)
		{
			const FLinearColor Color(Case.Linear, Case.Linear, Case.Linear, Case.Linear);
			// Alpha is expected from the plain column even with the curve on, because the curve
			// applies to the colour channels only.
			EXPECT_EQ(Color.ToFColor(true), FColor(Case.SRGB, Case.SRGB, Case.SRGB, Case.Plain)) << Case.Linear;
			EXPECT_EQ(Color.ToFColor(false), FColor(Case.Plain, Case.Plain, Case.Plain, Case.Plain)) << Case.Linear;
		}
	}

	TEST(MathColor, QuantizeTruncatesAndQuantizeRoundRounds)
	{
		// Both forms scale by 255: 0.999 gives 254.745, which becomes 254 or 255, and 0.5 gives
		// 127.5, which becomes 127 or 128. ToFColor(false) turns the same 0.999 into 255, so it
		// cannot be swapped with Quantize.
		EXPECT_EQ(FLinearColor(0.5f, 0.f, 1.f, 0.999f).Quantize(), FColor(127, 0, 255, 254));
		EXPECT_EQ(FLinearColor(0.5f, 0.f, 1.f, 0.999f).QuantizeRound(), FColor(128, 0, 255, 255));
		EXPECT_EQ(FLinearColor(2.f, -1.f, 0.f, 0.f).Quantize(), FColor(255, 0, 0, 0));
	}

	TEST(MathColor, HexText)
	{
		// The leading # is optional and the letter case is ignored. Three digits are doubled one
		// by one, so a becomes AA; six digits imply alpha 255; eight carry alpha last. An
		// unsupported length such as five gives zero in each channel, alpha included.
		const struct
		{
			const char* Text;
			FColor Expected;
		} Cases[] = {
			{ "#FF8000", FColor(255, 128, 0, 255) },
			{ "ff800080", FColor(255, 128, 0, 128) },
			{ "#abc", FColor(0xAA, 0xBB, 0xCC, 255) },
			{ "0A0B0C", FColor(10, 11, 12, 255) },
			{ "12345", FColor(0, 0, 0, 0) },
			{ "", FColor(0, 0, 0, 0) },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_EQ(FColor::FromHex(FString(Case.Text)), Case.Expected) << Case.Text;
		}
		// ToHex writes upper case without a # and puts alpha last, 16 becoming 10, which FromHex
		// reads back unchanged.
		EXPECT_STREQ(*FColor(255, 128, 0, 16).ToHex(), "FF800010");
		const FColor Color(1, 22, 133, 244);
		EXPECT_EQ(FColor::FromHex(Color.ToHex()), Color);
	}

	TEST(MathColor, PackingAndMemoryLayout)
	{
		// Four different bytes make a misplaced channel visible in each packing. DWColor has alpha
		// in the top byte, followed by red, green and blue.
		const FColor Color(0x11, 0x22, 0x33, 0x44);
		EXPECT_EQ(Color.DWColor(), 0x44112233u);
		EXPECT_EQ(FColor(0x44112233u), Color);
		EXPECT_EQ(Color.ToPackedRGBA(), 0x11223344u);
		EXPECT_EQ(Color.ToPackedABGR(), 0x44332211u);
		EXPECT_EQ(Color.ToPackedBGRA(), 0x33221144u);
		EXPECT_EQ(sizeof(FColor), 4u);
		// Blue comes first in memory and alpha last, which is how 0x44112233 is laid out on a
		// little-endian machine.
		EXPECT_EQ(reinterpret_cast<const uint8*>(&Color)[0], 0x33);
		EXPECT_EQ(reinterpret_cast<const uint8*>(&Color)[3], 0x44);
	}

	TEST(MathColor, SaturatingAddAndAlpha)
	{
		FColor Color(200, 10, 0, 255);
		// Red would be 300 and must stop at 255; plain byte arithmetic would wrap it to 44. Alpha
		// saturates as well, as 255 + 1 would wrap to 0.
		Color += FColor(100, 20, 5, 1);
		EXPECT_EQ(Color, FColor(255, 30, 5, 255));
		EXPECT_EQ(Color.WithAlpha(7), FColor(255, 30, 5, 7));
		// Reinterpreting divides by 255 without the curve: 51 / 255 = 0.2, where decoding as sRGB
		// would give about 0.033.
		EXPECT_TRUE(FColor(51, 102, 255, 0).ReinterpretAsLinear().Equals(FLinearColor(0.2f, 0.4f, 1.f, 0.f)));
	}

	TEST(MathColor, HashAgreesWithEquality)
	{
		EXPECT_EQ(GetTypeHash(FColor(1, 2, 3, 4)), GetTypeHash(FColor(1, 2, 3, 4)));
		// The same four values in reverse order catch a hash that merely sums the channels.
		EXPECT_NE(GetTypeHash(FColor(1, 2, 3, 4)), GetTypeHash(FColor(4, 3, 2, 1)));
	}

	TEST(MathColor, HSVConversions)
	{
		// HSV travels in a linear colour as hue in degrees, saturation and value, with alpha
		// passed through. For (0.4, 0.2, 0.1) the spread is 0.3, so saturation is 0.3 / 0.4 = 0.75
		// and hue 60 * 0.1 / 0.3 = 20. Grey has no hue and black no saturation either; both are
		// reported as 0 rather than as a division by zero.
		const struct
		{
			FLinearColor RGB;
			FLinearColor HSV;
		} Cases[] = {
			{ FLinearColor(1.f, 0.f, 0.f), FLinearColor(0.f, 1.f, 1.f) },
			{ FLinearColor(0.f, 1.f, 0.f), FLinearColor(120.f, 1.f, 1.f) },
			{ FLinearColor(0.f, 0.f, 1.f), FLinearColor(240.f, 1.f, 1.f) },
			{ FLinearColor(1.f, 1.f, 0.f), FLinearColor(60.f, 1.f, 1.f) },
			{ FLinearColor(0.f, 1.f, 1.f), FLinearColor(180.f, 1.f, 1.f) },
			{ FLinearColor(1.f, 0.f, 1.f), FLinearColor(300.f, 1.f, 1.f) },
			{ FLinearColor(1.f, 0.5f, 0.f), FLinearColor(30.f, 1.f, 1.f) },
			{ FLinearColor(0.5f, 0.5f, 0.5f, 0.25f), FLinearColor(0.f, 0.f, 0.5f, 0.25f) },
			{ FLinearColor(0.4f, 0.2f, 0.1f), FLinearColor(20.f, 0.75f, 0.4f) },
			{ FLinearColor(0.f, 0.f, 0.f), FLinearColor(0.f, 0.f, 0.f) },
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(*Case.RGB.ToString());
			EXPECT_TRUE(Case.RGB.LinearRGBToHSV().Equals(Case.HSV, 1e-4f)) << *Case.RGB.LinearRGBToHSV().ToString();
			EXPECT_TRUE(Case.HSV.HSVToLinearRGB().Equals(Case.RGB, 1e-5f)) << *Case.HSV.HSVToLinearRGB().ToString();
		}
		// A hue of 360 must wrap round to red.
		EXPECT_TRUE(FLinearColor(360.f, 1.f, 1.f).HSVToLinearRGB().Equals(FLinearColor(1.f, 0.f, 0.f)));

		EXPECT_TRUE(FLinearColor::MakeFromHSV8(0, 255, 255).Equals(FLinearColor(1.f, 0.f, 0.f)));
		// The 8-bit hue maps 255 steps onto 360 degrees, so 85 is 120 degrees, or green.
		// Saturation and value are divided by 255, which makes 51 a value of 0.2.
		EXPECT_TRUE(FLinearColor::MakeFromHSV8(85, 255, 255).Equals(FLinearColor(0.f, 1.f, 0.f)));
		EXPECT_TRUE(FLinearColor::MakeFromHSV8(170, 255, 51).Equals(FLinearColor(0.f, 0.f, 0.2f)));
	}

	TEST(MathColor, LinearColorArithmeticAndClamping)
	{
		const FLinearColor Color(-1.f, 0.5f, 2.f, 3.f);
		EXPECT_TRUE(Color.GetClamped().Equals(FLinearColor(0.f, 0.5f, 1.f, 1.f)));
		EXPECT_TRUE(Color.GetClamped(0.f, 2.5f).Equals(FLinearColor(0.f, 0.5f, 2.f, 2.5f)));
		EXPECT_TRUE((FLinearColor(0.2f, 0.4f, 0.6f, 1.f) * 0.5f).Equals(FLinearColor(0.1f, 0.2f, 0.3f, 0.5f)));
		// Arithmetic includes alpha: subtracting two opaque colours leaves 1 - 1 = 0.
		EXPECT_TRUE((FLinearColor::White - FLinearColor::Red).Equals(FLinearColor(0.f, 1.f, 1.f, 0.f)));
		EXPECT_TRUE((FLinearColor::Yellow * FLinearColor::Green).Equals(FLinearColor::Green));
		EXPECT_TRUE(FLinearColor::Gray.CopyWithNewOpacity(0.f).Equals(FLinearColor(0.5f, 0.5f, 0.5f, 0.f)));
		EXPECT_FLOAT_EQ(FLinearColor::Dist(FLinearColor::Black, FLinearColor::White), 1.7320508f);
		EXPECT_FLOAT_EQ(FLinearColor::White.GetLuminance(), 1.f);
		EXPECT_FLOAT_EQ(FLinearColor(0.f, 1.f, 0.f).ComputeLuminance(), 0.59f);
		EXPECT_TRUE(FLinearColor::Transparent.IsAlmostBlack());
		EXPECT_FALSE(FLinearColor::Gray.IsAlmostBlack());

		// Equals is strict at the tolerance.
		EXPECT_TRUE(FLinearColor(0.f, 0.f, 0.f, 0.f).Equals(FLinearColor(0.f, 0.f, 0.f, 0.09f), 0.1f));
		// 0.25 is exact in binary, so the difference really equals the tolerance and rounding
		// cannot decide the result.
		EXPECT_FALSE(FLinearColor(0.f, 0.f, 0.f, 0.f).Equals(FLinearColor(0.f, 0.f, 0.f, 0.25f), 0.25f));
	}

	TEST(MathColor, ConversionsWithVectors)
	{
		// A three-part vector has no alpha, so the colour becomes opaque; going back to a vector
		// drops alpha.
		const FLinearColor FromVector(FVector(0.1f, 0.2f, 0.3f));
		EXPECT_TRUE(FromVector.Equals(FLinearColor(0.1f, 0.2f, 0.3f, 1.f)));
		EXPECT_TRUE(FLinearColor(FVector4(0.1f, 0.2f, 0.3f, 0.4f)).Equals(FLinearColor(0.1f, 0.2f, 0.3f, 0.4f)));
		EXPECT_VECTOR_NEAR(FVector(FLinearColor(0.1f, 0.2f, 0.3f, 0.4f)), FVector(0.1f, 0.2f, 0.3f), 0.f);
	}

	TEST(MathColor, TextForms)
	{
		EXPECT_STREQ(*FLinearColor(1.f, 0.5f, 0.25f, 1.f).ToString(), "(R=1.000000,G=0.500000,B=0.250000,A=1.000000)");
		EXPECT_STREQ(*FColor(1, 2, 3, 4).ToString(), "(R=1,G=2,B=3,A=4)");
	}
}
