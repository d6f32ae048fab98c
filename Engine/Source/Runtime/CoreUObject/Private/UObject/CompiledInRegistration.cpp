/*
 * Turns the static parameter tables of compiled-in packages into live reflection objects.
 * Registrars queue their package, and ProcessNewlyLoadedUObjects drains the queue in stages:
 * packages, then delegate signatures, enums and structs, then classes, and finally default
 * objects. The Construct functions take a reference to a cached pointer, return at once if it is
 * set, and fill it early so that nested requests find the object. Classes are made in two steps:
 * ConstructUClass creates the bare object with its super, and LinkNativeClass later adds
 * interfaces, properties and functions.
 */
#include "Misc/AssertionMacros.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ObjectSystemInternals.h"
#include "UObject/ReflectionCodeGen.h"
#include "UObject/UObjectGlobals.h"

#include <cstring>
#include <new>

namespace
{
	// Packages queued by the libraries loaded so far; never destroyed.
	TArray<const CodeGen::FPackageParams*>& PendingPackages()
	{
		// Created on first use, so a registrar that runs during static initialisation finds a
		// working array whatever the order of initialisation.
		static TArray<const CodeGen::FPackageParams*>* Pending = new TArray<const CodeGen::FPackageParams*>();
		return *Pending;
	}

	constexpr EObjectFlags CompiledInFlags = static_cast<EObjectFlags>(RF_Public | RF_Transient | RF_MarkAsNative);
}

CodeGen::FRegisterCompiledInPackage::FRegisterCompiledInPackage(const FPackageParams& Params)
{
	// Only the address is queued, so the parameters must stay alive until they are processed.
	PendingPackages().Add(&Params);
}

void CodeGen::AddMetaData(UField* Field, const FMetaDataPairParam* MetaData, int32 Num)
{
	for (int32 Index = 0; Index < Num; ++Index)
	{
		Field->SetMetaData(FName(MetaData[Index].Key), FString(MetaData[Index].Value));
	}
}

void CodeGen::AddMetaData(FField* Field, const FMetaDataPairParam* MetaData, int32 Num)
{
	for (int32 Index = 0; Index < Num; ++Index)
	{
		Field->SetMetaData(FName(MetaData[Index].Key), FString(MetaData[Index].Value));
	}
}

// Creates a class object without its properties or functions. The usual NewObject route is avoided
// because it needs a UClass to exist already. Params is kept by the class and read again when it
// is linked and bound, so it must outlive this call.
void CodeGen::ConstructUClass(UClass*& OutClass, const FClassParams& Params)
{
	if (OutClass != nullptr)
	{
		return;
	}
	// UClass::StaticClass() may be this very class: publish the object before anything asks for it.
	// Allocated as FreeObject expects of an object aligned to 16.
	static_assert(alignof(UClass) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 16);
	void* Memory = ::operator new(sizeof(UClass));
	// Members that the constructor leaves alone then start as zero.
	std::memset(Memory, 0, sizeof(UClass));
	{
		// Class and outer are passed as null and set further down, after OutClass is published.
		// The inner scope ends the initializer as soon as the constructor has run.
		FObjectInitializer Initializer(Memory, nullptr, nullptr, FName(Params.Name),
			static_cast<EObjectFlags>(CompiledInFlags | RF_Standalone));
		new (Memory) UClass();
	}
	UClass* Class = static_cast<UClass*>(Memory);
	OutClass = Class;
	Class->ClassFlags = Params.Flags;
	Class->ClassConstructor = Params.Constructor;
	Class->SetPropertiesSize(static_cast<int32>(Params.Size), static_cast<int32>(Params.Alignment));
	if (Params.ConfigName != nullptr)
	{
		Class->ClassConfigName = FName(Params.ConfigName);
	}
	FObjectSystemInternals::SetClassParams(Class, &Params);
	// When this very class is UClass, the nested StaticClass() call finds OutClass set and the
	// object becomes its own class.
	FObjectSystemInternals::SetClass(Class, UClass::StaticClass());
	FObjectSystemInternals::SetOuter(Class, CreatePackage(Params.PackageName));
	if (Params.SuperFn != nullptr)
	{
		// SuperFn may construct the super class in turn, so asking for a derived class first still
		// yields the whole chain.
		Class->SetSuperStruct(Params.SuperFn());
	}
}

