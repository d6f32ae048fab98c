#include "Components/SplineMeshComponent.h"

#include "Engine/StaticMesh.h"

namespace
{
	float GetAxisValue(const FVector& Vector, ESplineMeshAxis::Type Axis)
	{
		switch (Axis)
		{
		case ESplineMeshAxis::Y:
			return Vector.Y;
		case ESplineMeshAxis::Z:
			return Vector.Z;
		default:
			return Vector.X;
		}
	}

	/** The vector with the forward axis zeroed. */
	FVector FlattenAxis(const FVector& Vector, ESplineMeshAxis::Type Axis)
	{
		FVector Result = Vector;
		switch (Axis)
		{
		case ESplineMeshAxis::Y:
			Result.Y = 0.f;
			break;
		case ESplineMeshAxis::Z:
			Result.Z = 0.f;
			break;
		default:
			Result.X = 0.f;
			break;
		}
		return Result;
	}

	FVector SplineEvalPos(const FSplineMeshParams& Params, float Alpha)
	{
		const float A2 = Alpha * Alpha;
		const float A3 = A2 * Alpha;
		return Params.StartPos * (2.f * A3 - 3.f * A2 + 1.f) + Params.StartTangent * (A3 - 2.f * A2 + Alpha)
			+ Params.EndTangent * (A3 - A2) + Params.EndPos * (-2.f * A3 + 3.f * A2);
	}

	FVector SplineEvalDir(const FSplineMeshParams& Params, float Alpha)
	{
		const FVector C = Params.StartPos * 6.f + Params.StartTangent * 3.f + Params.EndTangent * 3.f - Params.EndPos * 6.f;
		const FVector D = Params.StartPos * -6.f - Params.StartTangent * 4.f - Params.EndTangent * 2.f + Params.EndPos * 6.f;
		const FVector E = Params.StartTangent;
		return (C * (Alpha * Alpha) + D * Alpha + E).GetSafeNormal();
	}

	/** Samples of the segment taken for the bounds, between the two ends. */
	constexpr int32 BoundsSamples = 32;
}

FSplineMeshParams::FSplineMeshParams()
	: StartPos(FVector::ZeroVector)
	, StartTangent(1.f, 0.f, 0.f)
	, StartScale(1.f, 1.f)
	, StartRoll(0.f)
	, StartOffset(0.f, 0.f)
	, EndPos(1.f, 0.f, 0.f)
	, EndScale(1.f, 1.f)
	, EndTangent(1.f, 0.f, 0.f)
	, EndRoll(0.f)
	, EndOffset(0.f, 0.f)
{
}

USplineMeshComponent::USplineMeshComponent()
	: SplineUpDir(0.f, 0.f, 1.f)
	, SplineBoundaryMin(0.f)
	, SplineBoundaryMax(0.f)
	, ForwardAxis(ESplineMeshAxis::X)
	, bSmoothInterpRollScale(false)
{
}

FBoxSphereBounds USplineMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (StaticMesh == nullptr)
	{
		return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.f);
	}

	const FBoxSphereBounds MeshBounds = StaticMesh->GetBounds();
	const ESplineMeshAxis::Type Axis = ForwardAxis;
	const float MeshMin = GetAxisValue(MeshBounds.Origin - MeshBounds.BoxExtent, Axis);
	const float MeshMax = GetAxisValue(MeshBounds.Origin + MeshBounds.BoxExtent, Axis);
	const FVector SliceOrigin = FlattenAxis(MeshBounds.Origin, Axis);
	const FVector SliceExtent = FlattenAxis(MeshBounds.BoxExtent, Axis);
	const FBox SliceBox(SliceOrigin - SliceExtent, SliceOrigin + SliceExtent);

	FBox BoundingBox(ForceInit);
	for (int32 Sample = 0; Sample <= BoundsSamples; ++Sample)
	{
		const float DistanceAlong = FMath::Lerp(MeshMin, MeshMax, static_cast<float>(Sample) / BoundsSamples);
		BoundingBox += SliceBox.TransformBy(CalcSliceTransform(DistanceAlong));
	}
	return FBoxSphereBounds(BoundingBox.TransformBy(LocalToWorld));
}

