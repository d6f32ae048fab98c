/*
 * Implements the run-time behaviour of classes: lookup of functions and interfaces along the super
 * chain, lazy creation of the default object, and the steps that make a class usable. Bind copies
 * inherited settings from the super class, so the super must be bound first; StaticLink then sets
 * bLinked, without which GetDefaultObject creates nothing. Functions with script bodies can be
 * added later through AddScriptFunction.
 */
#include "UObject/Class.h"

#include "Misc/AssertionMacros.h"
#include "UObject/ObjectSystemInternals.h"
#include "UObject/ReflectionCodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"

// Returns the existing default object or builds it on demand. The result is null if creation is
// declined, or if the class is not linked or has no constructor.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (ClassDefaultObject == nullptr && bCreateIfNeeded && bLinked && ClassConstructor != nullptr)
	{
		if (UClass* Super = GetSuperClass())
		{
			// The super's default object has to exist before the one derived from it is
			// constructed.
			Super->GetDefaultObject();
		}
		// Checked again because building the super's default object may run code that asks for
		// this one.
		if (ClassDefaultObject == nullptr)
		{
			ClassDefaultObject = FObjectSystemInternals::ConstructObject(this, GetOuter(), FName(*GetDefaultObjectName()),
				static_cast<EObjectFlags>(RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject));
		}
	}
	return ClassDefaultObject;
}

FString UClass::GetDefaultObjectName() const
{
	return FString(TEXT("Default__")) + GetName();
}

const TCHAR* UClass::GetPrefixCPP() const
{
	static const FName ActorName(TEXT("Actor"));
	static const FName EnginePackageName(TEXT("/Script/Engine"));
	for (const UClass* Class = this; Class != nullptr; Class = Class->GetSuperClass())
	{
		// The package is compared as well, so a class named Actor in some other package does not
		// earn the "A" prefix.
		if (Class->GetFName() == ActorName && Class->GetOuter() != nullptr && Class->GetOuter()->GetFName() == EnginePackageName)
		{
			return TEXT("A");
		}
	}
	return TEXT("U");
}

bool UClass::ImplementsInterface(const UClass* InterfaceClass) const
{
	if (InterfaceClass == nullptr || !InterfaceClass->HasAnyClassFlags(CLASS_Interface))
	{
		return false;
	}
	for (const UClass* Class = this; Class != nullptr; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// IsChildOf also accepts an interface that derives from the requested one.
			if (Interface.Class->IsChildOf(InterfaceClass))
			{
				return true;
			}
		}
	}
	return false;
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class != nullptr; Class = Class->GetSuperClass())
	{
		// The search starts at the most derived class, so an override hides the super's function
		// of the same name.
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FunctionName)
{
	FuncMap.Add(FunctionName, Function);
}

void UClass::RemoveFunctionFromFunctionMap(UFunction* Function)
{
	FuncMap.Remove(Function->GetFName());
}

void UClass::AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	const FName Name(InName);
	for (FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		if (Entry.Name == Name)
		{
			// Registering a name twice replaces the pointer, so the table keeps one entry per
			// name.
			Entry.Pointer = InPointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{Name, InPointer});
}

FNativeFuncPtr UClass::FindNativeFunction(FName InName) const
{
	for (const FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		if (Entry.Name == InName)
		{
			return Entry.Pointer;
		}
	}
	return nullptr;
}

void UClass::Bind()
{
	UClass* Super = GetSuperClass();
	if (Super == nullptr)
	{
		// A root class has nothing to inherit from; it just gets a config name if none was given.
		if (ClassConfigName.IsNone())
		{
			ClassConfigName = FName(TEXT("Engine"));
		}
		return;
	}
	const EClassFlags Cleared = Params != nullptr ? Params->ClearedFlags : CLASS_None;
	// Takes over the super's inheritable flags except those this class clears. With inheritable
	// flags X and Y on the super and Y in ClearedFlags, only X is added; flags already set here
	// stay.
	ClassFlags |= (Super->ClassFlags & CLASS_Inherit) & ~Cleared;
	if (ClassConfigName.IsNone())
	{
		ClassConfigName = Super->ClassConfigName;
	}
	if (ClassWithin == nullptr)
	{
		ClassWithin = Super->ClassWithin;
	}
	bHasScriptFunctions = bHasScriptFunctions || Super->bHasScriptFunctions;
	if (Params == nullptr)
	{
		// Made at run time: objects are the super class's native objects.
		if (ClassConstructor == nullptr)
		{
			ClassConstructor = Super->ClassConstructor;
		}
		if (GetPropertiesSize() < Super->GetPropertiesSize())
		{
			// Objects will be built by the super's constructor, so the size must cover at least
			// the super's layout.
			SetPropertiesSize(Super->GetPropertiesSize(), Super->GetMinAlignment());
		}
	}
}

void UClass::StaticLink()
{
	UStruct::StaticLink();
	// PropertyLink is walked after UStruct::StaticLink, which prepares the chain. One instanced
	// reference is enough to flag the whole class.
	for (FProperty* Property = PropertyLink; Property != nullptr; Property = Property->PropertyLinkNext)
	{
		if (Property->HasAnyPropertyFlags(static_cast<EPropertyFlags>(CPF_InstancedReference | CPF_ContainsInstancedReference)))
		{
			ClassFlags |= CLASS_HasInstancedReference;
		}
	}
	bLinked = true;
}

// Adds a function whose body is a script callable. Signature, if given, is the function being
// overridden or matched: it becomes the super struct and supplies flags and parameter size. The
// name must not yet be in this class's own map, though a super class may have it.
UFunction* UClass::AddScriptFunction(FName FunctionName, UFunction* Signature, FScriptFunctionBody Body, EFunctionFlags ExtraFlags)
{
	checkf(FuncMap.Find(FunctionName) == nullptr, TEXT("%s already has a function %s"), *GetName(), *FunctionName.ToString());
	UFunction* Function = NewObject<UFunction>(this, FunctionName, RF_Public);
	if (Signature != nullptr)
	{
		Function->SetSuperStruct(Signature);
		// The new function runs a script body and is no delegate, so those markers are not carried
		// over from the signature.
		Function->FunctionFlags = (Signature->FunctionFlags & ~(FUNC_Native | FUNC_Delegate | FUNC_MulticastDelegate)) | ExtraFlags;
		Function->ParmsSize = Signature->ParmsSize;
	}
	else
	{
		Function->FunctionFlags = FUNC_Public | FUNC_BlueprintEvent | ExtraFlags;
	}
	Function->SetScriptBody(MoveTemp(Body));
	Function->StaticLink();
	AddChild(Function);
	AddFunctionToFunctionMap(Function, FunctionName);
	// Bind copies bHasScriptFunctions from the super just once, so classes that already derive
	// from this one have to be visited here.
	for (TObjectIterator<UClass> It; It; ++It)
	{
		if (It->IsChildOf(this))
		{
			FObjectSystemInternals::MarkScriptFunctions(*It);
		}
	}
	return Function;
}

void UClass::AddScriptInterface(UClass* InterfaceClass)
{
	check(InterfaceClass != nullptr && InterfaceClass->HasAnyClassFlags(CLASS_Interface));
	FImplementedInterface Entry;
	Entry.Class = InterfaceClass;
	Entry.bImplementedByK2 = true;
	Interfaces.Add(Entry);
}

// The base version does nothing, which ends the walk up the super classes begun by
// UBlueprintGeneratedClass.
void UClass::ApplyDefaultOverrides(UObject*) const
{
}
