/*
 * Keeps a capsule by radius and half height, where the half height includes the round caps. Every
 * setter goes through InitCapsuleSize, which keeps the half height at least as large as the
 * radius. Scaled sizes use one factor for both values, so the shape remains a capsule under uneven
 * scale.
 */
#include "Components/CapsuleComponent.h"

#include "PhysicsEngine/BodySetup.h"

UCapsuleComponent::UCapsuleComponent()
	: CapsuleHalfHeight(44.f)
	, CapsuleRadius(22.f)
{
}

FBoxSphereBounds UCapsuleComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	const FVector BoxPoint(CapsuleRadius, CapsuleRadius, CapsuleHalfHeight);
	// The sphere encloses the box corners: 22, 22 and 44 give a radius of about 53.9.
	return FBoxSphereBounds(FVector::ZeroVector, BoxPoint, BoxPoint.Size()).TransformBy(LocalToWorld);
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
	InitCapsuleSize(InRadius, InHalfHeight);
	OnShapeSizeChanged(bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleRadius(float Radius, bool bUpdateOverlaps)
{
	// A radius above the half height raises that too: 60 with 44 gives 60 and 60, and a smaller
	// radius later does not bring 44 back.
	SetCapsuleSize(Radius, GetUnscaledCapsuleHalfHeight(), bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps)
{
	SetCapsuleSize(GetUnscaledCapsuleRadius(), HalfHeight, bUpdateOverlaps);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	return CapsuleRadius * GetShapeScale();
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
	return CapsuleHalfHeight * GetShapeScale();
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight_WithoutHemisphere() const
{
	return (CapsuleHalfHeight - CapsuleRadius) * GetShapeScale();
}

void UCapsuleComponent::GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
{
	const float Scale = GetShapeScale();
	OutRadius = CapsuleRadius * Scale;
	OutHalfHeight = CapsuleHalfHeight * Scale;
}

float UCapsuleComponent::GetUnscaledCapsuleRadius() const
{
	return CapsuleRadius;
}

float UCapsuleComponent::GetUnscaledCapsuleHalfHeight() const
{
	return CapsuleHalfHeight;
}

void UCapsuleComponent::GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
{
	OutRadius = CapsuleRadius;
	OutHalfHeight = CapsuleHalfHeight;
}

float UCapsuleComponent::GetShapeScale() const
{
	// Scale (2, 1, 3) gives 1, so the capsule does not grow until the smallest axis does.
	return GetComponentTransform().GetMinimumAxisScale();
}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(0.f, InRadius);
	// Uses the radius just clamped, so the order matters.
	CapsuleHalfHeight = FMath::Max(InHalfHeight, CapsuleRadius);
}

FCollisionShape UCapsuleComponent::GetCollisionShape(float Inflation) const
{
	const float Radius = FMath::Max(GetScaledCapsuleRadius() + Inflation, 0.f);
	// Unscaled, 22 and 44 with inflation -30 give radius 0 and half height 14.
	const float HalfHeight = FMath::Max(GetScaledCapsuleHalfHeight() + Inflation, Radius);
	return FCollisionShape::MakeCapsule(Radius, HalfHeight);
}

void UCapsuleComponent::UpdateBodySetup()
{
	UBodySetup* Setup = CreateShapeBodySetupIfNeeded();
	Setup->RemoveSimpleCollision();
	// The element wants the cylinder's full length without caps: 2 * (44 - 22) = 44.
	Setup->AggGeom.SphylElems.Add(FKSphylElem(CapsuleRadius, 2.f * FMath::Max(CapsuleHalfHeight - CapsuleRadius, 0.f)));
}
