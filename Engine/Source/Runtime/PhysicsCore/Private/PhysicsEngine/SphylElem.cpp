/*
 * Scales a capsule and finds its volume: Z scales the total length, the larger of X and Y the
 * radius.
 */
#include "PhysicsEngine/SphylElem.h"

#include "Math/UnrealMathUtility.h"

namespace
{
	/** Smallest radius and cylinder length a scaled capsule keeps, in cm. */
	constexpr float MinCapsuleSize = 0.1f;
}

float FKSphylElem::GetScaledHalfLength(const FVector& Scale3D) const
{
	return FMath::Max((Length + 2.f * Radius) * FMath::Abs(Scale3D.Z) * 0.5f, MinCapsuleSize);
}

float FKSphylElem::GetScaledRadius(const FVector& Scale3D) const
{
	const float RadiusScale = FMath::Max(FMath::Abs(Scale3D.X), FMath::Abs(Scale3D.Y));
	// The radius cannot exceed the half length. Radius 10, Length 20 and scale (3, 1, 1) give 30
	// cut to 20, leaving no cylinder.
	return FMath::Clamp(Radius * RadiusScale, MinCapsuleSize, GetScaledHalfLength(Scale3D));
}

float FKSphylElem::GetScaledCylinderLength(const FVector& Scale3D) const
{
	return FMath::Max(2.f * (GetScaledHalfLength(Scale3D) - GetScaledRadius(Scale3D)), 0.f);
}

float FKSphylElem::GetScaledVolume(const FVector& Scale3D) const
{
	const float ScaledRadius = GetScaledRadius(Scale3D);
	const float Cylinder = GetScaledCylinderLength(Scale3D);
	// The two end caps together make one sphere.
	return PI * ScaledRadius * ScaledRadius * (Cylinder + (4.f / 3.f) * ScaledRadius);
}
