#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "MaterialInterface.generated.h"

class UMaterial;

/** Something a mesh slot can be drawn with: a material or an instance of one with its own parameter values. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	UMaterialInterface();

	/** The material at the root of this one's parent chain, or null when the chain ends without one. */
	virtual UMaterial* GetMaterial();
	virtual const UMaterial* GetMaterial() const;

	/** The material at the root of this one's parent chain. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	UMaterial* GetBaseMaterial();

	/**
	 * The value of a scalar parameter: this object's own, else its parent's, else the material's default.
	 * With bOverriddenOnly only values set on instances count. False when the parameter is unknown.
	 */
	virtual bool GetScalarParameterValue(FName ParameterName, float& OutValue, bool bOverriddenOnly = false) const;

	/** As GetScalarParameterValue, for vector (colour) parameters. */
	virtual bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue, bool bOverriddenOnly = false) const;
};
