#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "DecalComponent.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;

/**
 * A material projected onto the surfaces inside a box (DecalSize is its half extent, projecting along X).
 * Nothing is drawn; the material, size, sort order and visibility are kept.
 */
UCLASS(HideCategories = (Collision, Object, Physics, SceneComponent), ClassGroup = Rendering, meta = (BlueprintSpawnableComponent))
class ENGINE_API UDecalComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UDecalComponent();

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	/** Sets the projected material. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Decal")
	void SetDecalMaterial(UMaterialInterface* NewDecalMaterial);

	/** The projected material, or null. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Decal")
	UMaterialInterface* GetDecalMaterial() const;

	/** Sets the order among overlapping decals (higher draws on top). */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Decal")
	void SetSortOrder(int32 Value);

	/** Puts a dynamic instance of the decal material in its place and returns it; null without a material. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Decal")
	UMaterialInstanceDynamic* CreateDynamicMaterialInstance();

	/** The projected material. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Decal")
	UMaterialInterface* DecalMaterial;

	/** Half extent of the projection box, in cm (X is the projection depth). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Decal")
	FVector DecalSize;

	/** Order among overlapping decals; higher draws on top. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Decal")
	int32 SortOrder;

	/** Screen size below which the decal fades out (fraction of the screen). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Decal")
	float FadeScreenSize;
};
