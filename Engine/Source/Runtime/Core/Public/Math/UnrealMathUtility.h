#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"

#include <cmath>

#undef PI
#define PI (3.1415926535897932f)
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)
#define BIG_NUMBER (3.4e+38f)
#define EULERS_NUMBER (2.71828182845904523536f)

#ifndef MAX_FLT
#define MAX_FLT (3.402823466e+38F)
#endif

#define INV_PI (0.31830988618f)
#define HALF_PI (1.57079632679f)

// Magic numbers for numerical precision.
#define DELTA (0.00001f)

// Lengths of normalized vectors.
#define FLOAT_NORMAL_THRESH (0.0001f)

// Distances and tolerances for geometric tests.
#define THRESH_POINT_ON_PLANE (0.10f)
#define THRESH_POINT_ON_SIDE (0.20f)
#define THRESH_POINTS_ARE_SAME (0.00002f)
#define THRESH_POINTS_ARE_NEAR (0.015f)
#define THRESH_NORMALS_ARE_SAME (0.00002f)
#define THRESH_UVS_ARE_SAME (0.0009765625f)
#define THRESH_VECTORS_ARE_NEAR (0.0004f)
#define THRESH_SPLIT_POLY_WITH_PLANE (0.25f)
#define THRESH_SPLIT_POLY_PRECISELY (0.01f)
#define THRESH_ZERO_NORM_SQUARED (0.0001f)
#define THRESH_NORMALS_ARE_PARALLEL (0.999845f)
#define THRESH_NORMALS_ARE_ORTHOGONAL (0.017455f)
#define THRESH_VECTOR_NORMALIZED (0.01f)
#define THRESH_QUAT_NORMALIZED (0.01f)

// Scalar math, random numbers and interpolation. Functions on vectors, rotators and
// colours are declared here and defined with those types.
struct FMath
{
	// Rounding.

	static constexpr FORCEINLINE int32 TruncToInt(float F)
	{
		return (int32)F;
	}

	static FORCEINLINE float TruncToFloat(float F)
	{
		return std::trunc(F);
	}

	static FORCEINLINE int32 FloorToInt(float F)
	{
		return (int32)std::floor(F);
	}

	static FORCEINLINE float FloorToFloat(float F)
	{
		return std::floor(F);
	}

	static FORCEINLINE double FloorToDouble(double F)
	{
		return std::floor(F);
	}

	static FORCEINLINE int32 RoundToInt(float F)
	{
		return FloorToInt(F + 0.5f);
	}

	static FORCEINLINE float RoundToFloat(float F)
	{
		return FloorToFloat(F + 0.5f);
	}

	static FORCEINLINE int32 CeilToInt(float F)
	{
		return (int32)std::ceil(F);
	}

	static FORCEINLINE float CeilToFloat(float F)
	{
		return std::ceil(F);
	}

	/** Fractional part with the sign of the value: -1.25 gives -0.25. */
	static FORCEINLINE float Fractional(float Value)
	{
		return Value - TruncToFloat(Value);
	}

	/** Fractional part towards negative infinity: -1.25 gives 0.75. */
	static FORCEINLINE float Frac(float Value)
	{
		return Value - FloorToFloat(Value);
	}

	static FORCEINLINE float Modf(const float InValue, float* OutIntPart)
	{
		return std::modf(InValue, OutIntPart);
	}

	/** Remainder of X / Y with the sign of X; 0 when Y is nearly zero. */
	static FORCEINLINE float Fmod(float X, float Y)
	{
		if (std::fabs(Y) <= SMALL_NUMBER)
		{
			return 0.f;
		}
		const float Quotient = TruncToFloat(X / Y);
		float IntPortion = Y * Quotient;
		// Rounding of the quotient may overshoot X.
		if (std::fabs(IntPortion) > std::fabs(X))
		{
			IntPortion = X;
		}
		return X - IntPortion;
	}

	// Powers, roots and logarithms.

