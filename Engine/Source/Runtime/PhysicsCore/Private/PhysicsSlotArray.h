#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/UniquePtr.h"

/** Owns objects in numbered slots; a handle is a slot and a serial, so a handle to a freed slot finds nothing. */
template<typename ItemType, typename HandleType>
class TPhysicsSlotArray
{
public:
	HandleType Add(TUniquePtr<ItemType> Item)
	{
		int32 Index;
		if (FreeIndices.Num() > 0)
		{
			Index = FreeIndices.Pop();
			Items[Index] = MoveTemp(Item);
		}
		else
		{
			Index = Items.Add(MoveTemp(Item));
			Serials.Add(0);
		}
		++Serials[Index];
		++NumItems;
		return HandleType(Index, Serials[Index]);
	}

	ItemType* Find(HandleType Handle) const
	{
		if (Handle.Index < 0 || Handle.Index >= Items.Num() || Serials[Handle.Index] != Handle.Serial)
		{
			return nullptr;
		}
		return Items[Handle.Index].Get();
	}

	/** Frees the slot and returns its object. */
	TUniquePtr<ItemType> Remove(HandleType Handle)
	{
		if (!Find(Handle))
		{
			return TUniquePtr<ItemType>();
		}
		TUniquePtr<ItemType> Item = MoveTemp(Items[Handle.Index]);
		++Serials[Handle.Index];
		FreeIndices.Add(Handle.Index);
		--NumItems;
		return Item;
	}

	int32 Num() const { return NumItems; }

	/** Slots to visit in index order with GetAt. */
	int32 GetMaxIndex() const { return Items.Num(); }

	/** The object in a slot, or null for a free one. */
	ItemType* GetAt(int32 Index) const { return Items[Index].Get(); }

private:
	TArray<TUniquePtr<ItemType>> Items;
	TArray<uint32> Serials;
	TArray<int32> FreeIndices;
	int32 NumItems = 0;
};
