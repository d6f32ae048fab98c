/*
 * Turns a property description into a live FProperty object of the class its Kind selects. A
 * switch constructs the object through one shared helper, then fills in what that kind needs by
 * calling the function pointers held in the description. Enum and container kinds recurse: they
 * construct their own object first and pass it as the owner of the inner properties, so a nested
 * description becomes a tree. Each object, inner ones included, receives the metadata of its own
 * description before it is returned.
 */
#include "Misc/AssertionMacros.h"
#include "UObject/ObjectSystemInternals.h"
#include "UObject/ReflectionCodeGen.h"
#include "UObject/UnrealType.h"

#include <cstring>
#include <new>

namespace
{
	using CodeGen::EPropertyKind;
	using CodeGen::FPropertyParams;

	/** Constructs a property owned by a struct or by an outer property. */
	template<class T, class... ArgTypes>
	T* NewProperty(UStruct* OwnerStruct, FField* OwnerField, const FPropertyParams& Params, ArgTypes... Args)
	{
		const FName Name(Params.Name);
		// An owning field takes precedence: when it is set, OwnerStruct is ignored. The recursive
		// calls rely on this and pass a null struct.
		if (OwnerField != nullptr)
		{
			// Extra arguments land between the offset and ArrayDim, so a property class that takes
			// extras must declare its constructor parameters in that order.
			return new T(OwnerField, Name, Params.Flags, Params.Offset, Args..., Params.ArrayDim);
		}
		return new T(OwnerStruct, Name, Params.Flags, Params.Offset, Args..., Params.ArrayDim);
	}

	/** Finds the byte and bit a bit field occupies by setting it in zeroed memory. */
	void LocateBit(FBoolProperty* Property, const FPropertyParams& Params)
	{
		// The aligned form of operator new must be paired with the aligned operator delete below,
		// with the same value of 16.
		void* Memory = ::operator new(Params.ContainerSize, static_cast<std::align_val_t>(16));
		std::memset(Memory, 0, Params.ContainerSize);
		// SetBit receives the start of a whole container, so the index found below is an offset
		// from the container, not from the field.
		Params.SetBit(Memory);
		const uint8* Bytes = static_cast<const uint8*>(Memory);
		for (SIZE_T Index = 0; Index < Params.ContainerSize; ++Index)
		{
			if (Bytes[Index] != 0)
			{
				// The nonzero byte doubles as the mask. If SetBit turns on the third bit of byte
				// 5, Bytes[5] is 4 and the call is SetBitfield(5, 4).
				Property->SetBitfield(static_cast<int32>(Index), Bytes[Index]);
				// One field lies in one byte, so the first nonzero byte ends the search.
				break;
			}
		}
		::operator delete(Memory, static_cast<std::align_val_t>(16));
	}
}

