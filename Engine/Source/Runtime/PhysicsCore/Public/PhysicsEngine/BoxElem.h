#pragma once

#include "CoreTypes.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/** An oriented box of simple collision, in the body's local space. */
struct FKBoxElem
{
	/** Centre in local space, in cm. */
	FVector Center;

	/** Orientation in local space. */
	FRotator Rotation;

	/** Full size along the box's X axis, in cm. */
	float X;

	/** Full size along the box's Y axis, in cm. */
	float Y;

	/** Full size along the box's Z axis, in cm. */
	float Z;

	FKBoxElem()
		: X(1.f)
		, Y(1.f)
		, Z(1.f)
	{
	}

	FKBoxElem(float InX, float InY, float InZ, const FVector& InCenter = FVector(0.f), const FRotator& InRotation = FRotator(0.f, 0.f, 0.f))
		: Center(InCenter)
		, Rotation(InRotation)
		, X(InX)
		, Y(InY)
		, Z(InZ)
	{
	}

	/** Half extents along the box's own axes under a body scale, in cm. */
	FVector GetScaledHalfExtent(const FVector& Scale3D) const { return FVector(X, Y, Z) * 0.5f * Scale3D.GetAbs(); }

	/** Volume in cm^3 under a body scale. */
	float GetScaledVolume(const FVector& Scale3D) const;
};
