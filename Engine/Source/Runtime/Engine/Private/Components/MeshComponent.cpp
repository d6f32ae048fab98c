/*
 * Handles a mesh's materials by slot index and by slot name, on top of the override array of the
 * primitive component. Names are turned into indices by GetMaterialIndex, and the dynamic instance
 * functions all end in CreateDynamicMaterialInstance.
 */
#include "Components/MeshComponent.h"

#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"
#include "UObject/Casts.h"

UMeshComponent::UMeshComponent()
{
	CastShadow = true;
}

TArray<UMaterialInterface*> UMeshComponent::GetMaterials() const
{
	TArray<UMaterialInterface*> Materials;
	const int32 NumMaterials = GetNumMaterials();
	Materials.Reserve(NumMaterials);
	for (int32 Index = 0; Index < NumMaterials; ++Index)
	{
		// Empty slots are added as null, so positions in the result match the slot indices.
		Materials.Add(GetMaterial(Index));
	}
	return Materials;
}

int32 UMeshComponent::GetMaterialIndex(FName) const
{
	// With this version no name is known: IsMaterialSlotNameValid returns false and
	// SetMaterialByName does nothing.
	return INDEX_NONE;
}

TArray<FName> UMeshComponent::GetMaterialSlotNames() const
{
	return TArray<FName>();
}

bool UMeshComponent::IsMaterialSlotNameValid(FName MaterialSlotName) const
{
	return GetMaterialIndex(MaterialSlotName) != INDEX_NONE;
}

void UMeshComponent::SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material)
{
	const int32 Index = GetMaterialIndex(MaterialSlotName);
	if (Index != INDEX_NONE)
	{
		SetMaterial(Index, Material);
	}
}

void UMeshComponent::EmptyOverrideMaterials()
{
	if (OverrideMaterials.Num() > 0)
	{
		OverrideMaterials.Reset();
		MarkRenderStateDirty();
	}
}

UMaterialInstanceDynamic* UMeshComponent::CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial)
{
	if (SourceMaterial != nullptr)
	{
		SetMaterial(ElementIndex, SourceMaterial);
	}
	// Read after SourceMaterial is set, so the instance is made from the new material.
	UMaterialInterface* Material = GetMaterial(ElementIndex);
	UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Material);
	// A slot that already holds a dynamic instance keeps it, and an empty slot gives null.
	if (Material != nullptr && Instance == nullptr)
	{
		Instance = UMaterialInstanceDynamic::Create(Material, this);
		SetMaterial(ElementIndex, Instance);
	}
	return Instance;
}

UMaterialInstanceDynamic* UMeshComponent::CreateAndSetMaterialInstanceDynamic(int32 ElementIndex)
{
	return CreateDynamicMaterialInstance(ElementIndex);
}

UMaterialInstanceDynamic* UMeshComponent::CreateAndSetMaterialInstanceDynamicFromMaterial(int32 ElementIndex, UMaterialInterface* Parent)
{
	return CreateDynamicMaterialInstance(ElementIndex, Parent);
}
