/*
 * Exposes its single FRichCurve through GetRichCurves, so the base class's range and reset code
 * covers it.
 */
#include "Curves/CurveFloat.h"

UCurveFloat::UCurveFloat()
	: bIsEventCurve(false)
{
}

float UCurveFloat::GetFloatValue(float InTime) const
{
	return FloatCurve.Eval(InTime);
}

TArray<FRichCurve*> UCurveFloat::GetRichCurves()
{
	return TArray<FRichCurve*>{&FloatCurve};
}
