#pragma once

#include "CoreMinimal.h"
#include "Actors/Strokes/Stroke.h"

#include "ColorStroke.generated.h"

class UMaterialInstanceDynamic;

/** A stroke with a colour, shown through a dynamic instance of its material. */
UCLASS()
class QUILLMOOR_API AColorStroke : public AStroke
{
	GENERATED_BODY()

public:
	AColorStroke();

	/** The stroke's colour. */
	virtual FLinearColor GetColor() const override;

	/** Sets the colour and shows it through the dynamic material, made on first use. */
	void SetColor(const FLinearColor& InColor);

	/** Takes the settings and, from a coloured stroke, the colour, shown through a dynamic material of its own. */
	virtual void CopyStrokeSettings(const AStroke& Source) override;

	/** The dynamic material that shows the colour, or null before the first colour or without a material. */
	UMaterialInstanceDynamic* GetDynamicMaterial() const;

protected:
	/** Vector parameter of the material that shows the colour. */
	UPROPERTY(EditAnywhere, Category = "Stroke")
	FName ColorParameterName;

	/** Dynamic instance on the mesh's material slot 0, made on first use. */
	UPROPERTY()
	UMaterialInstanceDynamic* DynamicMaterial;

	/** The stroke's colour. */
	FLinearColor Color;
};
