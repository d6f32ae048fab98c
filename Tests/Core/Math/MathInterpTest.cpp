/*
 * Checks the per-frame interpolation helpers for scalars, vectors, rotators, quaternions and
 * colours. They come in two kinds: one covers a fraction of the remaining way, DeltaTime * Speed
 * clamped to 1, and the other moves at a constant rate and lands on the target instead of passing
 * it. Tables hold one call per row with its expected result. The edge cases differ between types,
 * above all zero speed, which jumps to the target in some constant-rate forms and stands still in
 * others.
 */
#include "MathTestHelpers.h"

#include "Math/LinearColor.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

namespace
{
	// Rows are filled by position, and DeltaTime and Speed are both floats, so swapping them in a
	// row still compiles. The order matches the arguments of the calls under test.
	struct FScalarInterpCase
	{
		const char* Name;
		float Current;
		float Target;
		float DeltaTime;
		float Speed;
		float Expected;
	};

	TEST(MathInterp, FInterpToApproachesByAFractionOfTheRemainingWay)
	{
		// The fraction is DeltaTime * Speed: 0.1 * 5 = 0.5 of the way from 0 to 10 gives 5, and
		// 0.05 * 4 = 0.2 of the way from 10 to 0 gives 8. A product of 5 is clamped to 1. Zero or
		// negative speed means jump to the target, while zero time with a positive speed stays
		// put. In the last row a plain step would give 5e-6, so the full 5e-5 shows the snap.
		const FScalarInterpCase Cases[] = {
			{ "half way", 0.f, 10.f, 0.1f, 5.f, 5.f },
			{ "overshoot clamps to the target", 0.f, 10.f, 1.f, 5.f, 10.f },
			{ "negative direction", 10.f, 0.f, 0.05f, 4.f, 8.f },
			{ "no time passes", 3.f, 10.f, 0.f, 5.f, 3.f },
			{ "zero speed jumps", 3.f, 10.f, 0.1f, 0.f, 10.f },
			{ "negative speed jumps", 3.f, 10.f, 0.1f, -2.f, 10.f },
			{ "close enough snaps", 0.f, 5e-5f, 0.1f, 1.f, 5e-5f },
		};
		for (const FScalarInterpCase& Case : Cases)
		{
			EXPECT_FLOAT_EQ(FMath::FInterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected) << Case.Name;
		}
	}

