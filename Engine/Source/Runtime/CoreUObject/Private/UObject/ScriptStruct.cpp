/*
 * Runs a native struct's lifetime operations through the table given to SetCppStructOps, and
 * compares structs natively or property by property. Construction, destruction and copying need
 * the table and step through arrays by its Size; comparison also works without it, from the
 * reflected properties.
 */
#include "UObject/Class.h"

#include "Misc/AssertionMacros.h"
#include "UObject/UnrealType.h"

void UScriptStruct::SetCppStructOps(const FCppTypeOps* Ops)
{
	CppStructOps = Ops;
	SetPropertiesSize(Ops->Size, Ops->Alignment);
	StructFlags |= STRUCT_CopyNative;
	if (Ops->Identical != nullptr)
	{
		StructFlags |= STRUCT_IdenticalNative;
	}
	if (Ops->bZeroConstructor)
	{
		StructFlags |= STRUCT_ZeroConstructor;
	}
	if (Ops->bIsPlainOldData)
	{
		StructFlags |= STRUCT_IsPlainOldData;
	}
	if (Ops->bNoDestructor)
	{
		StructFlags |= STRUCT_NoDestructor;
	}
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	check(CppStructOps != nullptr);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// With a Size of 12, the element at index 2 starts at byte 24.
		CppStructOps->Construct(static_cast<uint8*>(Dest) + Index * CppStructOps->Size);
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	check(CppStructOps != nullptr);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Destruct(static_cast<uint8*>(Dest) + Index * CppStructOps->Size);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	check(CppStructOps != nullptr);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Copy(static_cast<uint8*>(Dest) + Index * CppStructOps->Size,
			static_cast<const uint8*>(Src) + Index * CppStructOps->Size);
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	if (CppStructOps != nullptr && CppStructOps->Identical != nullptr)
	{
		return CppStructOps->Identical(A, B);
	}
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		// Fixed-size array properties are compared element by element, and the first difference
		// ends the comparison. A struct with neither properties nor a native comparison counts as
		// equal.
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			if (!It->Identical_InContainer(A, B, Index, PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}
