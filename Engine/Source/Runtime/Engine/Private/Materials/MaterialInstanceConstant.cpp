/*
 * Exposes the protected-style setters of the base instance under editor-only names, adding no
 * state or checks.
 */
#include "Materials/MaterialInstanceConstant.h"

UMaterialInstanceConstant::UMaterialInstanceConstant()
{
}

void UMaterialInstanceConstant::SetParentEditorOnly(UMaterialInterface* NewParent)
{
	// The result is dropped: a parent that would close a loop is ignored and the previous one
	// stays.
	SetParentInternal(NewParent);
}

void UMaterialInstanceConstant::SetScalarParameterValueEditorOnly(FName ParameterName, float Value)
{
	SetScalarParameterValueInternal(ParameterName, Value);
}

void UMaterialInstanceConstant::SetVectorParameterValueEditorOnly(FName ParameterName, const FLinearColor& Value)
{
	SetVectorParameterValueInternal(ParameterName, Value);
}

void UMaterialInstanceConstant::ClearParameterValuesEditorOnly()
{
	ClearParameterValuesInternal();
}
