#include "Components/SplineComponent.h"

namespace
{
	EInterpCurveMode ConvertSplinePointTypeToInterpCurveMode(ESplinePointType::Type SplinePointType)
	{
		switch (SplinePointType)
		{
		case ESplinePointType::Linear:
			return CIM_Linear;
		case ESplinePointType::Curve:
			return CIM_CurveAuto;
		case ESplinePointType::Constant:
			return CIM_Constant;
		case ESplinePointType::CurveClamped:
			return CIM_CurveAutoClamped;
		case ESplinePointType::CurveCustomTangent:
			return CIM_CurveUser;
		}
		return CIM_Unknown;
	}

	ESplinePointType::Type ConvertInterpCurveModeToSplinePointType(EInterpCurveMode InterpCurveMode)
	{
		switch (InterpCurveMode)
		{
		case CIM_Linear:
			return ESplinePointType::Linear;
		case CIM_CurveAuto:
			return ESplinePointType::Curve;
		case CIM_CurveAutoClamped:
			return ESplinePointType::CurveClamped;
		case CIM_CurveUser:
		case CIM_CurveBreak:
			return ESplinePointType::CurveCustomTangent;
		default:
			return ESplinePointType::Constant;
		}
	}

	/** Grows Min and Max by a cubic segment of a spline: its ends and, per axis, its turning points. */
	void AddSegmentToBounds(const FInterpCurvePoint<FVector>& Start, const FInterpCurvePoint<FVector>& End, float Diff, FVector& Min, FVector& Max)
	{
		Min = Min.ComponentMin(Start.OutVal).ComponentMin(End.OutVal);
		Max = Max.ComponentMax(Start.OutVal).ComponentMax(End.OutVal);
		if (Start.InterpMode != CIM_CurveAuto && Start.InterpMode != CIM_CurveAutoClamped && Start.InterpMode != CIM_CurveUser
			&& Start.InterpMode != CIM_CurveBreak)
		{
			return;
		}

		const FVector P0 = Start.OutVal;
		const FVector T0 = Start.LeaveTangent * Diff;
		const FVector P1 = End.OutVal;
		const FVector T1 = End.ArriveTangent * Diff;
		// The derivative is A t^2 + B t + C per axis.
		const FVector A = P0 * 6.f + T0 * 3.f + T1 * 3.f - P1 * 6.f;
		const FVector B = P0 * -6.f - T0 * 4.f - T1 * 2.f + P1 * 6.f;
		const FVector C = T0;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			float Roots[2];
			int32 NumRoots = 0;
			if (FMath::Abs(A[Axis]) < SMALL_NUMBER)
			{
				if (FMath::Abs(B[Axis]) >= SMALL_NUMBER)
				{
					Roots[NumRoots++] = -C[Axis] / B[Axis];
				}
			}
			else
			{
				const float Discriminant = B[Axis] * B[Axis] - 4.f * A[Axis] * C[Axis];
				if (Discriminant >= 0.f)
				{
					const float SqrtDiscriminant = FMath::Sqrt(Discriminant);
					Roots[NumRoots++] = (-B[Axis] + SqrtDiscriminant) / (2.f * A[Axis]);
					Roots[NumRoots++] = (-B[Axis] - SqrtDiscriminant) / (2.f * A[Axis]);
				}
			}
			for (int32 RootIndex = 0; RootIndex < NumRoots; ++RootIndex)
			{
				if (Roots[RootIndex] > 0.f && Roots[RootIndex] < 1.f)
				{
					const FVector Point = FMath::CubicInterp(P0, T0, P1, T1, Roots[RootIndex]);
					Min = Min.ComponentMin(Point);
					Max = Max.ComponentMax(Point);
				}
			}
		}
	}
}

