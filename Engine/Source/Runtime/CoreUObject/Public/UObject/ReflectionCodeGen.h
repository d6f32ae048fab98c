#pragma once

// What the header tool's generated code uses: the parameter tables it writes, and the functions that build
// reflected types from them.

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/CppTypeOps.h"
#include "UObject/DynamicDelegates.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Package.h"
#include "UObject/ScriptInterface.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <cstddef>
#include <type_traits>

namespace CodeGen
{
	enum class EPropertyKind : uint8
	{
		Bool,
		Int8,
		Byte,
		Int16,
		UInt16,
		Int,
		UInt32,
		Int64,
		UInt64,
		Float,
		Double,
		Str,
		Name,
		Text,
		Object,
		Class,
		WeakObject,
		Interface,
		Struct,
		Enum,
		Array,
		Set,
		Map,
		Delegate,
		MulticastDelegate,
	};

	struct FMetaDataPairParam
	{
		const char* Key;
		const char* Value;
	};

	struct FPropertyParams
	{
		const char* Name = nullptr;
		EPropertyKind Kind = EPropertyKind::Int;
		EPropertyFlags Flags = CPF_None;
		int32 Offset = 0;
		int32 ArrayDim = 1;
		const FCppTypeOps* Ops = nullptr;
		UClass* (*ClassFn)() = nullptr;
		UClass* (*MetaClassFn)() = nullptr;
		UScriptStruct* (*StructFn)() = nullptr;
		UEnum* (*EnumFn)() = nullptr;
		UFunction* (*SignatureFn)() = nullptr;
		/** Element of arrays and sets, key of maps, underlying type of enums. */
		const FPropertyParams* Inner = nullptr;
		/** Value of maps. */
		const FPropertyParams* Value = nullptr;
		/** Bit fields: sets the bit in an object of ContainerSize bytes, which locates it. */
		void (*SetBit)(void* Object) = nullptr;
		SIZE_T ContainerSize = 0;
		const FMetaDataPairParam* MetaData = nullptr;
		int32 NumMetaData = 0;
	};

	struct FFunctionParams
	{
		const char* Name = nullptr;
		EFunctionFlags Flags = FUNC_None;
		const FPropertyParams* const* Params = nullptr;
		int32 NumParams = 0;
		int32 ParmsSize = 0;
		/** Delegate signatures: the class they are declared in, or else the package. */
		UClass* (*OuterClassFn)() = nullptr;
		const char* PackageName = nullptr;
		/** Receives the function once it is registered (generated event bodies call it). */
		UFunction** Cache = nullptr;
		const FMetaDataPairParam* MetaData = nullptr;
		int32 NumMetaData = 0;
	};

	struct FNativeFunctionParams
	{
		const char* Name;
		FNativeFuncPtr Pointer;
	};

	struct FImplementedInterfaceParams
	{
		UClass* (*ClassFn)();
		int32 (*OffsetFn)();
	};

	struct FClassParams
	{
		const char* PackageName = nullptr;
		const char* Name = nullptr;
		SIZE_T Size = 0;
		SIZE_T Alignment = 1;
		EClassFlags Flags = CLASS_None;
		/** Flags the class removes from those it inherits (Placeable, NonTransient, NotEditInlineNew). */
		EClassFlags ClearedFlags = CLASS_None;
		/** Null: inherited from the super class ("Engine" at the root). */
		const char* ConfigName = nullptr;
		UClass::ClassConstructorType Constructor = nullptr;
		UClass* (*SuperFn)() = nullptr;
		UClass* (*WithinFn)() = nullptr;
		const FPropertyParams* const* Properties = nullptr;
		int32 NumProperties = 0;
		const FFunctionParams* const* Functions = nullptr;
		int32 NumFunctions = 0;
		const FNativeFunctionParams* NativeFunctions = nullptr;
		int32 NumNativeFunctions = 0;
		const FImplementedInterfaceParams* Interfaces = nullptr;
		int32 NumInterfaces = 0;
		const FMetaDataPairParam* MetaData = nullptr;
		int32 NumMetaData = 0;
	};

	struct FStructParams
	{
		const char* PackageName = nullptr;
		const char* Name = nullptr;
		const FCppTypeOps* Ops = nullptr;
		EStructFlags Flags = STRUCT_NoFlags;
		const FPropertyParams* const* Properties = nullptr;
		int32 NumProperties = 0;
		UScriptStruct* (*SuperFn)() = nullptr;
		const FMetaDataPairParam* MetaData = nullptr;
		int32 NumMetaData = 0;
	};

	struct FEnumeratorParams
	{
		const char* Name;
		int64 Value;
	};

	struct FEnumParams
	{
		const char* PackageName = nullptr;
		const char* Name = nullptr;
		const char* CppType = nullptr;
		const FEnumeratorParams* Enumerators = nullptr;
		int32 NumEnumerators = 0;
		UEnum::ECppForm CppForm = UEnum::ECppForm::Regular;
		const FMetaDataPairParam* MetaData = nullptr;
		int32 NumMetaData = 0;
	};

	struct FPackageParams
	{
		const char* Name = nullptr;
		uint32 Id[4] = {};
		UFunction* (*const* Signatures)() = nullptr;
		int32 NumSignatures = 0;
		UEnum* (*const* Enums)() = nullptr;
		int32 NumEnums = 0;
		UScriptStruct* (*const* Structs)() = nullptr;
		int32 NumStructs = 0;
		UClass* (*const* Classes)() = nullptr;
		int32 NumClasses = 0;
	};

	/** Queues a module's package at static initialisation; ProcessNewlyLoadedUObjects completes it. */
	struct COREUOBJECT_API FRegisterCompiledInPackage
	{
		explicit FRegisterCompiledInPackage(const FPackageParams& Params);
	};

	/** Creates the class object of a native class (first StaticClass call); registration links it later. */
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);
	COREUOBJECT_API void ConstructUDelegateFunction(UFunction*& OutFunction, const FFunctionParams& Params);

	/** The native constructor entry of a class, null when C++ cannot construct it (abstract). */
	template<class TClass>
	constexpr UClass::ClassConstructorType ConstructorOf()
	{
		if constexpr (std::is_abstract_v<TClass>)
		{
			return nullptr;
		}
		else
		{
			return &TClass::template InternalConstructor<TClass>;
		}
	}

	/** Where the native interface TInterface sits inside a TClass object. */
	template<class TClass, class TInterface>
	int32 InterfaceOffset()
	{
		alignas(TClass) static const char Probe[1] = {};
		const TClass* Object = reinterpret_cast<const TClass*>(&Probe);
		const TInterface* Interface = Object;
		return static_cast<int32>(reinterpret_cast<const char*>(Interface) - reinterpret_cast<const char*>(Object));
	}

	/** The result of an interface stub that failed its check: an empty value. */
	template<class T>
	struct TStubResult
	{
		static T Get()
		{
			return MakeZeroed<T>();
		}
	};

	template<class T>
	struct TStubResult<T&>
	{
		static T& Get()
		{
			static std::remove_cv_t<T> Empty{};
			return Empty;
		}
	};
}
