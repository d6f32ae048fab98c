#pragma once

#include "CoreMinimal.h"
#include "Actors/Tools/Drawer.h"

#include "Pencil.generated.h"

class AStroke;

/** Drawer with a selected colour that it gives to every coloured stroke it begins. */
UCLASS()
class QUILLMOOR_API APencil : public ADrawer
{
	GENERATED_BODY()

public:
	APencil();

	virtual void BeginPlay() override;

	/** Feeds the hit to the current stroke, then tells scripts that the stroke was updated. */
	virtual void UpdateStroke(const FHitResult& Hit) override;

	/** Colours a coloured stroke with the selected colour. */
	virtual void StrokeSpawned(AStroke* Stroke) override;

	/** Native default of ColorChanged: does nothing. */
	virtual void ColorChanged_Implementation(FLinearColor OldColor, FLinearColor NewColor);

	/** The colour given to new strokes. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pencil")
	FLinearColor GetColor() const;

	/** Selects the colour for new strokes; strokes already begun keep theirs. */
	UFUNCTION(BlueprintCallable, Category = "Pencil")
	void SetColor(FLinearColor InColor);

protected:
	/** Raised whenever the colour is set, also to the same colour, and once at begin play. */
	UFUNCTION(BlueprintNativeEvent, Category = "Pencil")
	void ColorChanged(FLinearColor OldColor, FLinearColor NewColor);

	/** Raised after every update of the current stroke. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Pencil")
	void StrokeUpdated(AStroke* Stroke);

	/** Colour given to new strokes. */
	UPROPERTY(EditAnywhere, Category = "Pencil")
	FLinearColor SelectedColor;
};
