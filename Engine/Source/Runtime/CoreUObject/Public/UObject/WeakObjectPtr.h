#pragma once

#include "CoreTypes.h"
#include "UObject/UObjectArray.h"

class UObject;

/** A weak reference by object index and serial number: null once the object is destroyed or freed. */
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;

	FWeakObjectPtr(std::nullptr_t)
	{
	}

	FWeakObjectPtr(const UObject* Object)
	{
		*this = Object;
	}

	FWeakObjectPtr& operator=(const UObject* Object);

	/** The object, or null once it is pending kill or freed. */
	UObject* Get() const
	{
		const FUObjectItem* Item = GetItem();
		return Item != nullptr && !Item->IsPendingKill() ? ItemObject(Item) : nullptr;
	}

	/** The object, also while it is pending kill when asked; null once freed. */
	UObject* Get(bool bEvenIfPendingKill) const
	{
		const FUObjectItem* Item = GetItem();
		return Item != nullptr && (bEvenIfPendingKill || !Item->IsPendingKill()) ? ItemObject(Item) : nullptr;
	}

	bool IsValid() const
	{
		return Get() != nullptr;
	}

	bool IsValid(bool bEvenIfPendingKill) const
	{
		return Get(bEvenIfPendingKill) != nullptr;
	}

	/** Whether it once pointed at an object that is now gone (destroyed or freed). */
	bool IsStale(bool bIncludingIfPendingKill = true) const
	{
		if (ObjectSerialNumber == 0)
		{
			return false;
		}
		const FUObjectItem* Item = GetItem();
		return Item == nullptr || (bIncludingIfPendingKill && Item->IsPendingKill());
	}

	bool IsExplicitlyNull() const
	{
		return ObjectSerialNumber == 0;
	}

	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}

	bool operator==(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}

	bool operator!=(const FWeakObjectPtr& Other) const
	{
		return !(*this == Other);
	}

	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
	{
		return static_cast<uint32>(Ptr.ObjectIndex) ^ (static_cast<uint32>(Ptr.ObjectSerialNumber) * 2654435761u);
	}

private:
	const FUObjectItem* GetItem() const
	{
		if (ObjectSerialNumber == 0)
		{
			return nullptr;
		}
		const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
		return Item != nullptr && Item->SerialNumber == ObjectSerialNumber ? Item : nullptr;
	}

	static UObject* ItemObject(const FUObjectItem* Item)
	{
		return reinterpret_cast<UObject*>(Item->Object);
	}

	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};
