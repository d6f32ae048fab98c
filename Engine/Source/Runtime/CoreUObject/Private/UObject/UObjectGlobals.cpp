/*
 * Creates, names, finds and frees objects. StaticConstructObject_Internal checks the class,
 * settles outer and name, and hands them to ConstructObject, which runs the class constructor in
 * zeroed memory while an FObjectInitializer carries the identity to UObjectBase. Lookups split a
 * path into names and walk UObjectHash from the package inwards. The load functions are the same
 * lookup with a class check, so they find only objects that already exist.
 */
#include "UObject/UObjectGlobals.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ObjectSystemInternals.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"

#include <cstring>
#include <new>

namespace
{
	std::align_val_t ObjectAlignment(const UClass* Class)
	{
		// Never below 16: a class asking for 8 gets 16, and one asking for 64 keeps 64.
		const int32 Alignment = Class->GetMinAlignment() > 16 ? Class->GetMinAlignment() : 16;
		return static_cast<std::align_val_t>(Alignment);
	}

	// Alignments the plain allocator gives are asked of it: it is faster than the aligned one.
	bool NeedsAlignedAllocation(std::align_val_t Alignment)
	{
		return static_cast<SIZE_T>(Alignment) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
	}
}

UObject* FObjectSystemInternals::ConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
	checkf(Class->ClassConstructor != nullptr, TEXT("The class %s has no native constructor"), *Class->GetName());
	const SIZE_T Size = static_cast<SIZE_T>(Class->GetPropertiesSize());
	const std::align_val_t Alignment = ObjectAlignment(Class);
	// FreeObject has to make the same choice between the two forms, which is why it is given the
	// alignment.
	void* Memory = NeedsAlignedAllocation(Alignment) ? ::operator new(Size, Alignment) : ::operator new(Size);
	std::memset(Memory, 0, Size);
	{
		// The initializer lives only for the constructor call, where UObjectBase reads it through
		// GetCurrent. It is gone before the default overrides and PostInitProperties run.
		FObjectInitializer Initializer(Memory, Class, Outer, Name, Flags);
		Class->ClassConstructor(Initializer);
	}
	UObject* Object = static_cast<UObject*>(Memory);
	Class->ApplyDefaultOverrides(Object);
	Object->PostInitProperties();
	return Object;
}

int32 FObjectSystemInternals::AllocationAlignment(const UObject* Object)
{
	// Has to be asked before FreeObject is called: once the destructor has run, the object can no
	// longer be asked for its class.
	return static_cast<int32>(ObjectAlignment(Object->GetClass()));
}

void FObjectSystemInternals::FreeObject(UObject* Object, int32 Alignment)
{
	Object->~UObject();
	if (NeedsAlignedAllocation(static_cast<std::align_val_t>(Alignment)))
	{
		::operator delete(static_cast<void*>(Object), static_cast<std::align_val_t>(Alignment));
	}
	else
	{
		::operator delete(static_cast<void*>(Object));
	}
}

bool CodeGen::IsChildOfClass(UClass* Class, UClass* Base)
{
	return Class->IsChildOf(Base);
}