void CodeGen::ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
{
	if (OutStruct != nullptr)
	{
		return;
	}
	UScriptStruct* Struct = NewObject<UScriptStruct>(CreatePackage(Params.PackageName), FName(Params.Name), CompiledInFlags);
	// Published before the super and the properties are made, because either may lead back to this
	// struct.
	OutStruct = Struct;
	Struct->SetCppStructOps(Params.Ops);
	Struct->StructFlags |= Params.Flags;
	if (Params.SuperFn != nullptr)
	{
		Struct->SetSuperStruct(Params.SuperFn());
	}
	for (int32 Index = 0; Index < Params.NumProperties; ++Index)
	{
		Struct->AddCppProperty(CreateProperty(Struct, nullptr, *Params.Properties[Index]));
	}
	AddMetaData(Struct, Params.MetaData, Params.NumMetaData);
	// Linking comes last, once the super and all properties are in place.
	Struct->StaticLink();
}

void CodeGen::ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
{
	if (OutEnum != nullptr)
	{
		return;
	}
	UEnum* Enum = NewObject<UEnum>(CreatePackage(Params.PackageName), FName(Params.Name), CompiledInFlags);
	OutEnum = Enum;
	TArray<TPair<FName, int64>> Names;
	for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
	{
		Names.Add(TPair<FName, int64>{FName(Params.Enumerators[Index].Name), Params.Enumerators[Index].Value});
	}
	Enum->SetCppType(FString(Params.CppType));
	Enum->SetEnums(Names, Params.CppForm);
	AddMetaData(Enum, Params.MetaData, Params.NumMetaData);
}

void CodeGen::ConstructUDelegateFunction(UFunction*& OutFunction, const FFunctionParams& Params)
{
	if (OutFunction != nullptr)
	{
		return;
	}
	// A delegate declared inside a class has that class as outer and is also entered in its
	// children and function map; otherwise the package is the outer.
	UClass* OuterClass = Params.OuterClassFn != nullptr ? Params.OuterClassFn() : nullptr;
	UObject* Outer = OuterClass != nullptr ? static_cast<UObject*>(OuterClass) : CreatePackage(Params.PackageName);
	UFunction* Function = CreateFunction(Outer, Params);
	OutFunction = Function;
	if (OuterClass != nullptr)
	{
		OuterClass->AddChild(Function);
		OuterClass->AddFunctionToFunctionMap(Function, Function->GetFName());
	}
}

UFunction* CodeGen::CreateFunction(UObject* Outer, const FFunctionParams& Params)
{
	UFunction* Function = NewObject<UFunction>(Outer, FName(Params.Name), CompiledInFlags);
	Function->FunctionFlags = Params.Flags;
	Function->ParmsSize = static_cast<uint16>(Params.ParmsSize);
	for (int32 Index = 0; Index < Params.NumParams; ++Index)
	{
		Function->AddCppProperty(CreateProperty(Function, nullptr, *Params.Params[Index]));
	}
	AddMetaData(Function, Params.MetaData, Params.NumMetaData);
	Function->StaticLink();
	// Lets generated code reach the function later without a lookup by name.
	if (Params.Cache != nullptr)
	{
		*Params.Cache = Function;
	}
	return Function;
}

