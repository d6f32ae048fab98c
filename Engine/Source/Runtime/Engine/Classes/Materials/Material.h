#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"

#include "Material.generated.h"

/**
 * A material asset. It is never compiled or drawn; it declares its parameters with their default values, which
 * instances read through and override.
 */
UCLASS(BlueprintType)
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterial();

	using UMaterialInterface::GetMaterial;
	const UMaterial* GetMaterial() const override;

	/** The default when the parameter is declared; bOverriddenOnly finds nothing on a material. */
	bool GetScalarParameterValue(FName ParameterName, float& OutValue, bool bOverriddenOnly = false) const override;
	bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue, bool bOverriddenOnly = false) const override;

	/** Scalar parameters the material declares, by name, with their default values. */
	UPROPERTY(EditAnywhere, Category = "Material")
	TMap<FName, float> ScalarParameterDefaults;

	/** Vector (colour) parameters the material declares, by name, with their default values. */
	UPROPERTY(EditAnywhere, Category = "Material")
	TMap<FName, FLinearColor> VectorParameterDefaults;

	/** Drawn on both sides of each triangle. */
	UPROPERTY(EditAnywhere, Category = "Material")
	uint8 TwoSided : 1;
};
