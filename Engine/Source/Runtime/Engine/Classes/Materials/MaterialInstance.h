#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"

#include "MaterialInstance.generated.h"

/** The value an instance gives a scalar parameter. */
USTRUCT(BlueprintType)
struct ENGINE_API FScalarParameterValue
{
	GENERATED_BODY()

	/** The parameter's name in the material. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ScalarParameterValue")
	FName ParameterName;

	/** The value, in the parameter's own unit. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ScalarParameterValue")
	float ParameterValue = 0.f;
};

/** The value an instance gives a vector (colour) parameter. */
USTRUCT(BlueprintType)
struct ENGINE_API FVectorParameterValue
{
	GENERATED_BODY()

	/** The parameter's name in the material. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "VectorParameterValue")
	FName ParameterName;

	/** The value: a linear colour or four numbers. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "VectorParameterValue")
	FLinearColor ParameterValue = FLinearColor(0.f, 0.f, 0.f, 0.f);
};

/**
 * A material drawn with its own parameter values: values set here win, the rest come from the parent (a material
 * or another instance).
 */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UMaterialInstance : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterialInstance();

	using UMaterialInterface::GetMaterial;
	const UMaterial* GetMaterial() const override;

	bool GetScalarParameterValue(FName ParameterName, float& OutValue, bool bOverriddenOnly = false) const override;
	bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue, bool bOverriddenOnly = false) const override;

protected:
	/** Sets the parent; refused (false) when it would make the parent chain a loop. */
	bool SetParentInternal(UMaterialInterface* NewParent);

	/** Sets this instance's value of a scalar parameter, adding it on first use. */
	void SetScalarParameterValueInternal(FName ParameterName, float Value);

	/** Sets this instance's value of a vector parameter, adding it on first use. */
	void SetVectorParameterValueInternal(FName ParameterName, const FLinearColor& Value);

	/** Drops every value set on this instance. */
	void ClearParameterValuesInternal();

public:
	/** The material or instance this one takes the values it does not set from. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "MaterialInstance")
	UMaterialInterface* Parent;

	/** Scalar values set on this instance, in the order they were first set. */
	UPROPERTY(EditAnywhere, Category = "MaterialInstance")
	TArray<FScalarParameterValue> ScalarParameterValues;

	/** Vector values set on this instance, in the order they were first set. */
	UPROPERTY(EditAnywhere, Category = "MaterialInstance")
	TArray<FVectorParameterValue> VectorParameterValues;
};