	TEST(MathInterp, FInterpConstantToMovesAtMostSpeedTimesDeltaTime)
	{
		// Here the product is a distance, not a fraction: 0.5 * 4 = 2 units however far the target
		// is. Zero speed therefore holds the value still, where FInterpTo would jump. The last row
		// needs the closeness check to come first, since with neither time nor speed a step would
		// be 0.
		const FScalarInterpCase Cases[] = {
			{ "one step", 0.f, 10.f, 0.5f, 4.f, 2.f },
			{ "one step backwards", 0.f, -10.f, 0.5f, 4.f, -2.f },
			{ "a step past the target lands on it", 0.f, 1.f, 1.f, 5.f, 1.f },
			{ "no time passes", 3.f, 10.f, 0.f, 4.f, 3.f },
			{ "zero speed does not move", 3.f, 10.f, 1.f, 0.f, 3.f },
			{ "close enough snaps even without speed", 0.f, 5e-5f, 0.f, 0.f, 5e-5f },
		};
		for (const FScalarInterpCase& Case : Cases)
		{
			EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected) << Case.Name;
		}
	}

	struct FVectorInterpCase
	{
		const char* Name;
		FVector Current;
		FVector Target;
		float DeltaTime;
		float Speed;
		FVector Expected;
	};

	TEST(MathInterp, VInterpToApproachesByAFractionOfTheRemainingWay)
	{
		// The snap compares the squared distance: 0.009 squared is 8.1e-5, below 1e-4, while 0.011
		// squared is 1.21e-4 and so takes the normal half step to 0.0055.
		const FVectorInterpCase Cases[] = {
			{ "half way", FVector(0.f), FVector(10.f, 0.f, -4.f), 0.1f, 5.f, FVector(5.f, 0.f, -2.f) },
			{ "overshoot clamps to the target", FVector(0.f), FVector(10.f, 0.f, 0.f), 2.f, 5.f, FVector(10.f, 0.f, 0.f) },
			{ "no time passes", FVector(1.f), FVector(10.f, 0.f, 0.f), 0.f, 5.f, FVector(1.f) },
			{ "zero speed jumps", FVector(1.f), FVector(10.f, 0.f, 0.f), 0.1f, 0.f, FVector(10.f, 0.f, 0.f) },
			{ "squared distance below 1e-4 snaps", FVector(0.f), FVector(0.009f, 0.f, 0.f), 0.1f, 1.f, FVector(0.009f, 0.f, 0.f) },
			{ "squared distance above 1e-4 moves", FVector(0.f), FVector(0.011f, 0.f, 0.f), 0.5f, 1.f, FVector(0.0055f, 0.f, 0.f) },
		};
		for (const FVectorInterpCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// The tolerance must stay well below the snap distance: without the snap that row
			// would give 0.0009 instead of 0.009, which a loose comparison could let through.
			EXPECT_VECTOR_NEAR(FMath::VInterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected, 1e-6f);
		}
	}

	TEST(MathInterp, VInterpConstantToMovesAtMostSpeedTimesDeltaTime)
	{
		// The step follows the straight line to the target rather than each axis separately: (3,
		// 4, 0) has length 5, so a step of 2.5 gives (1.5, 2, 0). The third row moves exactly its
		// distance, 0.5 * 10 = 5, and must land without overshooting.
		const FVectorInterpCase Cases[] = {
			{ "one step along the direction", FVector(0.f), FVector(3.f, 4.f, 0.f), 1.f, 2.5f, FVector(1.5f, 2.f, 0.f) },
			{ "a step past the target lands on it", FVector(0.f), FVector(3.f, 4.f, 0.f), 1.f, 6.f, FVector(3.f, 4.f, 0.f) },
			{ "a step of exactly the distance lands on it", FVector(1.f, 0.f, 0.f), FVector(1.f, 0.f, 5.f), 0.5f, 10.f, FVector(1.f, 0.f, 5.f) },
			{ "zero speed does not move", FVector(0.f), FVector(3.f, 4.f, 0.f), 1.f, 0.f, FVector(0.f) },
			{ "no time passes", FVector(2.f), FVector(3.f, 4.f, 0.f), 0.f, 7.f, FVector(2.f) },
			{ "already there", FVector(2.f), FVector(2.f), 0.f, 0.f, FVector(2.f) },
		};
		for (const FVectorInterpCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			EXPECT_VECTOR_NEAR(FMath::VInterpConstantTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected, 1e-5f);
		}
	}

	TEST(MathInterp, Vector2DInterpolationMatchesTheVectorForms)
	{
		const FVector2D Start(0.f, 0.f);
		const FVector2D Goal(3.f, 4.f);
		// A fraction of 0.25 * 2 = 0.5 and, below, a constant step of 2.5 out of a distance of 5
		// both reach the midpoint (1.5, 2).
		EXPECT_TRUE(FMath::Vector2DInterpTo(Start, Goal, 0.25f, 2.f).Equals(FVector2D(1.5f, 2.f)));
		EXPECT_TRUE(FMath::Vector2DInterpTo(Start, Goal, 0.25f, 0.f).Equals(Goal));
		EXPECT_TRUE(FMath::Vector2DInterpConstantTo(Start, Goal, 1.f, 2.5f).Equals(FVector2D(1.5f, 2.f)));
		EXPECT_TRUE(FMath::Vector2DInterpConstantTo(Start, Goal, 1.f, 50.f).Equals(Goal));
		// Zero speed stays at the start here, whereas Vector2DInterpTo above jumps to the goal.
		EXPECT_TRUE(FMath::Vector2DInterpConstantTo(Start, Goal, 1.f, 0.f).Equals(Start));
	}

	// The rotators list pitch, yaw and roll in that order, so the rows that change a single angle
	// turn about the vertical axis.
	struct FRotatorInterpCase
	{
		const char* Name;
		FRotator Current;
		FRotator Target;
		float DeltaTime;
		float Speed;
		FRotator Expected;
	};

	TEST(MathInterp, RInterpToTurnsTheShortWayByAFraction)
	{
		// From yaw 170 to -170 the short way is +20 degrees through 180, so half of it ends at
		// 180; plain subtraction would give -340 and pass through 0. The row without time or speed
		// shows that the time check comes before the zero-speed jump. In the last row half of the
		// 20 degrees reaches 360, which must come back as 0.
		const FRotatorInterpCase Cases[] = {
			{ "half way", FRotator(0.f, 0.f, 0.f), FRotator(20.f, 90.f, -40.f), 0.25f, 2.f, FRotator(10.f, 45.f, -20.f) },
			{ "through 180 rather than through 0", FRotator(0.f, 170.f, 0.f), FRotator(0.f, -170.f, 0.f), 0.25f, 2.f, FRotator(0.f, 180.f, 0.f) },
			{ "overshoot clamps to the target", FRotator(0.f, 10.f, 0.f), FRotator(0.f, 50.f, 0.f), 1.f, 3.f, FRotator(0.f, 50.f, 0.f) },
			{ "no time passes, even without speed", FRotator(0.f, 10.f, 0.f), FRotator(0.f, 50.f, 0.f), 0.f, 0.f, FRotator(0.f, 10.f, 0.f) },
			{ "zero speed jumps", FRotator(0.f, 10.f, 0.f), FRotator(0.f, 50.f, 0.f), 0.1f, 0.f, FRotator(0.f, 50.f, 0.f) },
			{ "result is normalized", FRotator(0.f, 350.f, 0.f), FRotator(0.f, 370.f, 0.f), 0.5f, 1.f, FRotator(0.f, 0.f, 0.f) },
		};
		for (const FRotatorInterpCase& Case : Cases)
		{
			const FRotator Result = FMath::RInterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed);
			EXPECT_TRUE(Result.Equals(Case.Expected, 1e-3f)) << Case.Name << ": " << ::testing::PrintToString(Result);
		}
	}

	TEST(MathInterp, RInterpConstantToTurnsEachAxisAtMostSpeedTimesDeltaTime)
	{
		// The limit of 1 * 10 = 10 degrees applies to each axis alone, so yaw finishes its 5
		// degrees while pitch and roll stop at 10 and -10. Zero speed jumps to the target, unlike
		// in FInterpConstantTo and VInterpConstantTo.
		const FRotatorInterpCase Cases[] = {
			{ "each axis limited on its own", FRotator(0.f, 0.f, 0.f), FRotator(30.f, 5.f, -30.f), 1.f, 10.f, FRotator(10.f, 5.f, -10.f) },
			{ "through 180 rather than through 0", FRotator(0.f, 170.f, 0.f), FRotator(0.f, -170.f, 0.f), 1.f, 5.f, FRotator(0.f, 175.f, 0.f) },
			{ "a step past the target lands on it", FRotator(0.f, 170.f, 0.f), FRotator(0.f, -170.f, 0.f), 1.f, 50.f, FRotator(0.f, -170.f, 0.f) },
			{ "no time passes", FRotator(0.f, 10.f, 0.f), FRotator(0.f, 50.f, 0.f), 0.f, 10.f, FRotator(0.f, 10.f, 0.f) },
			{ "zero speed jumps", FRotator(0.f, 10.f, 0.f), FRotator(0.f, 50.f, 0.f), 0.5f, 0.f, FRotator(0.f, 50.f, 0.f) },
		};
		for (const FRotatorInterpCase& Case : Cases)
		{
			const FRotator Result = FMath::RInterpConstantTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed);
			EXPECT_TRUE(Result.Equals(Case.Expected, 1e-3f)) << Case.Name << ": " << ::testing::PrintToString(Result);
		}
	}

	TEST(MathInterp, QInterpToSlerpsByTheClampedFraction)
	{
		// The three rotations share one axis, so the halfway point of the slerp is exactly the 45
		// degree yaw.
		const FQuat Start = FRotator(0.f, 0.f, 0.f).Quaternion();
		const FQuat Goal = FRotator(0.f, 90.f, 0.f).Quaternion();
		const FQuat Half = FRotator(0.f, 45.f, 0.f).Quaternion();

		EXPECT_SAME_ROTATION(FMath::QInterpTo(Start, Goal, 0.5f, 1.f), Half, 1e-5f);
		// The product 3 * 1 is clamped to 1; without that the slerp would run on past the goal.
		EXPECT_SAME_ROTATION(FMath::QInterpTo(Start, Goal, 3.f, 1.f), Goal, 1e-5f);
		EXPECT_SAME_ROTATION(FMath::QInterpTo(Start, Goal, 0.f, 1.f), Start, 1e-5f);
		// With zero speed the target is handed back as it is, so a tolerance of 0 holds.
		EXPECT_SAME_ROTATION(FMath::QInterpTo(Start, Goal, 0.1f, 0.f), Goal, 0.f);

		// The constant form turns by speed (radians per second) times delta time.
		EXPECT_SAME_ROTATION(FMath::QInterpConstantTo(Start, Goal, 1.f, PI / 4.f), Half, 1e-5f);
		// 30 degrees is about 0.52 radians, less than the allowed step of 1, so the turn ends on
		// the target.
		EXPECT_SAME_ROTATION(FMath::QInterpConstantTo(Start, FRotator(0.f, 30.f, 0.f).Quaternion(), 1.f, 1.f), FRotator(0.f, 30.f, 0.f).Quaternion(), 1e-5f);
		// One call turns by at most one radian.
		EXPECT_SAME_ROTATION(FMath::QInterpConstantTo(Start, Goal, 1.f, PI), FRotator(0.f, FMath::RadiansToDegrees(1.f), 0.f).Quaternion(), 1e-5f);
		// Zero speed jumps here as it does for rotators, not standing still as the scalar and
		// vector constant forms do.
		EXPECT_SAME_ROTATION(FMath::QInterpConstantTo(Start, Goal, 1.f, 0.f), Goal, 0.f);
	}

	TEST(MathInterp, CInterpToBlendsEveryChannel)
	{
		// Alpha runs from 1 down to 0 while red and green rise, so the halfway result shows that
		// alpha is blended too and that channels may move in opposite directions.
		const FLinearColor From(0.f, 0.f, 0.f, 1.f);
		const FLinearColor To(1.f, 0.5f, 0.f, 0.f);
		EXPECT_TRUE(FMath::CInterpTo(From, To, 0.5f, 1.f).Equals(FLinearColor(0.5f, 0.25f, 0.f, 0.5f)));
		EXPECT_TRUE(FMath::CInterpTo(From, To, 5.f, 1.f).Equals(To));
		EXPECT_TRUE(FMath::CInterpTo(From, To, 0.f, 1.f).Equals(From));
		// Zero speed jumps to the target even though the time step is not zero, as in the other
		// fractional forms.
		EXPECT_TRUE(FMath::CInterpTo(From, To, 0.5f, 0.f).Equals(To));
	}
}
