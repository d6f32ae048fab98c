#pragma once

#include "CoreTypes.h"
#include "Templates/EnumClassFlags.h"

#include <new>
#include <type_traits>

// Reflection markup. The header tool reads it; to the compiler it is empty.
#define UCLASS(...)
#define UINTERFACE(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UPARAM(...)
#define UMETA(...)

// The header tool parses what "#if !CPP" hides from the compiler.
#ifndef CPP
#define CPP 1
#endif
#ifndef WITH_EDITOR
#define WITH_EDITOR 0
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 0
#endif

// GENERATED_BODY() expands to the body the header tool wrote for that line of the current file.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()

class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class UFunction;
class UPackage;
class FObjectInitializer;

/** Any package, for lookups by name. */
#define ANY_PACKAGE nullptr

/** Flags of an object. */
enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_NeedPostLoad = 0x00001000,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_TextExportTransient = 0x00100000,
	RF_LoadCompleted = 0x00200000,
	RF_DuplicateTransient = 0x00800000,
	RF_NonPIEDuplicateTransient = 0x02000000,
	RF_Dynamic = 0x04000000,
	RF_AllFlags = 0x0fffffff,
};
ENUM_CLASS_FLAGS(EObjectFlags)

/** Flags given to the default subobjects of an object from the object itself. */
#define RF_PropagateToSubObjects ((EObjectFlags)(RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient))

/** Flags the object system keeps for each object in the global object array. */
enum class EInternalObjectFlags : int32
{
	None = 0,
	Native = 1 << 25,
	Unreachable = 1 << 28,
	PendingKill = 1 << 29,
	RootSet = 1 << 30,
};
ENUM_CLASS_FLAGS(EInternalObjectFlags)

/** Flags of a class. */
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Native = 0x00000080u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
};
ENUM_CLASS_FLAGS(EClassFlags)

/** Class flags a class takes from its super class when it is registered. */
#define CLASS_Inherit ((EClassFlags)(CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig \
	| CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced \
	| CLASS_EditInlineNew | CLASS_CollapseCategories))

/** Flags of a property. */
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_DuplicateTransient = 0x0000000000200000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Deprecated = 0x0000000020000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_Interp = 0x0000000200000000ull,
	CPF_NonTransactional = 0x0000000400000000ull,
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_AssetRegistrySearchable = 0x0000010000000000ull,
	CPF_SimpleDisplay = 0x0000020000000000ull,
	CPF_AdvancedDisplay = 0x0000040000000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_PersistentInstance = 0x0002000000000000ull,
	CPF_UObjectWrapper = 0x0004000000000000ull,
	CPF_HasGetValueTypeHash = 0x0008000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

#define CPF_NativeAccessSpecifiers ((EPropertyFlags)(CPF_NativeAccessSpecifierPublic | CPF_NativeAccessSpecifierProtected \
	| CPF_NativeAccessSpecifierPrivate))

/** Flags of a function. */
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_RequiredAPI = 0x00000002u,
	FUNC_BlueprintAuthorityOnly = 0x00000004u,
	FUNC_BlueprintCosmetic = 0x00000008u,
	FUNC_Net = 0x00000040u,
	FUNC_Exec = 0x00000200u,
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_Static = 0x00002000u,
	FUNC_MulticastDelegate = 0x00010000u,
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_HasDefaults = 0x00800000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_Const = 0x40000000u,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

#define FUNC_AccessSpecifiers ((EFunctionFlags)(FUNC_Public | FUNC_Private | FUNC_Protected))

/** Flags of a script struct. */
enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0x00000000u,
	STRUCT_Native = 0x00000001u,
	STRUCT_Atomic = 0x00000010u,
	STRUCT_Immutable = 0x00000020u,
	STRUCT_NoExport = 0x00000040u,
	STRUCT_ZeroConstructor = 0x00000080u,
	STRUCT_IsPlainOldData = 0x00001000u,
	STRUCT_NoDestructor = 0x00002000u,
	STRUCT_CopyNative = 0x00008000u,
	STRUCT_IdenticalNative = 0x00040000u,
};
ENUM_CLASS_FLAGS(EStructFlags)

/** Flags of a package. */
enum EPackageFlags : uint32
{
	PKG_None = 0x00000000u,
	PKG_CompiledIn = 0x00000010u,
	PKG_ContainsScript = 0x00200000u,
};
ENUM_CLASS_FLAGS(EPackageFlags)

/** Flags of text export. */
enum EPropertyPortFlags : int32
{
	PPF_None = 0,
	PPF_Delimited = 0x00000002,
};

/** The reflected struct of a C++ struct; the header tool specialises it for structs it declares without export. */
template<class T>
struct TBaseStructure
{
	static UScriptStruct* Get()
	{
		return T::StaticStruct();
	}
};

template<class T>
UScriptStruct* StaticStruct()
{
	return TBaseStructure<T>::Get();
}

namespace CodeGen
{
	/** The memory an object initializer constructs into. */
	COREUOBJECT_API void* GetObjectMemory(const FObjectInitializer& ObjectInitializer);
	COREUOBJECT_API UEnum* FindEnumByCppTypeName(const char* TypeName, SIZE_T Length);

	/** The C++ name of a type, from the compiler's spelling of this function's signature. */
	template<class T>
	constexpr const char* TypeNameOf(SIZE_T& OutLength)
	{
		const char* Pretty = __PRETTY_FUNCTION__;
		const char* Start = Pretty;
		while (*Start && !(Start[0] == 'T' && Start[1] == ' ' && Start[2] == '=' && Start[3] == ' '))
		{
			++Start;
		}
		Start += 4;
		const char* End = Start;
		while (*End && *End != ';' && *End != ']')
		{
			++End;
		}
		OutLength = static_cast<SIZE_T>(End - Start);
		return Start;
	}
}

/**
 * The reflected enum of a C++ enum. The header tool declares specialisations for enums with a fixed underlying
 * type; others are found by their C++ name once the object system has started.
 */
template<class TEnum>
UEnum* StaticEnum()
{
	SIZE_T Length = 0;
	const char* Name = CodeGen::TypeNameOf<TEnum>(Length);
	return CodeGen::FindEnumByCppTypeName(Name, Length);
}

// Generated code may take offsets of members of non-standard-layout classes, as the engine's does.
#define QM_GENERATED_CODE_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
#define QM_GENERATED_CODE_END _Pragma("GCC diagnostic pop")

// Locating a bit field writes it in raw memory, which is not an object to the vptr sanitizer.
#if defined(__clang__) || defined(__GNUC__)
#define QM_NO_SANITIZE_VPTR __attribute__((no_sanitize("vptr")))
#else
#define QM_NO_SANITIZE_VPTR
#endif
