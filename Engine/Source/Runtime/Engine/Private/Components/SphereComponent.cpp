#include "Components/SphereComponent.h"

#include "PhysicsEngine/BodySetup.h"

USphereComponent::USphereComponent()
	: SphereRadius(32.f)
{
}

FBoxSphereBounds USphereComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	return FBoxSphereBounds(FVector::ZeroVector, FVector(SphereRadius), SphereRadius).TransformBy(LocalToWorld);
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	SphereRadius = InSphereRadius;
	OnShapeSizeChanged(bUpdateOverlaps);
}

float USphereComponent::GetScaledSphereRadius() const
{
	return SphereRadius * GetShapeScale();
}

float USphereComponent::GetUnscaledSphereRadius() const
{
	return SphereRadius;
}

float USphereComponent::GetShapeScale() const
{
	return GetComponentTransform().GetMinimumAxisScale();
}

FCollisionShape USphereComponent::GetCollisionShape(float Inflation) const
{
	return FCollisionShape::MakeSphere(FMath::Max(GetScaledSphereRadius() + Inflation, 0.f));
}

void USphereComponent::UpdateBodySetup()
{
	UBodySetup* Setup = CreateShapeBodySetupIfNeeded();
	Setup->RemoveSimpleCollision();
	Setup->AggGeom.SphereElems.Add(FKSphereElem(SphereRadius));
}
