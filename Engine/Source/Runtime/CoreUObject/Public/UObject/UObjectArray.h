#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

class UObjectBase;

/** One slot of the global object array: the object, its serial number for weak pointers, internal flags. */
struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	int32 Flags = 0;
	int32 SerialNumber = 0;
	int32 NextFree = INDEX_NONE;

	bool HasAnyFlags(EInternalObjectFlags InFlags) const
	{
		return (Flags & static_cast<int32>(InFlags)) != 0;
	}

	void SetFlags(EInternalObjectFlags InFlags)
	{
		Flags |= static_cast<int32>(InFlags);
	}

	void ClearFlags(EInternalObjectFlags InFlags)
	{
		Flags &= ~static_cast<int32>(InFlags);
	}

	bool IsPendingKill() const
	{
		return HasAnyFlags(EInternalObjectFlags::PendingKill);
	}
};

/**
 * Every live object by index. Slots sit in fixed chunks, so an item never moves; a freed slot is reused with a
 * new serial number, which is what tells a weak pointer that its object is gone. Constant-initialised, so it is
 * usable from static initialisation in any module.
 */
class COREUOBJECT_API FUObjectArray
{
public:
	static constexpr int32 ChunkSize = 64 * 1024;
	static constexpr int32 MaxChunks = 1024;

	constexpr FUObjectArray() = default;

	/** The item of an index, or null when the index was never used. */
	FUObjectItem* IndexToObject(int32 Index) const
	{
		if (Index < 0 || Index >= NumSlots)
		{
			return nullptr;
		}
		return &Chunks[Index / ChunkSize][Index % ChunkSize];
	}

	FUObjectItem* ObjectToItem(const UObjectBase* Object) const;

	/** Number of slots ever used (live or free); iterate to it. */
	int32 GetObjectArrayNum() const
	{
		return NumSlots;
	}

	int32 GetObjectArrayNumMinusAvailable() const
	{
		return NumSlots - NumFree;
	}

	/** Puts an object in a slot; returns its index. */
	int32 AllocateIndex(UObjectBase* Object);

	/** Empties the slot of an object that is freed. */
	void FreeIndex(int32 Index);

private:
	FUObjectItem* Chunks[MaxChunks] = {};
	int32 NumSlots = 0;
	int32 NumFree = 0;
	int32 FirstFree = INDEX_NONE;
	int32 NextSerialNumber = 1;
};

extern COREUOBJECT_API FUObjectArray GUObjectArray;
