/*
 * Holds parameter overrides on top of a parent, which may be a material or another instance. A
 * lookup tries the instance's own list and then asks the parent, so the nearest override wins. The
 * chain has to stay free of loops, since lookups recurse along it; SetParentInternal guards that.
 */
#include "Materials/MaterialInstance.h"

#include "Materials/Material.h"
#include "UObject/Casts.h"

UMaterialInstance::UMaterialInstance()
	: Parent(nullptr)
{
}

const UMaterial* UMaterialInstance::GetMaterial() const
{
	// The cast selects the const overload; a chain that ends without a parent gives null.
	return Parent != nullptr ? static_cast<const UMaterialInterface*>(Parent)->GetMaterial() : nullptr;
}

bool UMaterialInstance::GetScalarParameterValue(FName ParameterName, float& OutValue, bool bOverriddenOnly) const
{
	const FScalarParameterValue* Own = ScalarParameterValues.FindByPredicate(
		[ParameterName](const FScalarParameterValue& Value) { return Value.ParameterName == ParameterName; });
	if (Own != nullptr)
	{
		OutValue = Own->ParameterValue;
		return true;
	}
	// An instance's own value counts as overridden at any level, so the flag is passed on
	// unchanged for the parent to judge.
	return Parent != nullptr && Parent->GetScalarParameterValue(ParameterName, OutValue, bOverriddenOnly);
}

bool UMaterialInstance::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue, bool bOverriddenOnly) const
{
	const FVectorParameterValue* Own = VectorParameterValues.FindByPredicate(
		[ParameterName](const FVectorParameterValue& Value) { return Value.ParameterName == ParameterName; });
	if (Own != nullptr)
	{
		OutValue = Own->ParameterValue;
		return true;
	}
	return Parent != nullptr && Parent->GetVectorParameterValue(ParameterName, OutValue, bOverriddenOnly);
}

bool UMaterialInstance::SetParentInternal(UMaterialInterface* NewParent)
{
	// Walks up from the proposed parent and refuses it if this instance is found. If A has parent
	// B, giving B the parent A reaches B again and returns false, with the old parent kept. Null
	// is accepted and detaches the instance.
	for (const UMaterialInterface* Ancestor = NewParent; Ancestor != nullptr;)
	{
		if (Ancestor == this)
		{
			return false;
		}
		const UMaterialInstance* AncestorInstance = Cast<UMaterialInstance>(Ancestor);
		Ancestor = AncestorInstance != nullptr ? AncestorInstance->Parent : nullptr;
	}
	Parent = NewParent;
	return true;
}

void UMaterialInstance::SetScalarParameterValueInternal(FName ParameterName, float Value)
{
	FScalarParameterValue* Own = ScalarParameterValues.FindByPredicate(
		[ParameterName](const FScalarParameterValue& Existing) { return Existing.ParameterName == ParameterName; });
	// Adding an entry only when the name is absent keeps one entry per name.
	if (Own == nullptr)
	{
		Own = &ScalarParameterValues.AddDefaulted_GetRef();
		Own->ParameterName = ParameterName;
	}
	Own->ParameterValue = Value;
}

void UMaterialInstance::SetVectorParameterValueInternal(FName ParameterName, const FLinearColor& Value)
{
	FVectorParameterValue* Own = VectorParameterValues.FindByPredicate(
		[ParameterName](const FVectorParameterValue& Existing) { return Existing.ParameterName == ParameterName; });
	if (Own == nullptr)
	{
		Own = &VectorParameterValues.AddDefaulted_GetRef();
		Own->ParameterName = ParameterName;
	}
	Own->ParameterValue = Value;
}

// The parent stays, so later lookups fall through to it.
void UMaterialInstance::ClearParameterValuesInternal()
{
	ScalarParameterValues.Empty();
	VectorParameterValues.Empty();
}
