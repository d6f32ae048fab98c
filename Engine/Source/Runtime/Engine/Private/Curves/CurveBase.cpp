/*
 * Works out time and value ranges, and resets keys, over whatever curves a subclass exposes
 * through GetRichCurves. The base class exposes none, so its ranges are zero and its reset does
 * nothing.
 */
#include "Curves/CurveBase.h"

#include "Curves/RichCurve.h"

UCurveBase::UCurveBase()
{
}

void UCurveBase::GetTimeRange(float& MinTime, float& MaxTime) const
{
	bool bFound = false;
	MinTime = 0.f;
	MaxTime = 0.f;
	for (const FRichCurve* Curve : GetRichCurvesConst())
	{
		// An empty curve reports a range of 0 to 0, which would wrongly stretch the result.
		if (Curve->GetNumKeys() == 0)
		{
			continue;
		}
		float CurveMin;
		float CurveMax;
		Curve->GetTimeRange(CurveMin, CurveMax);
		// The first curve with keys sets the range outright. Merging it with the initial 0 would
		// turn a lone curve over 5 to 10 into 0 to 10.
		MinTime = bFound ? FMath::Min(MinTime, CurveMin) : CurveMin;
		MaxTime = bFound ? FMath::Max(MaxTime, CurveMax) : CurveMax;
		bFound = true;
	}
}

void UCurveBase::GetValueRange(float& MinValue, float& MaxValue) const
{
	bool bFound = false;
	MinValue = 0.f;
	MaxValue = 0.f;
	for (const FRichCurve* Curve : GetRichCurvesConst())
	{
		if (Curve->GetNumKeys() == 0)
		{
			continue;
		}
		float CurveMin;
		float CurveMax;
		Curve->GetValueRange(CurveMin, CurveMax);
		MinValue = bFound ? FMath::Min(MinValue, CurveMin) : CurveMin;
		MaxValue = bFound ? FMath::Max(MaxValue, CurveMax) : CurveMax;
		bFound = true;
	}
}

void UCurveBase::ResetCurve()
{
	for (FRichCurve* Curve : GetRichCurves())
	{
		Curve->Reset();
	}
}

TArray<FRichCurve*> UCurveBase::GetRichCurves()
{
	return TArray<FRichCurve*>();
}

// Goes through the non-const GetRichCurves, so a subclass has only one list to supply. The
// const_cast is only used to collect pointers, which are handed out as const.
TArray<const FRichCurve*> UCurveBase::GetRichCurvesConst() const
{
	TArray<const FRichCurve*> Curves;
	for (FRichCurve* Curve : const_cast<UCurveBase*>(this)->GetRichCurves())
	{
		Curves.Add(Curve);
	}
	return Curves;
}
