#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "LightComponentBase.generated.h"

/** A light: its brightness, colour and whether it lights the world. Nothing is lit; the settings are kept. */
UCLASS(Abstract, HideCategories = (Trigger, Activation, "Components|Activation", Physics), ShowCategories = (Mobility))
class ENGINE_API ULightComponentBase : public USceneComponent
{
	GENERATED_BODY()

public:
	ULightComponentBase();

	/** Sets whether the light casts shadows. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Lighting")
	void SetCastShadows(bool bNewValue);

	/** The light's colour as a linear colour. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Lighting")
	FLinearColor GetLightColor() const;

	/** Brightness of the light (a factor for a sky light). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light", meta = (UIMin = "0.0", UIMax = "20.0"))
	float Intensity;

	/** Colour of the light (sRGB). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	FColor LightColor;

	/** The light lights the world at all. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	uint8 bAffectsWorld : 1;

	/** The light casts shadows. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	uint8 CastShadows : 1;
};
