/*
 * Keeps a box as half extents and derives its bounds, query shape and body geometry from them.
 */
#include "Components/BoxComponent.h"

#include "PhysicsEngine/BodySetup.h"

UBoxComponent::UBoxComponent()
	: BoxExtent(32.f, 32.f, 32.f)
	, LineThickness(0.f)
{
}

FBoxSphereBounds UBoxComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	return FBoxSphereBounds(FBox(-BoxExtent, BoxExtent)).TransformBy(LocalToWorld);
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	OnShapeSizeChanged(bUpdateOverlaps);
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	return BoxExtent * GetComponentTransform().GetScale3D();
}

FVector UBoxComponent::GetUnscaledBoxExtent() const
{
	return BoxExtent;
}

FCollisionShape UBoxComponent::GetCollisionShape(float Inflation) const
{
	// Absolute values undo mirroring by a negative scale. With extent 32, scale (-2, 1, 1) and
	// inflation -40, (64, 32, 32) becomes (24, -8, -8) and is then clamped to (24, 0, 0).
	FVector Extent = GetScaledBoxExtent().GetAbs() + FVector(Inflation);
	if (Inflation < 0.f)
	{
		Extent = Extent.ComponentMax(FVector::ZeroVector);
	}
	return FCollisionShape::MakeBox(Extent);
}

void UBoxComponent::UpdateBodySetup()
{
	UBodySetup* Setup = CreateShapeBodySetupIfNeeded();
	Setup->RemoveSimpleCollision();
	// The element takes full edge lengths, so a half extent of 32 becomes 64, without the
	// component's scale.
	Setup->AggGeom.BoxElems.Add(FKBoxElem(BoxExtent.X * 2.f, BoxExtent.Y * 2.f, BoxExtent.Z * 2.f));
}
