#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectHash.h"

namespace CodeGen
{
	struct FClassParams;
	struct FPropertyParams;
	struct FFunctionParams;
	struct FMetaDataPairParam;
}

/** The object system's own access to the private parts of objects and classes. */
struct FObjectSystemInternals
{
	/** Allocates zeroed memory for an object of Class and runs its constructors, then its default overrides. */
	static UObject* ConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

	/** The alignment an object was allocated with; read it while the object's class still exists. */
	static int32 AllocationAlignment(const UObject* Object);

	/** Keeps an object that has just been marked pending kill for the next garbage collection. */
	static void AddPendingKill(UObject* Object);

	/** Runs the destructor of an object and frees its memory. */
	static void FreeObject(UObject* Object, int32 Alignment);

	static void SetClass(UObjectBase* Object, UClass* Class)
	{
		Object->ClassPrivate = Class;
	}

	static void SetOuter(UObjectBase* Object, UObject* Outer)
	{
		UObjectHash::Remove(Object);
		Object->OuterPrivate = Outer;
		UObjectHash::Add(Object);
	}

	static void SetClassParams(UClass* Class, const CodeGen::FClassParams* Params)
	{
		Class->Params = Params;
	}

	/** Builds the properties, functions and interface table of a native class, super classes first. */
	static void LinkNativeClass(UClass* Class);

	static bool IsLinked(const UClass* Class)
	{
		return Class->bLinked;
	}

	static void MarkScriptFunctions(UClass* Class)
	{
		Class->bHasScriptFunctions = true;
	}
};

namespace CodeGen
{
	/** A property from its generated parameters, owned by Owner (a struct or an outer property). */
	FProperty* CreateProperty(UStruct* OwnerStruct, FField* OwnerField, const FPropertyParams& Params);

	/** A function of Outer (a class, or a package for delegate signatures) from its generated parameters. */
	UFunction* CreateFunction(UObject* Outer, const FFunctionParams& Params);

	void AddMetaData(UField* Field, const FMetaDataPairParam* MetaData, int32 Num);
	void AddMetaData(FField* Field, const FMetaDataPairParam* MetaData, int32 Num);
}
