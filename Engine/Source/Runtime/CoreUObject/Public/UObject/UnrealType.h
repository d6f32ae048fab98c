#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/Class.h"
#include "UObject/CppTypeOps.h"
#include "UObject/Field.h"
#include "UObject/ObjectMacros.h"

/**
 * A reflected member of a struct or a parameter of a function: where the value sits in its container and how
 * to handle it. Values are constructed, destroyed, copied and compared through the ops table of their C++
 * type; the kinds below add what they know about their values (classes, structs, enums, elements).
 */
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField)

public:
	FProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, const FCppTypeOps* InOps, int32 InArrayDim = 1);
	FProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, const FCppTypeOps* InOps, int32 InArrayDim = 1);

	int32 ArrayDim = 1;
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	/** The next property of the owning struct's property chain, super structs' included. */
	FProperty* PropertyLinkNext = nullptr;

	int32 GetOffset_ForInternal() const
	{
		return Offset_Internal;
	}

	int32 GetSize() const
	{
		return ArrayDim * ElementSize;
	}

	const FCppTypeOps* GetOps() const
	{
		return Ops;
	}

	bool HasAnyPropertyFlags(EPropertyFlags Flags) const
	{
		return (PropertyFlags & Flags) != 0;
	}

	bool HasAllPropertyFlags(EPropertyFlags Flags) const
	{
		return (PropertyFlags & Flags) == Flags;
	}

	void SetPropertyFlags(EPropertyFlags Flags)
	{
		PropertyFlags |= Flags;
	}

	void ClearPropertyFlags(EPropertyFlags Flags)
	{
		PropertyFlags &= ~Flags;
	}

	template<class ValueType = void>
	ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}

	template<class ValueType = void>
	const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}

	/** Zeroes and constructs all ArrayDim values at Dest. */
	virtual void InitializeValue(void* Dest) const;
	virtual void DestroyValue(void* Dest) const;
	virtual void CopySingleValue(void* Dest, const void* Src) const;
	void CopyCompleteValue(void* Dest, const void* Src) const;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const;
	virtual uint32 GetValueTypeHash(const void* Src) const;

	void InitializeValue_InContainer(void* Container) const
	{
		InitializeValue(ContainerPtrToValuePtr<void>(Container));
	}

	void DestroyValue_InContainer(void* Container) const
	{
		DestroyValue(ContainerPtrToValuePtr<void>(Container));
	}

	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const
	{
		CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
	}

	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const
	{
		return Identical(ContainerPtrToValuePtr<void>(A, ArrayIndex), ContainerPtrToValuePtr<void>(B, ArrayIndex), PortFlags);
	}

	/** Appends a readable text form of one value: numbers, quoted strings, "(X=1.000000,Y=...)" for structs. */
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const = 0;

	/** The text of a whole value: one item, or "(a,b,c)" for a fixed-size array. */
	FString ExportText_Direct(const void* Value) const;
	FString ExportText_InContainer(const void* Container) const
	{
		return ExportText_Direct(ContainerPtrToValuePtr<void>(Container));
	}

	/** The C++ type of a value: "float", "TArray<AActor*>". */
	virtual FString GetCPPType() const = 0;

protected:
	/** Sets the flags that follow from the C++ type. */
	void InitFromOps();

	int32 Offset_Internal = 0;
	const FCppTypeOps* Ops = nullptr;
};

/** Numbers: integers and floating point. */
class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty)

public:
	using FProperty::FProperty;

	virtual bool IsFloatingPoint() const = 0;
	virtual bool IsInteger() const = 0;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;

	/** The enum a byte property stores (TEnumAsByte), or null. */
	virtual UEnum* GetIntPropertyEnum() const
	{
		return nullptr;
	}
};

