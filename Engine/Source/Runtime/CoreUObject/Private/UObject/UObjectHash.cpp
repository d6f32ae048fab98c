#include "UObject/UObjectHash.h"

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Templates/TypeHash.h"
#include "UObject/Object.h"
#include "UObject/UObjectBase.h"

#include <vector>

namespace
{
	struct FOuterAndName
	{
		const UObjectBase* Outer;
		FName Name;

		bool operator==(const FOuterAndName& Other) const
		{
			return Outer == Other.Outer && Name == Other.Name;
		}
	};

	/** A cheap mix of the outer's address and the name; the low bits pick the slot, so every input bit reaches them. */
	uint32 GetTypeHash(const FOuterAndName& Key)
	{
		const uint64 Name = (static_cast<uint64>(static_cast<uint32>(Key.Name.GetComparisonIndex())) << 32)
			| static_cast<uint32>(Key.Name.GetNumber());
		uint64 Mixed = static_cast<uint64>(reinterpret_cast<UPTRINT>(Key.Outer)) ^ Name * 0x9E3779B97F4A7C15ull;
		Mixed ^= Mixed >> 33;
		Mixed *= 0xFF51AFD7ED558CCDull;
		Mixed ^= Mixed >> 33;
		return static_cast<uint32>(Mixed);
	}

	const UObjectBase* OuterOf(const UObjectBase* Object)
	{
		return Object->GetOuter();
	}

	FOuterAndName KeyOf(const UObjectBase* Object)
	{
		return FOuterAndName{ OuterOf(Object), Object->GetFName() };
	}

	/**
	 * The first object of each outer and name: open addressing with linear probing and backward-shift removal, so a
	 * lookup reads one short run of neighbouring slots and removal leaves no tombstones. A slot holds the object and
	 * the key's hash; the key itself is read from the object when the hashes agree.
	 */
	class FOuterAndNameTable
	{
	public:
		UObjectBase** Find(const FOuterAndName& Key)
		{
			const SIZE_T Index = FindIndex(Key);
			return Index != NotFound ? &Slots[Index].Object : nullptr;
		}

		/** Adds an object under a key unless the key has one; returns whether it was added. */
		bool AddIfAbsent(const FOuterAndName& Key, UObjectBase* Object)
		{
			if ((Num + 1) * 2 > Slots.size())
			{
				Grow();
			}
			const uint32 Hash = GetTypeHash(Key);
			SIZE_T Index = Hash & Mask();
			for (; Slots[Index].Object != nullptr; Index = (Index + 1) & Mask())
			{
				if (Slots[Index].Hash == Hash && KeyOf(Slots[Index].Object) == Key)
				{
					return false;
				}
			}
			Slots[Index] = FSlot{ Object, Hash };
			++Num;
			return true;
		}

		/** Removes the key when Object is the one it holds; returns whether it was removed. */
		bool RemoveIfHeld(const FOuterAndName& Key, const UObjectBase* Object)
		{
			SIZE_T Hole = FindIndex(Key);
			if (Hole == NotFound || Slots[Hole].Object != Object)
			{
				return false;
			}
			// Later slots of the run move back into the hole unless that would put them before their home slot.
			for (SIZE_T Next = (Hole + 1) & Mask(); Slots[Next].Object != nullptr; Next = (Next + 1) & Mask())
			{
				const SIZE_T Home = Slots[Next].Hash & Mask();
				if (((Next - Home) & Mask()) >= ((Next - Hole) & Mask()))
				{
					Slots[Hole] = Slots[Next];
					Hole = Next;
				}
			}
			Slots[Hole] = FSlot();
			--Num;
			return true;
		}

	private:
		struct FSlot
		{
			UObjectBase* Object = nullptr;
			uint32 Hash = 0;
		};

		static constexpr SIZE_T NotFound = ~SIZE_T(0);

		SIZE_T Mask() const
		{
			return Slots.size() - 1;
		}

		SIZE_T FindIndex(const FOuterAndName& Key) const
		{
			if (Slots.empty())
			{
				return NotFound;
			}
			const uint32 Hash = GetTypeHash(Key);
			for (SIZE_T Index = Hash & Mask();; Index = (Index + 1) & Mask())
			{
				const FSlot& Slot = Slots[Index];
				if (Slot.Object == nullptr)
				{
					return NotFound;
				}
				if (Slot.Hash == Hash && KeyOf(Slot.Object) == Key)
				{
					return Index;
				}
			}
		}

		void Insert(const FSlot& New)
		{
			SIZE_T Index = New.Hash & Mask();
			while (Slots[Index].Object != nullptr)
			{
				Index = (Index + 1) & Mask();
			}
			Slots[Index] = New;
		}

		void Grow()
		{
			std::vector<FSlot> Old = MoveTemp(Slots);
			Slots.assign(Old.empty() ? 1024 : Old.size() * 2, FSlot());
			for (const FSlot& Slot : Old)
			{
				if (Slot.Object != nullptr)
				{
					Insert(Slot);
				}
			}
		}

		std::vector<FSlot> Slots;
		SIZE_T Num = 0;
	};

	struct FObjectHashTables
	{
		/** The first object created with each outer and name. */
		FOuterAndNameTable ByOuterAndName;

		/** Later objects with an outer and name already taken, in creation order; the first waits here to take over. */
		TMap<FOuterAndName, TArray<UObjectBase*>> Shadowed;

		/** The first object without an outer; the others follow it as inner objects follow theirs. */
		UObjectBase* FirstWithoutOuter = nullptr;
	};

