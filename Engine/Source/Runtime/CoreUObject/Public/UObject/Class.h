#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/Function.h"
#include "Templates/Tuple.h"
#include "UObject/CppTypeOps.h"
#include "UObject/Field.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Class.generated.h"

class FProperty;
class UFunction;

/** A reflected object that is a member of a struct or a package: functions, enums, structs, classes. */
UCLASS(Abstract)
class COREUOBJECT_API UField : public UObject
{
	GENERATED_BODY()

public:
	UField() = default;

	/** The class this field belongs to: itself for a class, its outer class for a function. */
	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;

	bool HasMetaData(FName Key) const;
	const FString& GetMetaData(FName Key) const;
	void SetMetaData(FName Key, const FString& Value);

	/** The next function of the owning struct, in declaration order. */
	UField* Next = nullptr;

private:
	TMap<FName, FString> MetaData;
};

/** What a field iterator visits besides the struct itself. */
namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper
	};
}

/** A reflected type with properties: structs, classes and functions (whose properties are their parameters). */
UCLASS()
class COREUOBJECT_API UStruct : public UField
{
	GENERATED_BODY()

public:
	UStruct() = default;
	~UStruct() override;

	UStruct* GetSuperStruct() const
	{
		return SuperStruct;
	}

	virtual void SetSuperStruct(UStruct* NewSuperStruct);

	bool IsChildOf(const UStruct* SomeBase) const
	{
		for (const UStruct* Struct = this; Struct != nullptr; Struct = Struct->SuperStruct)
		{
			if (Struct == SomeBase)
			{
				return true;
			}
		}
		return false;
	}

	template<class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	int32 GetPropertiesSize() const
	{
		return PropertiesSize;
	}

	int32 GetStructureSize() const
	{
		return PropertiesSize;
	}

	int32 GetMinAlignment() const
	{
		return MinAlignment;
	}

	void SetPropertiesSize(int32 Size, int32 Alignment)
	{
		PropertiesSize = Size;
		MinAlignment = Alignment;
	}

	/** Appends a property to this struct's own properties (declaration order). */
	void AddCppProperty(FProperty* Property);

	/** Appends a function (or another field) to this struct's own fields. */
	void AddChild(UField* Field);

	/** This struct's own first property; the others follow through FField::Next. */
	FField* ChildProperties = nullptr;

	/** This struct's own first function; the others follow through UField::Next. */
	UField* Children = nullptr;

	/** Every property, own ones first and then those of the super structs, linked by PropertyLinkNext. */
	FProperty* PropertyLink = nullptr;

	/** A property of this struct or of a super struct, by name. */
	FProperty* FindPropertyByName(FName Name) const;

	/** Rebuilds the property chain after properties were added or the super struct changed. */
	virtual void StaticLink();

private:
	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
};

/** A reflected struct: its properties and the native operations of its C++ type. */
UCLASS()
class COREUOBJECT_API UScriptStruct : public UStruct
{
	GENERATED_BODY()

public:
	UScriptStruct() = default;

	EStructFlags StructFlags = STRUCT_NoFlags;

	const FCppTypeOps* GetCppStructOps() const
	{
		return CppStructOps;
	}

	/** Takes the native operations of the C++ type, and its size and alignment. */
	void SetCppStructOps(const FCppTypeOps* Ops);

	bool HasStructFlags(EStructFlags Flags) const
	{
		return (StructFlags & Flags) != 0;
	}

	/** Zeroes and constructs ArrayDim values in Dest. */
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	/** Copies through the C++ copy assignment, so members that are not reflected are copied too. */
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	/** Native operator== when the type has one, otherwise property by property. */
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags = 0) const;

private:
	const FCppTypeOps* CppStructOps = nullptr;
};

/** A function's native entry point: runs the C++ function on the object with the parameter record. */
using FNativeFuncPtr = void (*)(UObject* Context, void* Parms);

/** The body of a function implemented at run time: the object, the function being run and its parameter record. */
using FScriptFunctionBody = TFunction<void(UObject* Context, UFunction* Function, void* Parms)>;

/** A reflected function: its parameters are its properties, laid out as its parameter record. */
UCLASS()
class COREUOBJECT_API UFunction : public UStruct
{
	GENERATED_BODY()

public:
	UFunction() = default;

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	/** Offset of the return value in the parameter record; MAX_uint16 without one. */
	uint16 ReturnValueOffset = 0xFFFF;

	bool HasAnyFunctionFlags(EFunctionFlags Flags) const
	{
		return (FunctionFlags & Flags) != 0;
	}

	bool HasAllFunctionFlags(EFunctionFlags Flags) const
	{
		return (FunctionFlags & Flags) == Flags;
	}

	FProperty* GetReturnProperty() const;

	/** The function this one overrides (or whose signature it takes), if any. */
	UFunction* GetSuperFunction() const;