template<class TCppType>
class TProperty_Numeric : public FNumericProperty
{
public:
	TProperty_Numeric(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1)
		: FNumericProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<TCppType>::Value, InArrayDim)
	{
	}

	TProperty_Numeric(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1)
		: FNumericProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<TCppType>::Value, InArrayDim)
	{
	}

	TCppType GetPropertyValue(const void* Data) const
	{
		return *static_cast<const TCppType*>(Data);
	}

	void SetPropertyValue(void* Data, TCppType Value) const
	{
		*static_cast<TCppType*>(Data) = Value;
	}

	TCppType GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return *ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex);
	}

	void SetPropertyValue_InContainer(void* Container, TCppType Value, int32 ArrayIndex = 0) const
	{
		*ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex) = Value;
	}

	bool IsFloatingPoint() const override
	{
		return std::is_floating_point_v<TCppType>;
	}

	bool IsInteger() const override
	{
		return std::is_integral_v<TCppType>;
	}

	int64 GetSignedIntPropertyValue(const void* Data) const override
	{
		return static_cast<int64>(GetPropertyValue(Data));
	}

	uint64 GetUnsignedIntPropertyValue(const void* Data) const override
	{
		return static_cast<uint64>(GetPropertyValue(Data));
	}

	double GetFloatingPointPropertyValue(const void* Data) const override
	{
		return static_cast<double>(GetPropertyValue(Data));
	}

	void SetIntPropertyValue(void* Data, int64 Value) const override
	{
		SetPropertyValue(Data, static_cast<TCppType>(Value));
	}

	void SetFloatingPointPropertyValue(void* Data, double Value) const override
	{
		SetPropertyValue(Data, static_cast<TCppType>(Value));
	}

	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
};

#define DECLARE_NUMERIC_PROPERTY(TClass, TCppType) \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCppType> \
	{ \
		DECLARE_FIELD(TClass, FNumericProperty) \
	public: \
		using TProperty_Numeric<TCppType>::TProperty_Numeric; \
		FString GetCPPType() const override; \
	};

DECLARE_NUMERIC_PROPERTY(FInt8Property, int8)
DECLARE_NUMERIC_PROPERTY(FInt16Property, int16)
DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16)
DECLARE_NUMERIC_PROPERTY(FIntProperty, int32)
DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32)
DECLARE_NUMERIC_PROPERTY(FInt64Property, int64)
DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64)
DECLARE_NUMERIC_PROPERTY(FFloatProperty, float)
DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double)

/** A byte, optionally holding an enum (TEnumAsByte<E>). */
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, FNumericProperty)

public:
	using TProperty_Numeric<uint8>::TProperty_Numeric;

	UEnum* Enum = nullptr;

	UEnum* GetIntPropertyEnum() const override
	{
		return Enum;
	}

	FString GetCPPType() const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
};

/** A bool, native or one bit of a bit field. */
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty)

public:
	FBoolProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);
	FBoolProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);

	/** Makes it a bit of a bit field: the property's offset is the byte that holds the bit. */
	void SetBitfield(int32 InByteOffset, uint8 InByteMask);

	bool IsNativeBool() const
	{
		return FieldMask == 0xFF;
	}

	bool GetPropertyValue(const void* Data) const
	{
		return (*static_cast<const uint8*>(Data) & FieldMask) != 0;
	}

	void SetPropertyValue(void* Data, bool bValue) const;

	bool GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}

	void SetPropertyValue_InContainer(void* Container, bool bValue, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), bValue);
	}

	void InitializeValue(void* Dest) const override;
	void DestroyValue(void* Dest) const override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	uint32 GetValueTypeHash(const void* Src) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;

	uint8 FieldSize = sizeof(bool);
	uint8 ByteOffset = 0;
	uint8 ByteMask = 0xFF;
	uint8 FieldMask = 0xFF;
};

#define DECLARE_SIMPLE_PROPERTY(TClass, TCppType) \
	class COREUOBJECT_API TClass : public FProperty \
	{ \
		DECLARE_FIELD(TClass, FProperty) \
	public: \
		TClass(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1) \
			: FProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<TCppType>::Value, InArrayDim) \
		{ \
		} \
		TClass(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1) \
			: FProperty(InOwner, InName, InFlags, InOffset, &TCppTypeOps<TCppType>::Value, InArrayDim) \
		{ \
		} \
		void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr, \
			UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override; \
		FString GetCPPType() const override; \
	};

