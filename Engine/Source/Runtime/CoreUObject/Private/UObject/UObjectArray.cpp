/*
 * Hands out slots for live objects from chunks allocated on demand, so items keep their addresses
 * as the array grows. Freed slots form a list through NextFree, last freed first, which is used up
 * before new slots are opened.
 */
#include "UObject/UObjectArray.h"

#include "Misc/AssertionMacros.h"
#include "UObject/UObjectBase.h"

FUObjectArray GUObjectArray;

FUObjectItem* FUObjectArray::ObjectToItem(const UObjectBase* Object) const
{
	return Object != nullptr ? IndexToObject(Object->GetUniqueID()) : nullptr;
}

int32 FUObjectArray::AllocateIndex(UObjectBase* Object)
{
	int32 Index = FirstFree;
	if (Index != INDEX_NONE)
	{
		FirstFree = IndexToObject(Index)->NextFree;
		--NumFree;
	}
	else
	{
		Index = NumSlots;
		const int32 Chunk = Index / ChunkSize;
		checkf(Chunk < MaxChunks, TEXT("Too many objects (%d)"), Index);
		if (Chunks[Chunk] == nullptr)
		{
			Chunks[Chunk] = new FUObjectItem[ChunkSize];
		}
		++NumSlots;
	}
	FUObjectItem* Item = IndexToObject(Index);
	Item->Object = Object;
	Item->Flags = 0;
	Item->NextFree = INDEX_NONE;
	// A reused slot gets a new number, which tells its new object from the earlier one.
	Item->SerialNumber = NextSerialNumber++;
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	FUObjectItem* Item = IndexToObject(Index);
	check(Item != nullptr && Item->Object != nullptr);
	Item->Object = nullptr;
	Item->Flags = 0;
	Item->SerialNumber = 0;
	Item->NextFree = FirstFree;
	FirstFree = Index;
	++NumFree;
}
