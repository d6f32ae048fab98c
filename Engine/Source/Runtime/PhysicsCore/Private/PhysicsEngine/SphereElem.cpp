/*
 * Computes a sphere's volume from its scaled radius, about 4.19 for radius 1.
 */
#include "PhysicsEngine/SphereElem.h"

#include "Math/UnrealMathUtility.h"

float FKSphereElem::GetScaledVolume(const FVector& Scale3D) const
{
	const float ScaledRadius = GetScaledRadius(Scale3D);
	return (4.f / 3.f) * PI * ScaledRadius * ScaledRadius * ScaledRadius;
}
