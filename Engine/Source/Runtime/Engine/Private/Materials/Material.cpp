/*
 * Root of a material parent chain: it returns itself as the material and answers parameter lookups
 * from its own defaults.
 */
#include "Materials/Material.h"

UMaterial::UMaterial()
	: TwoSided(false)
{
}

const UMaterial* UMaterial::GetMaterial() const
{
	return this;
}

bool UMaterial::GetScalarParameterValue(FName ParameterName, float& OutValue, bool bOverriddenOnly) const
{
	const float* Default = ScalarParameterDefaults.Find(ParameterName);
	// A default is not an override, so an overridden-only query fails here and leaves OutValue
	// untouched.
	if (bOverriddenOnly || Default == nullptr)
	{
		return false;
	}
	OutValue = *Default;
	return true;
}

bool UMaterial::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue, bool bOverriddenOnly) const
{
	const FLinearColor* Default = VectorParameterDefaults.Find(ParameterName);
	if (bOverriddenOnly || Default == nullptr)
	{
		return false;
	}
	OutValue = *Default;
	return true;
}