void FSplineCurves::UpdateSpline(bool bClosedLoop, bool bStationaryEndpoints, int32 ReparamStepsPerSegment, const FVector& Scale3D)
{
	const int32 NumPoints = Position.Points.Num();
	for (int32 Index = 0; Index < NumPoints; ++Index)
	{
		Position.Points[Index].InVal = static_cast<float>(Index);
	}

	ReparamTable.Points.Reset();
	if (NumPoints < 2)
	{
		Position.ClearLoopKey();
		return;
	}

	if (bClosedLoop)
	{
		Position.SetLoopKey(Position.Points.Last().InVal + 1.f);
	}
	else
	{
		Position.ClearLoopKey();
	}
	Position.AutoSetTangents(0.f, bStationaryEndpoints);

	const int32 NumSegments = bClosedLoop ? NumPoints : NumPoints - 1;
	const int32 StepsPerSegment = FMath::Max(1, ReparamStepsPerSegment);
	ReparamTable.Points.Reserve(NumSegments * StepsPerSegment + 1);
	float AccumulatedLength = 0.f;
	for (int32 SegmentIndex = 0; SegmentIndex < NumSegments; ++SegmentIndex)
	{
		for (int32 Step = 0; Step < StepsPerSegment; ++Step)
		{
			const float Param = static_cast<float>(Step) / StepsPerSegment;
			const float SegmentLength = Step == 0 ? 0.f : GetSegmentLength(SegmentIndex, Param, bClosedLoop, Scale3D);
			ReparamTable.Points.Emplace(AccumulatedLength + SegmentLength, SegmentIndex + Param, 0.f, 0.f, CIM_Linear);
		}
		AccumulatedLength += GetSegmentLength(SegmentIndex, 1.f, bClosedLoop, Scale3D);
	}
	ReparamTable.Points.Emplace(AccumulatedLength, static_cast<float>(NumSegments), 0.f, 0.f, CIM_Linear);
}

float FSplineCurves::GetSegmentLength(int32 Index, float Param, bool bClosedLoop, const FVector& Scale3D) const
{
	const int32 NumPoints = Position.Points.Num();
	const int32 LastPoint = NumPoints - 1;
	check(Index >= 0 && ((bClosedLoop && Index < NumPoints) || (!bClosedLoop && Index < LastPoint)));
	check(Param >= 0.f && Param <= 1.f);

	const FInterpCurvePoint<FVector>& StartPoint = Position.Points[Index];
	const FInterpCurvePoint<FVector>& EndPoint = Position.Points[Index == LastPoint ? 0 : Index + 1];
	const FVector& P0 = StartPoint.OutVal;
	const FVector& T0 = StartPoint.LeaveTangent;
	const FVector& P1 = EndPoint.OutVal;
	const FVector& T1 = EndPoint.ArriveTangent;

	if (StartPoint.InterpMode == CIM_Linear)
	{
		return ((P1 - P0) * Scale3D).Size() * Param;
	}
	if (StartPoint.InterpMode == CIM_Constant)
	{
		return 0.f;
	}

	// The integral of |dP/dt| by five-point Legendre-Gauss quadrature.
	struct FLegendreGaussCoefficient
	{
		float Abscissa;
		float Weight;
	};
	static const FLegendreGaussCoefficient Coefficients[] = {
		{0.f, 0.5688889f},
		{-0.5384693f, 0.47862867f},
		{0.5384693f, 0.47862867f},
		{-0.90617985f, 0.23692688f},
		{0.90617985f, 0.23692688f},
	};

	const FVector Coeff1 = ((P0 - P1) * 2.f + T0 + T1) * 3.f;
	const FVector Coeff2 = (P1 - P0) * 6.f - T0 * 4.f - T1 * 2.f;
	const FVector Coeff3 = T0;
	const float HalfParam = Param * 0.5f;
	float Length = 0.f;
	for (const FLegendreGaussCoefficient& Coefficient : Coefficients)
	{
		const float Alpha = HalfParam * (1.f + Coefficient.Abscissa);
		const FVector Derivative = ((Coeff1 * Alpha + Coeff2) * Alpha + Coeff3) * Scale3D;
		Length += Derivative.Size() * Coefficient.Weight;
	}
	return Length * HalfParam;
}

float FSplineCurves::GetSplineLength() const
{
	return ReparamTable.Points.Num() > 0 ? ReparamTable.Points.Last().InVal : 0.f;
}

USplineComponent::USplineComponent()
	: ReparamStepsPerSegment(10)
	, Duration(1.f)
	, bStationaryEndpoints(false)
	, bClosedLoop(false)
{
	SplineCurves.Position.Points.Emplace(0.f, FVector(0.f, 0.f, 0.f), FVector::ZeroVector, FVector::ZeroVector, CIM_CurveAuto);
	SplineCurves.Position.Points.Emplace(1.f, FVector(100.f, 0.f, 0.f), FVector::ZeroVector, FVector::ZeroVector, CIM_CurveAuto);
	SplineCurves.UpdateSpline(bClosedLoop, bStationaryEndpoints, ReparamStepsPerSegment, FVector(1.f));
}

