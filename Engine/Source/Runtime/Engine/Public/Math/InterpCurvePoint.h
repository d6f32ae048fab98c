#pragma once

#include "CoreMinimal.h"

/** How a curve moves from a point to the next. */
enum EInterpCurveMode : uint8
{
	/** A straight line. */
	CIM_Linear,
	/** A cubic with tangents computed from the neighbouring points. */
	CIM_CurveAuto,
	/** The point's value until the next point. */
	CIM_Constant,
	/** A cubic with tangents the author set (arrive and leave the same). */
	CIM_CurveUser,
	/** A cubic with tangents the author set (arrive and leave differ). */
	CIM_CurveBreak,
	/** As CIM_CurveAuto, with tangents clamped so that the curve does not overshoot its points. */
	CIM_CurveAutoClamped,
	CIM_Unknown,
};

/** One point of an FInterpCurve: input value, output value, tangents and the mode of the segment after it. */
template<class T>
struct FInterpCurvePoint
{
	FInterpCurvePoint() = default;

	FInterpCurvePoint(float In, const T& Out)
		: InVal(In)
		, OutVal(Out)
	{
	}

	FInterpCurvePoint(float In, const T& Out, const T& InArriveTangent, const T& InLeaveTangent, EInterpCurveMode InInterpMode)
		: InVal(In)
		, OutVal(Out)
		, ArriveTangent(InArriveTangent)
		, LeaveTangent(InLeaveTangent)
		, InterpMode(InInterpMode)
	{
	}

	/** Whether the point's segment is a cubic. */
	bool IsCurveKey() const
	{
		return InterpMode == CIM_CurveAuto || InterpMode == CIM_CurveAutoClamped || InterpMode == CIM_CurveUser
			|| InterpMode == CIM_CurveBreak;
	}

	float InVal = 0.f;
	T OutVal = T();
	T ArriveTangent = T();
	T LeaveTangent = T();
	EInterpCurveMode InterpMode = CIM_Linear;
};

namespace InterpCurveTangents
{
	/**
	 * The slope of one coordinate at a point that keeps the curve from overshooting: zero at a local extremum,
	 * pulled towards the nearer neighbour's slope when the point is close to one of them in value.
	 */
	inline float ClampFloatTangent(float PrevValue, float PrevTime, float CurValue, float CurTime, float NextValue, float NextTime)
	{
		const float PrevToNextTimeDiff = FMath::Max(KINDA_SMALL_NUMBER, NextTime - PrevTime);
		const float PrevToCurTimeDiff = FMath::Max(KINDA_SMALL_NUMBER, CurTime - PrevTime);
		const float CurToNextTimeDiff = FMath::Max(KINDA_SMALL_NUMBER, NextTime - CurTime);

		const float PrevToNextHeightDiff = NextValue - PrevValue;
		const float PrevToCurHeightDiff = CurValue - PrevValue;
		const float CurToNextHeightDiff = NextValue - CurValue;

		if ((PrevToCurHeightDiff >= 0.f && CurToNextHeightDiff <= 0.f) || (PrevToCurHeightDiff <= 0.f && CurToNextHeightDiff >= 0.f))
		{
			return 0.f;
		}

		const float ClampThreshold = 0.333f;
		const float CurToNextTangent = CurToNextHeightDiff / CurToNextTimeDiff;
		const float PrevToCurTangent = PrevToCurHeightDiff / PrevToCurTimeDiff;
		const float PrevToNextTangent = PrevToNextHeightDiff / PrevToNextTimeDiff;
		const float CurHeightAlpha = PrevToCurHeightDiff / PrevToNextHeightDiff;
		const float LowerClampThreshold = ClampThreshold;
		const float UpperClampThreshold = 1.f - ClampThreshold;

		float ClampedTangent = PrevToNextTangent;
		if (CurHeightAlpha < LowerClampThreshold)
		{
			const float ClampAlpha = 1.f - CurHeightAlpha / ClampThreshold;
			const float LowerClamp = FMath::Lerp(PrevToNextTangent, PrevToCurTangent, ClampAlpha);
			ClampedTangent = PrevToNextHeightDiff > 0.f ? FMath::Min(ClampedTangent, LowerClamp) : FMath::Max(ClampedTangent, LowerClamp);
		}
		if (CurHeightAlpha > UpperClampThreshold)
		{
			const float ClampAlpha = (CurHeightAlpha - UpperClampThreshold) / ClampThreshold;
			const float UpperClamp = FMath::Lerp(PrevToNextTangent, CurToNextTangent, ClampAlpha);
			ClampedTangent = PrevToNextHeightDiff > 0.f ? FMath::Min(ClampedTangent, UpperClamp) : FMath::Max(ClampedTangent, UpperClamp);
		}
		return ClampedTangent;
	}

	/** The automatic tangent at a point: the slope between its neighbours, scaled by 1 - Tension. */
	template<class T>
	T ComputeCurveTangent(float PrevTime, const T& PrevPoint, float /*CurTime*/, const T& CurPoint, float NextTime, const T& NextPoint,
		float Tension)
	{
		const float PrevToNextTimeDiff = FMath::Max(KINDA_SMALL_NUMBER, NextTime - PrevTime);
		return ((CurPoint - PrevPoint) + (NextPoint - CurPoint)) * ((1.f - Tension) / PrevToNextTimeDiff);
	}

	/** As ComputeCurveTangent, clamped per coordinate (floats). */
	inline float ComputeClampedCurveTangent(float PrevTime, float PrevPoint, float CurTime, float CurPoint, float NextTime, float NextPoint,
		float Tension)
	{
		return ClampFloatTangent(PrevPoint, PrevTime, CurPoint, CurTime, NextPoint, NextTime) * (1.f - Tension);
	}

	/** As ComputeCurveTangent, clamped per coordinate (vectors). */
	inline FVector ComputeClampedCurveTangent(float PrevTime, const FVector& PrevPoint, float CurTime, const FVector& CurPoint,
		float NextTime, const FVector& NextPoint, float Tension)
	{
		return FVector(ComputeClampedCurveTangent(PrevTime, PrevPoint.X, CurTime, CurPoint.X, NextTime, NextPoint.X, Tension),
			ComputeClampedCurveTangent(PrevTime, PrevPoint.Y, CurTime, CurPoint.Y, NextTime, NextPoint.Y, Tension),
			ComputeClampedCurveTangent(PrevTime, PrevPoint.Z, CurTime, CurPoint.Z, NextTime, NextPoint.Z, Tension));
	}
}
