/*
 * Pins down how a float curve stores its keys, evaluates between and beyond them, and is wrapped
 * in an asset. Several tests build an FRichCurve from (time, value) pairs and compare Eval with
 * hand-computed numbers through ExpectSamples; the cubic test also recomputes its pieces with
 * Hermite, so the curve is checked against separate arithmetic. Adding a key yields a handle, and
 * later calls use that handle to set the key's interpolation, read it or delete it. The last test
 * reaches the same curve through UCurveFloat and its FloatCurve member.
 */
#include "CoreMinimal.h"
#include "Curves/CurveFloat.h"
#include "Curves/RichCurve.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	struct FSample
	{
		float Time;
		float Value;
	};

	// The tolerance is absolute. The time goes into the message because one call checks several
	// samples and the line number alone would not tell which one failed.
	void ExpectSamples(const FRichCurve& Curve, std::initializer_list<FSample> Samples)
	{
		for (const FSample& Sample : Samples)
		{
			EXPECT_NEAR(Curve.Eval(Sample.Time), Sample.Value, 1e-5f) << "at time " << Sample.Time;
		}
	}

	/** The value of a cubic piece from its keys, by the Hermite form. */
	float Hermite(const FRichCurveKey& Start, const FRichCurveKey& End, float Time)
	{
		// Tangents are value per unit of time, while CubicInterp works on a fraction from 0 to 1,
		// so both are scaled by Span. For keys at times 1 and 3, Span is 2 and Time 2 becomes the
		// fraction 0.5. The keys must lie at different times, since Span is also the divisor.
		const float Span = End.Time - Start.Time;
		return FMath::CubicInterp(Start.Value, Start.LeaveTangent * Span, End.Value, End.ArriveTangent * Span, (Time - Start.Time) / Span);
	}

	/** A curve with the keys, each leaving with InterpMode, tangents set as the curve sets them. */
	FRichCurve MakeCurve(std::initializer_list<FSample> Keys, ERichCurveInterpMode InterpMode)
	{
		FRichCurve Curve;
		for (const FSample& Key : Keys)
		{
			// AddKey answers with a handle rather than an index, so the mode reaches the key just
			// added wherever it is sorted in.
			Curve.SetKeyInterpMode(Curve.AddKey(Key.Time, Key.Value), InterpMode);
		}
		return Curve;
	}
}

TEST(FRichCurveTest, LinearAndConstantPiecesAndClampingOutsideTheKeys)
{
	FRichCurve Curve;
	Curve.AddKey(0.f, 0.f);
	// A mode governs the piece that starts at its key. From 0 to 2 the default linear mode applies
	// (0.5 gives 2.5); from 2 the value holds at 10, even at 3.99, until the key at 4 takes over
	// with 20.
	Curve.SetKeyInterpMode(Curve.AddKey(2.f, 10.f), RCIM_Constant);
	Curve.AddKey(4.f, 20.f);

	ExpectSamples(Curve, { { -5.f, 0.f }, { 0.f, 0.f }, { 0.5f, 2.5f }, { 1.f, 5.f }, { 2.f, 10.f }, { 3.f, 10.f }, { 3.99f, 10.f },
		{ 4.f, 20.f }, { 100.f, 20.f } });
}

