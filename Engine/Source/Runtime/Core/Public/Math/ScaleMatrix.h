/*
 * Builds diagonal matrices with the scale in the first three entries and 1 in the last, which
 * leaves a homogeneous W unchanged.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Plane.h"
#include "Math/Vector.h"

// A scale along the three axes.
class FScaleMatrix : public FMatrix
{
public:
	/** Uniform scale. */
	FORCEINLINE explicit FScaleMatrix(float Scale)
		: FMatrix(FPlane(Scale, 0.0f, 0.0f, 0.0f), FPlane(0.0f, Scale, 0.0f, 0.0f), FPlane(0.0f, 0.0f, Scale, 0.0f), FPlane(0.0f, 0.0f, 0.0f, 1.0f))
	{
	}

	// A negative component mirrors its axis; a zero one flattens it and leaves no inverse.
	FORCEINLINE explicit FScaleMatrix(const FVector& Scale)
		: FMatrix(FPlane(Scale.X, 0.0f, 0.0f, 0.0f), FPlane(0.0f, Scale.Y, 0.0f, 0.0f), FPlane(0.0f, 0.0f, Scale.Z, 0.0f), FPlane(0.0f, 0.0f, 0.0f, 1.0f))
	{
	}

	static FORCEINLINE FMatrix Make(float Scale) { return FScaleMatrix(Scale); }
	static FORCEINLINE FMatrix Make(const FVector& Scale) { return FScaleMatrix(Scale); }
};