void USplineMeshComponent::SetStartAndEnd(FVector StartPos, FVector StartTangent, FVector EndPos, FVector EndTangent, bool bUpdateMesh)
{
	SplineParams.StartPos = StartPos;
	SplineParams.StartTangent = StartTangent;
	SplineParams.EndPos = EndPos;
	SplineParams.EndTangent = EndTangent;
	UpdateMeshIf(bUpdateMesh);
}

FVector USplineMeshComponent::GetStartPosition() const
{
	return SplineParams.StartPos;
}

void USplineMeshComponent::SetStartPosition(FVector StartPos, bool bUpdateMesh)
{
	SplineParams.StartPos = StartPos;
	UpdateMeshIf(bUpdateMesh);
}

FVector USplineMeshComponent::GetStartTangent() const
{
	return SplineParams.StartTangent;
}

void USplineMeshComponent::SetStartTangent(FVector StartTangent, bool bUpdateMesh)
{
	SplineParams.StartTangent = StartTangent;
	UpdateMeshIf(bUpdateMesh);
}

FVector USplineMeshComponent::GetEndPosition() const
{
	return SplineParams.EndPos;
}

void USplineMeshComponent::SetEndPosition(FVector EndPos, bool bUpdateMesh)
{
	SplineParams.EndPos = EndPos;
	UpdateMeshIf(bUpdateMesh);
}

FVector USplineMeshComponent::GetEndTangent() const
{
	return SplineParams.EndTangent;
}

void USplineMeshComponent::SetEndTangent(FVector EndTangent, bool bUpdateMesh)
{
	SplineParams.EndTangent = EndTangent;
	UpdateMeshIf(bUpdateMesh);
}

FVector2D USplineMeshComponent::GetStartScale() const
{
	return SplineParams.StartScale;
}

void USplineMeshComponent::SetStartScale(FVector2D StartScale, bool bUpdateMesh)
{
	SplineParams.StartScale = StartScale;
	UpdateMeshIf(bUpdateMesh);
}

FVector2D USplineMeshComponent::GetEndScale() const
{
	return SplineParams.EndScale;
}

void USplineMeshComponent::SetEndScale(FVector2D EndScale, bool bUpdateMesh)
{
	SplineParams.EndScale = EndScale;
	UpdateMeshIf(bUpdateMesh);
}

float USplineMeshComponent::GetStartRoll() const
{
	return SplineParams.StartRoll;
}

void USplineMeshComponent::SetStartRoll(float StartRoll, bool bUpdateMesh)
{
	SplineParams.StartRoll = StartRoll;
	UpdateMeshIf(bUpdateMesh);
}

float USplineMeshComponent::GetEndRoll() const
{
	return SplineParams.EndRoll;
}

void USplineMeshComponent::SetEndRoll(float EndRoll, bool bUpdateMesh)
{
	SplineParams.EndRoll = EndRoll;
	UpdateMeshIf(bUpdateMesh);
}

FVector2D USplineMeshComponent::GetStartOffset() const
{
	return SplineParams.StartOffset;
}

void USplineMeshComponent::SetStartOffset(FVector2D StartOffset, bool bUpdateMesh)
{
	SplineParams.StartOffset = StartOffset;
	UpdateMeshIf(bUpdateMesh);
}

FVector2D USplineMeshComponent::GetEndOffset() const
{
	return SplineParams.EndOffset;
}

void USplineMeshComponent::SetEndOffset(FVector2D EndOffset, bool bUpdateMesh)
{
	SplineParams.EndOffset = EndOffset;
	UpdateMeshIf(bUpdateMesh);
}

FVector USplineMeshComponent::GetSplineUpDir() const
{
	return SplineUpDir;
}

void USplineMeshComponent::SetSplineUpDir(const FVector& InSplineUpDir, bool bUpdateMesh)
{
	SplineUpDir = InSplineUpDir.GetSafeNormal();
	UpdateMeshIf(bUpdateMesh);
}

ESplineMeshAxis::Type USplineMeshComponent::GetForwardAxis() const
{
	return ForwardAxis;
}

void USplineMeshComponent::SetForwardAxis(ESplineMeshAxis::Type InForwardAxis, bool bUpdateMesh)
{
	ForwardAxis = InForwardAxis;
	UpdateMeshIf(bUpdateMesh);
}

