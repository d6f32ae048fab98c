#pragma once

#include "CoreTypes.h"
#include "Containers/Map.h"
#include "Misc/AssertionMacros.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

class UObject;
class UStruct;
class UClass;

/** The kind of a field (property) and the kinds it derives from, for CastField. */
class COREUOBJECT_API FFieldClass
{
public:
	FFieldClass(const TCHAR* InName, FFieldClass* InSuper)
		: Name(InName)
		, Super(InSuper)
	{
	}

	FName GetFName() const
	{
		return FName(Name);
	}

	const TCHAR* GetName() const
	{
		return Name;
	}

	FFieldClass* GetSuperClass() const
	{
		return Super;
	}

	bool IsChildOf(const FFieldClass* Other) const
	{
		for (const FFieldClass* Class = this; Class != nullptr; Class = Class->Super)
		{
			if (Class == Other)
			{
				return true;
			}
		}
		return false;
	}

private:
	const TCHAR* Name;
	FFieldClass* Super;
};

#define DECLARE_FIELD(TClass, TSuperClass) \
public: \
	typedef TSuperClass Super; \
	static FFieldClass* StaticClass(); \
	virtual FFieldClass* GetClass() const override \
	{ \
		return StaticClass(); \
	}

#define IMPLEMENT_FIELD(TClass, TSuperClass, Name) \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass Class(TEXT(Name), TSuperClass::StaticClass()); \
		return &Class; \
	}

/** A member of a struct that is not an object: properties. Owned by its struct or by an outer property. */
class COREUOBJECT_API FField
{
public:
	FField(UStruct* InOwner, FName InName);
	FField(FField* InOwner, FName InName);
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;
	virtual ~FField();

	static FFieldClass* StaticClass();

	virtual FFieldClass* GetClass() const
	{
		return StaticClass();
	}

	template<class T>
	bool IsA() const
	{
		return GetClass()->IsChildOf(T::StaticClass());
	}

	FName GetFName() const
	{
		return NamePrivate;
	}

	FString GetName() const
	{
		return NamePrivate.ToString();
	}

	/** The struct that owns this field, through outer properties. */
	UStruct* GetOwnerStruct() const;
	UClass* GetOwnerClass() const;

	/** The property this one is the inner of (array elements, map keys and values), or null. */
	FField* GetOwnerField() const
	{
		return OwnerField;
	}

	bool HasMetaData(FName Key) const;
	const FString& GetMetaData(FName Key) const;
	void SetMetaData(FName Key, const FString& Value);

	/** The next field of the owner, in declaration order. */
	FField* Next = nullptr;

private:
	FName NamePrivate;
	UStruct* OwnerStruct = nullptr;
	FField* OwnerField = nullptr;
	TMap<FName, FString> MetaData;
};

template<class T>
T* CastField(FField* Field)
{
	return Field != nullptr && Field->IsA<T>() ? static_cast<T*>(Field) : nullptr;
}

template<class T>
const T* CastField(const FField* Field)
{
	return Field != nullptr && Field->IsA<T>() ? static_cast<const T*>(Field) : nullptr;
}

template<class T>
T* CastFieldChecked(FField* Field)
{
	T* Result = CastField<T>(Field);
	checkf(Result != nullptr, TEXT("Cast of field %s to %s failed"), Field ? *Field->GetName() : TEXT("null"), T::StaticClass()->GetName());
	return Result;
}
