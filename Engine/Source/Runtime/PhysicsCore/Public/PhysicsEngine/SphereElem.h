#pragma once

#include "CoreTypes.h"
#include "Math/Vector.h"

/** A sphere of simple collision, in the body's local space. */
struct FKSphereElem
{
	/** Centre in local space, in cm. */
	FVector Center;

	/** Radius in cm. */
	float Radius;

	FKSphereElem()
		: Center(0.f)
		, Radius(1.f)
	{
	}

	explicit FKSphereElem(float InRadius, const FVector& InCenter = FVector(0.f))
		: Center(InCenter)
		, Radius(InRadius)
	{
	}

	/** Radius under a body scale: the smallest absolute axis scales it. */
	float GetScaledRadius(const FVector& Scale3D) const { return Radius * Scale3D.GetAbsMin(); }

	/** Volume in cm^3 under a body scale. */
	float GetScaledVolume(const FVector& Scale3D) const;
};