TEST(FRichCurveTest, AutomaticCubicTangentsFollowTheNeighbours)
{
	const FRichCurve Curve = MakeCurve({ { 0.f, 0.f }, { 1.f, 2.f }, { 3.f, 3.f }, { 4.f, 0.f } }, RCIM_Cubic);

	const TArray<FRichCurveKey>& Keys = Curve.GetConstRefOfKeys();
	EXPECT_FLOAT_EQ(Keys[0].LeaveTangent, 0.f);
	// An inner key's automatic tangent is the slope between its two neighbours, here 1 for the
	// second key and -2/3 for the third. End keys get a flat tangent.
	EXPECT_FLOAT_EQ(Keys[1].ArriveTangent, (3.f - 0.f) / (3.f - 0.f));
	EXPECT_FLOAT_EQ(Keys[1].LeaveTangent, Keys[1].ArriveTangent);
	EXPECT_FLOAT_EQ(Keys[2].ArriveTangent, (0.f - 2.f) / (4.f - 1.f));
	EXPECT_FLOAT_EQ(Keys[3].ArriveTangent, 0.f);
	// The first piece runs from 0 to 2, leaves with tangent 0 and arrives with 1. Its midpoint is
	// the average 1 plus (0 - 1) / 8, which is 0.875.
	EXPECT_NEAR(Curve.Eval(0.5f), 0.875f, 1e-5f);
	for (const float Time : { 0.25f, 1.5f, 2.f, 2.75f, 3.5f })
	{
		const int32 Piece = Time < 1.f ? 0 : (Time < 3.f ? 1 : 2);
		EXPECT_NEAR(Curve.Eval(Time), Hermite(Keys[Piece], Keys[Piece + 1], Time), 1e-5f) << "at time " << Time;
	}
	ExpectSamples(Curve, { { 1.f, 2.f }, { 3.f, 3.f }, { -1.f, 0.f }, { 5.f, 0.f } });
}

TEST(FRichCurveTest, UserTangentsAreKept)
{
	FRichCurve Curve;
	Curve.SetKeys({ FRichCurveKey(0.f, 0.f, 0.f, 3.f, RCIM_Cubic), FRichCurveKey(1.f, 0.f, 0.f, 0.f, RCIM_Cubic) });

	// Both keys have the value 0, so a recomputed tangent would be flat; the 3 survives because
	// the key is in user mode. The midpoint is then 3 / 8 = 0.375.
	Curve.AutoSetTangents();

	EXPECT_EQ(Curve.GetConstRefOfKeys()[0].TangentMode, RCTM_User);
	EXPECT_FLOAT_EQ(Curve.GetConstRefOfKeys()[0].LeaveTangent, 3.f);
	EXPECT_NEAR(Curve.Eval(0.5f), 0.375f, 1e-5f);
}

