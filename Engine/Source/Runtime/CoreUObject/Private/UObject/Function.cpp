/*
 * Lays out and runs reflected functions: StaticLink derives the parameter count, return offset and
 * buffer size that callers of Invoke rely on.
 */
#include "UObject/Class.h"

#include "UObject/UnrealType.h"

FProperty* UFunction::GetReturnProperty() const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return *It;
		}
	}
	return nullptr;
}

UFunction* UFunction::GetSuperFunction() const
{
	return static_cast<UFunction*>(GetSuperStruct());
}

void UFunction::Invoke(UObject* Object, void* Parms)
{
	// A script body takes precedence over the native function; with neither set, the call does
	// nothing and Parms stays untouched.
	if (ScriptBody)
	{
		ScriptBody(Object, this, Parms);
	}
	else if (Func != nullptr)
	{
		Func(Object, Parms);
	}
}

void UFunction::StaticLink()
{
	UStruct::StaticLink();
	NumParms = 0;
	// Stays 0xFFFF when no parameter carries CPF_ReturnParm.
	ReturnValueOffset = 0xFFFF;
	int32 Size = 0;
	int32 Alignment = 1;
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (!It->HasAnyPropertyFlags(CPF_Parm))
		{
			continue;
		}
		++NumParms;
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = static_cast<uint16>(It->GetOffset_ForInternal());
		}
		const int32 End = It->GetOffset_ForInternal() + It->GetSize();
		Size = End > Size ? End : Size;
		Alignment = It->GetOps()->Alignment > Alignment ? It->GetOps()->Alignment : Alignment;
	}
	// A size that is already set is kept. Otherwise the furthest parameter end is rounded up: 13
	// bytes at alignment 8 become 16.
	if (ParmsSize == 0 && Size > 0)
	{
		ParmsSize = static_cast<uint16>((Size + Alignment - 1) / Alignment * Alignment);
	}
	SetPropertiesSize(ParmsSize, Alignment);
}
