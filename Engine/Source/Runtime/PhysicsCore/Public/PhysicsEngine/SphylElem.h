#pragma once

#include "CoreTypes.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/** A capsule of simple collision along its local Z axis, in the body's local space. */
struct FKSphylElem
{
	/** Centre in local space, in cm. */
	FVector Center;

	/** Orientation in local space; the capsule runs along the rotated Z axis. */
	FRotator Rotation;

	/** Radius of the hemispheres and the cylinder, in cm. */
	float Radius;

	/** Length of the cylinder part between the hemisphere centres, in cm. */
	float Length;

	FKSphylElem()
		: Radius(1.f)
		, Length(1.f)
	{
	}

	FKSphylElem(float InRadius, float InLength, const FVector& InCenter = FVector(0.f), const FRotator& InRotation = FRotator(0.f, 0.f, 0.f))
		: Center(InCenter)
		, Rotation(InRotation)
		, Radius(InRadius)
		, Length(InLength)
	{
	}

	/** Half of the whole length (cylinder and both caps) under a body scale: Z scales it. */
	float GetScaledHalfLength(const FVector& Scale3D) const;

	/** Radius under a body scale: the larger of the X and Y scales, at most the scaled half length. */
	float GetScaledRadius(const FVector& Scale3D) const;

	/** Cylinder length under a body scale. */
	float GetScaledCylinderLength(const FVector& Scale3D) const;

	/** Volume in cm^3 under a body scale. */
	float GetScaledVolume(const FVector& Scale3D) const;
};