bool CodeGen::ReportRefusedClass(UClass* Class, UClass* RequiredBase)
{
	// ensureMsgf returns its condition, so this reports the class and answers false. Class may be
	// null, RequiredBase may not.
	return ensureMsgf(false, TEXT("NewObject: %s is not a class derived from %s"), Class != nullptr ? *Class->GetName() : TEXT("null"),
		*RequiredBase->GetName());
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = Params.Class;
	checkf(Class != nullptr, TEXT("NewObject needs a class"));
	// An abstract class or one without a native constructor is reported and gives null, which
	// callers must handle. A missing class, an unfitting outer or a taken name stops at a checkf
	// instead.
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		ensureMsgf(false, TEXT("Unable to create an object of the abstract class %s"), *Class->GetName());
		return nullptr;
	}
	if (Class->ClassConstructor == nullptr)
	{
		ensureMsgf(false, TEXT("Unable to create an object of %s: the class has no native constructor"), *Class->GetName());
		return nullptr;
	}
	UObject* Outer = Params.Outer;
	// Packages may stay without an outer. The exception also keeps GetTransientPackage from
	// calling itself here while the transient package is being created.
	if (Outer == nullptr && !Class->IsChildOf(UPackage::StaticClass()))
	{
		Outer = GetTransientPackage();
	}
	if (Outer != nullptr && Class->ClassWithin != nullptr)
	{
		checkf(Outer->IsA(Class->ClassWithin), TEXT("Objects of class %s must be created inside a %s, not in %s"), *Class->GetName(),
			*Class->ClassWithin->GetName(), *Outer->GetFullName());
	}
	// A made-up name is free already.
	const FName Name = Params.Name.IsNone() ? MakeUniqueObjectName(Outer, Class) : Params.Name;
	checkf(Params.Name.IsNone() || UObjectHash::Find(Outer, Name) == nullptr, TEXT("An object named %s already exists in %s"),
		*Name.ToString(), Outer != nullptr ? *Outer->GetPathName() : TEXT("no outer"));
	return FObjectSystemInternals::ConstructObject(Class, Outer, Name, Params.SetFlags);
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	// The plain base name with each candidate number; a class whose own name has a number keeps it in the text.
	FName Base = BaseName;
	if (Base.IsNone())
	{
		Base = Class->GetFName();
		if (Base.GetNumber() != NAME_NO_NUMBER_INTERNAL)
		{
			// A class named Foo_2 thus yields Foo_2_0 or Foo_2_1, rather than having its 2
			// replaced. A number in a given BaseName, in contrast, is replaced by the candidate's.
			Base = FName(*Base.ToString(), NAME_NO_NUMBER_INTERNAL);
		}
	}
	UClass* MutableClass = const_cast<UClass*>(Class);
	while (true)
	{
		// The counter belongs to the class and is shared by all outers, so the numbers inside one
		// outer can have gaps. It advances on failure too: at 3 with Foo_3 taken, Foo_4 is
		// returned and the next call starts at 5.
		const FName Candidate(Base, NAME_EXTERNAL_TO_INTERNAL(MutableClass->ClassUnique++));
		if (UObjectHash::Find(Outer, Candidate) == nullptr)
		{
			return Candidate;
		}
	}
}

UPackage* GetTransientPackage()
{
	static UPackage* Transient = nullptr;
	if (Transient == nullptr)
	{
		Transient = CreatePackage(TEXT("/Engine/Transient"));
		Transient->SetFlags(RF_Transient);
		// Rooted because the static pointer alone would not keep the package from garbage
		// collection.
		Transient->AddToRoot();
	}
	return Transient;
}

UPackage* FindPackage(UObject* Outer, const TCHAR* PackageName)
{
	// FNAME_Find does not register the name, so asking for unknown packages does not grow the name
	// table.
	UObject* Found = UObjectHash::Find(Outer, FName(PackageName, FNAME_Find));
	return Found != nullptr && Found->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(Found) : nullptr;
}

UPackage* CreatePackage(UObject* Outer, const TCHAR* PackageName)
{
	// Asking for the package class first: creating it may create this very package.
	UClass* PackageClass = UPackage::StaticClass();
	if (UPackage* Existing = FindPackage(Outer, PackageName))
	{
		return Existing;
	}
	FStaticConstructObjectParameters Params(PackageClass);
	Params.Outer = Outer;
	Params.Name = FName(PackageName);
	Params.SetFlags = RF_Public;
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	return CreatePackage(nullptr, PackageName);
}

namespace
{
	bool ClassMatches(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		if (Class == nullptr)
		{
			return true;
		}
		return bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
	}

	bool IsTopLevel(const UObject* Object)
	{
		// True for an object without an outer and for one directly inside such an object, but not
		// for anything nested deeper.
		return Object->GetOuter() == nullptr || Object->GetOuter()->GetOuter() == nullptr;
	}

