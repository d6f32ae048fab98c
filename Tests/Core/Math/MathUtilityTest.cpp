/*
 * Checks FMath against tables of hand-computed results, using GoogleTest. Each test is independent
 * and keeps no state. Most tests loop over a local table and stream the failing input into the
 * message, so one bad row does not hide the others. The expected values pin behaviour at the edges
 * as well as in the middle: halves, negative input, zero divisors, empty ranges, half turns and
 * arguments outside a function's domain. Changing a tolerance or a row therefore changes the
 * contract that callers of FMath rely on.
 */
#include "MathTestHelpers.h"

#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <cmath>
#include <limits>

namespace
{
	struct FRoundingCase
	{
		float Value;
		int32 Trunc;
		int32 Floor;
		int32 Round;
		int32 Ceil;
	};

	TEST(MathUtility, RoundingTowardsEachDirection)
	{
		// Halves round towards positive infinity, as floor(x + 0.5) does: 1.5 gives 2, but -1.5
		// gives floor(-1.0) = -1. The -0.2 row separates floor (-1) from the other three, which
		// give 0.
		const FRoundingCase Cases[] = {
			{ 1.5f, 1, 1, 2, 2 },
			{ -1.5f, -1, -2, -1, -1 },
			{ 2.4f, 2, 2, 2, 3 },
			{ -0.2f, 0, -1, 0, 0 },
			{ 7.0f, 7, 7, 7, 7 },
		};
		for (const FRoundingCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Value);
			EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc);
			EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor);
			EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round);
			EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil);
			// The float versions must agree with the integer ones. EXPECT_EQ compares with ==, so
			// a negative zero from rounding -0.2 still matches 0.
			EXPECT_EQ(FMath::TruncToFloat(Case.Value), (float)Case.Trunc);
			EXPECT_EQ(FMath::FloorToFloat(Case.Value), (float)Case.Floor);
			EXPECT_EQ(FMath::RoundToFloat(Case.Value), (float)Case.Round);
			EXPECT_EQ(FMath::CeilToFloat(Case.Value), (float)Case.Ceil);
		}
	}

	TEST(MathUtility, FracRoundsDownWhileFractionalKeepsTheSign)
	{
		// Frac subtracts the floor, -1.25 - (-2) = 0.75, so it stays in [0, 1). Fractional
		// subtracts the truncated value, -1.25 - (-1) = -0.25. For positive input the two agree.
		EXPECT_FLOAT_EQ(FMath::Frac(-1.25f), 0.75f);
		EXPECT_FLOAT_EQ(FMath::Fractional(-1.25f), -0.25f);
		EXPECT_FLOAT_EQ(FMath::Frac(2.75f), 0.75f);
		EXPECT_FLOAT_EQ(FMath::Fractional(2.75f), 0.75f);
	}

	TEST(MathUtility, FmodKeepsTheSignOfTheDividendAndIgnoresAZeroDivisor)
	{
		// The quotient is truncated towards zero: -5.5 / 2 becomes -2, which leaves -5.5 + 4 =
		// -1.5. A divisor of zero, or one as small as 1e-9, must give 0; a NaN result would fail
		// the comparison below.
		const struct
		{
			float X;
			float Y;
			float Expected;
		} Cases[] = {
			{ 5.5f, 2.f, 1.5f },
			{ -5.5f, 2.f, -1.5f },
			{ 5.5f, -2.f, 1.5f },
			{ 360.f, 360.f, 0.f },
			{ -720.5f, 360.f, -0.5f },
			{ 5.f, 0.f, 0.f },
			{ 5.f, 1e-9f, 0.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_NEAR(FMath::Fmod(Case.X, Case.Y), Case.Expected, 1e-5f) << Case.X << " mod " << Case.Y;
		}
	}

	TEST(MathUtility, UnwindBringsAnglesIntoOneTurn)
	{
		// Whole turns are added or removed until the angle lies in [-180, 180], and both ends are
		// kept: 540 becomes 180 while -540 becomes -180. The 720 row needs two turns removed.
		const struct
		{
			float Degrees;
			float Expected;
		} Cases[] = {
			{ 190.f, -170.f },
			{ -190.f, 170.f },
			{ 540.f, 180.f },
			{ -540.f, -180.f },
			{ 720.f, 0.f },
			{ 45.f, 45.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_NEAR(FMath::UnwindDegrees(Case.Degrees), Case.Expected, 1e-4f) << Case.Degrees;
			EXPECT_NEAR(FMath::UnwindRadians(FMath::DegreesToRadians(Case.Degrees)), FMath::DegreesToRadians(Case.Expected), 1e-5f) << Case.Degrees;
		}
	}

	TEST(MathUtility, FindDeltaAngleTakesTheShortWayRound)
	{
		// The result is To - From brought into one turn: 10 - 350 = -340, plus 360 is 20. At
		// exactly half a turn both ways are equally short, and the sign of the subtraction
		// decides, hence 180 for 0 to 180 but -180 for 90 to -90.
		const struct
		{
			float From;
			float To;
			float Expected;
		} Cases[] = {
			{ 350.f, 10.f, 20.f },
			{ 10.f, 350.f, -20.f },
			{ 0.f, 180.f, 180.f },
			{ 90.f, -90.f, -180.f },
			{ -170.f, 170.f, -20.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_NEAR(FMath::FindDeltaAngleDegrees(Case.From, Case.To), Case.Expected, 1e-4f) << Case.From << " -> " << Case.To;
			EXPECT_NEAR(FMath::FindDeltaAngleRadians(FMath::DegreesToRadians(Case.From), FMath::DegreesToRadians(Case.To)), FMath::DegreesToRadians(Case.Expected), 1e-5f);
		}
	}

	TEST(MathUtility, ClampAngleClampsToTheNearestEndOfTheArc)
	{
		// Results come back in the -180 to 180 form, so 350 inside [-45, 45] is reported as -10.
		// Min may be larger than Max, and the arc then wraps through 0. Outside it the nearer end
		// wins: 170 is 80 degrees from 90 and 100 from 270, so it gives 90, while -170 is nearer
		// to 270, reported as -90.
		const struct
		{
			float Angle;
			float Min;
			float Max;
			float Expected;
		} Cases[] = {
			{ 0.f, -45.f, 45.f, 0.f },
			{ 100.f, -45.f, 45.f, 45.f },
			{ -100.f, -45.f, 45.f, -45.f },
			{ 350.f, -45.f, 45.f, -10.f },
			// The arc from 270 through 0 to 90.
			{ 300.f, 270.f, 90.f, -60.f },
			{ 170.f, 270.f, 90.f, 90.f },
			{ -170.f, 270.f, 90.f, -90.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_NEAR(FMath::ClampAngle(Case.Angle, Case.Min, Case.Max), Case.Expected, 1e-4f) << Case.Angle << " in [" << Case.Min << ", " << Case.Max << "]";
		}
	}

	TEST(MathUtility, GridSnapRoundsToTheNearestMultiple)
	{
		// 12 / 5 = 2.4 rounds to 2 and gives 10, while 13 / 5 = 2.6 rounds to 3 and gives 15.
		EXPECT_FLOAT_EQ(FMath::GridSnap(12.f, 5.f), 10.f);
		EXPECT_FLOAT_EQ(FMath::GridSnap(13.f, 5.f), 15.f);
		EXPECT_FLOAT_EQ(FMath::GridSnap(-12.f, 5.f), -10.f);
		// A grid size of zero leaves the value as it is instead of dividing by it.
		EXPECT_FLOAT_EQ(FMath::GridSnap(7.3f, 0.f), 7.3f);
		EXPECT_VECTOR_NEAR(FVector(12.f, 13.f, -12.f).GridSnap(5.f), FVector(10.f, 15.f, -10.f), 0.f);
	}

	TEST(MathUtility, IntegerHelpers)
	{
		// Zero counts as a power of two, which is what a Value & (Value - 1) test yields. Callers
		// that need a nonzero value must check for it themselves.
		EXPECT_TRUE(FMath::IsPowerOfTwo(0));
		EXPECT_TRUE(FMath::IsPowerOfTwo(1));
		EXPECT_TRUE(FMath::IsPowerOfTwo(64u));
		EXPECT_FALSE(FMath::IsPowerOfTwo(6));
		EXPECT_FALSE(FMath::IsPowerOfTwo(65));

		EXPECT_EQ(FMath::DivideAndRoundUp(7, 2), 4);
		EXPECT_EQ(FMath::DivideAndRoundUp(8, 2), 4);
		EXPECT_EQ(FMath::DivideAndRoundDown(7, 2), 3);

		// For 5, which lies between 4 and 8, the floor is 2, the ceiling 3 and the rounded value
		// 8. An exact power such as 8 must stay put and not move up to 16.
		const struct
		{
			uint32 Value;
			uint32 FloorLog2;
			uint32 CeilLog2;
			uint32 RoundUp;
		} Cases[] = {
			{ 1, 0, 0, 1 },
			{ 5, 2, 3, 8 },
			{ 8, 3, 3, 8 },
			{ 1000, 9, 10, 1024 },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_EQ(FMath::FloorLog2(Case.Value), Case.FloorLog2) << Case.Value;
			EXPECT_EQ(FMath::CeilLogTwo(Case.Value), Case.CeilLog2) << Case.Value;
			EXPECT_EQ(FMath::RoundUpToPowerOfTwo(Case.Value), Case.RoundUp) << Case.Value;
		}
	}

	TEST(MathUtility, SelectionPicksByValueNotPosition)
	{
		EXPECT_EQ(FMath::Max3(1, 7, 3), 7);
		EXPECT_EQ(FMath::Max3(7, 1, 3), 7);
		EXPECT_EQ(FMath::Min3(4, 7, -3), -3);
		EXPECT_EQ(FMath::Min3(-3, 7, 4), -3);
		EXPECT_EQ(FMath::Sign(-2.5f), -1.f);
		EXPECT_EQ(FMath::Sign(0.f), 0.f);
		EXPECT_EQ(FMath::Sign(3), 1);
		EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
		EXPECT_EQ(FMath::Clamp(-5, 0, 3), 0);
		EXPECT_EQ(FMath::Square(-3), 9);
		EXPECT_EQ(FMath::Cube(-3), -27);
	}

	TEST(MathUtility, ClassificationOfNaNAndInfinity)
	{
		const float NaN = std::numeric_limits<float>::quiet_NaN();
		const float Infinity = std::numeric_limits<float>::infinity();
		EXPECT_TRUE(FMath::IsNaN(NaN));
		// Infinity is not NaN, yet it is not finite either, so IsFinite is the check that rejects
		// both.
		EXPECT_FALSE(FMath::IsNaN(Infinity));
		EXPECT_FALSE(FMath::IsFinite(NaN));
		EXPECT_FALSE(FMath::IsFinite(Infinity));
		EXPECT_TRUE(FMath::IsFinite(BIG_NUMBER));
		// These two lines bracket the default tolerance between 0.9e-8 and 2e-8.
		EXPECT_TRUE(FMath::IsNearlyZero(0.9e-8f));
		EXPECT_FALSE(FMath::IsNearlyZero(2e-8f));
		EXPECT_TRUE(FMath::IsNearlyEqual(1.f, 1.05f, 0.1f));
		EXPECT_FALSE(FMath::IsNearlyEqual(1.f, 1.2f, 0.1f));
	}

	TEST(MathUtility, InverseTrigonometryClampsItsArgument)
	{
		// The plain library functions return NaN outside [-1, 1]. Clamping matters because the dot
		// product of two unit vectors can land slightly above 1 through rounding.
		EXPECT_FLOAT_EQ(FMath::Acos(1.5f), 0.f);
		EXPECT_FLOAT_EQ(FMath::Acos(-2.f), PI);
		EXPECT_FLOAT_EQ(FMath::Acos(0.f), HALF_PI);
		EXPECT_FLOAT_EQ(FMath::Asin(3.f), HALF_PI);
		EXPECT_FLOAT_EQ(FMath::Asin(-3.f), -HALF_PI);
	}

	TEST(MathUtility, SinCosAndFastAsinFollowTheLibraryFunctions)
	{
		// The sweep covers a little more than three turns in each direction, so angles far outside
		// the first turn are tested too. Rounding that builds up in Angle does no harm, as both
		// sides receive the same value.
		for (float Angle = -20.f; Angle <= 20.f; Angle += 0.37f)
		{
			float S;
			float C;
			FMath::SinCos(&S, &C, Angle);
			EXPECT_NEAR(S, std::sin(Angle), 2e-6f) << Angle;
			EXPECT_NEAR(C, std::cos(Angle), 2e-6f) << Angle;
		}
		// The step is 1/16, which a float holds exactly, so the loop reaches 1 itself and tests
		// both ends of the domain.
		for (float Value = -1.f; Value <= 1.f; Value += 0.0625f)
		{
			EXPECT_NEAR(FMath::FastAsin(Value), std::asin(Value), 1e-6f) << Value;
		}
		EXPECT_NEAR(FMath::FastAsin(1.5f), HALF_PI, 1e-6f);
	}

	TEST(MathUtility, AngleUnitsAndLogarithms)
	{
		EXPECT_FLOAT_EQ(FMath::DegreesToRadians(180.f), PI);
		EXPECT_FLOAT_EQ(FMath::RadiansToDegrees(HALF_PI), 90.f);
		// The base comes first: 2 to the power 3 is 8.
		EXPECT_FLOAT_EQ(FMath::LogX(2.f, 8.f), 3.f);
		EXPECT_FLOAT_EQ(FMath::LogX(10.f, 0.01f), -2.f);
		EXPECT_FLOAT_EQ(FMath::Loge(EULERS_NUMBER), 1.f);
		EXPECT_FLOAT_EQ(FMath::InvSqrt(4.f), 0.5f);
	}

	TEST(MathUtility, SmoothStepIsZeroBelowAndOneAbove)
	{
		// For X = 3 the position in the range is t = 0.25, and t * t * (3 - 2t) = 0.0625 * 2.5 =
		// 0.15625.
		const struct
		{
			float X;
			float Expected;
		} Cases[] = {
			{ -1.f, 0.f },
			{ 2.f, 0.f },
			{ 3.f, 0.15625f },
			{ 4.f, 0.5f },
			{ 6.f, 1.f },
			{ 9.f, 1.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_FLOAT_EQ(FMath::SmoothStep(2.f, 6.f, Case.X), Case.Expected) << Case.X;
		}
	}

	TEST(MathUtility, RangePercentAndMapping)
	{
		EXPECT_FLOAT_EQ(FMath::GetRangePct(10.f, 20.f, 15.f), 0.5f);
		// The percentage is not clamped: (5 - 10) / 10 = -0.5.
		EXPECT_FLOAT_EQ(FMath::GetRangePct(10.f, 20.f, 5.f), -0.5f);
		// An empty range answers whether the value is past it.
		EXPECT_FLOAT_EQ(FMath::GetRangePct(5.f, 5.f, 5.f), 1.f);
		EXPECT_FLOAT_EQ(FMath::GetRangePct(5.f, 5.f, 4.f), 0.f);
		EXPECT_FLOAT_EQ(FMath::GetRangePct(FVector2D(10.f, 20.f), 12.5f), 0.25f);

		const FVector2D In(0.f, 10.f);
		// Value 20 lies at 2.0 of the input range, so the unclamped result is 100 + 2 * 100 = 300
		// and the clamped one stops at 200. The output range may run downwards: 2.5 then gives 200
		// - 25 = 175.
		const struct
		{
			FVector2D Out;
			float Value;
			float Clamped;
			float Unclamped;
		} Cases[] = {
			{ FVector2D(100.f, 200.f), 5.f, 150.f, 150.f },
			{ FVector2D(100.f, 200.f), 20.f, 200.f, 300.f },
			{ FVector2D(100.f, 200.f), -5.f, 100.f, 50.f },
			{ FVector2D(200.f, 100.f), 2.5f, 175.f, 175.f },
			{ FVector2D(200.f, 100.f), 15.f, 100.f, 50.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(In, Case.Out, Case.Value), Case.Clamped) << Case.Value;
			EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueUnclamped(In, Case.Out, Case.Value), Case.Unclamped) << Case.Value;
		}
	}

	TEST(MathUtility, LerpFamily)
	{
		EXPECT_FLOAT_EQ(FMath::Lerp(2.f, 10.f, 0.25f), 4.f);
		// Alpha is not limited to 1: 2 + 1.5 * 8 = 14.
		EXPECT_FLOAT_EQ(FMath::Lerp(2.f, 10.f, 1.5f), 14.f);
		EXPECT_VECTOR_NEAR(FMath::Lerp(FVector(0.f), FVector(4.f, -8.f, 2.f), 0.5f), FVector(2.f, -4.f, 1.f), 1e-6f);
		EXPECT_FLOAT_EQ(FMath::LerpStable(3.f, 7.f, 1.f), 7.f);
		EXPECT_FLOAT_EQ(FMath::BiLerp(0.f, 1.f, 2.f, 3.f, 0.5f, 0.5f), 1.5f);
		// These two lines fix the corner order: the first fraction leads to the second value, the
		// second fraction to the third.
		EXPECT_FLOAT_EQ(FMath::BiLerp(0.f, 1.f, 2.f, 3.f, 1.f, 0.f), 1.f);
		EXPECT_FLOAT_EQ(FMath::BiLerp(0.f, 1.f, 2.f, 3.f, 0.f, 1.f), 2.f);
	}

	TEST(MathUtility, CubicInterpRunsFromP0ToP1AlongTheTangents)
	{
		// Halfway along, the curve is (P0 + P1) / 2 + (T0 - T1) / 8. Equal tangents cancel out,
		// while T0 = 4 with T1 = 0 adds 0.5 and gives 1.
		const struct
		{
			float T0;
			float T1;
			float Alpha;
			float Expected;
		} Cases[] = {
			{ 0.f, 0.f, 0.f, 0.f },
			{ 0.f, 0.f, 1.f, 1.f },
			{ 0.f, 0.f, 0.5f, 0.5f },
			{ 4.f, 4.f, 0.5f, 0.5f },
			{ 4.f, 0.f, 0.5f, 1.0f },
			{ 0.f, 4.f, 0.5f, 0.0f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_FLOAT_EQ(FMath::CubicInterp(0.f, Case.T0, 1.f, Case.T1, Case.Alpha), Case.Expected) << Case.T0 << ", " << Case.T1 << " at " << Case.Alpha;
		}
		// The slope at each end is the tangent there.
		EXPECT_FLOAT_EQ(FMath::CubicInterpDerivative(0.f, 3.f, 1.f, -2.f, 0.f), 3.f);
		EXPECT_FLOAT_EQ(FMath::CubicInterpDerivative(0.f, 3.f, 1.f, -2.f, 1.f), -2.f);
		// At the start the second derivative is 6(P1 - P0) - 4T0 - 2T1 = 6 - 12 + 4 = -2. At the
		// end it is -6(P1 - P0) + 2T0 + 4T1 = -6 + 6 - 8 = -8.
		EXPECT_FLOAT_EQ(FMath::CubicInterpSecondDerivative(0.f, 3.f, 1.f, -2.f, 0.f), -2.f);
		EXPECT_FLOAT_EQ(FMath::CubicInterpSecondDerivative(0.f, 3.f, 1.f, -2.f, 1.f), -8.f);
	}

	TEST(MathUtility, EasingCurvesStartAtAAndEndAtB)
	{
		using FEase = float (*)(const float&, const float&, float);
		// Lambdas without captures convert to plain function pointers, so curves with and without
		// an exponent can share one array.
		const FEase Curves[] = {
			[](const float& A, const float& B, float Alpha) { return FMath::InterpEaseIn(A, B, Alpha, 3.f); },
			[](const float& A, const float& B, float Alpha) { return FMath::InterpEaseOut(A, B, Alpha, 3.f); },
			[](const float& A, const float& B, float Alpha) { return FMath::InterpEaseInOut(A, B, Alpha, 3.f); },
			[](const float& A, const float& B, float Alpha) { return FMath::InterpSinIn(A, B, Alpha); },
			[](const float& A, const float& B, float Alpha) { return FMath::InterpSinOut(A, B, Alpha); },
			[](const float& A, const float& B, float Alpha) { return FMath::InterpSinInOut(A, B, Alpha); },
			[](const float& A, const float& B, float Alpha) { return FMath::InterpExpoIn(A, B, Alpha); },
			[](const float& A, const float& B, float Alpha) { return FMath::InterpExpoOut(A, B, Alpha); },
			[](const float& A, const float& B, float Alpha) { return FMath::InterpCircularIn(A, B, Alpha); },
			[](const float& A, const float& B, float Alpha) { return FMath::InterpCircularOut(A, B, Alpha); },
		};
		for (int32 Index = 0; Index < (int32)(sizeof(Curves) / sizeof(Curves[0])); ++Index)
		{
			SCOPED_TRACE(Index);
			// An exponential never reaches 0 by itself. Leaving even 1/1024 of the span at Alpha 0
			// would be off by about 0.01 here, well beyond the tolerance.
			EXPECT_NEAR(Curves[Index](10.f, 20.f, 0.f), 10.f, 1e-4f);
			EXPECT_NEAR(Curves[Index](10.f, 20.f, 1.f), 20.f, 1e-4f);
		}
		// Ease-in lags behind linear, ease-out leads, in-out meets it half way.
		EXPECT_FLOAT_EQ(FMath::InterpEaseIn(0.f, 1.f, 0.5f, 2.f), 0.25f);
		EXPECT_FLOAT_EQ(FMath::InterpEaseOut(0.f, 1.f, 0.5f, 2.f), 0.75f);
		EXPECT_FLOAT_EQ(FMath::InterpEaseInOut(0.f, 1.f, 0.5f, 2.f), 0.5f);
		// In-out runs a half-size ease-in up to the middle: 0.5 * (2 * 0.25)^2 = 0.125.
		EXPECT_FLOAT_EQ(FMath::InterpEaseInOut(0.f, 1.f, 0.25f, 2.f), 0.125f);
	}

	TEST(MathUtility, InterpStepMovesInWholeSteps)
	{
		// Three steps give the three levels 0, 5 and 10, both ends included: floor(0.5 * 3) = 1
		// out of 2 intervals is 5. A single step has no interval to divide by and stays at the
		// start value, and Alpha 1 gives the end value.
		const struct
		{
			float Alpha;
			int32 Steps;
			float Expected;
		} Cases[] = {
			{ 0.3f, 3, 0.f },
			{ 0.5f, 3, 5.f },
			{ 0.9f, 3, 10.f },
			{ 0.5f, 1, 0.f },
			{ 1.f, 4, 10.f },
		};
		for (const auto& Case : Cases)
		{
			EXPECT_FLOAT_EQ(FMath::InterpStep(0.f, 10.f, Case.Alpha, Case.Steps), Case.Expected) << Case.Alpha << " in " << Case.Steps;
		}
	}
}