	// Never destroyed: objects live until the process ends.
	FObjectHashTables& Tables()
	{
		static FObjectHashTables* Hash = new FObjectHashTables();
		return *Hash;
	}

	void RemoveFrom(TArray<UObjectBase*>& Objects, UObjectBase* Object)
	{
		// Stable: lookups return the first object created.
		const int32 Index = Objects.Find(Object);
		if (Index != INDEX_NONE)
		{
			Objects.RemoveAt(Index);
		}
	}
}

namespace
{
	UObjectBase*& FirstInnerOf(UObjectBase* Outer)
	{
		return Outer != nullptr ? FUObjectHashLinks::FirstInnerRef(Outer) : Tables().FirstWithoutOuter;
	}
}

UObjectBase*& FUObjectHashLinks::FirstInnerRef(UObjectBase* Outer)
{
	return Outer->FirstInner;
}

void FUObjectHashLinks::Link(UObjectBase* Object)
{
	UObjectBase*& First = FirstInnerOf(Object->OuterPrivate);
	if (First == nullptr)
	{
		First = Object;
		Object->PrevInner = Object;
		Object->NextInner = nullptr;
		return;
	}
	UObjectBase* Last = First->PrevInner;
	Last->NextInner = Object;
	Object->PrevInner = Last;
	Object->NextInner = nullptr;
	First->PrevInner = Object;
}

void FUObjectHashLinks::Unlink(UObjectBase* Object)
{
	if (Object->PrevInner == nullptr)
	{
		// Never linked, or orphaned when its outer was freed.
		Object->NextInner = nullptr;
		return;
	}
	UObjectBase*& First = FirstInnerOf(Object->OuterPrivate);
	if (Object == First)
	{
		First = Object->NextInner;
		if (Object->NextInner != nullptr)
		{
			Object->NextInner->PrevInner = Object->PrevInner;
		}
	}
	else
	{
		Object->PrevInner->NextInner = Object->NextInner;
		if (Object->NextInner != nullptr)
		{
			Object->NextInner->PrevInner = Object->PrevInner;
		}
		else
		{
			First->PrevInner = Object->PrevInner;
		}
	}
	Object->PrevInner = nullptr;
	Object->NextInner = nullptr;
}

void FUObjectHashLinks::Orphan(UObjectBase* Outer)
{
	UObjectBase* Inner = Outer->FirstInner;
	while (Inner != nullptr)
	{
		UObjectBase* Next = Inner->NextInner;
		Inner->PrevInner = nullptr;
		Inner->NextInner = nullptr;
		Inner = Next;
	}
	Outer->FirstInner = nullptr;
}

void UObjectHash::Add(UObjectBase* Object)
{
	FObjectHashTables& Hash = Tables();
	const FOuterAndName Key = KeyOf(Object);
	if (!Hash.ByOuterAndName.AddIfAbsent(Key, Object))
	{
		Hash.Shadowed.FindOrAdd(Key).Add(Object);
	}
	FUObjectHashLinks::Link(Object);
}

void UObjectHash::Remove(UObjectBase* Object)
{
	FObjectHashTables& Hash = Tables();
	const FOuterAndName Key = KeyOf(Object);
	if (!Hash.ByOuterAndName.RemoveIfHeld(Key, Object) || Hash.Shadowed.Num() > 0)
	{
		if (TArray<UObjectBase*>* Waiting = Hash.Shadowed.Num() > 0 ? Hash.Shadowed.Find(Key) : nullptr)
		{
			if (Hash.ByOuterAndName.Find(Key) == nullptr)
			{
				// The first one went: the next one created takes over.
				Hash.ByOuterAndName.AddIfAbsent(Key, (*Waiting)[0]);
				Waiting->RemoveAt(0);
			}
			else
			{
				RemoveFrom(*Waiting, Object);
			}
			if (Waiting->Num() == 0)
			{
				Hash.Shadowed.Remove(Key);
			}
		}
	}
	FUObjectHashLinks::Unlink(Object);
}

UObject* UObjectHash::Find(const UObject* Outer, FName Name)
{
	UObjectBase* const* Found = Tables().ByOuterAndName.Find(FOuterAndName{ Outer, Name });
	return Found != nullptr ? reinterpret_cast<UObject*>(*Found) : nullptr;
}

TArray<UObjectBase*> UObjectHash::FindNamedWithoutOuterOrInOne(FName Name)
{
	// Looked up under no outer, then under each object without an outer (there are few: packages).
	FObjectHashTables& Hash = Tables();
	TArray<UObjectBase*> Found;
	const auto AddNamed = [&Hash, &Found, Name](const UObjectBase* Outer)
	{
		const FOuterAndName Key{ Outer, Name };
		if (UObjectBase** First = Hash.ByOuterAndName.Find(Key))
		{
			Found.Add(*First);
			if (const TArray<UObjectBase*>* Waiting = Hash.Shadowed.Num() > 0 ? Hash.Shadowed.Find(Key) : nullptr)
			{
				Found.Append(*Waiting);
			}
		}
	};
	AddNamed(nullptr);
	for (UObjectBase* Root = Hash.FirstWithoutOuter; Root != nullptr; Root = FUObjectHashLinks::NextInner(Root))
	{
		AddNamed(Root);
	}
	// Serial numbers grow with every object made: they give the creation order.
	Found.Sort([](const UObjectBase& A, const UObjectBase& B)
	{
		return GUObjectArray.IndexToObject(A.GetUniqueID())->SerialNumber < GUObjectArray.IndexToObject(B.GetUniqueID())->SerialNumber;
	});
	return Found;
}
