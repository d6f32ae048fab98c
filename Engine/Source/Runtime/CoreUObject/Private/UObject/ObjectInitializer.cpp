/*
 * Carries the arguments of an object under construction to its constructors and creates its
 * default subobjects. Initializers form a per-thread stack linked through Previous: the
 * constructor pushes, the destructor pops, and Get returns the innermost one. Class overrides and
 * suppressions must be recorded before the subobject they name is created, since
 * CreateDefaultSubobject reads them at that moment.
 */
#include "UObject/ObjectInitializer.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/ObjectSystemInternals.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

namespace
{
	// Being thread-local, construction on one thread does not see the initializers of another.
	thread_local FObjectInitializer* GCurrentInitializer = nullptr;
}

void* CodeGen::GetObjectMemory(const FObjectInitializer& ObjectInitializer)
{
	return ObjectInitializer.GetObj();
}

FObjectInitializer::FObjectInitializer(void* InMemory, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
	: Memory(InMemory)
	, Class(InClass)
	, Outer(InOuter)
	, Name(InName)
	, Flags(InFlags)
	, Previous(GCurrentInitializer)
{
	GCurrentInitializer = this;
}

FObjectInitializer::~FObjectInitializer()
{
	// Restoring the saved pointer is right only if initializers are destroyed in reverse order of
	// creation, as nested scopes do.
	GCurrentInitializer = Previous;
}

FObjectInitializer& FObjectInitializer::Get()
{
	checkf(GCurrentInitializer != nullptr, TEXT("FObjectInitializer::Get() can only be used inside of UObject constructors"));
	return *GCurrentInitializer;
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return GCurrentInitializer;
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* InClass) const
{
	SubobjectClassOverrides.Add(TPair<FName, UClass*>{SubobjectName, InClass});
	return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	SuppressedSubobjects.Add(SubobjectName);
	return *this;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType,
	UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient) const
{
	checkf(GCurrentInitializer == this, TEXT("Default subobjects are created while their outer's constructor runs (%s)"),
		*SubobjectName.ToString());
	checkf(!SubobjectName.IsNone(), TEXT("Default subobjects need a name"));
	// A required subobject is created even when its name was suppressed.
	if (!bIsRequired && SuppressedSubobjects.Contains(SubobjectName))
	{
		return nullptr;
	}
	UClass* ClassToCreate = ClassToCreateByDefault;
	// The loop runs to the end, so the last override recorded for a name wins.
	for (const TPair<FName, UClass*>& Override : SubobjectClassOverrides)
	{
		if (Override.Key == SubobjectName)
		{
			checkf(Override.Value->IsChildOf(ReturnType), TEXT("The class of subobject %s must derive from %s"),
				*SubobjectName.ToString(), *ReturnType->GetName());
			ClassToCreate = Override.Value;
		}
	}
	// Tested after the overrides, so an abstract default class is fine as long as an override
	// supplies a concrete one.
	checkf(!ClassToCreate->HasAnyClassFlags(CLASS_Abstract), TEXT("Cannot create the subobject %s of the abstract class %s"),
		*SubobjectName.ToString(), *ClassToCreate->GetName());
	checkf(UObjectHash::Find(InOuter, SubobjectName) == nullptr, TEXT("A default subobject named %s already exists in %s"),
		*SubobjectName.ToString(), *InOuter->GetName());
	// Only the flags in the RF_PropagateToSubObjects mask pass from the outer to the subobject.
	EObjectFlags SubobjectFlags = (Flags & RF_PropagateToSubObjects) | RF_DefaultSubObject;
	// Subobjects of a class default object serve as templates for those of instances, so they are
	// marked as archetypes.
	if (Flags & RF_ClassDefaultObject)
	{
		SubobjectFlags |= RF_ArchetypeObject;
	}
	if (bTransient)
	{
		SubobjectFlags |= RF_Transient;
	}
	return FObjectSystemInternals::ConstructObject(ClassToCreate, InOuter, SubobjectName, SubobjectFlags);
}