TEST(FRichCurveTest, ExtrapolationModesAnswerOutsideTheKeys)
{
	struct FCase
	{
		const char* What;
		ERichCurveExtrapolation Extrapolation;
		// Linear continues the end slopes, 10 and -6, giving -5 and 4 - 3 = 1. Cycle maps -0.5 to
		// 1.5 (7) and 2.5 to 0.5 (5); the offset variant shifts these by the gain of one cycle, 4,
		// to 3 and 9. Oscillate mirrors the time instead, to 0.5 (5) and 1.5 (7).
		float Before;
		float After;
	};
	// Keys (0, 0), (1, 10), (2, 4), linear; probed at -0.5 and 2.5.
	const FCase Cases[] = {
		{ "constant", RCCE_Constant, 0.f, 4.f },
		{ "none", RCCE_None, 0.f, 4.f },
		{ "linear", RCCE_Linear, -5.f, 1.f },
		{ "cycle", RCCE_Cycle, 7.f, 5.f },
		{ "cycle with offset", RCCE_CycleWithOffset, 3.f, 9.f },
		{ "oscillate", RCCE_Oscillate, 5.f, 7.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FRichCurve Curve = MakeCurve({ { 0.f, 0.f }, { 1.f, 10.f }, { 2.f, 4.f } }, RCIM_Linear);
		Curve.PreInfinityExtrap = Case.Extrapolation;
		Curve.PostInfinityExtrap = Case.Extrapolation;

		// The sample at 0.5 lies between the keys and must stay 5 whatever the extrapolation mode.
		ExpectSamples(Curve, { { -0.5f, Case.Before }, { 2.5f, Case.After }, { 0.5f, 5.f } });
	}
}

TEST(FRichCurveTest, CurvesWithoutKeysAnswerTheirDefault)
{
	FRichCurve Curve;
	EXPECT_FALSE(Curve.HasAnyData());
	EXPECT_EQ(Curve.Eval(1.f), 0.f);
	EXPECT_EQ(Curve.Eval(1.f, 7.f), 7.f);

	Curve.DefaultValue = 3.f;
	EXPECT_TRUE(Curve.HasAnyData());
	// The default passed to Eval counts only while the curve has no DefaultValue of its own.
	EXPECT_EQ(Curve.Eval(1.f, 7.f), 3.f);

	Curve.AddKey(5.f, -2.f);
	ExpectSamples(Curve, { { 0.f, -2.f }, { 5.f, -2.f }, { 9.f, -2.f } });
}

TEST(FRichCurveTest, KeyHandlesStayWithTheirKeys)
{
	FRichCurve Curve;
	const FKeyHandle Late = Curve.AddKey(3.f, 30.f);
	const FKeyHandle Early = Curve.AddKey(1.f, 10.f);
	// A key added at an occupied time goes in front of the one already there, so the order becomes
	// Early, Tie, Late while the handles still name the same keys.
	const FKeyHandle Tie = Curve.AddKey(3.f, 33.f);

	EXPECT_EQ(Curve.GetKeyTime(Late), 3.f);
	EXPECT_EQ(Curve.GetKeyValue(Late), 30.f);
	EXPECT_EQ(Curve.GetKeyHandle(0), Early);
	EXPECT_EQ(Curve.GetKeyHandle(1), Tie);
	EXPECT_EQ(Curve.GetKeyHandle(2), Late);

	EXPECT_EQ(Curve.UpdateOrAddKey(1.f, 11.f), Early);
	EXPECT_EQ(Curve.GetNumKeys(), 3);
	EXPECT_EQ(Curve.GetKeyValue(Early), 11.f);

	Curve.DeleteKey(Tie);
	EXPECT_FALSE(Curve.IsKeyHandleValid(Tie));
	EXPECT_EQ(Curve.FindKey(3.f), Late);
	EXPECT_FALSE(Curve.IsKeyHandleValid(Curve.FindKey(2.f)));
	EXPECT_FALSE(Curve.IsKeyHandleValid(FKeyHandle::Invalid()));
	EXPECT_EQ(Curve.GetNumKeys(), 2);
}

TEST(FRichCurveTest, RotationKeysUnwindTowardsThePreviousKey)
{
	FRichCurve Curve;
	Curve.AddKey(0.f, 170.f);
	// With unwinding on, -170 is moved by a full turn to the equivalent angle nearest 170, which
	// is 190, so the curve turns 20 degrees rather than 340.
	const FKeyHandle Wrapped = Curve.AddKey(1.f, -170.f, true);

	EXPECT_FLOAT_EQ(Curve.GetKeyValue(Wrapped), 190.f);
}

TEST(FCurveFloatTest, AssetEvaluatesItsCurveAndReportsItsRanges)
{
	UCurveFloat* Thickness = NewObject<UCurveFloat>();
	// Both start at 1 so that the expected zeros prove the call wrote them.
	float MinTime = 1.f;
	float MaxTime = 1.f;
	Thickness->GetTimeRange(MinTime, MaxTime);
	EXPECT_EQ(MinTime, 0.f);
	EXPECT_EQ(MaxTime, 0.f);

	// The keys go in out of time order; sorted they are (-1, 5), (2, -3), (4, 1). Time 0.5 is
	// halfway through the first piece, so it gives (5 - 3) / 2 = 1.
	Thickness->FloatCurve.AddKey(4.f, 1.f);
	Thickness->FloatCurve.AddKey(-1.f, 5.f);
	Thickness->FloatCurve.AddKey(2.f, -3.f);

	float MinValue;
	float MaxValue;
	Thickness->GetTimeRange(MinTime, MaxTime);
	Thickness->GetValueRange(MinValue, MaxValue);
	EXPECT_EQ(MinTime, -1.f);
	EXPECT_EQ(MaxTime, 4.f);
	EXPECT_EQ(MinValue, -3.f);
	EXPECT_EQ(MaxValue, 5.f);
	EXPECT_FLOAT_EQ(Thickness->GetFloatValue(0.5f), 1.f);
	EXPECT_FLOAT_EQ(Thickness->GetFloatValue(-10.f), 5.f);
	EXPECT_FLOAT_EQ(Thickness->GetFloatValue(10.f), 1.f);

	Thickness->ResetCurve();
	EXPECT_EQ(Thickness->FloatCurve.GetNumKeys(), 0);
}
