/*
 * Builds a UClass at run time and attaches C++ callables to it as script functions. An interface
 * the parent lacks must be added with Implement before Override can find its functions.
 */
#include "TestScriptClass.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

FTestScriptClass::FTestScriptClass(UClass* Parent, const TCHAR* Name)
{
	Class = NewObject<UClass>(GetTransientPackage(), UClass::StaticClass(), FName(Name));
	Class->SetSuperStruct(Parent);
	Class->ClassFlags |= CLASS_CompiledFromBlueprint;
	Class->Bind();
	Class->StaticLink();
}

UFunction* FTestScriptClass::Override(FName FunctionName, FScriptFunctionBody Body)
{
	UFunction* Signature = Class->GetSuperClass()->FindFunctionByName(FunctionName);
	// Searched only when the parent has no such function: this class's own interfaces first, then
	// those of each ancestor, the first match supplying the signature.
	for (const UClass* Owner = Class; Signature == nullptr && Owner != nullptr; Owner = Owner->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Owner->Interfaces)
		{
			Signature = Signature != nullptr ? Signature : Interface.Class->FindFunctionByName(FunctionName);
		}
	}
	check(Signature != nullptr);
	return Class->AddScriptFunction(FunctionName, Signature, MoveTemp(Body));
}

void FTestScriptClass::Implement(UClass* InterfaceClass)
{
	Class->AddScriptInterface(InterfaceClass);
}
