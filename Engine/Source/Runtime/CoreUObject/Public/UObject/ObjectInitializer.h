#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/Tuple.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

/**
 * The construction of one object: its class, outer, name and flags, and the default subobject classes that
 * derived constructors choose. One exists for each object while its constructors run; constructors may take it
 * as a parameter or not.
 */
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(void* InMemory, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	/** The initializer of the object whose constructor is running; fatal outside constructors. */
	static FObjectInitializer& Get();

	/** The initializer of the object under construction, or null. */
	static FObjectInitializer* GetCurrent();

	UObject* GetObj() const
	{
		return static_cast<UObject*>(Memory);
	}

	UClass* GetClass() const
	{
		return Class;
	}

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(),
			TReturnType::StaticClass(), true, bTransient));
	}

	template<class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(),
			TClassToConstructByDefault::StaticClass(), true, bTransient));
	}

	template<class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(),
			TReturnType::StaticClass(), false, bTransient));
	}

	/** Makes the base constructors create the subobject SubobjectName as T (derived constructors only). */
	template<class T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
	}

	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;

	/** Makes the base constructors skip an optional subobject. */
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;

	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault,
		bool bIsRequired, bool bTransient) const;

private:
	friend class UObjectBase;
	friend struct FObjectSystemInternals;

	void* Memory;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	FObjectInitializer* Previous;
	mutable TArray<TPair<FName, UClass*>> SubobjectClassOverrides;
	mutable TArray<FName> SuppressedSubobjects;
};
