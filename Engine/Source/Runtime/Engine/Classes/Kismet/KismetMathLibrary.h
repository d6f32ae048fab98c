#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "KismetMathLibrary.generated.h"

/** Math for content. */
UCLASS()
class ENGINE_API UKismetMathLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * The smallest-area rectangle that encloses InVerts seen along SampleSurfaceNormal (the points are projected on
	 * the plane of that normal; a zero normal means up). The rectangle's Z axis is the normal; its X axis is the one
	 * of its edge directions nearest the plane's own X axis (world X projected on the plane, or world Y when the
	 * normal is along X), so for an up normal the rotation is a yaw in (-45, 45]. OutSideLengthX is measured along
	 * the rectangle's X axis and OutSideLengthY along its Y axis; the centre sits at the mean height of the points
	 * along the normal. Empty input gives a zero centre, rotation and side lengths: a caller that treats "no
	 * points" differently checks for an empty list itself. One point gives that point with zero sides; collinear
	 * points give a zero-width rectangle. bDebugDraw draws the rectangle in the world of WorldContextObject.
	 */
	UFUNCTION(BlueprintCallable, Category = "Math|Geometry")
	static void MinimumAreaRectangle(UObject* WorldContextObject, const TArray<FVector>& InVerts,
		const FVector& SampleSurfaceNormal, FVector& OutRectCenter, FRotator& OutRectRotation, float& OutSideLengthX,
		float& OutSideLengthY, bool bDebugDraw = false);
};
