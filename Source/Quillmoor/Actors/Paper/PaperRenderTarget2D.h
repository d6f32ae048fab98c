#pragma once

#include "CoreMinimal.h"
#include "Engine/CanvasRenderTarget2D.h"

#include "PaperRenderTarget2D.generated.h"

class UCanvas;
class UMaterialInstanceDynamic;
class UMaterialInterface;

/** A canvas render target for scripted assets, carrying a material and a slot for a dynamic instance of it. */
UCLASS()
class QUILLMOOR_API UPaperRenderTarget2D : public UCanvasRenderTarget2D
{
	GENERATED_BODY()

public:
	/**
	 * Binds Update to the repaints and puts a new dynamic instance of Material, inside this target, in
	 * DynamicMaterial. Nothing runs it on its own; assets that want the instance call it once.
	 */
	void InitializeDynamicMaterial();

	/** The dynamic instance of the material, or null. */
	UMaterialInstanceDynamic* GetDynamicMaterial() const
	{
		return DynamicMaterial;
	}

protected:
	/** Repaint handler; draws nothing. */
	UFUNCTION()
	void Update(UCanvas* Canvas, int32 Width, int32 Height);

	/** The material the dynamic instance is made from. */
	UPROPERTY(EditAnywhere, Category = "Paper")
	UMaterialInterface* Material = nullptr;

	/** The dynamic instance of Material. */
	UPROPERTY()
	UMaterialInstanceDynamic* DynamicMaterial = nullptr;
};
