/*
 * Keeps a decal's material, box size and sort order. Setting the material or the order marks the
 * render state dirty, even when the value is the same as before.
 */
#include "Components/DecalComponent.h"

#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/Casts.h"

UDecalComponent::UDecalComponent()
	: DecalMaterial(nullptr)
	, DecalSize(128.f, 256.f, 256.f)
	, SortOrder(0)
	, FadeScreenSize(0.01f)
{
}

FBoxSphereBounds UDecalComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// DecalSize holds half extents: the default (128, 256, 256) gives a box of 256 x 512 x 512
	// around the origin and a sphere radius of 384, before LocalToWorld is applied.
	return FBoxSphereBounds(FVector::ZeroVector, DecalSize, DecalSize.Size()).TransformBy(LocalToWorld);
}

void UDecalComponent::SetDecalMaterial(UMaterialInterface* NewDecalMaterial)
{
	DecalMaterial = NewDecalMaterial;
	MarkRenderStateDirty();
}

UMaterialInterface* UDecalComponent::GetDecalMaterial() const
{
	return DecalMaterial;
}

void UDecalComponent::SetSortOrder(int32 Value)
{
	SortOrder = Value;
	MarkRenderStateDirty();
}

UMaterialInstanceDynamic* UDecalComponent::CreateDynamicMaterialInstance()
{
	if (DecalMaterial == nullptr)
	{
		return nullptr;
	}
	UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(DecalMaterial);
	if (Instance == nullptr)
	{
		Instance = UMaterialInstanceDynamic::Create(DecalMaterial, this);
		// Storing the instance lets the next call find it by the cast above and return it instead
		// of making another.
		SetDecalMaterial(Instance);
	}
	return Instance;
}