FBoxSphereBounds USplineComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	const TArray<FInterpCurvePoint<FVector>>& Points = SplineCurves.Position.Points;
	const int32 NumPoints = Points.Num();
	if (NumPoints == 0)
	{
		return FBoxSphereBounds(FBox(FVector::ZeroVector, FVector::ZeroVector).TransformBy(LocalToWorld));
	}

	FVector Min = Points[0].OutVal;
	FVector Max = Points[0].OutVal;
	const int32 NumSegments = bClosedLoop ? NumPoints : NumPoints - 1;
	for (int32 Index = 0; Index < NumSegments; ++Index)
	{
		const bool bLoopSegment = Index == NumPoints - 1;
		const float Diff = bLoopSegment ? SplineCurves.Position.GetLoopKeyOffset() : Points[Index + 1].InVal - Points[Index].InVal;
		AddSegmentToBounds(Points[Index], Points[bLoopSegment ? 0 : Index + 1], Diff, Min, Max);
	}
	return FBoxSphereBounds(FBox(Min, Max).TransformBy(LocalToWorld));
}

void USplineComponent::ClearSplinePoints(bool bUpdateSpline)
{
	SplineCurves.Position.Points.Reset();
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline)
{
	AddSplinePointAtIndex(Position, SplineCurves.Position.Points.Num(), CoordinateSpace, bUpdateSpline);
}

