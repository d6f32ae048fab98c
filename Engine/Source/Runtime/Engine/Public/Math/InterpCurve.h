#pragma once

#include "CoreMinimal.h"
#include "Math/InterpCurvePoint.h"

/**
 * A curve of T over an input value (a spline's key, a distance ...), through points sorted by input. Segments
 * are linear, constant or cubic (Hermite, with the points' tangents). A looped curve joins its last point back
 * to its first, LoopKeyOffset after the last input.
 */
template<class T>
class FInterpCurve
{
public:
	/** Adds a point in input order (after points of the same input); returns its index. */
	int32 AddPoint(float InVal, const T& OutVal)
	{
		int32 Index = 0;
		while (Index < Points.Num() && Points[Index].InVal <= InVal)
		{
			++Index;
		}
		Points.Insert(FInterpCurvePoint<T>(InVal, OutVal), Index);
		return Index;
	}

	/** Makes the curve loop, closing at InLoopKey (which must lie after the last input). */
	void SetLoopKey(float InLoopKey)
	{
		if (Points.Num() == 0)
		{
			bIsLooped = false;
			return;
		}
		const float LastInKey = Points.Last().InVal;
		if (InLoopKey > LastInKey)
		{
			bIsLooped = true;
			LoopKeyOffset = InLoopKey - LastInKey;
		}
		else
		{
			bIsLooped = false;
		}
	}

	/** Makes the curve open. */
	void ClearLoopKey()
	{
		bIsLooped = false;
	}

	/** The index of the point at or before InValue; -1 before the first point. The curve must have points. */
	int32 GetPointIndexForInputValue(float InValue) const
	{
		const int32 NumPoints = Points.Num();
		check(NumPoints > 0);
		if (InValue < Points[0].InVal)
		{
			return -1;
		}
		if (InValue >= Points[NumPoints - 1].InVal)
		{
			return NumPoints - 1;
		}
		int32 MinIndex = 0;
		int32 MaxIndex = NumPoints;
		while (MaxIndex - MinIndex > 1)
		{
			const int32 MidIndex = (MinIndex + MaxIndex) / 2;
			if (Points[MidIndex].InVal <= InValue)
			{
				MinIndex = MidIndex;
			}
			else
			{
				MaxIndex = MidIndex;
			}
		}
		return MinIndex;
	}

	/** The value at InVal; the end points' values outside the curve; Default without points. */
	T Eval(float InVal, const T& Default = T()) const
	{
		int32 Index;
		int32 NextIndex;
		float Diff;
		float Alpha;
		if (!FindSegment(InVal, Index, NextIndex, Diff, Alpha))
		{
			return Points.Num() == 0 ? Default : Points[Index].OutVal;
		}
		const FInterpCurvePoint<T>& PrevPoint = Points[Index];
		const FInterpCurvePoint<T>& NextPoint = Points[NextIndex];
		if (PrevPoint.InterpMode == CIM_Linear)
		{
			return FMath::Lerp(PrevPoint.OutVal, NextPoint.OutVal, Alpha);
		}
		return FMath::CubicInterp(PrevPoint.OutVal, PrevPoint.LeaveTangent * Diff, NextPoint.OutVal, NextPoint.ArriveTangent * Diff, Alpha);
	}

	/** The derivative by the input at InVal; the end tangents outside the curve; Default without points. */
	T EvalDerivative(float InVal, const T& Default = T()) const
	{
		const int32 NumPoints = Points.Num();
		if (NumPoints == 0)
		{
			return Default;
		}
		int32 Index;
		int32 NextIndex;
		float Diff;
		float Alpha;
		if (!FindSegment(InVal, Index, NextIndex, Diff, Alpha))
		{
			if (InVal < Points[0].InVal)
			{
				return Points[0].LeaveTangent;
			}
			if (Index == NumPoints - 1 && InVal >= Points[NumPoints - 1].InVal)
			{
				return Points[NumPoints - 1].ArriveTangent;
			}
			return T();
		}
		const FInterpCurvePoint<T>& PrevPoint = Points[Index];
		const FInterpCurvePoint<T>& NextPoint = Points[NextIndex];
		if (PrevPoint.InterpMode == CIM_Linear)
		{
			return (NextPoint.OutVal - PrevPoint.OutVal) / Diff;
		}
		return FMath::CubicInterpDerivative(PrevPoint.OutVal, PrevPoint.LeaveTangent * Diff, NextPoint.OutVal,
			NextPoint.ArriveTangent * Diff, Alpha) / Diff;
	}

