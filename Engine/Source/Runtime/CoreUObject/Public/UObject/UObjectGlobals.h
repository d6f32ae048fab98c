#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/AssertionMacros.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;

/** What StaticConstructObject_Internal builds. */
struct FStaticConstructObjectParameters
{
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;

	explicit FStaticConstructObjectParameters(UClass* InClass)
		: Class(InClass)
	{
	}
};

/**
 * Completes the registration of every reflected type loaded so far (the compiled-in packages of each module
 * library): packages, delegate signatures, enums, structs, then classes after their super classes, then the
 * default objects. Running it again registers only libraries loaded since; programs call it once at start.
 */
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

/** The one path that creates objects: NewObject and CreateDefaultSubobject lead here. Null when refused. */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

/** The package of objects that belong to no package ("/Engine/Transient"). */
COREUOBJECT_API UPackage* GetTransientPackage();

COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* CreatePackage(UObject* Outer, const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* Outer, const TCHAR* PackageName);

/** A name for a new object of Class in Outer that no object there has: "ClassName_N". */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

/**
 * Finds an object by name in Outer, or anywhere when Outer is null: a short name ("PaperActor"), or a path
 * ("/Script/Quillmoor.PaperActor", subobjects after '.' or ':').
 */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);

/** The object named InName directly inside InOuter (or any top-level object of that name when InOuter is null). */
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false);

/** For compiled-in types: finds them; there are no assets to load. */
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name);

/** Every object (default objects excluded) whose outer, or an outer of it when nested, is Outer. */
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true);

/**
 * Frees the objects marked pending kill, and the objects inside them; objects with any of KeepFlags, and rooted
 * ones, stay. Raw pointers to freed objects dangle afterwards: world teardown calls this.
 */
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);

namespace CodeGen
{
	COREUOBJECT_API bool ReportRefusedClass(UClass* Class, UClass* RequiredBase);
	COREUOBJECT_API bool IsChildOfClass(UClass* Class, UClass* Base);
}

/** A new object of Class (a T or a subclass) in Outer; the transient package when Outer is null. */
template<class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	if (Class == nullptr || !CodeGen::IsChildOfClass(Class, T::StaticClass()))
	{
		CodeGen::ReportRefusedClass(Class, T::StaticClass());
		return nullptr;
	}
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template<class T>
T* NewObject(UObject* Outer = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass());
}

template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

template<class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	T* Result = FindObject<T>(Outer, Name, bExactClass);
	checkf(Result != nullptr, TEXT("Failed to find object '%s'"), Name);
	return Result;
}

template<class T>
T* FindObjectFast(UObject* Outer, FName Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name, bExactClass));
}

template<class T>
T* LoadObject(UObject* Outer, const TCHAR* Name)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name));
}

template<class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name);
}
