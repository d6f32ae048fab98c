#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponentBase.h"

#include "SkyLightComponent.generated.h"

/** Light from the distant surroundings of the level. Nothing is lit; the settings are kept. */
UCLASS(ClassGroup = Lights, HideCategories = (Trigger, Activation, "Components|Activation", Physics), meta = (BlueprintSpawnableComponent))
class ENGINE_API USkyLightComponent : public ULightComponentBase
{
	GENERATED_BODY()

public:
	USkyLightComponent();

	/** Sets the brightness factor. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|SkyLight")
	void SetIntensity(float NewIntensity);

	/** Sets the colour (stored as sRGB). */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|SkyLight")
	void SetLightColor(FLinearColor NewLightColor);

	/** Sets the colour of the lower hemisphere when it is black-filled. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|SkyLight")
	void SetLowerHemisphereColor(const FLinearColor& InLowerHemisphereColor);

	/** Light from below the horizon is replaced by LowerHemisphereColor. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	uint8 bLowerHemisphereIsBlack : 1;

	/** The colour light from below the horizon is replaced by (linear). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	FLinearColor LowerHemisphereColor;

	/** Distance beyond which the surroundings count as sky, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	float SkyDistanceThreshold;
};
