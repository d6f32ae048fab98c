#pragma once

#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"

#include "SplineMeshComponent.generated.h"

/** The mesh axis a spline mesh bends along. */
UENUM(BlueprintType)
namespace ESplineMeshAxis
{
	enum Type
	{
		X,
		Y,
		Z,
	};
}

/** The curve a spline mesh is bent along: a Hermite segment from start to end, with scale, roll and offset. */
USTRUCT(BlueprintType)
struct ENGINE_API FSplineMeshParams
{
	GENERATED_BODY()

	FSplineMeshParams();

	/** Start of the segment, in cm, in the component's space. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	FVector StartPos;

	/** Tangent at the start, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	FVector StartTangent;

	/** Scale of the mesh's cross-section at the start. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	FVector2D StartScale;

	/** Roll of the cross-section at the start, in radians. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	float StartRoll;

	/** Offset of the cross-section at the start, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	FVector2D StartOffset;

	/** End of the segment, in cm, in the component's space. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	FVector EndPos;

	/** Scale of the mesh's cross-section at the end. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	FVector2D EndScale;

	/** Tangent at the end, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	FVector EndTangent;

	/** Roll of the cross-section at the end, in radians. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	float EndRoll;

	/** Offset of the cross-section at the end, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SplineMesh")
	FVector2D EndOffset;
};

/**
 * A static mesh bent along a curve segment. The segment, scales, roll, offsets and boundary are kept as set; the
 * deformation itself is answered by CalcSliceTransform, and the bounds follow the bent mesh.
 */
UCLASS(ClassGroup = Rendering, HideCategories = (Object, Activation, "Components|Activation"), meta = (BlueprintSpawnableComponent))
class ENGINE_API USplineMeshComponent : public UStaticMeshComponent
{
	GENERATED_BODY()

public:
	USplineMeshComponent();

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	/** Sets the start and end of the segment with their tangents (cm, component space). */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetStartAndEnd(FVector StartPos, FVector StartTangent, FVector EndPos, FVector EndTangent, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FVector GetStartPosition() const;

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetStartPosition(FVector StartPos, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FVector GetStartTangent() const;

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetStartTangent(FVector StartTangent, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FVector GetEndPosition() const;

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetEndPosition(FVector EndPos, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FVector GetEndTangent() const;

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetEndTangent(FVector EndTangent, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FVector2D GetStartScale() const;

	/** Sets the cross-section scale at the start. */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetStartScale(FVector2D StartScale = FVector2D(1.f, 1.f), bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FVector2D GetEndScale() const;

	/** Sets the cross-section scale at the end. */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetEndScale(FVector2D EndScale = FVector2D(1.f, 1.f), bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	float GetStartRoll() const;

	/** Sets the roll at the start, in radians. */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetStartRoll(float StartRoll, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	float GetEndRoll() const;

	/** Sets the roll at the end, in radians. */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetEndRoll(float EndRoll, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FVector2D GetStartOffset() const;

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetStartOffset(FVector2D StartOffset, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FVector2D GetEndOffset() const;

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetEndOffset(FVector2D EndOffset, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FVector GetSplineUpDir() const;

	/** Sets the up direction the cross-section's frame is built from. */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetSplineUpDir(const FVector& InSplineUpDir, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	ESplineMeshAxis::Type GetForwardAxis() const;

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetForwardAxis(ESplineMeshAxis::Type InForwardAxis, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	float GetBoundaryMin() const;

	/** Sets where along the forward axis the mesh's start is taken (cm); equal min and max mean the mesh's bounds. */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetBoundaryMin(float InBoundaryMin, bool bUpdateMesh = true);

	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	float GetBoundaryMax() const;

	/** Sets where along the forward axis the mesh's end is taken (cm). */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void SetBoundaryMax(float InBoundaryMax, bool bUpdateMesh = true);

	/** Applies changed settings: the bounds follow and the render state is marked dirty. */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	void UpdateMesh();

	/** The frame of the bent mesh at a distance along its forward axis (cm, mesh space), in component space. */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FTransform CalcSliceTransform(const float DistanceAlong) const;

	/** The frame of the bent mesh at a point along the segment (0 at the start, 1 at the end). */
	UFUNCTION(BlueprintCallable, Category = "SplineMesh")
	FTransform CalcSliceTransformAtSplineOffset(const float Alpha) const;

	/** The curve and the cross-section at its ends. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SplineMesh")
	FSplineMeshParams SplineParams;

	/** The up direction the cross-section's frame is built from. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SplineMesh")
	FVector SplineUpDir;

	/** Where along the forward axis the mesh's start is taken, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SplineMesh")
	float SplineBoundaryMin;

	/** Where along the forward axis the mesh's end is taken, in cm; equal to the minimum means the mesh's bounds. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SplineMesh")
	float SplineBoundaryMax;

	/** The mesh axis bent along the segment. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SplineMesh")
	TEnumAsByte<ESplineMeshAxis::Type> ForwardAxis;

	/** Roll, scale and offset blend with a smooth step instead of linearly. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SplineMesh")
	uint8 bSmoothInterpRollScale : 1;

private:
	/** Applies the settings when asked to. */
	void UpdateMeshIf(bool bUpdateMesh);
};
