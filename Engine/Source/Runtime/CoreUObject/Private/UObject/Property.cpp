/*
 * Handles values in raw memory by type: building, destroying, copying, comparing, hashing and
 * printing them. The FProperty base does this through the Ops table of the C++ type, stepping over
 * fixed arrays by ElementSize; a property without Ops must not reach the calls that use the table
 * unguarded. Bools replace most of these steps, as a bitfield shares its byte with other fields,
 * and texts replace the comparison. ExportText_Direct deals with arrays and leaves each element to
 * the type's ExportTextItem.
 */
#include "UObject/UnrealType.h"

#include "Internationalization/Text.h"

IMPLEMENT_FIELD(FProperty, FField, "Property")
IMPLEMENT_FIELD(FNumericProperty, FProperty, "NumericProperty")
IMPLEMENT_FIELD(FInt8Property, FNumericProperty, "Int8Property")
IMPLEMENT_FIELD(FInt16Property, FNumericProperty, "Int16Property")
IMPLEMENT_FIELD(FUInt16Property, FNumericProperty, "UInt16Property")
IMPLEMENT_FIELD(FIntProperty, FNumericProperty, "IntProperty")
IMPLEMENT_FIELD(FUInt32Property, FNumericProperty, "UInt32Property")
IMPLEMENT_FIELD(FInt64Property, FNumericProperty, "Int64Property")
IMPLEMENT_FIELD(FUInt64Property, FNumericProperty, "UInt64Property")
IMPLEMENT_FIELD(FFloatProperty, FNumericProperty, "FloatProperty")
IMPLEMENT_FIELD(FDoubleProperty, FNumericProperty, "DoubleProperty")
IMPLEMENT_FIELD(FByteProperty, FNumericProperty, "ByteProperty")
IMPLEMENT_FIELD(FBoolProperty, FProperty, "BoolProperty")
IMPLEMENT_FIELD(FStrProperty, FProperty, "StrProperty")
IMPLEMENT_FIELD(FNameProperty, FProperty, "NameProperty")
IMPLEMENT_FIELD(FTextProperty, FProperty, "TextProperty")

namespace
{
	// Escapes quotes and backslashes, so that a quote inside the text cannot be taken for its end:
	// a"b becomes "a\"b". Other characters, line breaks included, pass through unchanged.
	void AppendQuoted(FString& Out, const FString& Text)
	{
		Out += TEXT("\"");
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Char = (*Text)[Index];
			if (Char == '"' || Char == '\\')
			{
				Out += TEXT("\\");
			}
			// The trailing zero makes the single character a C string that can be appended.
			const TCHAR Single[2] = {Char, 0};
			Out += Single;
		}
		Out += TEXT("\"");
	}
}

// FProperty

FProperty::FProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, const FCppTypeOps* InOps, int32 InArrayDim)
	: FField(InOwner, InName)
	, ArrayDim(InArrayDim)
	, PropertyFlags(InFlags)
	, Offset_Internal(InOffset)
	, Ops(InOps)
{
	InitFromOps();
}

FProperty::FProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, const FCppTypeOps* InOps, int32 InArrayDim)
	: FField(InOwner, InName)
	, ArrayDim(InArrayDim)
	, PropertyFlags(InFlags)
	, Offset_Internal(InOffset)
	, Ops(InOps)
{
	InitFromOps();
}

// Runs from both constructors once Ops is stored. Flags are added and none removed, so those
// passed by the caller survive. With a null Ops, ElementSize and the flags are left as they are.
void FProperty::InitFromOps()
{
	if (Ops == nullptr)
	{
		return;
	}
	ElementSize = Ops->Size;
	if (Ops->bZeroConstructor)
	{
		PropertyFlags |= CPF_ZeroConstructor;
	}
	if (Ops->bNoDestructor)
	{
		PropertyFlags |= CPF_NoDestructor;
	}
	if (Ops->bIsPlainOldData)
	{
		PropertyFlags |= CPF_IsPlainOldData;
	}
	if (Ops->Hash != nullptr)
	{
		PropertyFlags |= CPF_HasGetValueTypeHash;
	}
}

