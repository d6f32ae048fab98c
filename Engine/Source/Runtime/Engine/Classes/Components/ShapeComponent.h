#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "ShapeComponent.generated.h"

class UBodySetup;

/**
 * A primitive that is one simple shape (box, sphere, capsule): used for overlaps and traces. Shapes overlap
 * dynamic objects by default ("OverlapAllDynamic") and are hidden in game.
 */
UCLASS(Abstract, HideCategories = (Object, LOD, Lighting, TextureStreaming), meta = (BlueprintSpawnableComponent))
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent();

	/** The shape's body setup, brought up to date with the shape's size first. */
	UBodySetup* GetBodySetup() override;

	/** The colour the shape is drawn with in debug views. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shape")
	FColor ShapeColor;

	/** The shape is drawn in debug views only while selected. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shape")
	uint8 bDrawOnlyIfSelected : 1;

protected:
	/**
	 * The size changed: bounds and render state follow, the body takes the new size, and overlaps are brought
	 * up to date when asked.
	 */
	void OnShapeSizeChanged(bool bUpdateOverlaps);

	/** Makes ShapeBodySetup when there is none and gives it one element of the shape's unscaled size. */
	virtual void UpdateBodySetup();

	/** Makes ShapeBodySetup when there is none; its trace flag makes the shape answer complex queries too. */
	UBodySetup* CreateShapeBodySetupIfNeeded();

	/** The body setup of the shape: one element of its unscaled size (the body's scale scales it). */
	UPROPERTY(Transient)
	UBodySetup* ShapeBodySetup;
};
