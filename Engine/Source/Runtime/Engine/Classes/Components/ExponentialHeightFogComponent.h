#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "ExponentialHeightFogComponent.generated.h"

/** Fog that thins out with height above the component. Nothing is drawn; the settings are kept. */
UCLASS(ClassGroup = Rendering, CollapseCategories, HideCategories = (Object, Mobility), EditInlineNew, meta = (BlueprintSpawnableComponent))
class ENGINE_API UExponentialHeightFogComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UExponentialHeightFogComponent();

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|ExponentialHeightFog")
	void SetFogDensity(float Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|ExponentialHeightFog")
	void SetFogInscatteringColor(FLinearColor Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|ExponentialHeightFog")
	void SetFogHeightFalloff(float Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|ExponentialHeightFog")
	void SetFogMaxOpacity(float Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|ExponentialHeightFog")
	void SetStartDistance(float Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|ExponentialHeightFog")
	void SetFogCutoffDistance(float Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|ExponentialHeightFog")
	void SetDirectionalInscatteringExponent(float Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|ExponentialHeightFog")
	void SetDirectionalInscatteringColor(FLinearColor Value);

	/** Density of the fog at the component's height (global density factor). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ExponentialHeightFogComponent", meta = (UIMin = "0", UIMax = ".05"))
	float FogDensity;

	/** How quickly the density falls off with height; larger values thin it faster. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ExponentialHeightFogComponent", meta = (UIMin = "0.001", UIMax = "2"))
	float FogHeightFalloff;

	/** The colour the fog lends what it covers (linear). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ExponentialHeightFogComponent")
	FLinearColor FogInscatteringColor;

	/** The most the fog may hide (0 clear, 1 opaque). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ExponentialHeightFogComponent", meta = (UIMin = "0", UIMax = "1"))
	float FogMaxOpacity;

	/** Distance from the camera where the fog starts, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ExponentialHeightFogComponent")
	float StartDistance;

	/** Beyond this distance from the camera there is no fog, in cm (0 means no cutoff). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ExponentialHeightFogComponent")
	float FogCutoffDistance;

	/** Exponent of the lobe of directional inscattering towards the sun. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "DirectionalInscattering")
	float DirectionalInscatteringExponent;

	/** Colour of the directional inscattering (linear). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "DirectionalInscattering")
	FLinearColor DirectionalInscatteringColor;

private:
	/** Stores a setting, marking the render state dirty when it changed. */
	template<class T>
	void SetFogSetting(T& Setting, const T& Value);
};
