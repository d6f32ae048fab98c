#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "MeshComponent.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;

/**
 * A primitive drawn from a mesh with material slots: each slot shows its override material when one is set,
 * else the mesh's own. Meshes cast shadows by default.
 */
UCLASS(Abstract, ShowCategories = (VirtualTexture))
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMeshComponent();

	/** The materials of every slot, as drawn. */
	UFUNCTION(BlueprintCallable, Category = "Components|Mesh")
	virtual TArray<UMaterialInterface*> GetMaterials() const;

	/** The index of the slot of that name, or INDEX_NONE. */
	UFUNCTION(BlueprintCallable, Category = "Components|Mesh")
	virtual int32 GetMaterialIndex(FName MaterialSlotName) const;

	/** The slot names of the mesh, in slot order. */
	UFUNCTION(BlueprintCallable, Category = "Components|Mesh")
	virtual TArray<FName> GetMaterialSlotNames() const;

	/** Whether the mesh has a slot of that name. */
	UFUNCTION(BlueprintCallable, Category = "Components|Mesh")
	bool IsMaterialSlotNameValid(FName MaterialSlotName) const;

	/** Sets the override material of the slot of that name; nothing for an unknown name. */
	UFUNCTION(BlueprintCallable, Category = "Components|Mesh")
	void SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material);

	/** Removes every override material, so the mesh's show again. */
	void EmptyOverrideMaterials();

	/**
	 * Puts a dynamic instance in a slot and returns it: an instance of SourceMaterial when given (it is set in
	 * the slot first), else of the slot's material. A slot that already shows a dynamic instance keeps it. Null
	 * when the slot has no material.
	 */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial = nullptr);

	/** As CreateDynamicMaterialInstance for the slot's own material. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	UMaterialInstanceDynamic* CreateAndSetMaterialInstanceDynamic(int32 ElementIndex);

	/** As CreateDynamicMaterialInstance with a source material. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	UMaterialInstanceDynamic* CreateAndSetMaterialInstanceDynamicFromMaterial(int32 ElementIndex, UMaterialInterface* Parent);
};
