/*
 * Manages the parameter record of one function call, either allocated here or supplied by the
 * caller. The allocating constructor zeroes the memory and initializes each parameter; Release
 * destroys those values and frees the block, and both the destructor and move assignment go
 * through it. A released or moved-from record has a null function, which the checked lookups
 * refuse.
 */
#include "UObject/ScriptParms.h"

#include "Templates/UnrealTemplate.h"
#include "UObject/Object.h"

#include <cstring>
#include <new>

namespace
{
	std::align_val_t RecordAlignment(const UFunction* Function)
	{
		// At least 16: a function needing 32 gets 32. Release must pass this same alignment to
		// operator delete.
		return static_cast<std::align_val_t>(Function->GetMinAlignment() > 16 ? Function->GetMinAlignment() : 16);
	}

	SIZE_T RecordSize(const UFunction* Function)
	{
		// A function without parameters still gets one byte, so Data is never null in an owned
		// record.
		return Function->ParmsSize > 0 ? static_cast<SIZE_T>(Function->ParmsSize) : 1;
	}
}

FScriptParms::FScriptParms(UFunction* InFunction)
	: Function(InFunction)
	, bOwnsData(true)
{
	check(Function != nullptr);
	Data = ::operator new(RecordSize(Function), RecordAlignment(Function));
	std::memset(Data, 0, RecordSize(Function));
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		// Release must use this same filter, or it would destroy values that were never
		// initialized.
		if (It->HasAnyPropertyFlags(CPF_Parm))
		{
			It->InitializeValue_InContainer(Data);
		}
	}
}

FScriptParms::FScriptParms(UFunction* InFunction, void* InData)
	: Function(InFunction)
	, Data(InData)
{
	check(Function != nullptr && (Data != nullptr || Function->ParmsSize == 0));
}

FScriptParms::~FScriptParms()
{
	Release();
}

FScriptParms::FScriptParms(FScriptParms&& Other) noexcept
	: Function(Other.Function)
	, Data(Other.Data)
	, bOwnsData(Other.bOwnsData)
{
	// Emptying Other leaves its destructor nothing to free; otherwise both records would release
	// one block.
	Other.Function = nullptr;
	Other.Data = nullptr;
	Other.bOwnsData = false;
}

FScriptParms& FScriptParms::operator=(FScriptParms&& Other) noexcept
{
	if (this != &Other)
	{
		// The old record goes first, while Function still describes its layout.
		Release();
		Function = Other.Function;
		Data = Other.Data;
		bOwnsData = Other.bOwnsData;
		Other.Function = nullptr;
		Other.Data = nullptr;
		Other.bOwnsData = false;
	}
	return *this;
}

void FScriptParms::Release()
{
	if (bOwnsData && Data != nullptr)
	{
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Parm))
			{
				It->DestroyValue_InContainer(Data);
			}
		}
		::operator delete(Data, RecordAlignment(Function));
	}
	Function = nullptr;
	Data = nullptr;
	bOwnsData = false;
}

TArray<FProperty*> FScriptParms::GetParameters() const
{
	TArray<FProperty*> Parameters;
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Parm) && !It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			Parameters.Add(*It);
		}
	}
	return Parameters;
}

FProperty* FScriptParms::FindParamChecked(FName Name) const
{
	checkf(Function != nullptr, TEXT("No parameter record: the call was refused"));
	FProperty* Property = Function->FindPropertyByName(Name);
	checkf(Property != nullptr && Property->HasAnyPropertyFlags(CPF_Parm), TEXT("%s has no parameter %s"), *GetFunctionPath(),
		*Name.ToString());
	return Property;
}

FProperty* FScriptParms::GetReturnPropertyChecked() const
{
	checkf(Function != nullptr, TEXT("No parameter record: the call was refused"));
	FProperty* Property = Function->GetReturnProperty();
	checkf(Property != nullptr, TEXT("%s returns nothing"), *GetFunctionPath());
	return Property;
}

FString FScriptParms::GetFunctionPath() const
{
	if (Function == nullptr)
	{
		return TEXT("None");
	}
	const UObject* Outer = Function->GetOuter();
	return (Outer != nullptr ? Outer->GetName() + TEXT(".") : FString()) + Function->GetName();
}
