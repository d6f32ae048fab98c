/*
 * Points a weak pointer at an object by index and serial number, resetting it without an item.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	const FUObjectItem* Item = GUObjectArray.ObjectToItem(Object);
	if (Item != nullptr)
	{
		ObjectIndex = Object->GetUniqueID();
		ObjectSerialNumber = Item->SerialNumber;
	}
	else
	{
		Reset();
	}
	return *this;
}
