#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/Function.h"
#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "BlueprintGeneratedClass.generated.h"

class FProperty;

/** A value a script class sets over its parent's defaults: a property of the object or of one of its default subobjects. */
struct FScriptDefault
{
	/** None for the object's own properties, else the default subobject (component) that holds Property. */
	FName SubobjectName;
	const FProperty* Property = nullptr;
	/** Writes the value at the address of the property's value; the value was checked against Property. */
	TFunction<void(void* Address)> Write;
};

/**
 * A class made at run time by content (levels and scripted assets): it derives from a native or script class,
 * sets defaults over its parent's, implements events and interfaces with callables. FScriptClassBuilder makes
 * them; objects of the class are objects of its nearest native class.
 */
UCLASS()
class COREUOBJECT_API UBlueprintGeneratedClass : public UClass
{
	GENERATED_BODY()

public:
	UBlueprintGeneratedClass() = default;

	/** Adds a default; later defaults of the same property win. */
	void AddDefaultOverride(FScriptDefault Default);

	const TArray<FScriptDefault>& GetDefaultOverrides() const
	{
		return DefaultOverrides;
	}

	/** Applies the super script classes' defaults, then this class's, in the order they were added. */
	void ApplyDefaultOverrides(UObject* Object) const override;

private:
	TArray<FScriptDefault> DefaultOverrides;
};
