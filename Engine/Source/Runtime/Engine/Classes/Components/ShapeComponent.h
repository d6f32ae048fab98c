#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "ShapeComponent.generated.h"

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

	/** The colour the shape is drawn with in debug views. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shape")
	FColor ShapeColor;

	/** The shape is drawn in debug views only while selected. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shape")
	uint8 bDrawOnlyIfSelected : 1;

protected:
	/**
	 * The size changed: bounds and render state follow, the physics state is rebuilt, and overlaps are brought
	 * up to date when asked.
	 */
	void OnShapeSizeChanged(bool bUpdateOverlaps);
};
