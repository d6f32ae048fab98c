#include "UObject/Class.h"

#include "UObject/UnrealType.h"

UStruct::~UStruct()
{
	FField* Field = ChildProperties;
	while (Field != nullptr)
	{
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
}

void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
}

void UStruct::AddCppProperty(FProperty* Property)
{
	FField** Tail = &ChildProperties;
	while (*Tail != nullptr)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Property;
}

void UStruct::AddChild(UField* Field)
{
	UField** Tail = &Children;
	while (*Tail != nullptr)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Field;
}

FProperty* UStruct::FindPropertyByName(FName Name) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->GetFName() == Name)
		{
			return *It;
		}
	}
	return nullptr;
}

void UStruct::StaticLink()
{
	FProperty** Link = &PropertyLink;
	for (FField* Field = ChildProperties; Field != nullptr; Field = Field->Next)
	{
		if (FProperty* Property = CastField<FProperty>(Field))
		{
			*Link = Property;
			Link = &Property->PropertyLinkNext;
		}
	}
	*Link = SuperStruct != nullptr ? SuperStruct->PropertyLink : nullptr;
}