// Completes a class made by ConstructUClass. Supers are linked first by recursion: for C deriving
// from B deriving from A, the order is A, B, C. Classes that are already linked, or that have no
// compiled-in parameters, are left alone, so repeated calls are harmless.
void FObjectSystemInternals::LinkNativeClass(UClass* Class)
{
	const CodeGen::FClassParams* Params = Class->Params;
	if (Class->bLinked || Params == nullptr)
	{
		return;
	}
	if (UClass* Super = Class->GetSuperClass())
	{
		LinkNativeClass(Super);
	}
	else
	{
		// The root class is its own within class; Bind passes that down to subclasses that name no
		// other.
		Class->ClassWithin = Class;
	}
	if (Params->WithinFn != nullptr)
	{
		Class->ClassWithin = Params->WithinFn();
	}
	for (int32 Index = 0; Index < Params->NumInterfaces; ++Index)
	{
		UClass* Interface = Params->Interfaces[Index].ClassFn();
		// Linking the interface now means its own functions are ready before this class refers to
		// it.
		LinkNativeClass(Interface);
		FImplementedInterface Entry;
		Entry.Class = Interface;
		// Offset of the interface part inside a native object of this class.
		Entry.PointerOffset = Params->Interfaces[Index].OffsetFn();
		Class->Interfaces.Add(Entry);
	}
	// Native pointers have to be registered before the functions are created below, because
	// FindNativeFunction looks them up by name.
	for (int32 Index = 0; Index < Params->NumNativeFunctions; ++Index)
	{
		Class->AddNativeFunction(Params->NativeFunctions[Index].Name, Params->NativeFunctions[Index].Pointer);
	}
	for (int32 Index = 0; Index < Params->NumProperties; ++Index)
	{
		Class->AddCppProperty(CodeGen::CreateProperty(Class, nullptr, *Params->Properties[Index]));
	}
	for (int32 Index = 0; Index < Params->NumFunctions; ++Index)
	{
		UFunction* Function = CodeGen::CreateFunction(Class, *Params->Functions[Index]);
		if (Function->HasAnyFunctionFlags(FUNC_Native))
		{
			Function->SetNativeFunc(Class->FindNativeFunction(Function->GetFName()));
		}
		Class->AddChild(Function);
		Class->AddFunctionToFunctionMap(Function, Function->GetFName());
	}
	CodeGen::AddMetaData(Class, Params->MetaData, Params->NumMetaData);
	// The super is complete by now, so Bind copies its final flags. StaticLink follows and sets
	// bLinked, which stops later calls from adding the members again.
	Class->Bind();
	Class->StaticLink();
	Class->ClassFlags |= CLASS_Constructed;
}

void ProcessNewlyLoadedUObjects()
{
	static bool bProcessing = false;
	// A nested call returns at once; packages queued while the loop below runs are picked up by
	// its next pass.
	if (bProcessing)
	{
		return;
	}
	bProcessing = true;
	TArray<UClass*> NewClasses;
	TArray<const CodeGen::FPackageParams*>& Pending = PendingPackages();
	while (Pending.Num() > 0)
	{
		// Works on a copy and empties the live queue, since constructing types may queue more
		// packages and would otherwise change the array being iterated.
		const TArray<const CodeGen::FPackageParams*> Packages = Pending;
		Pending.Reset();
		// All packages of the batch are set up before any type is placed in them.
		for (const CodeGen::FPackageParams* Params : Packages)
		{
			UPackage* Package = CreatePackage(Params->Name);
			Package->SetPackageFlags(PKG_CompiledIn);
			Package->SetGuid(FGuid(Params->Id[0], Params->Id[1], Params->Id[2], Params->Id[3]));
			Package->AddToRoot();
		}
		// Signatures, enums and structs of the whole batch come before the classes, whose
		// properties may refer to them even across packages.
		for (const CodeGen::FPackageParams* Params : Packages)
		{
			for (int32 Index = 0; Index < Params->NumSignatures; ++Index)
			{
				Params->Signatures[Index]();
			}
			for (int32 Index = 0; Index < Params->NumEnums; ++Index)
			{
				Params->Enums[Index]();
			}
			for (int32 Index = 0; Index < Params->NumStructs; ++Index)
			{
				Params->Structs[Index]();
			}
		}
		for (const CodeGen::FPackageParams* Params : Packages)
		{
			for (int32 Index = 0; Index < Params->NumClasses; ++Index)
			{
				UClass* Class = Params->Classes[Index]();
				FObjectSystemInternals::LinkNativeClass(Class);
				NewClasses.Add(Class);
			}
		}
	}
	// Default objects wait until every collected class is linked, because their constructors may
	// use any of those classes.
	for (UClass* Class : NewClasses)
	{
		Class->GetDefaultObject();
	}
	bProcessing = false;
}