	FNativeFuncPtr GetNativeFunc() const
	{
		return Func;
	}

	void SetNativeFunc(FNativeFuncPtr InFunc)
	{
		Func = InFunc;
	}

	bool HasScriptBody() const
	{
		return static_cast<bool>(ScriptBody);
	}

	const FScriptFunctionBody& GetScriptBody() const
	{
		return ScriptBody;
	}

	void SetScriptBody(FScriptFunctionBody Body)
	{
		ScriptBody = MoveTemp(Body);
	}

	/** Runs this function's own body, script or native, without looking for overrides. */
	void Invoke(UObject* Object, void* Parms);

	/** Counts the parameters and finds the record size and the return value from the properties. */
	void StaticLink() override;

private:
	FNativeFuncPtr Func = nullptr;
	FScriptFunctionBody ScriptBody;
};

/** A reflected enum: names ("EGrip::OPEN") and values, with the added Name_MAX entry. */
UCLASS()
class COREUOBJECT_API UEnum : public UField
{
	GENERATED_BODY()

public:
	/** How the enum is written in C++, which decides its names. */
	enum class ECppForm
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum() = default;

	/** Sets the names and values; adds "<Prefix>_MAX" (highest value + 1) when the enum has no _MAX entry yet. */
	void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, bool bAddMaxKeyIfMissing = true);

	ECppForm GetCppForm() const
	{
		return CppForm;
	}

	const FString& CppType() const
	{
		return CppTypeName;
	}

	void SetCppType(const FString& InCppType)
	{
		CppTypeName = InCppType;
	}

	int32 NumEnums() const
	{
		return Names.Num();
	}

	/** The full name of an entry: "EGrip::OPEN". */
	FName GetNameByIndex(int32 Index) const;
	FName GetNameByValue(int64 Value) const;
	/** The short name of an entry: "OPEN". */
	FString GetNameStringByIndex(int32 Index) const;
	FString GetNameStringByValue(int64 Value) const;
	int64 GetValueByIndex(int32 Index) const;
	int32 GetIndexByValue(int64 Value) const;
	/** Index of a full or short name, or INDEX_NONE. */
	int32 GetIndexByName(FName Name) const;
	int32 GetIndexByNameString(const FString& Name) const;
	/** Value of a full or short name, or INDEX_NONE. */
	int64 GetValueByName(FName Name) const;
	int64 GetValueByNameString(const FString& Name) const;
	int64 GetMaxEnumValue() const;
	bool IsValidEnumValue(int64 Value) const;
	bool IsValidEnumName(FName Name) const;

	/** The prefix of the names: the enum name, or for plain enums the common prefix of the entries. */
	FString GenerateEnumPrefix() const;

	template<class TEnum>
	static FString GetValueAsString(TEnum Value)
	{
		return StaticEnum<TEnum>()->GetNameByValue(static_cast<int64>(Value)).ToString();
	}

	template<class TEnum>
	static FName GetValueAsName(TEnum Value)
	{
		return StaticEnum<TEnum>()->GetNameByValue(static_cast<int64>(Value));
	}

private:
	FString ShortName(int32 Index) const;

	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
	FString CppTypeName;
};

/** One interface a class implements: the interface class and where its native part sits in the object. */
struct FImplementedInterface
{
	UClass* Class = nullptr;
	int32 PointerOffset = 0;
	/** Implemented by a script class: there is no native interface to point at. */
	bool bImplementedByK2 = false;
};

struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer = nullptr;
};

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper
	};
}

namespace CodeGen
{
	struct FClassParams;
}

/** A reflected class. Native classes are registered from generated code; script classes are made at run time. */
UCLASS()
class COREUOBJECT_API UClass : public UStruct
{
	GENERATED_BODY()

public:
	using ClassConstructorType = void (*)(const FObjectInitializer&);

	UClass() = default;

	ClassConstructorType ClassConstructor = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	TArray<FImplementedInterface> Interfaces;
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;

	UClass* GetSuperClass() const
	{
		return static_cast<UClass*>(GetSuperStruct());
	}

	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const
	{
		return (ClassFlags & FlagsToCheck) != 0;
	}

	bool HasAllClassFlags(EClassFlags FlagsToCheck) const
	{
		return (ClassFlags & FlagsToCheck) == FlagsToCheck;
	}

	FName GetConfigName() const
	{
		return ClassConfigName;
	}