float USplineMeshComponent::GetBoundaryMin() const
{
	return SplineBoundaryMin;
}

void USplineMeshComponent::SetBoundaryMin(float InBoundaryMin, bool bUpdateMesh)
{
	SplineBoundaryMin = InBoundaryMin;
	UpdateMeshIf(bUpdateMesh);
}

float USplineMeshComponent::GetBoundaryMax() const
{
	return SplineBoundaryMax;
}

void USplineMeshComponent::SetBoundaryMax(float InBoundaryMax, bool bUpdateMesh)
{
	SplineBoundaryMax = InBoundaryMax;
	UpdateMeshIf(bUpdateMesh);
}

void USplineMeshComponent::UpdateMesh()
{
	UpdateBounds();
	MarkRenderStateDirty();
}

FTransform USplineMeshComponent::CalcSliceTransform(const float DistanceAlong) const
{
	float Alpha = 0.f;
	if (!FMath::IsNearlyEqual(SplineBoundaryMin, SplineBoundaryMax))
	{
		Alpha = (DistanceAlong - SplineBoundaryMin) / (SplineBoundaryMax - SplineBoundaryMin);
	}
	else if (StaticMesh != nullptr)
	{
		const FBoxSphereBounds MeshBounds = StaticMesh->GetBounds();
		const float MeshMin = GetAxisValue(MeshBounds.Origin, ForwardAxis) - GetAxisValue(MeshBounds.BoxExtent, ForwardAxis);
		const float MeshRange = 2.f * GetAxisValue(MeshBounds.BoxExtent, ForwardAxis);
		if (MeshRange > SMALL_NUMBER)
		{
			Alpha = (DistanceAlong - MeshMin) / MeshRange;
		}
	}
	return CalcSliceTransformAtSplineOffset(Alpha);
}

FTransform USplineMeshComponent::CalcSliceTransformAtSplineOffset(const float Alpha) const
{
	const float BlendAlpha = bSmoothInterpRollScale ? FMath::SmoothStep(0.f, 1.f, Alpha) : Alpha;
	FVector SplinePos = SplineEvalPos(SplineParams, Alpha);
	const FVector SplineDir = SplineEvalDir(SplineParams, Alpha);

	const FVector BaseXVec = (SplineUpDir ^ SplineDir).GetSafeNormal();
	const FVector BaseYVec = (SplineDir ^ BaseXVec).GetSafeNormal();

	const FVector2D SliceOffset = FMath::Lerp(SplineParams.StartOffset, SplineParams.EndOffset, BlendAlpha);
	SplinePos += BaseXVec * SliceOffset.X + BaseYVec * SliceOffset.Y;

	const float Roll = FMath::Lerp(SplineParams.StartRoll, SplineParams.EndRoll, BlendAlpha);
	const float CosRoll = FMath::Cos(Roll);
	const float SinRoll = FMath::Sin(Roll);
	const FVector XVec = BaseXVec * CosRoll - BaseYVec * SinRoll;
	const FVector YVec = BaseYVec * CosRoll + BaseXVec * SinRoll;

	const FVector2D Scale = FMath::Lerp(SplineParams.StartScale, SplineParams.EndScale, BlendAlpha);

	FTransform SliceTransform;
	switch (ForwardAxis)
	{
	case ESplineMeshAxis::Y:
		SliceTransform = FTransform(YVec, SplineDir, XVec, SplinePos);
		SliceTransform.SetScale3D(FVector(Scale.Y, 1.f, Scale.X));
		break;
	case ESplineMeshAxis::Z:
		SliceTransform = FTransform(XVec, YVec, SplineDir, SplinePos);
		SliceTransform.SetScale3D(FVector(Scale.X, Scale.Y, 1.f));
		break;
	default:
		SliceTransform = FTransform(SplineDir, XVec, YVec, SplinePos);
		SliceTransform.SetScale3D(FVector(1.f, Scale.X, Scale.Y));
		break;
	}
	return SliceTransform;
}

void USplineMeshComponent::UpdateMeshIf(bool bUpdateMesh)
{
	if (bUpdateMesh)
	{
		UpdateMesh();
	}
}