	static FORCEINLINE float Exp(float Value) { return std::exp(Value); }
	static FORCEINLINE float Exp2(float Value) { return std::exp2(Value); }
	static FORCEINLINE float Loge(float Value) { return std::log(Value); }
	static FORCEINLINE float LogX(float Base, float Value) { return Loge(Value) / Loge(Base); }
	static FORCEINLINE float Log2(float Value) { return std::log2(Value); }
	static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }
	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }
	static FORCEINLINE float InvSqrt(float F) { return 1.0f / std::sqrt(F); }
	static FORCEINLINE float InvSqrtEst(float F) { return InvSqrt(F); }

	// Trigonometry, in radians.

	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }
	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }
	static FORCEINLINE float Tan(float Value) { return std::tan(Value); }
	static FORCEINLINE float Sinh(float Value) { return std::sinh(Value); }
	static FORCEINLINE float Asin(float Value) { return std::asin((Value < -1.f) ? -1.f : ((Value < 1.f) ? Value : 1.f)); }
	static FORCEINLINE float Acos(float Value) { return std::acos((Value < -1.f) ? -1.f : ((Value < 1.f) ? Value : 1.f)); }
	static FORCEINLINE float Atan(float Value) { return std::atan(Value); }
	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }

	/** Sine and cosine of one angle, by minimax polynomials on the value reduced to [-pi/2, pi/2]. */
	static FORCEINLINE void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		// Map Value to Y in [-pi, pi]: Value = 2 * pi * Quotient + Y.
		float Quotient = (INV_PI * 0.5f) * Value;
		if (Value >= 0.0f)
		{
			Quotient = (float)((int32)(Quotient + 0.5f));
		}
		else
		{
			Quotient = (float)((int32)(Quotient - 0.5f));
		}
		float Y = Value - (2.0f * PI) * Quotient;

		// Map Y to [-pi/2, pi/2] with sin(Y) = sin(Value).
		float Sign;
		if (Y > HALF_PI)
		{
			Y = PI - Y;
			Sign = -1.0f;
		}
		else if (Y < -HALF_PI)
		{
			Y = -PI - Y;
			Sign = -1.0f;
		}
		else
		{
			Sign = +1.0f;
		}

		const float Y2 = Y * Y;
		*ScalarSin = (((((-2.3889859e-08f * Y2 + 2.7525562e-06f) * Y2 - 0.00019840874f) * Y2 + 0.0083333310f) * Y2 - 0.16666667f) * Y2 + 1.0f) * Y;
		const float P = ((((-2.6051615e-07f * Y2 + 2.4760495e-05f) * Y2 - 0.0013888378f) * Y2 + 0.041666638f) * Y2 - 0.5f) * Y2 + 1.0f;
		*ScalarCos = Sign * P;
	}

	/** Arc sine by a 7th degree polynomial; the argument is clamped to [-1, 1]. */
	static FORCEINLINE float FastAsin(float Value)
	{
		constexpr float FastAsinHalfPi = 1.5707963050f;
		const bool bNonNegative = (Value >= 0.0f);
		const float X = std::fabs(Value);
		float OneMinusX = 1.0f - X;
		if (OneMinusX < 0.0f)
		{
			OneMinusX = 0.0f;
		}
		const float Root = std::sqrt(OneMinusX);
		float Result = ((((((-0.0012624911f * X + 0.0066700901f) * X - 0.0170881256f) * X + 0.0308918810f) * X - 0.0501743046f) * X + 0.0889789874f) * X - 0.2145988016f) * X + FastAsinHalfPi;
		// Result is acos(|Value|).
		Result *= Root;
		return bNonNegative ? FastAsinHalfPi - Result : Result - FastAsinHalfPi;
	}

	template<class T>
	static constexpr FORCEINLINE auto RadiansToDegrees(T const& RadVal) -> decltype(RadVal * (180.f / PI))
	{
		return RadVal * (180.f / PI);
	}

	template<class T>
	static constexpr FORCEINLINE auto DegreesToRadians(T const& DegVal) -> decltype(DegVal * (PI / 180.f))
	{
		return DegVal * (PI / 180.f);
	}

	// Classification.

	static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }
	static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }
	static FORCEINLINE bool IsNegativeFloat(float A) { return A < 0.0f; }

	static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER)
	{
		return std::fabs(A - B) <= ErrorTolerance;
	}

	static FORCEINLINE bool IsNearlyEqual(double A, double B, double ErrorTolerance = SMALL_NUMBER)
	{
		return std::fabs(A - B) <= ErrorTolerance;
	}

	static FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = SMALL_NUMBER)
	{
		return std::fabs(Value) <= ErrorTolerance;
	}

	static FORCEINLINE bool IsNearlyZero(double Value, double ErrorTolerance = SMALL_NUMBER)
	{
		return std::fabs(Value) <= ErrorTolerance;
	}

	/** True for zero and every power of two. */
	template<typename T>
	static constexpr FORCEINLINE bool IsPowerOfTwo(T Value)
	{
		return ((Value & (Value - 1)) == (T)0);
	}

	/** True when MinValue <= TestValue < MaxValue. */
	template<class U>
	static constexpr FORCEINLINE bool IsWithin(const U& TestValue, const U& MinValue, const U& MaxValue)
	{
		return ((TestValue >= MinValue) && (TestValue < MaxValue));
	}

	/** True when MinValue <= TestValue <= MaxValue. */
	template<class U>
	static constexpr FORCEINLINE bool IsWithinInclusive(const U& TestValue, const U& MinValue, const U& MaxValue)
	{
		return ((TestValue >= MinValue) && (TestValue <= MaxValue));
	}

	// Comparison and selection.

	template<class T>
	static constexpr FORCEINLINE T Abs(const T A)
	{
		return (A >= (T)0) ? A : -A;
	}

	template<class T>
	static constexpr FORCEINLINE T Sign(const T A)
	{
		return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0);
	}

	template<class T>
	static constexpr FORCEINLINE T Max(const T A, const T B)
	{
		return (A >= B) ? A : B;
	}

	template<class T>
	static constexpr FORCEINLINE T Min(const T A, const T B)
	{
		return (A <= B) ? A : B;
	}

	template<class T>
	static constexpr FORCEINLINE T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	template<class T>
	static constexpr FORCEINLINE T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	template<class T>
	static constexpr FORCEINLINE T Clamp(const T X, const T Min, const T Max)
	{
		return X < Min ? Min : X < Max ? X : Max;
	}

	template<class T>
	static constexpr FORCEINLINE T Square(const T A)
	{
		return A * A;
	}

	template<class T>
	static constexpr FORCEINLINE T Cube(const T A)
	{
		return A * A * A;
	}

	/** ValueGEZero when Comparand >= 0, else ValueLTZero. */
	static constexpr FORCEINLINE float FloatSelect(float Comparand, float ValueGEZero, float ValueLTZero)
	{
		return Comparand >= 0.f ? ValueGEZero : ValueLTZero;
	}

	// Integer helpers.

	template<class T>
	static constexpr FORCEINLINE T DivideAndRoundUp(T Dividend, T Divisor)
	{
		return (Dividend + Divisor - 1) / Divisor;
	}

	template<class T>
	static constexpr FORCEINLINE T DivideAndRoundDown(T Dividend, T Divisor)
	{
		return Dividend / Divisor;
	}

	/** Floor of log2(Value); 0 for 0. */
	static FORCEINLINE uint32 FloorLog2(uint32 Value)
	{
		return Value == 0 ? 0 : 31 - (uint32)__builtin_clz(Value);
	}

	static FORCEINLINE uint32 CountLeadingZeros(uint32 Value)
	{
		return Value == 0 ? 32 : (uint32)__builtin_clz(Value);
	}

	/** Ceiling of log2(Arg); 0 for 0 and 1. */
	static FORCEINLINE uint32 CeilLogTwo(uint32 Arg)
	{
		return Arg <= 1 ? 0 : FloorLog2(Arg - 1) + 1;
	}

	static FORCEINLINE uint32 RoundUpToPowerOfTwo(uint32 Arg)
	{
		return 1u << CeilLogTwo(Arg);
	}

	// Snapping and angles.

	/** Location snapped to the nearest multiple of Grid; unchanged for a zero grid. */
	static FORCEINLINE float GridSnap(float Location, float Grid)
	{
		if (Grid == 0.f)
		{
			return Location;
		}
		return FloorToFloat((Location + 0.5f * Grid) / Grid) * Grid;
	}

	/** Angle in degrees brought into [-180, 180]. */
	static FORCEINLINE float UnwindDegrees(float A)
	{
		while (A > 180.f)
		{
			A -= 360.f;
		}
		while (A < -180.f)
		{
			A += 360.f;
		}
		return A;
	}

	/** Angle in radians brought into [-PI, PI]. */
	static FORCEINLINE float UnwindRadians(float A)
	{
		while (A > PI)
		{
			A -= 2.f * PI;
		}
		while (A < -PI)
		{
			A += 2.f * PI;
		}
		return A;
	}

	/** Shortest signed turn from A1 to A2, in degrees within [-180, 180]. */
	static FORCEINLINE float FindDeltaAngleDegrees(float A1, float A2)
	{
		float Delta = A2 - A1;
		if (Delta > 180.0f)
		{
			Delta = Delta - 360.0f;
		}
		else if (Delta < -180.0f)
		{
			Delta = Delta + 360.0f;
		}
		return Delta;
	}

	/** Shortest signed turn from A1 to A2, in radians within [-PI, PI]. */
	static FORCEINLINE float FindDeltaAngleRadians(float A1, float A2)
	{
		float Delta = A2 - A1;
		if (Delta > PI)
		{
			Delta = Delta - (2.f * PI);
		}
		else if (Delta < -PI)
		{
			Delta = Delta + (2.f * PI);
		}
		return Delta;
	}

	/** Angle clamped to the arc from MinAngleDegrees to MaxAngleDegrees (going positive); result in (-180, 180]. */
	static CORE_API float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);

	// Random numbers: the classic C runtime 15-bit generator.

	/** Seeds the generator used by Rand, FRand and everything built on them. */
	static CORE_API void RandInit(int32 Seed);

	/** Next value of the generator, in [0, 32767]. */
	static CORE_API int32 Rand();

	/** Rand() / 32767: a value in [0, 1]. */
	static CORE_API float FRand();

	/** A value in [0, A - 1]; 0 when A <= 0. */
	static FORCEINLINE int32 RandHelper(int32 A)
	{
		return A > 0 ? Min(TruncToInt(FRand() * (float)A), A - 1) : 0;
	}

	/** An integer in [Min, Max]. */
	static FORCEINLINE int32 RandRange(int32 Min, int32 Max)
	{
		const int32 Range = (Max - Min) + 1;
		return Min + RandHelper(Range);
	}

	/** A value in [InMin, InMax]. */
	static FORCEINLINE float FRandRange(float InMin, float InMax)
	{
		return InMin + (InMax - InMin) * FRand();
	}

	static FORCEINLINE float RandRange(float InMin, float InMax)
	{
		return FRandRange(InMin, InMax);
	}

	static FORCEINLINE bool RandBool()
	{
		return RandRange(0, 1) == 1;
	}

	/** A uniformly distributed unit vector. */
	static CORE_API FVector VRand();

	/** A unit vector within ConeHalfAngleRad of Dir. */
	static CORE_API FVector VRandCone(const FVector& Dir, float ConeHalfAngleRad);

	/** A point uniformly distributed in the box. */
	static CORE_API FVector RandPointInBox(const FBox& Box);

	/** Seeds the second generator, used by SRand only. */
	static CORE_API void SRandInit(int32 Seed);
	static CORE_API int32 GetRandSeed();

	/** A value in [0, 1) from the second generator. */
	static CORE_API float SRand();

	// Interpolation.

	template<class T, class U>
	static FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha)
	{
		return (T)(A + Alpha * (B - A));
	}

	/** Lerp that gives exactly A at 0 and exactly B at 1. */
	template<class T>
	static FORCEINLINE T LerpStable(const T& A, const T& B, float Alpha)
	{
		return (T)((A * (1.0f - Alpha)) + (B * Alpha));
	}

	template<class T, class U>
	static FORCEINLINE T BiLerp(const T& P00, const T& P10, const T& P01, const T& P11, const U& FracX, const U& FracY)
	{
		return Lerp(Lerp(P00, P10, FracX), Lerp(P01, P11, FracX), FracY);
	}

	/** Hermite curve from P0 with tangent T0 to P1 with tangent T1. */
	template<class T, class U>
	static FORCEINLINE T CubicInterp(const T& P0, const T& T0, const T& P1, const T& T1, const U& A)
	{
		const float A2 = A * A;
		const float A3 = A2 * A;
		return (T)(((2 * A3) - (3 * A2) + 1) * P0) + ((A3 - (2 * A2) + A) * T0) + ((A3 - A2) * T1) + (((-2 * A3) + (3 * A2)) * P1);
	}

	template<class T, class U>
	static FORCEINLINE T CubicInterpDerivative(const T& P0, const T& T0, const T& P1, const T& T1, const U& A)
	{
		const T Ca = 6.f * P0 + 3.f * T0 + 3.f * T1 - 6.f * P1;
		const T Cb = -6.f * P0 - 4.f * T0 - 2.f * T1 + 6.f * P1;
		const T Cc = T0;
		const float A2 = A * A;
		return (Ca * A2) + (Cb * A) + Cc;
	}

	template<class T, class U>
	static FORCEINLINE T CubicInterpSecondDerivative(const T& P0, const T& T0, const T& P1, const T& T1, const U& A)
	{
		const T Ca = 12.f * P0 + 6.f * T0 + 6.f * T1 - 12.f * P1;
		const T Cb = -6.f * P0 - 4.f * T0 - 2.f * T1 + 6.f * P1;
		return (Ca * A) + Cb;
	}

	template<class T>
	static FORCEINLINE T InterpEaseIn(const T& A, const T& B, float Alpha, float Exponent)
	{
		const float ModifiedAlpha = Pow(Alpha, Exponent);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<class T>
	static FORCEINLINE T InterpEaseOut(const T& A, const T& B, float Alpha, float Exponent)
	{
		const float ModifiedAlpha = 1.f - Pow(1.f - Alpha, Exponent);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<class T>
	static FORCEINLINE T InterpEaseInOut(const T& A, const T& B, float Alpha, float Exponent)
	{
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpEaseIn(0.f, 1.f, Alpha * 2.f, Exponent) * 0.5f : InterpEaseOut(0.f, 1.f, Alpha * 2.f - 1.f, Exponent) * 0.5f + 0.5f);
	}

	/** Lerp in Steps discrete steps. */
	template<class T>
	static FORCEINLINE T InterpStep(const T& A, const T& B, float Alpha, int32 Steps)
	{
		if (Steps <= 1 || Alpha <= 0)
		{
			return A;
		}
		else if (Alpha >= 1)
		{
			return B;
		}
		const float StepsAsFloat = (float)Steps;
		const float NumIntervals = StepsAsFloat - 1.f;
		const float ModifiedAlpha = FloorToFloat(Alpha * StepsAsFloat) / NumIntervals;
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<class T>
	static FORCEINLINE T InterpSinIn(const T& A, const T& B, float Alpha)
	{
		const float ModifiedAlpha = -1.f * Cos(Alpha * HALF_PI) + 1.f;
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<class T>
	static FORCEINLINE T InterpSinOut(const T& A, const T& B, float Alpha)
	{
		const float ModifiedAlpha = Sin(Alpha * HALF_PI);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<class T>
	static FORCEINLINE T InterpSinInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpSinIn(0.f, 1.f, Alpha * 2.f) * 0.5f : InterpSinOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}

	template<class T>
	static FORCEINLINE T InterpExpoIn(const T& A, const T& B, float Alpha)
	{
		const float ModifiedAlpha = (Alpha == 0.f) ? 0.f : Pow(2.f, 10.f * (Alpha - 1.f));
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<class T>
	static FORCEINLINE T InterpExpoOut(const T& A, const T& B, float Alpha)
	{
		const float ModifiedAlpha = (Alpha == 1.f) ? 1.f : -Pow(2.f, -10.f * Alpha) + 1.f;
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<class T>
	static FORCEINLINE T InterpCircularIn(const T& A, const T& B, float Alpha)
	{
		const float ModifiedAlpha = -1.f * (Sqrt(1.f - Alpha * Alpha) - 1.f);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<class T>
	static FORCEINLINE T InterpCircularOut(const T& A, const T& B, float Alpha)
	{
		Alpha -= 1.f;
		const float ModifiedAlpha = Sqrt(1.f - Alpha * Alpha);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	/** 0 below A, 1 from B on, a smooth Hermite step in between. */
	static FORCEINLINE float SmoothStep(float A, float B, float X)
	{
		if (X < A)
		{
			return 0.0f;
		}
		else if (X >= B)
		{
			return 1.0f;
		}
		const float InterpFraction = (X - A) / (B - A);
		return InterpFraction * InterpFraction * (3.0f - 2.0f * InterpFraction);
	}

	/** Where Value lies between MinValue and MaxValue (0 at Min, 1 at Max); for an empty range, 1 when Value >= MaxValue, else 0. */
	static FORCEINLINE float GetRangePct(float MinValue, float MaxValue, float Value)
	{
		const float Divisor = MaxValue - MinValue;
		if (IsNearlyZero(Divisor))
		{
			return (Value >= MaxValue) ? 1.f : 0.f;
		}
		return (Value - MinValue) / Divisor;
	}

	static FORCEINLINE float GetRangePct(const FVector2D& Range, float Value);
	static FORCEINLINE float GetRangeValue(const FVector2D& Range, float Pct);

	/** Value mapped from InputRange to OutputRange, clamped to OutputRange. */
	static FORCEINLINE float GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);

	/** Value mapped from InputRange to OutputRange, extrapolated outside it. */
	static FORCEINLINE float GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);

	/** Exponential approach: moves the fraction DeltaTime * InterpSpeed (at most 1) of the way; Target when speed <= 0 or close. */
	static FORCEINLINE float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		if (InterpSpeed <= 0.f)
		{
			return Target;
		}
		const float Dist = Target - Current;
		if (Square(Dist) < SMALL_NUMBER)
		{
			return Target;
		}
		const float DeltaMove = Dist * Clamp<float>(DeltaTime * InterpSpeed, 0.f, 1.f);
		return Current + DeltaMove;
	}

	/** Moves by at most DeltaTime * InterpSpeed towards Target; Target when close. */
	static FORCEINLINE float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		const float Dist = Target - Current;
		if (Square(Dist) < SMALL_NUMBER)
		{
			return Target;
		}
		const float Step = InterpSpeed * DeltaTime;
		return Current + Clamp<float>(Dist, -Step, Step);
	}

	static CORE_API FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static CORE_API FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static CORE_API FVector2D Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	static CORE_API FVector2D Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	static CORE_API FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static CORE_API FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static CORE_API FQuat QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed);
	static CORE_API FQuat QInterpConstantTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed);
	static CORE_API FLinearColor CInterpTo(const FLinearColor& Current, const FLinearColor& Target, float DeltaTime, float InterpSpeed);

	// Geometry.

	/** Distance from Point to the infinite line through Origin along Direction; OutClosestPoint is the foot on the line. */
	static CORE_API float PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin, FVector& OutClosestPoint);
	static CORE_API float PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin);

	static CORE_API FVector ClosestPointOnSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	static CORE_API FVector2D ClosestPointOnSegment2D(const FVector2D& Point, const FVector2D& StartPoint, const FVector2D& EndPoint);
	static CORE_API float PointDistToSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	static CORE_API float PointDistToSegmentSquared(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);

	/** Closest point to Point on the segment from LineStart to LineEnd. */
	static CORE_API FVector ClosestPointOnLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point);

	/** Closest point to Point on the infinite line through LineStart and LineEnd. */
	static CORE_API FVector ClosestPointOnInfiniteLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point);

	/** Closest points between two segments (OutP1 on the first, OutP2 on the second); degenerate segments are handled as points. */
	static CORE_API void SegmentDistToSegmentSafe(FVector A1, FVector B1, FVector A2, FVector B2, FVector& OutP1, FVector& OutP2);
	static CORE_API void SegmentDistToSegment(FVector A1, FVector B1, FVector A2, FVector B2, FVector& OutP1, FVector& OutP2);

	/** Intersection of the line through Point1 and Point2 with a plane. */
	static CORE_API FVector LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FVector& PlaneOrigin, const FVector& PlaneNormal);
	static CORE_API FVector LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FPlane& Plane);

	/** Intersection of the infinite ray through RayOrigin along RayDirection with a plane. */
	static CORE_API FVector RayPlaneIntersection(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane);

	/** True, with the point, when the segment from StartPoint to EndPoint crosses the plane. */
	static CORE_API bool SegmentPlaneIntersection(const FVector& StartPoint, const FVector& EndPoint, const FPlane& Plane, FVector& OutIntersectionPoint);

	/** True when the segment from Start to End (Direction = End - Start) touches the box. */
	static CORE_API bool LineBoxIntersection(const FBox& Box, const FVector& Start, const FVector& End, const FVector& Direction);
	static CORE_API bool LineBoxIntersection(const FBox& Box, const FVector& Start, const FVector& End, const FVector& Direction, const FVector& OneOverDirection);

	/** True when the segment Start + Dir * t, t in [0, Length], with unit Dir, enters the sphere. */
	static CORE_API bool LineSphereIntersection(const FVector& Start, const FVector& Dir, float Length, const FVector& Origin, float Radius);

	static CORE_API float ComputeSquaredDistanceFromBoxToPoint(const FVector& Mins, const FVector& Maxs, const FVector& Point);
	static CORE_API bool SphereAABBIntersection(const FVector& SphereCenter, float RadiusSquared, const FBox& AABB);
	static CORE_API bool SphereAABBIntersection(const FSphere& Sphere, const FBox& AABB);
	static CORE_API bool PointBoxIntersection(const FVector& Point, const FBox& Box);

	/** Direction reflected off a surface with the given normal. */
	static CORE_API FVector GetReflectionVector(const FVector& Direction, const FVector& SurfaceNormal);

	/** Barycentric weights of Point projected onto the triangle ABC. */
	static CORE_API FVector ComputeBaryCentric2D(const FVector& Point, const FVector& A, const FVector& B, const FVector& C);
};
