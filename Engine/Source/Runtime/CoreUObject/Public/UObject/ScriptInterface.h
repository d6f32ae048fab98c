#pragma once

#include "CoreTypes.h"

class UObject;

/** An object and the address of one of its native interfaces. */
class FScriptInterface
{
public:
	FScriptInterface() = default;

	FScriptInterface(UObject* InObject, void* InInterface)
		: ObjectPointer(InObject)
		, InterfacePointer(InInterface)
	{
	}

	UObject* GetObject() const
	{
		return ObjectPointer;
	}

	void* GetInterface() const
	{
		return InterfacePointer;
	}

	void SetObject(UObject* InObject)
	{
		ObjectPointer = InObject;
		if (InObject == nullptr)
		{
			InterfacePointer = nullptr;
		}
	}

	void SetInterface(void* InInterface)
	{
		InterfacePointer = InInterface;
	}

	explicit operator bool() const
	{
		return ObjectPointer != nullptr;
	}

	bool operator==(const FScriptInterface& Other) const
	{
		return ObjectPointer == Other.ObjectPointer && InterfacePointer == Other.InterfacePointer;
	}

private:
	UObject* ObjectPointer = nullptr;
	void* InterfacePointer = nullptr;
};

/** An object that implements the native interface InterfaceType (an I-class). */
template<class InterfaceType>
class TScriptInterface : public FScriptInterface
{
public:
	TScriptInterface() = default;

	TScriptInterface(std::nullptr_t)
	{
	}

	/** The object and its native interface; the interface is null when the object does not implement it natively. */
	template<class UObjectType>
	TScriptInterface(UObjectType* Source)
	{
		*this = Source;
	}

	template<class UObjectType>
	TScriptInterface& operator=(UObjectType* Source)
	{
		UObject* Object = Source;
		SetObject(Object);
		SetInterface(Object != nullptr ? Object->GetNativeInterfaceAddress(InterfaceType::UClassType::StaticClass()) : nullptr);
		return *this;
	}

	InterfaceType* GetInterface() const
	{
		return static_cast<InterfaceType*>(FScriptInterface::GetInterface());
	}

	InterfaceType* operator->() const
	{
		return GetInterface();
	}

	InterfaceType& operator*() const
	{
		return *GetInterface();
	}
};
