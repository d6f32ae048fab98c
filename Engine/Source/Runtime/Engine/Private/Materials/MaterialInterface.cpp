/*
 * Base behaviour for materials and instances: no material and no parameters unless a derived type
 * answers.
 */
#include "Materials/MaterialInterface.h"

UMaterialInterface::UMaterialInterface()
{
}

UMaterial* UMaterialInterface::GetMaterial()
{
	// Casting to const picks the other overload; without it this method would call itself
	// endlessly.
	return const_cast<UMaterial*>(static_cast<const UMaterialInterface*>(this)->GetMaterial());
}

const UMaterial* UMaterialInterface::GetMaterial() const
{
	return nullptr;
}

UMaterial* UMaterialInterface::GetBaseMaterial()
{
	return GetMaterial();
}

bool UMaterialInterface::GetScalarParameterValue(FName, float&, bool) const
{
	return false;
}

bool UMaterialInterface::GetVectorParameterValue(FName, FLinearColor&, bool) const
{
	return false;
}
