/*
 * Implements the behaviour that objects share: identity and paths through the outer chain, type
 * tests through the class, event dispatch, and the steps of destruction. Destruction is staged:
 * MarkPendingKill queues the object, and the garbage collector later calls ConditionalBeginDestroy
 * and then ConditionalFinishDestroy before it frees the memory. Most state lives in flags, which
 * also guard those steps against running twice.
 */
#include "UObject/Object.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ObjectSystemInternals.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"

UObject::UObject() = default;

UObject::UObject(const FObjectInitializer&)
{
}

FString UObject::GetName() const
{
	return GetFName().ToString();
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter() != nullptr)
	{
		Top = Top->GetOuter();
	}
	// The cast is unchecked: it relies on the outermost object being a package.
	return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

UObject* UObject::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

// Builds the path from the outside in by recursion, leaving out StopOuter and everything above it.
// With package P, object A in it, B in A and C in B, C yields P.A:B.C; with A as StopOuter it
// yields B.C.
FString UObject::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return TEXT("None");
	}
	FString Result;
	const UObject* Outer = GetOuter();
	if (Outer != nullptr && Outer != StopOuter)
	{
		Result = Outer->GetPathName(StopOuter);
		// A subobject of a top-level object is separated by ':'; everything else by '.'.
		const bool bOuterIsTopLevel = !Outer->IsA(UPackage::StaticClass()) && Outer->GetOuter() != nullptr
			&& Outer->GetOuter()->IsA(UPackage::StaticClass());
		Result += bOuterIsTopLevel ? TEXT(":") : TEXT(".");
	}
	Result += GetName();
	return Result;
}

FString UObject::GetFullName() const
{
	FString Result = GetClass() != nullptr ? GetClass()->GetName() : FString(TEXT("None"));
	Result += TEXT(" ");
	Result += GetPathName();
	return Result;
}

UWorld* UObject::GetWorld() const
{
	return nullptr;
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return GetClass()->IsChildOf(SomeBase);
}

void UObject::MarkPendingKill()
{
	// A rooted object is spared by the collector, so marking one is treated as a caller's error.
	// Call RemoveFromRoot first.
	checkf(!IsRooted(), TEXT("Cannot destroy the rooted object %s"), *GetFullName());
	// A repeated call stops here, so the object is queued once per marking.
	if (!IsPendingKill())
	{
		SetInternalFlags(EInternalObjectFlags::PendingKill);
		FObjectSystemInternals::AddPendingKill(this);
	}
}

bool UObject::IsTemplate(EObjectFlags TemplateTypes) const
{
	// An object inside a template counts as one, so the flags of the outers are tested as well as
	// its own.
	for (const UObject* Object = this; Object != nullptr; Object = Object->GetOuter())
	{
		if (Object->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

UObject* UObject::GetArchetype() const
{
	// A class default object takes its defaults from the super class's default object, and the
	// root class has none. Other objects use the default object of their own class.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* Super = GetClass()->GetSuperClass();
		return Super != nullptr ? Super->GetDefaultObject() : nullptr;
	}
	return GetClass()->GetDefaultObject();
}

UObject* UObject::GetDefaultSubobjectByName(FName ToFind) const
{
	UObject* Found = UObjectHash::Find(this, ToFind);
	// A direct inner object with the right name is not enough: it must also have been created as a
	// default subobject.
	return Found != nullptr && Found->IsDefaultSubobject() ? Found : nullptr;
}

void UObject::AddToRoot()
{
	SetInternalFlags(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
	ClearInternalFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsRooted() const
{
	return HasAnyInternalFlags(EInternalObjectFlags::RootSet);
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	checkf(Function != nullptr, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	checkf(Function != nullptr, TEXT("ProcessEvent on %s without a function (has the object system started?)"), *GetName());
	const UClass* Class = GetClass();
	if (Class->HasScriptFunctions())
	{
		// The lookup goes by name from the object's actual class, so a call made with a base
		// class's function reaches a script override. Without a script body on the match, the
		// function passed in runs. Classes without script functions skip the lookup.
		UFunction* Override = Class->FindFunctionByName(Function->GetFName());
		if (Override != nullptr && Override->HasScriptBody())
		{
			Function = Override;
		}
	}
	Function->Invoke(this, Parms);
}

void* UObject::GetNativeInterfaceAddress(UClass* InterfaceClass)
{
	return const_cast<void*>(static_cast<const UObject*>(this)->GetNativeInterfaceAddress(InterfaceClass));
}

const void* UObject::GetNativeInterfaceAddress(UClass* InterfaceClass) const
{
	// Walks from the object's class to the root, and the first match wins. IsChildOf lets an
	// interface derived from InterfaceClass answer for it.
	for (const UClass* Class = GetClass(); Class != nullptr; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// Interfaces implemented in script are skipped here, so for them the result is null
			// unless another entry matches.
			if (!Interface.bImplementedByK2 && Interface.Class->IsChildOf(InterfaceClass))
			{
				// PointerOffset counts bytes, hence the uint8 cast: an offset of 48 gives the
				// address 48 bytes into the object.
				return reinterpret_cast<const uint8*>(this) + Interface.PointerOffset;
			}
		}
	}
	return nullptr;
}

void* UObject::GetInterfaceAddress(UClass* InterfaceClass)
{
	return GetNativeInterfaceAddress(InterfaceClass);
}

void UObject::PostInitProperties()
{
}

void UObject::BeginDestroy()
{
}

void UObject::FinishDestroy()
{
}

bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	// The flag goes up before the hook runs, so a nested call from inside BeginDestroy returns
	// false instead of recursing. ConditionalFinishDestroy keeps the same order.
	SetFlags(RF_BeginDestroyed);
	BeginDestroy();
	return true;
}

bool UObject::ConditionalFinishDestroy()
{
	if (HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	SetFlags(RF_FinishDestroyed);
	FinishDestroy();
	return true;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
	bool bTransient)
{
	FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	// The initializer must be the one for this very object; while a nested object is being
	// constructed, the outer one cannot add subobjects.
	checkf(Current != nullptr && Current->GetObj() == this,
		TEXT("CreateDefaultSubobject(%s) is for constructors: it is called on %s outside its constructor"), *SubobjectName.ToString(),
		*GetName());
	return Current->CreateDefaultSubobject(this, SubobjectName, ReturnType, ClassToCreateByDefault, bIsRequired, bTransient);
}

bool IsValid(const UObject* Test)
{
	return Test != nullptr && !Test->IsPendingKill();
}