FProperty* CodeGen::CreateProperty(UStruct* OwnerStruct, FField* OwnerField, const FPropertyParams& Params)
{
	FProperty* Result = nullptr;
	switch (Params.Kind)
	{
	case EPropertyKind::Bool:
	{
		FBoolProperty* Property = NewProperty<FBoolProperty>(OwnerStruct, OwnerField, Params);
		// Without SetBit the property keeps the state its constructor gave it.
		if (Params.SetBit != nullptr)
		{
			LocateBit(Property, Params);
		}
		Result = Property;
		break;
	}
	case EPropertyKind::Int8:
		Result = NewProperty<FInt8Property>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::Byte:
	{
		FByteProperty* Property = NewProperty<FByteProperty>(OwnerStruct, OwnerField, Params);
		// The enum is optional here: a plain byte has no EnumFn and gets a null Enum. The Enum
		// kind below calls EnumFn unconditionally.
		Property->Enum = Params.EnumFn != nullptr ? Params.EnumFn() : nullptr;
		Result = Property;
		break;
	}
	case EPropertyKind::Int16:
		Result = NewProperty<FInt16Property>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::UInt16:
		Result = NewProperty<FUInt16Property>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::Int:
		Result = NewProperty<FIntProperty>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::UInt32:
		Result = NewProperty<FUInt32Property>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::Int64:
		Result = NewProperty<FInt64Property>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::UInt64:
		Result = NewProperty<FUInt64Property>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::Float:
		Result = NewProperty<FFloatProperty>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::Double:
		Result = NewProperty<FDoubleProperty>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::Str:
		Result = NewProperty<FStrProperty>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::Name:
		Result = NewProperty<FNameProperty>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::Text:
		Result = NewProperty<FTextProperty>(OwnerStruct, OwnerField, Params);
		break;
	case EPropertyKind::Object:
	{
		FObjectProperty* Property = NewProperty<FObjectProperty>(OwnerStruct, OwnerField, Params);
		// ClassFn is called without a null test, so a description of this kind must supply it. The
		// same holds for the other class, struct and signature functions below.
		Property->PropertyClass = Params.ClassFn();
		Result = Property;
		break;
	}
	case EPropertyKind::Class:
	{
		FClassProperty* Property = NewProperty<FClassProperty>(OwnerStruct, OwnerField, Params);
		Property->PropertyClass = Params.ClassFn();
		Property->MetaClass = Params.MetaClassFn();
		Result = Property;
		break;
	}
	case EPropertyKind::WeakObject:
	{
		FWeakObjectProperty* Property = NewProperty<FWeakObjectProperty>(OwnerStruct, OwnerField, Params);
		Property->PropertyClass = Params.ClassFn();
		Result = Property;
		break;
	}
	case EPropertyKind::Interface:
	{
		FInterfaceProperty* Property = NewProperty<FInterfaceProperty>(OwnerStruct, OwnerField, Params);
		Property->InterfaceClass = Params.ClassFn();
		Result = Property;
		break;
	}
	case EPropertyKind::Struct:
		// The struct is resolved before the property exists, because the constructor takes it as
		// an argument.
		Result = NewProperty<FStructProperty>(OwnerStruct, OwnerField, Params, Params.StructFn());
		break;
	case EPropertyKind::Enum:
	{
		FEnumProperty* Property = NewProperty<FEnumProperty>(OwnerStruct, OwnerField, Params, Params.Ops, Params.EnumFn());
		// The cast is unchecked, so Inner must describe a numeric kind, such as Byte or Int.
		Property->SetUnderlyingProperty(static_cast<FNumericProperty*>(CreateProperty(nullptr, Property, *Params.Inner)));
		Result = Property;
		break;
	}
	case EPropertyKind::Array:
	{
		FArrayProperty* Property = NewProperty<FArrayProperty>(OwnerStruct, OwnerField, Params, Params.Ops);
		// The array property must exist before its element, which takes it as owner. Sets and maps
		// follow the same order.
		Property->Inner = CreateProperty(nullptr, Property, *Params.Inner);
		Result = Property;
		break;
	}
	case EPropertyKind::Set:
	{
		FSetProperty* Property = NewProperty<FSetProperty>(OwnerStruct, OwnerField, Params, Params.Ops);
		Property->ElementProp = CreateProperty(nullptr, Property, *Params.Inner);
		Result = Property;
		break;
	}
	case EPropertyKind::Map:
	{
		FMapProperty* Property = NewProperty<FMapProperty>(OwnerStruct, OwnerField, Params, Params.Ops);
		// For a map, Inner describes the key and Value the value; both must be present.
		Property->KeyProp = CreateProperty(nullptr, Property, *Params.Inner);
		Property->ValueProp = CreateProperty(nullptr, Property, *Params.Value);
		Result = Property;
		break;
	}
	case EPropertyKind::Delegate:
	{
		FDelegateProperty* Property = NewProperty<FDelegateProperty>(OwnerStruct, OwnerField, Params, Params.Ops);
		Property->SignatureFunction = Params.SignatureFn();
		Result = Property;
		break;
	}
	case EPropertyKind::MulticastDelegate:
	{
		FMulticastDelegateProperty* Property = NewProperty<FMulticastDelegateProperty>(OwnerStruct, OwnerField, Params, Params.Ops);
		Property->SignatureFunction = Params.SignatureFn();
		Result = Property;
		break;
	}
	}
	// The switch has no default, so a Kind without a case leaves Result null and is caught here,
	// before the metadata call uses it.
	checkf(Result != nullptr, TEXT("Unknown property kind of %s"), Params.Name);
	AddMetaData(Result, Params.MetaData, Params.NumMetaData);
	return Result;
}