	/**
	 * Sets the tangents of automatic points from their neighbours (clamped for CIM_CurveAutoClamped), of linear
	 * points towards the next point, and zeroes those of constant points. With bStationaryEndpoints the end
	 * points of an open curve get zero tangents.
	 */
	void AutoSetTangents(float Tension = 0.f, bool bStationaryEndpoints = true)
	{
		const int32 NumPoints = Points.Num();
		const int32 LastPoint = NumPoints - 1;
		for (int32 PointIndex = 0; PointIndex < NumPoints; ++PointIndex)
		{
			const int32 PrevIndex = PointIndex == 0 ? (bIsLooped ? LastPoint : 0) : PointIndex - 1;
			const int32 NextIndex = PointIndex == LastPoint ? (bIsLooped ? 0 : LastPoint) : PointIndex + 1;
			FInterpCurvePoint<T>& ThisPoint = Points[PointIndex];
			const FInterpCurvePoint<T>& PrevPoint = Points[PrevIndex];
			const FInterpCurvePoint<T>& NextPoint = Points[NextIndex];

			if (ThisPoint.InterpMode == CIM_CurveAuto || ThisPoint.InterpMode == CIM_CurveAutoClamped)
			{
				if (bStationaryEndpoints && (PointIndex == 0 || (PointIndex == LastPoint && !bIsLooped)))
				{
					ThisPoint.ArriveTangent = T();
					ThisPoint.LeaveTangent = T();
				}
				else if (PrevPoint.IsCurveKey())
				{
					const float PrevTime = (bIsLooped && PointIndex == 0) ? ThisPoint.InVal - LoopKeyOffset : PrevPoint.InVal;
					const float NextTime = (bIsLooped && PointIndex == LastPoint) ? ThisPoint.InVal + LoopKeyOffset : NextPoint.InVal;
					const T Tangent = ThisPoint.InterpMode == CIM_CurveAutoClamped
						? InterpCurveTangents::ComputeClampedCurveTangent(PrevTime, PrevPoint.OutVal, ThisPoint.InVal, ThisPoint.OutVal,
							NextTime, NextPoint.OutVal, Tension)
						: InterpCurveTangents::ComputeCurveTangent(PrevTime, PrevPoint.OutVal, ThisPoint.InVal, ThisPoint.OutVal,
							NextTime, NextPoint.OutVal, Tension);
					ThisPoint.ArriveTangent = Tangent;
					ThisPoint.LeaveTangent = Tangent;
				}
				else
				{
					// After a linear or constant point the curve continues with that point's tangents.
					ThisPoint.ArriveTangent = PrevPoint.ArriveTangent;
					ThisPoint.LeaveTangent = PrevPoint.LeaveTangent;
				}
			}
			else if (ThisPoint.InterpMode == CIM_Linear)
			{
				const T Tangent = NextPoint.OutVal - ThisPoint.OutVal;
				ThisPoint.ArriveTangent = Tangent;
				ThisPoint.LeaveTangent = Tangent;
			}
			else if (ThisPoint.InterpMode == CIM_Constant)
			{
				ThisPoint.ArriveTangent = T();
				ThisPoint.LeaveTangent = T();
			}
		}
	}

	bool IsLooped() const
	{
		return bIsLooped;
	}

	float GetLoopKeyOffset() const
	{
		return LoopKeyOffset;
	}

	/** The points, sorted by input. */
	TArray<FInterpCurvePoint<T>> Points;

private:
	/**
	 * The segment InVal lies in (Index, NextIndex, its input span Diff and InVal's place in it, Alpha); false when
	 * the value is a single point's (before or after the curve, a constant segment, or no points; then Index
	 * names that point).
	 */
	bool FindSegment(float InVal, int32& Index, int32& NextIndex, float& Diff, float& Alpha) const
	{
		const int32 NumPoints = Points.Num();
		Index = 0;
		NextIndex = 0;
		Diff = 0.f;
		Alpha = 0.f;
		if (NumPoints == 0)
		{
			return false;
		}
		const int32 NumSegments = bIsLooped ? NumPoints : NumPoints - 1;
		Index = GetPointIndexForInputValue(InVal);
		if (Index == -1)
		{
			Index = 0;
			return false;
		}
		if (Index == NumSegments)
		{
			return false;
		}
		const bool bLoopSegment = bIsLooped && Index == NumPoints - 1;
		if (bLoopSegment && InVal >= Points[NumPoints - 1].InVal + LoopKeyOffset)
		{
			Index = 0;
			return false;
		}
		NextIndex = bLoopSegment ? 0 : Index + 1;
		Diff = bLoopSegment ? LoopKeyOffset : Points[NextIndex].InVal - Points[Index].InVal;
		if (Diff <= 0.f || Points[Index].InterpMode == CIM_Constant)
		{
			return false;
		}
		Alpha = (InVal - Points[Index].InVal) / Diff;
		return true;
	}

	bool bIsLooped = false;
	float LoopKeyOffset = 0.f;
};

using FInterpCurveFloat = FInterpCurve<float>;
using FInterpCurveVector = FInterpCurve<FVector>;
