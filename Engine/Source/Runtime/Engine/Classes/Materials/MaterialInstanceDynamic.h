#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"

#include "MaterialInstanceDynamic.generated.h"

/** A material instance made during play, whose parameter values game code changes. The values are recorded. */
UCLASS(BlueprintType)
class ENGINE_API UMaterialInstanceDynamic : public UMaterialInstance
{
	GENERATED_BODY()

public:
	UMaterialInstanceDynamic();

	/** A new instance of ParentMaterial (which may be null) inside InOuter (the transient package when null). */
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter);

	/** As Create, with a name for the new instance. */
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name);

	/** Sets this instance's value of a scalar parameter. */
	UFUNCTION(BlueprintCallable, meta = (Keywords = "SetFloatParameterValue"), Category = "Rendering|Material")
	void SetScalarParameterValue(FName ParameterName, float Value);

	/** Sets this instance's value of a vector (colour) parameter. */
	UFUNCTION(BlueprintCallable, meta = (Keywords = "SetColorParameterValue"), Category = "Rendering|Material")
	void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value);

	/** The value of a scalar parameter as drawn (this instance's, else the parent's); 0 when unknown. */
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetScalarParameterValue"), Category = "Rendering|Material")
	float K2_GetScalarParameterValue(FName ParameterName);

	/** The value of a vector parameter as drawn (this instance's, else the parent's); all zero when unknown. */
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetVectorParameterValue"), Category = "Rendering|Material")
	FLinearColor K2_GetVectorParameterValue(FName ParameterName);

	/** Drops every value set on this instance, so the parent's show again. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void ClearParameterValues();

	using UMaterialInstance::GetScalarParameterValue;
	using UMaterialInstance::GetVectorParameterValue;
};