	/** The default object, created from the constructor on first use once the class is linked. */
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);

	template<class T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject());
	}

	FString GetDefaultObjectName() const;

	/** The prefix of the C++ name: "A" for actors (subclasses of /Script/Engine.Actor), "U" otherwise. */
	const TCHAR* GetPrefixCPP() const;

	/** Whether this class, a super class, or an interface they implement, is or derives from InterfaceClass. */
	bool ImplementsInterface(const UClass* InterfaceClass) const;

	/** A function by name: this class's own first, then the super classes' unless excluded. */
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;

	void AddFunctionToFunctionMap(UFunction* Function, FName FunctionName);
	void RemoveFunctionFromFunctionMap(UFunction* Function);
	const TMap<FName, UFunction*>& GetFunctionMap() const
	{
		return FuncMap;
	}

	void AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer);
	FNativeFuncPtr FindNativeFunction(FName InName) const;

	/**
	 * Completes a class from its super class: constructor, within class, config name and the inherited flags.
	 * Native classes are bound at registration; a class made at run time calls it after SetSuperStruct.
	 */
	virtual void Bind();

	void StaticLink() override;

	/**
	 * Adds a function implemented by a C++ callable (classes made at run time). The function takes the
	 * parameters of Signature; when Signature is a function of a super class, the new one overrides it, also for
	 * native callers (events and interface execute entries look overrides up by name).
	 */
	UFunction* AddScriptFunction(FName FunctionName, UFunction* Signature, FScriptFunctionBody Body,
		EFunctionFlags ExtraFlags = FUNC_None);

	/** Lists an interface as implemented by a script class (it has no native interface part). */
	void AddScriptInterface(UClass* InterfaceClass);

	/** Whether this class or a super class has functions with script bodies; native classes answer false. */
	bool HasScriptFunctions() const
	{
		return bHasScriptFunctions;
	}

	/**
	 * Applies the property values a script class sets over its native defaults, to every new object of the
	 * class (its default object included), after the native constructor and before PostInitProperties. Script
	 * classes override it; native classes have nothing to apply.
	 */
	virtual void ApplyDefaultOverrides(UObject* Object) const;

	/** A number for the next default name of an object of this class ("PaperActor_3"). */
	int32 ClassUnique = 0;

private:
	friend struct FObjectSystemInternals;

	UObject* ClassDefaultObject = nullptr;
	TMap<FName, UFunction*> FuncMap;
	const CodeGen::FClassParams* Params = nullptr;
	bool bHasScriptFunctions = false;
	bool bLinked = false;
};

template<class T>
bool UObject::Implements() const
{
	return GetClass()->ImplementsInterface(T::StaticClass());
}

/** The default object of T. */
template<class T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}

template<class T>
const T* GetDefault(UClass* Class)
{
	check(Class->IsChildOf(T::StaticClass()));
	return static_cast<const T*>(Class->GetDefaultObject());
}

template<class T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

template<class T>
T* GetMutableDefault(UClass* Class)
{
	check(Class->IsChildOf(T::StaticClass()));
	return static_cast<T*>(Class->GetDefaultObject());
}

/**
 * Iterates the properties (FProperty or a kind of it) or the functions (UFunction) of a struct: its own in
 * declaration order, then those of its super structs.
 */
template<class T>
class TFieldIterator
{
	static constexpr bool bIsFunction = std::is_base_of_v<UField, T>;
	using FLink = std::conditional_t<bIsFunction, UField, FField>;

public:
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperFlags = EFieldIteratorFlags::IncludeSuper)
		: Struct(InStruct)
		, bIncludeSuper(InSuperFlags == EFieldIteratorFlags::IncludeSuper)
	{
		Field = Struct != nullptr ? First(Struct) : nullptr;
		Advance();
	}

	explicit operator bool() const
	{
		return Field != nullptr;
	}

	bool operator!() const
	{
		return Field == nullptr;
	}

	TFieldIterator& operator++()
	{
		Field = Field->Next;
		Advance();
		return *this;
	}

	T* operator*() const
	{
		return static_cast<T*>(Field);
	}

	T* operator->() const
	{
		return static_cast<T*>(Field);
	}

	/** The struct whose own field the iterator is at. */
	const UStruct* GetStruct() const
	{
		return Struct;
	}

private:
	static FLink* First(const UStruct* From)
	{
		if constexpr (bIsFunction)
		{
			return From->Children;
		}
		else
		{
			return From->ChildProperties;
		}
	}

	void Advance()
	{
		while (true)
		{
			while (Field != nullptr && !Matches(Field))
			{
				Field = Field->Next;
			}
			if (Field != nullptr || !bIncludeSuper || Struct == nullptr)
			{
				return;
			}
			Struct = Struct->GetSuperStruct();
			if (Struct == nullptr)
			{
				return;
			}
			Field = First(Struct);
		}
	}

	static bool Matches(FLink* Candidate)
	{
		if constexpr (bIsFunction)
		{
			return Candidate->IsA(T::StaticClass());
		}
		else
		{
			return Candidate->template IsA<T>();
		}
	}

	const UStruct* Struct;
	FLink* Field = nullptr;
	bool bIncludeSuper;
};
