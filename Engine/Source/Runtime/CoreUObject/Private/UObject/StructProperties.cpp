/*
 * Implements the properties that hold a struct or an enum value. A struct property passes the
 * struct's native operations to its base at construction, so they must be set before that, and it
 * leaves comparison to the struct. An enum property reads its number through an underlying numeric
 * property that it owns, and turns it into a name where the enum has one.
 */
#include "UObject/UnrealType.h"

IMPLEMENT_FIELD(FStructProperty, FProperty, "StructProperty")
IMPLEMENT_FIELD(FEnumProperty, FProperty, "EnumProperty")

FStructProperty::FStructProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UScriptStruct* InStruct,
	int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, InStruct->GetCppStructOps(), InArrayDim)
	, Struct(InStruct)
{
}

FStructProperty::FStructProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UScriptStruct* InStruct,
	int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, InStruct->GetCppStructOps(), InArrayDim)
	, Struct(InStruct)
{
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	if (A == nullptr || B == nullptr)
	{
		return A == B;
	}
	return Struct->CompareScriptStruct(A, B, PortFlags);
}

void FStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	// Native text is used only for a struct without reflected properties. One with X and Y is
	// written as "(X=...,Y=...)", inherited members included.
	if (Struct->PropertyLink == nullptr && Struct->GetCppStructOps()->ToString != nullptr)
	{
		Struct->GetCppStructOps()->ToString(ValueStr, PropertyValue);
		return;
	}
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (!bFirst)
		{
			ValueStr += TEXT(",");
		}
		bFirst = false;
		ValueStr += It->GetName();
		ValueStr += TEXT("=");
		ValueStr += It->ExportText_InContainer(PropertyValue);
	}
	ValueStr += TEXT(")");
}

FString FStructProperty::GetCPPType() const
{
	return FString(TEXT("F")) + Struct->GetName();
}

FEnumProperty::FEnumProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, const FCppTypeOps* InOps, UEnum* InEnum,
	int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, InOps, InArrayDim)
	, Enum(InEnum)
{
}

FEnumProperty::FEnumProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, const FCppTypeOps* InOps, UEnum* InEnum,
	int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, InOps, InArrayDim)
	, Enum(InEnum)
{
}

FEnumProperty::~FEnumProperty()
{
	delete UnderlyingProp;
}

void FEnumProperty::SetUnderlyingProperty(FNumericProperty* Property)
{
	// The property passed in becomes owned here and the earlier one is freed, so the same pointer
	// must not be set twice.
	delete UnderlyingProp;
	UnderlyingProp = Property;
}

void FEnumProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	// The underlying property does the reading, so it must be set before an export.
	const int64 Value = UnderlyingProp->GetSignedIntPropertyValue(PropertyValue);
	if (Enum->IsValidEnumValue(Value))
	{
		ValueStr += Enum->GetNameStringByValue(Value);
	}
	else
	{
		// A value the enum does not know is written as its number, so it is not lost.
		ValueStr += FString::Printf(TEXT("%lld"), static_cast<long long>(Value));
	}
}

FString FEnumProperty::GetCPPType() const
{
	return Enum->CppType();
}
