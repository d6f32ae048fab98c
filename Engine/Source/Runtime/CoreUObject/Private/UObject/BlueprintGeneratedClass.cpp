/*
 * Records default values set by a run-time class and writes them into an object, super classes
 * first, so that a derived class's value replaces an inherited one.
 */
#include "UObject/BlueprintGeneratedClass.h"

#include "UObject/Object.h"
#include "UObject/UnrealType.h"

void UBlueprintGeneratedClass::AddDefaultOverride(FScriptDefault Default)
{
	DefaultOverrides.Add(MoveTemp(Default));
}

void UBlueprintGeneratedClass::ApplyDefaultOverrides(UObject* Object) const
{
	if (const UClass* Super = GetSuperClass())
	{
		Super->ApplyDefaultOverrides(Object);
	}
	for (const FScriptDefault& Default : DefaultOverrides)
	{
		UObject* Target = Default.SubobjectName.IsNone() ? Object : Object->GetDefaultSubobjectByName(Default.SubobjectName);
		// An override is skipped when its subobject is missing or is not of the class that
		// declares the property, since the property's offset has meaning only inside that class.
		if (Target != nullptr && Target->IsA(Default.Property->GetOwnerClass()))
		{
			Default.Write(Default.Property->ContainerPtrToValuePtr<void>(Target));
		}
	}
}
