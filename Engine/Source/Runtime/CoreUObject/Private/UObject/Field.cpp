/*
 * Gives both kinds of reflected member, FField and UField, their owner lookup and metadata. An
 * FField climbs its chain of owning fields to reach a struct, while a UField climbs its outers and
 * tests their class.
 */
#include "UObject/Field.h"

#include "UObject/Class.h"

namespace
{
	const FString& EmptyString()
	{
		// One shared instance lets the metadata getters return a reference even when the key is
		// absent.
		static const FString Empty;
		return Empty;
	}
}

FFieldClass* FField::StaticClass()
{
	static FFieldClass Class(TEXT("Field"), nullptr);
	return &Class;
}

FField::FField(UStruct* InOwner, FName InName)
	: NamePrivate(InName)
	, OwnerStruct(InOwner)
{
}

FField::FField(FField* InOwner, FName InName)
	: NamePrivate(InName)
	, OwnerField(InOwner)
{
}

FField::~FField() = default;

UStruct* FField::GetOwnerStruct() const
{
	const FField* Field = this;
	// A field nested in another field holds no struct itself; the outermost field of the chain
	// does.
	while (Field->OwnerField != nullptr)
	{
		Field = Field->OwnerField;
	}
	return Field->OwnerStruct;
}

UClass* FField::GetOwnerClass() const
{
	UStruct* Owner = GetOwnerStruct();
	return Owner != nullptr ? Owner->GetOwnerClass() : nullptr;
}

bool FField::HasMetaData(FName Key) const
{
	return MetaData.Contains(Key);
}

const FString& FField::GetMetaData(FName Key) const
{
	const FString* Value = MetaData.Find(Key);
	return Value != nullptr ? *Value : EmptyString();
}

void FField::SetMetaData(FName Key, const FString& Value)
{
	MetaData.Add(Key, Value);
}

UClass* UField::GetOwnerClass() const
{
	// The walk starts at the object itself, so a UClass is its own owner class. GetOwnerStruct
	// does the same for any UStruct.
	for (const UObject* Object = this; Object != nullptr; Object = Object->GetOuter())
	{
		if (Object->IsA(UClass::StaticClass()))
		{
			return static_cast<UClass*>(const_cast<UObject*>(Object));
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	for (const UObject* Object = this; Object != nullptr; Object = Object->GetOuter())
	{
		if (Object->IsA(UStruct::StaticClass()))
		{
			return static_cast<UStruct*>(const_cast<UObject*>(Object));
		}
	}
	return nullptr;
}

bool UField::HasMetaData(FName Key) const
{
	return MetaData.Contains(Key);
}

const FString& UField::GetMetaData(FName Key) const
{
	const FString* Value = MetaData.Find(Key);
	return Value != nullptr ? *Value : EmptyString();
}

void UField::SetMetaData(FName Key, const FString& Value)
{
	MetaData.Add(Key, Value);
}