DECLARE_SIMPLE_PROPERTY(FStrProperty, FString)
DECLARE_SIMPLE_PROPERTY(FNameProperty, FName)

/** Localised text. */
class COREUOBJECT_API FTextProperty : public FProperty
{
	DECLARE_FIELD(FTextProperty, FProperty)

public:
	FTextProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);
	FTextProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;
};

/** References to objects of PropertyClass: raw, weak or class references. */
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty)

public:
	using FProperty::FProperty;

	UClass* PropertyClass = nullptr;

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;

	UObject* GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}

	void SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex = 0) const
	{
		SetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value);
	}

	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;
};

/** A raw object pointer (T*). */
class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase)

public:
	FObjectProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);
	FObjectProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);

	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
};

/** A class reference (UClass* or TSubclassOf<MetaClass>). */
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty)

public:
	using FObjectProperty::FObjectProperty;

	UClass* MetaClass = nullptr;

	FString GetCPPType() const override;
};

/** A weak object reference (TWeakObjectPtr<T>). */
class COREUOBJECT_API FWeakObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase)

public:
	FWeakObjectProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);
	FWeakObjectProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);

	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
	FString GetCPPType() const override;
};

/** An interface reference (TScriptInterface<I>). */
class COREUOBJECT_API FInterfaceProperty : public FProperty
{
	DECLARE_FIELD(FInterfaceProperty, FProperty)

public:
	FInterfaceProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);
	FInterfaceProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);

	UClass* InterfaceClass = nullptr;

	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;
};

/** A struct value. */
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty)

public:
	FStructProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UScriptStruct* InStruct, int32 InArrayDim = 1);
	FStructProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UScriptStruct* InStruct, int32 InArrayDim = 1);

	UScriptStruct* Struct = nullptr;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;
};

/** An enum class value, stored as its underlying numeric property. */
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty)

public:
	FEnumProperty(UStruct* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, const FCppTypeOps* InOps, UEnum* InEnum,
		int32 InArrayDim = 1);
	FEnumProperty(FField* InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, const FCppTypeOps* InOps, UEnum* InEnum,
		int32 InArrayDim = 1);
	~FEnumProperty() override;

	UEnum* GetEnum() const
	{
		return Enum;
	}

	FNumericProperty* GetUnderlyingProperty() const
	{
		return UnderlyingProp;
	}

	/** Takes ownership of the property of the underlying type. */
	void SetUnderlyingProperty(FNumericProperty* Property);

	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;

private:
	UEnum* Enum = nullptr;
	FNumericProperty* UnderlyingProp = nullptr;
};

/** Containers own their element properties. */
class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty)

public:
	using FProperty::FProperty;
	~FArrayProperty() override;

	/** The element property; owned. */
	FProperty* Inner = nullptr;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;
};

class COREUOBJECT_API FSetProperty : public FProperty
{
	DECLARE_FIELD(FSetProperty, FProperty)

public:
	using FProperty::FProperty;
	~FSetProperty() override;

	FProperty* ElementProp = nullptr;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;
};

class COREUOBJECT_API FMapProperty : public FProperty
{
	DECLARE_FIELD(FMapProperty, FProperty)

public:
	using FProperty::FProperty;
	~FMapProperty() override;

	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;
};

/** A single-cast dynamic delegate; SignatureFunction gives its parameters. */
class COREUOBJECT_API FDelegateProperty : public FProperty
{
	DECLARE_FIELD(FDelegateProperty, FProperty)

public:
	using FProperty::FProperty;

	UFunction* SignatureFunction = nullptr;

	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;
};

/** A multicast dynamic delegate; SignatureFunction gives its parameters. */
class COREUOBJECT_API FMulticastDelegateProperty : public FProperty
{
	DECLARE_FIELD(FMulticastDelegateProperty, FProperty)

public:
	using FProperty::FProperty;

	UFunction* SignatureFunction = nullptr;

	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue = nullptr,
		UObject* Parent = nullptr, int32 PortFlags = PPF_None, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType() const override;
};
