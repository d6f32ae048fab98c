/*
 * Gives each object its identity during construction, taken from the current FObjectInitializer,
 * and registers it in the object array and the hash.
 */
#include "UObject/UObjectBase.h"

#include "Misc/AssertionMacros.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/UObjectHash.h"

UObjectBase::UObjectBase()
{
	FObjectInitializer* Initializer = FObjectInitializer::GetCurrent();
	checkf(Initializer != nullptr && Initializer->Memory == this,
		TEXT("Objects are created with NewObject, or with CreateDefaultSubobject in constructors; never with new"));
	ClassPrivate = Initializer->Class;
	OuterPrivate = Initializer->Outer;
	NamePrivate = Initializer->Name;
	ObjectFlags = Initializer->Flags;
	Register();
}

UObjectBase::~UObjectBase()
{
	UObjectHash::Remove(this);
	// Clears the links of inner objects, so that their own later removal does not reach into this
	// freed outer.
	FUObjectHashLinks::Orphan(this);
	GUObjectArray.FreeIndex(InternalIndex);
}

void UObjectBase::Register()
{
	InternalIndex = GUObjectArray.AllocateIndex(this);
	UObjectHash::Add(this);
}
