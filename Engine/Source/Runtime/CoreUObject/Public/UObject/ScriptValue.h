/*
 * Lets a C++ value be checked against a reflected property, then copied out of or into the raw
 * memory that property describes. The type traits come first and sort a C++ type by kind at
 * compile time; the accessor below them picks one if constexpr branch from that. Reading and
 * writing repeat no check, so callers must ask the matching question first: FScriptParms calls
 * CanRead before Read, CanWrite before Write, and IsHeldBy before it hands out a reference. No
 * state is kept between calls; everything depends on the property, the address and the value
 * passed in.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "Templates/EnumAsByte.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/NoExportTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/NoExportTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptInterface.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <cstddef>
#include <type_traits>

namespace ScriptValue
{
	// Depends on T, so a static_assert on it fires only when the branch holding it is
	// instantiated; a plain false could be rejected as soon as the template is parsed.
	template<class T>
	constexpr bool TAlwaysFalse = false;

	/** The type of a value given as T: string literals are text (const TCHAR*), top-level const goes. */
	template<class T>
	using TDecay = std::decay_t<const T>;

	// The general case has no Type, so an arithmetic type without a specialisation below stops
	// compilation where IsHeldBy names it. bool and uint8 need none, because IsHeldBy handles them
	// in earlier branches.
	template<class T>
	struct TNumericProperty
	{
	};

	template<> struct TNumericProperty<int8> { using Type = FInt8Property; };
	template<> struct TNumericProperty<int16> { using Type = FInt16Property; };
	template<> struct TNumericProperty<uint16> { using Type = FUInt16Property; };
	template<> struct TNumericProperty<int32> { using Type = FIntProperty; };
	template<> struct TNumericProperty<uint32> { using Type = FUInt32Property; };
	template<> struct TNumericProperty<int64> { using Type = FInt64Property; };
	template<> struct TNumericProperty<uint64> { using Type = FUInt64Property; };
	template<> struct TNumericProperty<float> { using Type = FFloatProperty; };
	template<> struct TNumericProperty<double> { using Type = FDoubleProperty; };

	// Answers "is T this template?" for any T. The specialisations inherit the false flags from
	// TTemplateOf<void> and hide one with true, so every flag can be tested on every type. Aliases
	// such as Element exist only in the matching specialisation and may be named only inside a
	// branch guarded by its flag.
	template<class T>
	struct TTemplateOf
	{
		static constexpr bool bEnumAsByte = false;
		static constexpr bool bSubclassOf = false;
		static constexpr bool bWeakObjectPtr = false;
		static constexpr bool bScriptInterface = false;
		static constexpr bool bArray = false;
		static constexpr bool bSet = false;
		static constexpr bool bMap = false;
	};

	template<class E>
	struct TTemplateOf<TEnumAsByte<E>> : TTemplateOf<void>
	{
		static constexpr bool bEnumAsByte = true;
		using Enum = E;
	};

	template<class C>
	struct TTemplateOf<TSubclassOf<C>> : TTemplateOf<void>
	{
		static constexpr bool bSubclassOf = true;
		using Class = C;
	};

	template<class C>
	struct TTemplateOf<TWeakObjectPtr<C>> : TTemplateOf<void>
	{
		static constexpr bool bWeakObjectPtr = true;
		using Class = C;
	};

	template<class I>
	struct TTemplateOf<TScriptInterface<I>> : TTemplateOf<void>
	{
		static constexpr bool bScriptInterface = true;
		using Interface = I;
	};

	template<class E>
	struct TTemplateOf<TArray<E>> : TTemplateOf<void>
	{
		static constexpr bool bArray = true;
		using Element = E;
	};

	// KeyFuncs is deduced so that sets with their own key functions match too; only the element
	// type is passed on to the property check.
	template<class E, class KeyFuncs>
	struct TTemplateOf<TSet<E, KeyFuncs>> : TTemplateOf<void>
	{
		static constexpr bool bSet = true;
		using Element = E;
	};

	template<class K, class V>
	struct TTemplateOf<TMap<K, V>> : TTemplateOf<void>
	{
		static constexpr bool bMap = true;
		using Key = K;
		using Value = V;
	};

	/** A pointer to an object of a reflected class. */
	template<class T>
	constexpr bool IsObjectPointer()
	{
		if constexpr (std::is_pointer_v<T>)
		{
			// The pointee's const is dropped, so const UObject* counts as well. UClass* is also an
			// object pointer by this test, which is why branches meant for UClass* have to stand
			// before the general object branch.
			return std::is_base_of_v<UObject, std::remove_cv_t<std::remove_pointer_t<T>>>;
		}
		else
		{
			return false;
		}
	}

	/** The enum a byte or enum property stores, or null. */
	inline UEnum* EnumOf(const FProperty* Property)
	{
		if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
		{
			return EnumProperty->GetEnum();
		}
		if (const FByteProperty* ByteProperty = CastField<FByteProperty>(Property))
		{
			// Null for a plain number byte, which is how callers tell it from a byte that stores
			// an enum.
			return ByteProperty->Enum;
		}
		return nullptr;
	}

	/** Whether Property stores values of the reflected enum E. */
	template<class E>
	bool StoresEnum(const FProperty* Property)
	{
		const UEnum* Enum = StaticEnum<E>();
		// The null test matters: EnumOf gives null for an int or a plain byte, and without the
		// test an enum with no reflected UEnum would compare equal to them.
		return Enum != nullptr && EnumOf(Property) == Enum;
	}

	/** The numeric storage of an enum value: the enum property's underlying property, or the byte itself. */
	inline const FNumericProperty* EnumStorageOf(const FProperty* Property)
	{
		if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
		{
			return EnumProperty->GetUnderlyingProperty();
		}
		// A byte property is numeric itself, so it serves as its own storage. Other kinds of
		// property may yield null, and Read and Write use the result untested, relying on
		// StoresEnum having passed.
		return CastField<FNumericProperty>(Property);
	}

	/** "Pencil_0 (Pencil)": an object and its class, for messages. */
	inline FString DescribeObject(const UObject* Object)
	{
		// Object must not be null; CanWrite calls this only after testing for that.
		return Object->GetName() + TEXT(" (") + Object->GetClass()->GetName() + TEXT(")");
	}
}

