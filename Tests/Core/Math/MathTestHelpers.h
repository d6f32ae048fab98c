/*
 * Lets GoogleTest print the engine's math types and compare them within a tolerance. The PrintTo
 * overloads are found by argument-dependent lookup, so they sit in the same global namespace as
 * the types, and both comparison functions reach them through PrintToString when building a
 * failure message. The macros hand those functions to EXPECT_PRED_FORMAT3, which supplies the
 * source text of each argument ahead of the values.
 */
#pragma once

#include "Math/UnrealMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Printing and tolerant comparison of math values in test messages.

inline void PrintTo(const FVector& V, std::ostream* Stream)
{
	*Stream << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}

inline void PrintTo(const FRotator& R, std::ostream* Stream)
{
	*Stream << "(P=" << R.Pitch << ", Y=" << R.Yaw << ", R=" << R.Roll << ")";
}

inline void PrintTo(const FQuat& Q, std::ostream* Stream)
{
	*Stream << "(" << Q.X << ", " << Q.Y << ", " << Q.Z << ", " << Q.W << ")";
}

// The casts make the channels print as numbers, since byte-sized values would be streamed as
// characters.
inline void PrintTo(const FColor& C, std::ostream* Stream)
{
	*Stream << "(R=" << int(C.R) << ", G=" << int(C.G) << ", B=" << int(C.B) << ", A=" << int(C.A) << ")";
}

inline void PrintTo(const FLinearColor& C, std::ostream* Stream)
{
	*Stream << "(" << C.R << ", " << C.G << ", " << C.B << ", " << C.A << ")";
}

inline ::testing::AssertionResult VectorsNear(const char* ActualText, const char* ExpectedText, const char*, const FVector& Actual, const FVector& Expected, float Tolerance)
{
	// The bound is inclusive, so a tolerance of 0 asks for equal components. A NaN fails, because
	// comparing it with <= is false.
	if (std::fabs(Actual.X - Expected.X) <= Tolerance && std::fabs(Actual.Y - Expected.Y) <= Tolerance && std::fabs(Actual.Z - Expected.Z) <= Tolerance)
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << ActualText << " = " << ::testing::PrintToString(Actual) << ", expected " << ExpectedText << " = "
										 << ::testing::PrintToString(Expected) << " within " << Tolerance;
}

/** True when both quaternions are the same rotation: equal or opposite component by component. */
inline ::testing::AssertionResult SameRotation(const char* ActualText, const char* ExpectedText, const char*, const FQuat& Actual, const FQuat& Expected, float Tolerance)
{
	const bool bSame = std::fabs(Actual.X - Expected.X) <= Tolerance && std::fabs(Actual.Y - Expected.Y) <= Tolerance && std::fabs(Actual.Z - Expected.Z) <= Tolerance && std::fabs(Actual.W - Expected.W) <= Tolerance;
	// All four signs must flip together. (0, 0, 0, 1) against (0, 0, 0, -1) differs by 2 in W but
	// sums to 0 here, so it passes.
	const bool bOpposite = std::fabs(Actual.X + Expected.X) <= Tolerance && std::fabs(Actual.Y + Expected.Y) <= Tolerance && std::fabs(Actual.Z + Expected.Z) <= Tolerance && std::fabs(Actual.W + Expected.W) <= Tolerance;
	if (bSame || bOpposite)
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << ActualText << " = " << ::testing::PrintToString(Actual) << " is not the rotation " << ExpectedText << " = "
										 << ::testing::PrintToString(Expected) << " within " << Tolerance;
}

#define EXPECT_VECTOR_NEAR(Actual, Expected, Tolerance) EXPECT_PRED_FORMAT3(VectorsNear, Actual, Expected, Tolerance)
#define EXPECT_SAME_ROTATION(Actual, Expected, Tolerance) EXPECT_PRED_FORMAT3(SameRotation, Actual, Expected, Tolerance)

/** Angle difference in degrees, wrapped into [-180, 180]. */
inline float AngleDifference(float A, float B)
{
	// fmod keeps the sign of A - B and stays under 360 in size, so one correction is enough: 350
	// against 10 gives 340, then -20.
	float Delta = std::fmod(A - B, 360.f);
	if (Delta > 180.f)
	{
		Delta -= 360.f;
	}
	if (Delta < -180.f)
	{
		Delta += 360.f;
	}
	return Delta;
}
