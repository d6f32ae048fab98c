#pragma once

#include "CoreTypes.h"
#include "Math/Vector.h"

/**
 * Engine space (cm, Z up) to Recast space (cm, Y up): (X, Y, Z) -> (X, Z, -Y). The map is a
 * rotation, so a triangle that faces up in the engine faces up for Recast.
 */
struct FRecastAxes
{
	static FORCEINLINE void ToRecast(const FVector& Point, float* OutPoint)
	{
		OutPoint[0] = Point.X;
		OutPoint[1] = Point.Z;
		OutPoint[2] = -Point.Y;
	}

	static FORCEINLINE FVector FromRecast(const float* Point)
	{
		return FVector(Point[0], -Point[2], Point[1]);
	}

	/** Half sizes are unsigned: only the axes swap. */
	static FORCEINLINE void ExtentToRecast(const FVector& Extent, float* OutExtent)
	{
		OutExtent[0] = Extent.X;
		OutExtent[1] = Extent.Z;
		OutExtent[2] = Extent.Y;
	}
};