/**
 * How script code reads and writes values of the C++ type T in reflected properties. A property takes only
 * values of its own type: an int is not a float, an object must be of the property's class, a class must
 * derive from the property's meta class. String literals are accepted as FString and FName values, and null
 * for any object reference. Bit fields and enums are read and written through their properties.
 */
template<class T>
struct TScriptValue
{
	using FTemplate = ScriptValue::TTemplateOf<T>;

	/** T as the compiler spells it ("int", "UTestEventObject*"), for messages. */
	static FString TypeName()
	{
		SIZE_T Length = 0;
		// TypeNameOf fills in Length, and only that many characters are taken from Name.
		const char* Name = CodeGen::TypeNameOf<T>(Length);
		return FString(static_cast<int32>(Length), Name);
	}

	/** Whether Property holds values of exactly the C++ type T, so that a T& may refer to one. */
	static bool IsHeldBy(const FProperty* Property)
	{
		if (Property == nullptr)
		{
			return false;
		}
		if constexpr (std::is_same_v<T, bool>)
		{
			const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property);
			// A bit field shares its byte with other flags, so no bool& can refer to it. CanRead
			// still accepts it, because Read goes through the property.
			return BoolProperty != nullptr && BoolProperty->IsNativeBool();
		}
		else if constexpr (std::is_same_v<T, uint8>)
		{
			const FByteProperty* ByteProperty = CastField<FByteProperty>(Property);
			return ByteProperty != nullptr && ByteProperty->Enum == nullptr;
		}
		else if constexpr (std::is_arithmetic_v<T>)
		{
			// Compares the property's exact class, so widths and signs never mix: int32 matches
			// FIntProperty but neither FInt64Property nor FUInt32Property.
			return Property->GetClass() == ScriptValue::TNumericProperty<T>::Type::StaticClass();
		}
		else if constexpr (std::is_enum_v<T>)
		{
			// The size must agree as well as the enum, since a T& covers sizeof(T) bytes: a
			// four-byte T over one byte of storage would reach into the neighbouring memory.
			return Property->IsA<FEnumProperty>() && ScriptValue::StoresEnum<T>(Property)
				&& Property->ElementSize == static_cast<int32>(sizeof(T));
		}
		else if constexpr (FTemplate::bEnumAsByte)
		{
			return Property->IsA<FByteProperty>() && ScriptValue::StoresEnum<typename FTemplate::Enum>(Property);
		}
		else if constexpr (std::is_same_v<T, FString>)
		{
			return Property->IsA<FStrProperty>();
		}
		else if constexpr (std::is_same_v<T, FName>)
		{
			return Property->IsA<FNameProperty>();
		}
		else if constexpr (std::is_same_v<T, FText>)
		{
			return Property->IsA<FTextProperty>();
		}
		else if constexpr (std::is_same_v<T, UClass*>)
		{
			// UClass* and TSubclassOf both live in class properties; the CPF_UObjectWrapper flag
			// tells which of the two was declared.
			return Property->IsA<FClassProperty>() && !Property->HasAnyPropertyFlags(CPF_UObjectWrapper);
		}
		else if constexpr (FTemplate::bSubclassOf)
		{
			const FClassProperty* ClassProperty = CastField<FClassProperty>(Property);
			return ClassProperty != nullptr && ClassProperty->HasAnyPropertyFlags(CPF_UObjectWrapper)
				&& ClassProperty->MetaClass == FTemplate::Class::StaticClass();
		}
		else if constexpr (ScriptValue::IsObjectPointer<T>())
		{
			const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property);
			// The class must be equal, not merely related. Through a UObject*& onto a property of
			// a derived class, a caller could store an object of the wrong class. Class properties
			// are left out because they are object properties too.
			return ObjectProperty != nullptr && !Property->IsA<FClassProperty>()
				&& ObjectProperty->PropertyClass == std::remove_cv_t<std::remove_pointer_t<T>>::StaticClass();
		}
		else if constexpr (FTemplate::bWeakObjectPtr)
		{
			const FWeakObjectProperty* WeakProperty = CastField<FWeakObjectProperty>(Property);
			return WeakProperty != nullptr && WeakProperty->PropertyClass == FTemplate::Class::StaticClass();
		}
		else if constexpr (FTemplate::bScriptInterface)
		{
			const FInterfaceProperty* InterfaceProperty = CastField<FInterfaceProperty>(Property);
			return InterfaceProperty != nullptr
				&& InterfaceProperty->InterfaceClass == FTemplate::Interface::UClassType::StaticClass();
		}
		else if constexpr (FTemplate::bArray)
		{
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
			// Elements are held to the same exact rule, recursively. An array of derived object
			// pointers is therefore not held as TArray<UObject*>, although a single such pointer
			// can be read as UObject*.
			return ArrayProperty != nullptr && TScriptValue<typename FTemplate::Element>::IsHeldBy(ArrayProperty->Inner);
		}
		else if constexpr (FTemplate::bSet)
		{
			const FSetProperty* SetProperty = CastField<FSetProperty>(Property);
			return SetProperty != nullptr && TScriptValue<typename FTemplate::Element>::IsHeldBy(SetProperty->ElementProp);
		}
		else if constexpr (FTemplate::bMap)
		{
			const FMapProperty* MapProperty = CastField<FMapProperty>(Property);
			return MapProperty != nullptr && TScriptValue<typename FTemplate::Key>::IsHeldBy(MapProperty->KeyProp)
				&& TScriptValue<typename FTemplate::Value>::IsHeldBy(MapProperty->ValueProp);
		}
		else if constexpr (std::is_class_v<T>)
		{
			// Any other class type must be a reflected struct.
			const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
			return StructProperty != nullptr && StructProperty->Struct == TBaseStructure<T>::Get();
		}
		else
		{
			// Text pointers and nullptr end up here, so they can be written, through their own
			// branches in CanWriteType and Write, but reading them does not compile.
			static_assert(ScriptValue::TAlwaysFalse<T>, "not a type reflected properties hold");
			return false;
		}
	}

	/** Whether a value of Property can be read as a T: held exactly, a bit field or enum, an object through a base class. */
	static bool CanRead(const FProperty* Property)
	{
		if (Property == nullptr)
		{
			return false;
		}
		if constexpr (std::is_same_v<T, bool>)
		{
			return Property->IsA<FBoolProperty>();
		}
		else if constexpr (std::is_enum_v<T>)
		{
			return ScriptValue::StoresEnum<T>(Property);
		}
		else if constexpr (FTemplate::bEnumAsByte)
		{
			return ScriptValue::StoresEnum<typename FTemplate::Enum>(Property);
		}
		else if constexpr (ScriptValue::IsObjectPointer<T>())
		{
			const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property);
			// Reading goes upwards only: the property's class must be T's class or derive from it.
			// UClass* takes this branch too, so a class property can be read as UClass* whether or
			// not it was declared with TSubclassOf.
			return ObjectProperty != nullptr
				&& ObjectProperty->PropertyClass->IsChildOf(std::remove_cv_t<std::remove_pointer_t<T>>::StaticClass());
		}
		else if constexpr (FTemplate::bSubclassOf)
		{
			const FClassProperty* ClassProperty = CastField<FClassProperty>(Property);
			return ClassProperty != nullptr && ClassProperty->MetaClass->IsChildOf(FTemplate::Class::StaticClass());
		}
		else
		{
			// Numbers, text, structs, containers, weak pointers and interfaces have no looser
			// reading, since Read copies them straight from memory as a T.
			return IsHeldBy(Property);
		}
	}

	/**
	 * Whether Value may be written to Property: a value of its type, an object of its class, a class derived
	 * from its meta class. OutReason receives why not.
	 */
	static bool CanWrite(const FProperty* Property, const T& Value, FString* OutReason = nullptr)
	{
		if (Property == nullptr)
		{
			return Fail(OutReason, TEXT("there is no property"));
		}
		// Must come before the value checks: the static_casts below trust that the property is of
		// the kind this test establishes.
		if (!CanWriteType(Property))
		{
			return Fail(OutReason, FString::Printf(TEXT("%s holds %s, the value is %s"), *Property->GetName(), *Property->GetCPPType(),
				*TypeName()));
		}
		if constexpr (std::is_same_v<T, UClass*> || FTemplate::bSubclassOf)
		{
			UClass* const Class = Value;
			// The class in Value decides, not T's own base: a TSubclassOf of a broader base passes
			// when the class it holds derives from the meta class. Null passes.
			UClass* const MetaClass = static_cast<const FClassProperty*>(Property)->MetaClass;
			if (Class != nullptr && !Class->IsChildOf(MetaClass))
			{
				return Fail(OutReason, FString::Printf(TEXT("%s holds classes derived from %s, %s is not one"), *Property->GetName(),
					*MetaClass->GetName(), *Class->GetName()));
			}
		}
		else if constexpr (ScriptValue::IsObjectPointer<T>() || FTemplate::bWeakObjectPtr)
		{
			const UObject* const Object = ObjectOf(Value);
			// Tests the object's real class, so a UObject* that points to a fitting derived object
			// is accepted. Null passes, and so does a weak pointer whose object is gone, because
			// its Get returns null.
			UClass* const PropertyClass = static_cast<const FObjectPropertyBase*>(Property)->PropertyClass;
			if (Object != nullptr && !Object->IsA(PropertyClass))
			{
				return Fail(OutReason, FString::Printf(TEXT("%s holds objects of class %s, %s is not one"), *Property->GetName(),
					*PropertyClass->GetName(), *ScriptValue::DescribeObject(Object)));
			}
		}
		else if constexpr (FTemplate::bScriptInterface)
		{
			const UObject* const Object = Value.GetObject();
			// Only the object's class is asked; the interface address in Value is not examined, so
			// an object that implements the interface without a native address passes too.
			UClass* const InterfaceClass = static_cast<const FInterfaceProperty*>(Property)->InterfaceClass;
			if (Object != nullptr && !Object->GetClass()->ImplementsInterface(InterfaceClass))
			{
				return Fail(OutReason, FString::Printf(TEXT("%s holds objects implementing %s, %s does not"), *Property->GetName(),
					*InterfaceClass->GetName(), *ScriptValue::DescribeObject(Object)));
			}
		}
		return true;
	}

	/** Reads the value at Address, a value of Property; CanRead must allow it. */
	static T Read(const FProperty* Property, const void* Address)
	{
		if constexpr (std::is_same_v<T, bool>)
		{
			return static_cast<const FBoolProperty*>(Property)->GetPropertyValue(Address);
		}
		else if constexpr (std::is_enum_v<T>)
		{
			// The number is read at the width of the property's storage and then converted to T,
			// so T need not have the same size as the storage.
			return static_cast<T>(ScriptValue::EnumStorageOf(Property)->GetSignedIntPropertyValue(Address));
		}
		else if constexpr (FTemplate::bEnumAsByte)
		{
			return T(static_cast<typename FTemplate::Enum>(ScriptValue::EnumStorageOf(Property)->GetSignedIntPropertyValue(Address)));
		}
		else if constexpr (ScriptValue::IsObjectPointer<T>())
		{
			// An unchecked downcast, valid because CanRead has shown that the property's class
			// derives from T's class.
			return static_cast<T>(static_cast<const FObjectPropertyBase*>(Property)->GetObjectPropertyValue(Address));
		}
		else if constexpr (FTemplate::bSubclassOf)
		{
			return T(static_cast<UClass*>(static_cast<const FObjectPropertyBase*>(Property)->GetObjectPropertyValue(Address)));
		}
		else
		{
			// Returns a copy, so reading an array or map copies the whole container;
			// FScriptParms::GetParamRef gives access in place instead.
			return *static_cast<const T*>(Address);
		}
	}

	/** Writes Value at Address, a value of Property; CanWrite must allow it. */
	static void Write(const FProperty* Property, void* Address, const T& Value)
	{
		if constexpr (std::is_same_v<T, bool>)
		{
			// Going through the property changes just this flag's bit when it is a bit field and
			// leaves its neighbours alone.
			static_cast<const FBoolProperty*>(Property)->SetPropertyValue(Address, Value);
		}
		else if constexpr (std::is_enum_v<T>)
		{
			ScriptValue::EnumStorageOf(Property)->SetIntPropertyValue(Address, static_cast<int64>(Value));
		}
		else if constexpr (FTemplate::bEnumAsByte)
		{
			ScriptValue::EnumStorageOf(Property)->SetIntPropertyValue(Address, static_cast<int64>(Value.GetValue()));
		}
		else if constexpr (std::is_same_v<T, const TCHAR*>)
		{
			// CanWriteType lets text into name and string properties only, so whatever is not a
			// name here is an FString.
			if (Property->IsA<FNameProperty>())
			{
				*static_cast<FName*>(Address) = FName(Value);
			}
			else
			{
				*static_cast<FString*>(Address) = FString(Value);
			}
		}
		else if constexpr (std::is_null_pointer_v<T>)
		{
			static_cast<const FObjectPropertyBase*>(Property)->SetObjectPropertyValue(Address, nullptr);
		}
		else if constexpr (ScriptValue::IsObjectPointer<T>() || FTemplate::bSubclassOf || FTemplate::bWeakObjectPtr)
		{
			// The const is cast away only because the property stores a plain UObject*; the object
			// itself is not changed. The property does the storing, so one call serves object,
			// class and weak pointers.
			static_cast<const FObjectPropertyBase*>(Property)->SetObjectPropertyValue(Address, const_cast<UObject*>(ObjectOf(Value)));
		}
		else
		{
			*static_cast<T*>(Address) = Value;
		}
	}

