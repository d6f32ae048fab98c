#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

/**
 * A minimal class made at run time, as script classes are: it derives from Parent and may override events and
 * interface operations with C++ callables. Enough for object-system tests; content uses the script classes.
 */
class FTestScriptClass
{
public:
	FTestScriptClass(UClass* Parent, const TCHAR* Name);

	UClass* Get() const
	{
		return Class;
	}

	/** Overrides the function FunctionName of the parent (or of an implemented interface) with Body. */
	UFunction* Override(FName FunctionName, FScriptFunctionBody Body);

	/** Implements an interface as a script class does: no native part. */
	void Implement(UClass* InterfaceClass);

	/** A parameter of a running script function, by name. */
	template<class T>
	static T& Param(UFunction* Function, void* Parms, FName Name)
	{
		FProperty* Property = Function->FindPropertyByName(Name);
		check(Property != nullptr);
		return *Property->ContainerPtrToValuePtr<T>(Parms);
	}

private:
	UClass* Class;
};
