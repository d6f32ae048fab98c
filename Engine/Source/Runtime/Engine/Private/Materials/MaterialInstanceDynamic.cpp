/*
 * Creates material instances at run time and forwards parameter changes to the base instance,
 * whose overrides and parent lookup do the work.
 */
#include "Materials/MaterialInstanceDynamic.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

UMaterialInstanceDynamic::UMaterialInstanceDynamic()
{
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter)
{
	// NAME_None lets NewObject pick a unique name.
	return Create(ParentMaterial, InOuter, NAME_None);
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name)
{
	// Without an outer the instance goes into the transient package, which is not saved.
	UObject* Outer = InOuter != nullptr ? InOuter : GetTransientPackage();
	UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(Outer, Name);
	// The loop check cannot refuse here, because a new instance is in nobody's parent chain yet.
	Instance->SetParentInternal(ParentMaterial);
	return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
	SetScalarParameterValueInternal(ParameterName, Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
	SetVectorParameterValueInternal(ParameterName, Value);
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName)
{
	// The lookup result is ignored, so this zero is what callers get for an unknown parameter.
	float Value = 0.f;
	GetScalarParameterValue(ParameterName, Value);
	return Value;
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(FName ParameterName)
{
	FLinearColor Value(0.f, 0.f, 0.f, 0.f);
	GetVectorParameterValue(ParameterName, Value);
	return Value;
}

void UMaterialInstanceDynamic::ClearParameterValues()
{
	ClearParameterValuesInternal();
}