	/** "Class'/Script/Pkg.Name'" -> "/Script/Pkg.Name". */
	FString StripClassPrefix(const FString& Path)
	{
		const int32 Quote = Path.Find(TEXT("'"));
		// For "Class'/A.B'" the quote is at 5 and the length is 11, so four characters from 6 are
		// kept: "/A.B". The length test stops a single closing quote from counting as both ends.
		if (Quote != INDEX_NONE && Path.EndsWith(TEXT("'")) && Path.Len() > Quote + 1)
		{
			return Path.Mid(Quote + 1, Path.Len() - Quote - 2);
		}
		return Path;
	}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass)
{
	if (InOuter != nullptr)
	{
		// With an outer this is one exact lookup among its direct inner objects. It does not test
		// for pending kill, while the search without an outer skips such objects.
		UObject* Found = UObjectHash::Find(InOuter, InName);
		return Found != nullptr && ClassMatches(Found, Class, bExactClass) ? Found : nullptr;
	}
	UObject* Result = nullptr;
	UObjectHash::ForEachNamed(InName, [&](UObject* Candidate)
	{
		if (IsTopLevel(Candidate) && ClassMatches(Candidate, Class, bExactClass) && !Candidate->IsPendingKill())
		{
			Result = Candidate;
			return false;
		}
		return true;
	});
	return Result;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	const FString Path = StripClassPrefix(FString(Name));
	if (Path.IsEmpty())
	{
		return nullptr;
	}
	// Split "/Script/Pkg.Object:Sub.Inner" into names, the package first.
	TArray<FString> Parts;
	int32 Start = 0;
	// Runs one step past the last character so that the final part is added as well:
	// "/Script/Pkg.Foo:Bar" gives "/Script/Pkg", "Foo" and "Bar".
	for (int32 Index = 0; Index <= Path.Len(); ++Index)
	{
		if (Index == Path.Len() || (*Path)[Index] == '.' || (*Path)[Index] == ':')
		{
			Parts.Add(Path.Mid(Start, Index - Start));
			Start = Index + 1;
		}
	}
	if (Parts.Num() == 1)
	{
		// A single part with a leading slash names a package. Any other single part is searched
		// inside InOuter or, without one, at the top levels.
		if (InOuter == nullptr && (*Path)[0] == '/')
		{
			UObject* Package = FindPackage(nullptr, *Path);
			return Package != nullptr && ClassMatches(Package, Class, bExactClass) ? Package : nullptr;
		}
		return StaticFindObjectFast(Class, InOuter, FName(*Path, FNAME_Find), bExactClass);
	}
	UObject* Outer = InOuter;
	int32 First = 0;
	// Without an outer the first part must name a package; with one, every part is looked up
	// beneath it.
	if (InOuter == nullptr)
	{
		Outer = FindPackage(nullptr, *Parts[0]);
		First = 1;
		if (Outer == nullptr)
		{
			return nullptr;
		}
	}
	for (int32 Index = First; Index < Parts.Num(); ++Index)
	{
		const FName PartName(*Parts[Index], FNAME_Find);
		// None means that the name was never registered, so no object can bear it.
		if (PartName.IsNone())
		{
			return nullptr;
		}
		Outer = UObjectHash::Find(Outer, PartName);
		if (Outer == nullptr)
		{
			return nullptr;
		}
	}
	// Only the object at the end of the path is tested against Class; those on the way may be of
	// any class.
	return ClassMatches(Outer, Class, bExactClass) ? Outer : nullptr;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name)
{
	return StaticFindObject(Class, InOuter, Name);
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name)
{
	// The UClass filter is what makes the downcast valid; a failed lookup stays null.
	UClass* Class = static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), InOuter, Name));
	return Class != nullptr && (BaseClass == nullptr || Class->IsChildOf(BaseClass)) ? Class : nullptr;
}

namespace
{
	void AddObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects)
	{
		UObjectHash::ForEachInner(Outer, [&Results, bIncludeNestedObjects](UObject* Inner)
		{
			if (!Inner->IsPendingKill() && !Inner->HasAnyFlags(RF_ClassDefaultObject))
			{
				Results.Add(Inner);
			}
			// Objects left out above are still descended into, so the inner objects of a class
			// default object can appear in the results.
			if (bIncludeNestedObjects)
			{
				AddObjectsWithOuter(Inner, Results, true);
			}
		});
	}
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects)
{
	// Results is added to, not emptied first, and a null Outer leaves it as it was.
	if (Outer != nullptr)
	{
		AddObjectsWithOuter(Outer, Results, bIncludeNestedObjects);
	}
}
