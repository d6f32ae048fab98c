/*
 * Describes fields that refer to objects: plain pointers, class references, weak pointers and
 * interfaces. The object property base does the printing and naming, and asks
 * GetObjectPropertyValue for the object, so each storage kind needs its own reader. The
 * constructors pass the operations of the stored C++ type, which fix the element size and how
 * values are built and copied.
 */
#include "UObject/UnrealType.h"

#include "UObject/ScriptInterface.h"
#include "UObject/WeakObjectPtr.h"

IMPLEMENT_FIELD(FObjectPropertyBase, FProperty, "ObjectPropertyBase")
IMPLEMENT_FIELD(FObjectProperty, FObjectPropertyBase, "ObjectProperty")
IMPLEMENT_FIELD(FClassProperty, FObjectProperty, "ClassProperty")
IMPLEMENT_FIELD(FWeakObjectProperty, FObjectPropertyBase, "WeakObjectProperty")
IMPLEMENT_FIELD(FInterfaceProperty, FProperty, "InterfaceProperty")

namespace
{
	void AppendObjectPath(FString& Out, const UObject* Object)
	{
		// A null reference is written as None, so it still leaves a token in the exported text.
		Out += Object != nullptr ? Object->GetPathName() : FString(TEXT("None"));
	}
}

void FObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	AppendObjectPath(ValueStr, GetObjectPropertyValue(PropertyValue));
}

FString FObjectPropertyBase::GetCPPType() const
{
	// Joins prefix and name, so prefix U with class Texture gives UTexture*. PropertyClass must be
	// set, as it is used without a test.
	return FString(PropertyClass->GetPrefixCPP()) + PropertyClass->GetName() + TEXT("*");
}

// The operations are those of UObject* whatever class the field declares, since a pointer is
// stored and copied alike for each of them.
FObjectProperty::FObjectProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FObjectPropertyBase(InOwner, InName, InFlags, InOffset, &TCppTypeOps<UObject*>::Value, InArrayDim)
{
}

FObjectProperty::FObjectProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FObjectPropertyBase(InOwner, InName, InFlags, InOffset, &TCppTypeOps<UObject*>::Value, InArrayDim)
{
}

UObject* FObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	// The address is that of the pointer inside the owning object, not of the object referred to,
	// hence the extra level of indirection.
	return *static_cast<UObject* const*>(PropertyValueAddress);
}

void FObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*static_cast<UObject**>(PropertyValueAddress) = Value;
}

FString FClassProperty::GetCPPType() const
{
	// Both conditions are needed: the wrapper flag without a MetaClass still gives UClass*. With
	// prefix A and name Actor the result is TSubclassOf<AActor>.
	if (HasAnyPropertyFlags(CPF_UObjectWrapper) && MetaClass != nullptr)
	{
		return FString(TEXT("TSubclassOf<")) + MetaClass->GetPrefixCPP() + MetaClass->GetName() + TEXT(">");
	}
	return TEXT("UClass*");
}

FWeakObjectProperty::FWeakObjectProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FObjectPropertyBase(InOwner, InName, InFlags, InOffset, &TCppTypeOps<FWeakObjectPtr>::Value, InArrayDim)
{
}

FWeakObjectProperty::FWeakObjectProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FObjectPropertyBase(InOwner, InName, InFlags, InOffset, &TCppTypeOps<FWeakObjectPtr>::Value, InArrayDim)
{
}

UObject* FWeakObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	// Get resolves the weak reference, so a target that is gone reads as null and is exported as
	// None.
	return static_cast<const FWeakObjectPtr*>(PropertyValueAddress)->Get();
}

// Assigning through FWeakObjectPtr matters, because the field does not hold a raw pointer and
// writing one over it would corrupt the reference.
void FWeakObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*static_cast<FWeakObjectPtr*>(PropertyValueAddress) = Value;
}

FString FWeakObjectProperty::GetCPPType() const
{
	return FString(TEXT("TWeakObjectPtr<")) + PropertyClass->GetPrefixCPP() + PropertyClass->GetName() + TEXT(">");
}

FInterfaceProperty::FInterfaceProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<FScriptInterface>::Value, InArrayDim)
{
}

FInterfaceProperty::FInterfaceProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<FScriptInterface>::Value, InArrayDim)
{
}

void FInterfaceProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	// The path comes from the object that implements the interface; the interface pointer stored
	// beside it is not exported.
	AppendObjectPath(ValueStr, static_cast<const FScriptInterface*>(PropertyValue)->GetObject());
}

FString FInterfaceProperty::GetCPPType() const
{
	return FString(TEXT("TScriptInterface<I")) + InterfaceClass->GetName() + TEXT(">");
}
