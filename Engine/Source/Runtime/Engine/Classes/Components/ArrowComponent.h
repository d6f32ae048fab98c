#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "ArrowComponent.generated.h"

/** An arrow along the component's X axis: a marker for a direction. It does not collide and is hidden in game. */
UCLASS(ClassGroup = Utility, HideCategories = (Object, LOD, Physics, Lighting, TextureStreaming, Activation, "Components|Activation",
	Collision), EditInlineNew, meta = (BlueprintSpawnableComponent))
class ENGINE_API UArrowComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UArrowComponent();

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	/** Sets the colour the arrow is drawn with. */
	UFUNCTION(BlueprintCallable, Category = "Components|Arrow")
	void SetArrowColor(FLinearColor NewColor);

	/** The colour the arrow is drawn with. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	FColor ArrowColor;

	/** Scale of the drawn arrow (1 is ArrowLength long). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	float ArrowSize;

	/** Length of the drawn arrow at size 1, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	float ArrowLength;

	/** The arrow is drawn at a constant size on screen. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	uint8 bIsScreenSizeScaled : 1;
};
