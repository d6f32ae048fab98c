#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBase.h"
#include "Object.generated.h"

class UWorld;
class UPackage;

/** The base of every reflected class. */
UCLASS()
class COREUOBJECT_API UObject : public UObjectBase
{
	GENERATED_BODY()

public:
	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);

	FString GetName() const;

	/** The outermost object: the package this object lives in. */
	UPackage* GetOutermost() const;

	/** The nearest outer of class T. */
	template<class T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}

	UObject* GetTypedOuter(UClass* Target) const;

	/** "/Script/Quillmoor.PaperActor"; subobjects of top-level objects use ':' ("Package.Object:Subobject"). */
	FString GetPathName(const UObject* StopOuter = nullptr) const;

	/** The class name, then the path name: "Class /Script/CoreUObject.Object". */
	FString GetFullName() const;

	/** The world this object belongs to; objects outside a world answer null. */
	virtual UWorld* GetWorld() const;

	template<class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	bool IsA(const UClass* SomeBase) const;

	/** Whether the object's class implements the interface of the U-class T. */
	template<class T>
	bool Implements() const;

	/** Marks the object destroyed: IsValid and weak pointers answer null; CollectGarbage frees it. */
	void MarkPendingKill();

	/** A default object or an archetype: a template for other objects. */
	bool IsTemplate(EObjectFlags TemplateTypes = static_cast<EObjectFlags>(RF_ArchetypeObject | RF_ClassDefaultObject)) const;

	/** The object this one was initialised from: the default object of its class. */
	UObject* GetArchetype() const;

	bool IsDefaultSubobject() const
	{
		return HasAnyFlags(RF_DefaultSubObject);
	}

	/** The default subobject named ToFind that this object's constructor created, or null. */
	UObject* GetDefaultSubobjectByName(FName ToFind) const;

	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;

	/** A reflected function of the object's class (script overrides first), or null. */
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;

	/**
	 * Calls a reflected function with its parameter record: a script implementation on the object's class runs
	 * first; otherwise the native function; a script event without implementation does nothing.
	 */
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	/** Where the native interface of InterfaceClass sits inside this object, or null. */
	void* GetNativeInterfaceAddress(UClass* InterfaceClass);
	const void* GetNativeInterfaceAddress(UClass* InterfaceClass) const;
	void* GetInterfaceAddress(UClass* InterfaceClass);

	/** Called after construction, once the properties have their defaults (script overrides included). */
	virtual void PostInitProperties();

	/** The first step of destruction, before the memory is freed. */
	virtual void BeginDestroy();
	virtual void FinishDestroy();
	bool ConditionalBeginDestroy();
	bool ConditionalFinishDestroy();

	/** A default subobject created in a constructor, with this object as outer. */
	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(),
			TReturnType::StaticClass(), true, bTransient));
	}

	/** As CreateDefaultSubobject, creating TClassToConstructByDefault unless a derived class overrides it. */
	template<class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(),
			TClassToConstructByDefault::StaticClass(), true, bTransient));
	}

	template<class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(),
			TReturnType::StaticClass(), false, bTransient));
	}

	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
		bool bTransient);
};

/** Non-null and not destroyed. */
COREUOBJECT_API bool IsValid(const UObject* Test);