void FProperty::InitializeValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Elements lie ElementSize apart: three elements of 4 bytes are built at offsets 0, 4 and
		// 8. The memory must not hold live values, which would be overwritten without being
		// destroyed.
		Ops->Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FProperty::DestroyValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		Ops->Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FProperty::CopySingleValue(void* Dest, const void* Src) const
{
	Ops->Copy(Dest, Src);
}

void FProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Copies element by element through CopySingleValue, where bitfields do their masked
		// write. Dest must already hold constructed values.
		CopySingleValue(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

bool FProperty::Identical(const void* A, const void* B, uint32) const
{
	// Null equals null and nothing else, and the return here keeps null from reaching the type's
	// comparison.
	if (A == nullptr || B == nullptr)
	{
		return A == B;
	}
	// Compares the single element at each address, not the whole fixed array. A type without a
	// comparison is reported as different, even from itself.
	return Ops->Identical != nullptr ? Ops->Identical(A, B) : false;
}

uint32 FProperty::GetValueTypeHash(const void* Src) const
{
	// A hash of 0 can be genuine; CPF_HasGetValueTypeHash, set in InitFromOps, shows whether the
	// type can be hashed at all.
	return Ops->Hash != nullptr ? Ops->Hash(Src) : 0;
}

FString FProperty::ExportText_Direct(const void* Value) const
{
	FString Result;
	// A lone value is written bare, while a fixed array of three ints reads (1,2,3).
	if (ArrayDim == 1)
	{
		ExportTextItem(Result, Value);
		return Result;
	}
	Result += TEXT("(");
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		if (Index > 0)
		{
			Result += TEXT(",");
		}
		ExportTextItem(Result, static_cast<const uint8*>(Value) + Index * ElementSize);
	}
	Result += TEXT(")");
	return Result;
}

// Numbers

template<class TCppType>
void TProperty_Numeric<TCppType>::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	const TCppType Value = GetPropertyValue(PropertyValue);
	// The branch is chosen at compile time for each type. Widening to the largest type of its kind
	// lets one format serve every size, and it makes an int8 print as a number rather than a
	// character.
	if constexpr (std::is_floating_point_v<TCppType>)
	{
		// %f writes six decimals, so 1.5 becomes 1.500000 and anything below half a millionth
		// prints as zero.
		ValueStr += FString::Printf(TEXT("%f"), static_cast<double>(Value));
	}
	else if constexpr (std::is_signed_v<TCppType>)
	{
		ValueStr += FString::Printf(TEXT("%lld"), static_cast<long long>(Value));
	}
	else
	{
		ValueStr += FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Value));
	}
}

// The body of ExportTextItem is defined here and not in a header, so each number type has to be
// instantiated explicitly for other source files to link against it. A new numeric type needs its
// own line.
template class TProperty_Numeric<int8>;
template class TProperty_Numeric<uint8>;
template class TProperty_Numeric<int16>;
template class TProperty_Numeric<uint16>;
template class TProperty_Numeric<int32>;
template class TProperty_Numeric<uint32>;
template class TProperty_Numeric<int64>;
template class TProperty_Numeric<uint64>;
template class TProperty_Numeric<float>;
template class TProperty_Numeric<double>;

FString FInt8Property::GetCPPType() const
{
	return TEXT("int8");
}

FString FInt16Property::GetCPPType() const
{
	return TEXT("int16");
}

FString FUInt16Property::GetCPPType() const
{
	return TEXT("uint16");
}

FString FIntProperty::GetCPPType() const
{
	return TEXT("int32");
}

FString FUInt32Property::GetCPPType() const
{
	return TEXT("uint32");
}

FString FInt64Property::GetCPPType() const
{
	return TEXT("int64");
}

FString FUInt64Property::GetCPPType() const
{
	return TEXT("uint64");
}

FString FFloatProperty::GetCPPType() const
{
	return TEXT("float");
}

FString FDoubleProperty::GetCPPType() const
{
	return TEXT("double");
}

FString FByteProperty::GetCPPType() const
{
	// The same storage serves plain bytes and byte-sized enums; Enum is what tells them apart.
	if (Enum != nullptr)
	{
		return FString(TEXT("TEnumAsByte<")) + Enum->CppType() + TEXT(">");
	}
	return TEXT("uint8");
}

void FByteProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	int32 PortFlags, UObject* ExportRootScope) const
{
	const uint8 Value = GetPropertyValue(PropertyValue);
	// A byte that matches no enumerator falls through to the numeric form, so no value is lost:
	// with Red = 0 and Blue = 1, the byte 1 prints Blue and 7 prints 7.
	if (Enum != nullptr && Enum->IsValidEnumValue(Value))
	{
		ValueStr += Enum->GetNameStringByValue(Value);
		return;
	}
	TProperty_Numeric<uint8>::ExportTextItem(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

// Bools

FBoolProperty::FBoolProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<bool>::Value, InArrayDim)
{
}

FBoolProperty::FBoolProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<bool>::Value, InArrayDim)
{
}

// Turns the property into a single-bit view of one byte. The offset is that of the byte itself, so
// ByteOffset is 0 and the mask alone picks the bit.
void FBoolProperty::SetBitfield(int32 InByteOffset, uint8 InByteMask)
{
	Offset_Internal = InByteOffset;
	FieldSize = 1;
	ByteOffset = 0;
	ByteMask = InByteMask;
	FieldMask = InByteMask;
	ElementSize = 1;
	// These flags would permit clearing or copying the value as whole bytes, which would also
	// change the neighbouring bits.
	PropertyFlags &= ~(CPF_ZeroConstructor | CPF_IsPlainOldData);
}

// A native bool owns its byte and is overwritten whole. A bitfield changes its own bit alone: with
// mask 0x04, setting turns 0x81 into 0x85, and clearing turns it back into 0x81.
void FBoolProperty::SetPropertyValue(void* Data, bool bValue) const
{
	uint8* Byte = static_cast<uint8*>(Data);
	if (IsNativeBool())
	{
		*reinterpret_cast<bool*>(Byte) = bValue;
	}
	else if (bValue)
	{
		*Byte |= FieldMask;
	}
	else
	{
		*Byte &= static_cast<uint8>(~FieldMask);
	}
}

void FBoolProperty::InitializeValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Goes through the setter rather than zeroing memory, so bits of other fields in the same
		// byte that are already initialized survive.
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize, false);
	}
}

void FBoolProperty::DestroyValue(void*) const
{
}

void FBoolProperty::CopySingleValue(void* Dest, const void* Src) const
{
	// Reads one bit and writes one bit; copying the byte would carry the source's neighbouring
	// bits along.
	SetPropertyValue(Dest, GetPropertyValue(Src));
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32) const
{
	if (A == nullptr || B == nullptr)
	{
		return A == B;
	}
	// Compares the decoded values, so differing neighbours in the shared byte do not matter.
	return GetPropertyValue(A) == GetPropertyValue(B);
}

uint32 FBoolProperty::GetValueTypeHash(const void* Src) const
{
	return GetPropertyValue(Src) ? 1u : 0u;
}

void FBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

FString FBoolProperty::GetCPPType() const
{
	// A bitfield is declared over uint8 and is reported that way, not as bool.
	return IsNativeBool() ? TEXT("bool") : TEXT("uint8");
}

// Text types

void FStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	AppendQuoted(ValueStr, *static_cast<const FString*>(PropertyValue));
}

FString FStrProperty::GetCPPType() const
{
	return TEXT("FString");
}

void FNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	// Names are written without quotes or escapes, unlike strings and texts.
	ValueStr += static_cast<const FName*>(PropertyValue)->ToString();
}

FString FNameProperty::GetCPPType() const
{
	return TEXT("FName");
}

FTextProperty::FTextProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<FText>::Value, InArrayDim)
{
}

FTextProperty::FTextProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<FText>::Value, InArrayDim)
{
}

bool FTextProperty::Identical(const void* A, const void* B, uint32) const
{
	if (A == nullptr || B == nullptr)
	{
		return A == B;
	}
	// Two texts are equal when their resulting strings match exactly, case included; where each
	// text came from plays no part.
	return static_cast<const FText*>(A)->ToString().Equals(static_cast<const FText*>(B)->ToString(), ESearchCase::CaseSensitive);
}

void FTextProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	AppendQuoted(ValueStr, static_cast<const FText*>(PropertyValue)->ToString());
}

FString FTextProperty::GetCPPType() const
{
	return TEXT("FText");
}