private:
	/** Whether the C++ type of the value suits the property, before looking at objects and classes. */
	static bool CanWriteType(const FProperty* Property)
	{
		if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || FTemplate::bEnumAsByte)
		{
			return CanRead(Property);
		}
		else if constexpr (std::is_same_v<T, const TCHAR*>)
		{
			// A literal given to FScriptParms::SetParam arrives as const TCHAR*, since TDecay
			// turns the character array into a pointer.
			return Property->IsA<FStrProperty>() || Property->IsA<FNameProperty>();
		}
		else if constexpr (std::is_null_pointer_v<T>)
		{
			return Property->IsA<FObjectPropertyBase>();
		}
		else if constexpr (std::is_same_v<T, UClass*> || FTemplate::bSubclassOf)
		{
			// Looser than IsHeldBy: the wrapper flag is ignored, so a UClass* may be written to a
			// TSubclassOf property. CanWrite then compares the class itself with the meta class.
			return Property->IsA<FClassProperty>();
		}
		else if constexpr (ScriptValue::IsObjectPointer<T>())
		{
			// A class held in a UObject* variable is refused for a class property; it has to be
			// passed as UClass* or TSubclassOf, so that the meta class check applies.
			return Property->IsA<FObjectProperty>() && !Property->IsA<FClassProperty>();
		}
		else if constexpr (FTemplate::bWeakObjectPtr)
		{
			return Property->IsA<FWeakObjectProperty>();
		}
		else if constexpr (FTemplate::bScriptInterface)
		{
			return Property->IsA<FInterfaceProperty>();
		}
		else
		{
			// No conversion takes place: an int32 of 1 is refused by a float property, and the
			// caller must pass 1.0f.
			return IsHeldBy(Property);
		}
	}

	// Compiled only for the types whose branches call it, so Get is required of TSubclassOf and
	// TWeakObjectPtr but not of, say, int32.
	static const UObject* ObjectOf(const T& Value)
	{
		if constexpr (ScriptValue::IsObjectPointer<T>())
		{
			return Value;
		}
		else
		{
			return Value.Get();
		}
	}

	// Returns false in either case, so a check can report and refuse in one statement. Reason is
	// taken by value to be moved out; callers build the text even when OutReason is null.
	static bool Fail(FString* OutReason, FString Reason)
	{
		if (OutReason != nullptr)
		{
			*OutReason = MoveTemp(Reason);
		}
		return false;
	}
};
