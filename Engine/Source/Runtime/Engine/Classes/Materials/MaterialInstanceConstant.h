#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"

#include "MaterialInstanceConstant.generated.h"

/** A material instance asset: its parent and values are authored, and do not change during play. */
UCLASS(BlueprintType)
class ENGINE_API UMaterialInstanceConstant : public UMaterialInstance
{
	GENERATED_BODY()

public:
	UMaterialInstanceConstant();

	/** Sets the parent while the asset is authored. */
	void SetParentEditorOnly(UMaterialInterface* NewParent);

	/** Sets a scalar value while the asset is authored. */
	void SetScalarParameterValueEditorOnly(FName ParameterName, float Value);

	/** Sets a vector value while the asset is authored. */
	void SetVectorParameterValueEditorOnly(FName ParameterName, const FLinearColor& Value);

	/** Drops every authored value. */
	void ClearParameterValuesEditorOnly();
};
