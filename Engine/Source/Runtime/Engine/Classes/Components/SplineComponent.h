#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Math/InterpCurve.h"

#include "SplineComponent.generated.h"

/** How a spline leaves a point. */
UENUM(BlueprintType)
namespace ESplinePointType
{
	enum Type
	{
		/** A straight line to the next point. */
		Linear,
		/** A curve with automatic tangents. */
		Curve,
		/** The point's location until the next point. */
		Constant,
		/** A curve with automatic tangents clamped so that it does not overshoot the points. */
		CurveClamped,
		/** A curve with tangents set by hand. */
		CurveCustomTangent,
	};
}

/** The space locations and tangents of a spline are given in. */
UENUM(BlueprintType)
namespace ESplineCoordinateSpace
{
	enum Type
	{
		/** Relative to the spline component. */
		Local,
		/** World space. */
		World,
	};
}

/** The curves of a spline: locations by input key (0, 1, 2 ... per point), and input keys by distance. */
struct ENGINE_API FSplineCurves
{
	/** Location of each point, in cm, in the component's space. */
	FInterpCurveVector Position;

	/** Input key by distance along the spline (cm), sampled ReparamStepsPerSegment times per segment. */
	FInterpCurveFloat ReparamTable;

	/** Renumbers the keys, sets the automatic tangents and rebuilds the distance table. */
	void UpdateSpline(bool bClosedLoop, bool bStationaryEndpoints, int32 ReparamStepsPerSegment, const FVector& Scale3D);

	/** The length of a segment from its start to Param (0..1) along it, in cm, under a scale. */
	float GetSegmentLength(int32 Index, float Param, bool bClosedLoop, const FVector& Scale3D) const;

	/** The length of the whole spline, in cm. */
	float GetSplineLength() const;
};

/**
 * A path through points: linear, constant or curved segments with automatic or custom tangents, queried by point,
 * by input key or by distance along the path.
 */
UCLASS(ClassGroup = Utility, meta = (BlueprintSpawnableComponent))
class ENGINE_API USplineComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	USplineComponent();

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	// Points.

	/** Removes every point. */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	void ClearSplinePoints(bool bUpdateSpline = true);

	/** Adds a point at the end, of type Curve. */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	void AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline = true);

	/** Inserts a point of type Curve before Index (at the end when Index is past it). */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	void AddSplinePointAtIndex(const FVector& Position, int32 Index, ESplineCoordinateSpace::Type CoordinateSpace,
		bool bUpdateSpline = true);

	/** Removes a point; an unknown index does nothing. */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	void RemoveSplinePoint(int32 Index, bool bUpdateSpline = true);

	/** Replaces every point by points of type Curve at the locations. */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	void SetSplinePoints(const TArray<FVector>& Points, ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline = true);

	/** Moves a point. */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	void SetLocationAtSplinePoint(int32 PointIndex, const FVector& InLocation, ESplineCoordinateSpace::Type CoordinateSpace,
		bool bUpdateSpline = true);

	/** Sets both tangents of a point; the point becomes CurveCustomTangent. */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	void SetTangentAtSplinePoint(int32 PointIndex, const FVector& InTangent, ESplineCoordinateSpace::Type CoordinateSpace,
		bool bUpdateSpline = true);

	/** Sets how the spline leaves a point. */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	void SetSplinePointType(int32 PointIndex, ESplinePointType::Type Type, bool bUpdateSpline = true);

	/** How the spline leaves a point (Constant for an unknown point). */
	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	ESplinePointType::Type GetSplinePointType(int32 PointIndex) const;

	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	int32 GetNumberOfSplinePoints() const;

	/** Makes the spline a loop (the last point joins the first) or open. */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	void SetClosedLoop(bool bInClosedLoop, bool bUpdateSpline = true);

	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	bool IsClosedLoop() const;

	/** Renumbers the keys, computes the automatic tangents and the distance table. */
	UFUNCTION(BlueprintCallable, Category = "Components|Spline")
	virtual void UpdateSpline();

	// Queries by point (an index out of range is clamped; a spline without points answers zero).

	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	FVector GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const;

	/** The leave tangent of a point, in cm per input key. */
	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	FVector GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const;

	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	FVector GetArriveTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const;

	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	FVector GetLeaveTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const;

	/** The distance along the spline to a point, in cm. */
	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	float GetDistanceAlongSplineAtSplinePoint(int32 PointIndex) const;

	// Queries by input key and by distance.

	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	FVector GetLocationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;

	/** The derivative of the location by the input key. */
	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	FVector GetTangentAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;

	/** The length of the spline, in cm. */
	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	float GetSplineLength() const;

	/** The input key at a distance along the spline (cm). */
	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	float GetInputKeyAtDistanceAlongSpline(float Distance) const;

	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	FVector GetLocationAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace::Type CoordinateSpace) const;

	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	FVector GetTangentAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace::Type CoordinateSpace) const;

	/** The unit direction of the spline at a distance along it. */
	UFUNCTION(BlueprintPure, Category = "Components|Spline")
	FVector GetDirectionAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace::Type CoordinateSpace) const;

public:
	/** The points and the distance table. */
	FSplineCurves SplineCurves;

	/** Samples per segment of the distance table. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spline")
	int32 ReparamStepsPerSegment;

	/** The time the whole spline takes when followed by time, in s. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spline")
	float Duration;

	/** The end points of an open spline get zero automatic tangents. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spline")
	bool bStationaryEndpoints;

private:
	/** Location in the component's space from a location in CoordinateSpace. */
	FVector ToLocal(const FVector& Location, ESplineCoordinateSpace::Type CoordinateSpace) const;
	FVector ToLocalVector(const FVector& Vector, ESplineCoordinateSpace::Type CoordinateSpace) const;
	FVector FromLocal(const FVector& Location, ESplineCoordinateSpace::Type CoordinateSpace) const;
	FVector FromLocalVector(const FVector& Vector, ESplineCoordinateSpace::Type CoordinateSpace) const;
	int32 ClampPointIndex(int32 PointIndex) const;

	/** The last point joins the first. */
	UPROPERTY(EditAnywhere, Category = "Spline")
	bool bClosedLoop;
};