void USplineComponent::AddSplinePointAtIndex(const FVector& Position, int32 Index, ESplineCoordinateSpace::Type CoordinateSpace,
	bool bUpdateSpline)
{
	TArray<FInterpCurvePoint<FVector>>& Points = SplineCurves.Position.Points;
	const int32 InsertIndex = FMath::Clamp(Index, 0, Points.Num());
	const float InKey = InsertIndex > 0 ? Points[InsertIndex - 1].InVal + 1.f : 0.f;
	Points.Insert(FInterpCurvePoint<FVector>(InKey, ToLocal(Position, CoordinateSpace), FVector::ZeroVector, FVector::ZeroVector,
		CIM_CurveAuto), InsertIndex);
	for (int32 Later = InsertIndex + 1; Later < Points.Num(); ++Later)
	{
		Points[Later].InVal += 1.f;
	}
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::RemoveSplinePoint(int32 Index, bool bUpdateSpline)
{
	TArray<FInterpCurvePoint<FVector>>& Points = SplineCurves.Position.Points;
	if (!Points.IsValidIndex(Index))
	{
		return;
	}
	Points.RemoveAt(Index);
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetSplinePoints(const TArray<FVector>& Points, ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline)
{
	ClearSplinePoints(false);
	for (const FVector& Point : Points)
	{
		AddSplinePoint(Point, CoordinateSpace, false);
	}
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetLocationAtSplinePoint(int32 PointIndex, const FVector& InLocation, ESplineCoordinateSpace::Type CoordinateSpace,
	bool bUpdateSpline)
{
	TArray<FInterpCurvePoint<FVector>>& Points = SplineCurves.Position.Points;
	if (!Points.IsValidIndex(PointIndex))
	{
		return;
	}
	Points[PointIndex].OutVal = ToLocal(InLocation, CoordinateSpace);
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetTangentAtSplinePoint(int32 PointIndex, const FVector& InTangent, ESplineCoordinateSpace::Type CoordinateSpace,
	bool bUpdateSpline)
{
	TArray<FInterpCurvePoint<FVector>>& Points = SplineCurves.Position.Points;
	if (!Points.IsValidIndex(PointIndex))
	{
		return;
	}
	const FVector LocalTangent = ToLocalVector(InTangent, CoordinateSpace);
	Points[PointIndex].ArriveTangent = LocalTangent;
	Points[PointIndex].LeaveTangent = LocalTangent;
	Points[PointIndex].InterpMode = CIM_CurveUser;
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetSplinePointType(int32 PointIndex, ESplinePointType::Type Type, bool bUpdateSpline)
{
	TArray<FInterpCurvePoint<FVector>>& Points = SplineCurves.Position.Points;
	if (!Points.IsValidIndex(PointIndex))
	{
		return;
	}
	Points[PointIndex].InterpMode = ConvertSplinePointTypeToInterpCurveMode(Type);
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

ESplinePointType::Type USplineComponent::GetSplinePointType(int32 PointIndex) const
{
	const TArray<FInterpCurvePoint<FVector>>& Points = SplineCurves.Position.Points;
	if (!Points.IsValidIndex(PointIndex))
	{
		return ESplinePointType::Constant;
	}
	return ConvertInterpCurveModeToSplinePointType(Points[PointIndex].InterpMode);
}

int32 USplineComponent::GetNumberOfSplinePoints() const
{
	return SplineCurves.Position.Points.Num();
}

void USplineComponent::SetClosedLoop(bool bInClosedLoop, bool bUpdateSpline)
{
	bClosedLoop = bInClosedLoop;
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

bool USplineComponent::IsClosedLoop() const
{
	return bClosedLoop;
}

void USplineComponent::UpdateSpline()
{
	SplineCurves.UpdateSpline(bClosedLoop, bStationaryEndpoints, ReparamStepsPerSegment, GetComponentTransform().GetScale3D());
	UpdateBounds();
	MarkRenderStateDirty();
}

FVector USplineComponent::GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	const int32 Index = ClampPointIndex(PointIndex);
	return Index == INDEX_NONE ? FVector::ZeroVector : FromLocal(SplineCurves.Position.Points[Index].OutVal, CoordinateSpace);
}

FVector USplineComponent::GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return GetLeaveTangentAtSplinePoint(PointIndex, CoordinateSpace);
}

FVector USplineComponent::GetArriveTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	const int32 Index = ClampPointIndex(PointIndex);
	return Index == INDEX_NONE ? FVector::ZeroVector : FromLocalVector(SplineCurves.Position.Points[Index].ArriveTangent, CoordinateSpace);
}

FVector USplineComponent::GetLeaveTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	const int32 Index = ClampPointIndex(PointIndex);
	return Index == INDEX_NONE ? FVector::ZeroVector : FromLocalVector(SplineCurves.Position.Points[Index].LeaveTangent, CoordinateSpace);
}

float USplineComponent::GetDistanceAlongSplineAtSplinePoint(int32 PointIndex) const
{
	const int32 NumPoints = SplineCurves.Position.Points.Num();
	const int32 NumSegments = bClosedLoop ? NumPoints : NumPoints - 1;
	const int32 TableIndex = PointIndex * FMath::Max(1, ReparamStepsPerSegment);
	if (PointIndex >= 0 && PointIndex <= NumSegments && SplineCurves.ReparamTable.Points.IsValidIndex(TableIndex))
	{
		return SplineCurves.ReparamTable.Points[TableIndex].InVal;
	}
	return 0.f;
}

FVector USplineComponent::GetLocationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return FromLocal(SplineCurves.Position.Eval(InKey, FVector::ZeroVector), CoordinateSpace);
}

FVector USplineComponent::GetTangentAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return FromLocalVector(SplineCurves.Position.EvalDerivative(InKey, FVector::ZeroVector), CoordinateSpace);
}

float USplineComponent::GetSplineLength() const
{
	return SplineCurves.GetSplineLength();
}

float USplineComponent::GetInputKeyAtDistanceAlongSpline(float Distance) const
{
	return SplineCurves.ReparamTable.Eval(Distance, 0.f);
}

FVector USplineComponent::GetLocationAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return GetLocationAtSplineInputKey(GetInputKeyAtDistanceAlongSpline(Distance), CoordinateSpace);
}

FVector USplineComponent::GetTangentAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return GetTangentAtSplineInputKey(GetInputKeyAtDistanceAlongSpline(Distance), CoordinateSpace);
}

FVector USplineComponent::GetDirectionAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return GetTangentAtDistanceAlongSpline(Distance, CoordinateSpace).GetSafeNormal();
}

FVector USplineComponent::ToLocal(const FVector& Location, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().InverseTransformPosition(Location) : Location;
}

FVector USplineComponent::ToLocalVector(const FVector& Vector, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().InverseTransformVector(Vector) : Vector;
}

FVector USplineComponent::FromLocal(const FVector& Location, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformPosition(Location) : Location;
}

FVector USplineComponent::FromLocalVector(const FVector& Vector, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Vector) : Vector;
}

int32 USplineComponent::ClampPointIndex(int32 PointIndex) const
{
	const int32 NumPoints = SplineCurves.Position.Points.Num();
	if (NumPoints == 0)
	{
		return INDEX_NONE;
	}
	if (bClosedLoop && PointIndex >= NumPoints)
	{
		return 0;
	}
	return FMath::Clamp(PointIndex, 0, NumPoints - 1);
}
