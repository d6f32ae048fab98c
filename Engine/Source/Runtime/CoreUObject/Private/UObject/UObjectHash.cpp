#include "UObject/UObjectHash.h"

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Templates/TypeHash.h"
#include "UObject/Object.h"
#include "UObject/UObjectBase.h"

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

	/** A cheap mix: it runs on every creation and destruction of an object. */
	uint32 GetTypeHash(const FOuterAndName& Key)
	{
		const uint64 Pointer = static_cast<uint64>(reinterpret_cast<UPTRINT>(Key.Outer) >> 4);
		const uint64 Name = (static_cast<uint64>(static_cast<uint32>(Key.Name.GetComparisonIndex())) << 32)
			| static_cast<uint32>(Key.Name.GetNumber());
		const uint64 Mixed = Pointer * 0x9E3779B97F4A7C15ull ^ Name * 0xC2B2AE3D27D4EB4Full;
		return static_cast<uint32>(Mixed ^ (Mixed >> 29) ^ (Mixed >> 47));
	}

	struct FObjectHashTables
	{
		/** The first object created with each outer and name. */
		TMap<FOuterAndName, UObjectBase*> ByOuterAndName;

		/** Later objects with an outer and name already taken, in creation order; the first waits here to take over. */
		TMap<FOuterAndName, TArray<UObjectBase*>> Shadowed;

		/** Objects that may be top level (no outer, or an outer that has none) by name, in creation order. */
		TMap<FName, TArray<UObjectBase*>> TopLevelByName;
	};

	// Never destroyed: objects live until the process ends.
	FObjectHashTables& Tables()
	{
		static FObjectHashTables* Hash = new FObjectHashTables();
		return *Hash;
	}

	const UObjectBase* OuterOf(const UObjectBase* Object)
	{
		return Object->GetOuter();
	}

	FOuterAndName KeyOf(const UObjectBase* Object)
	{
		return FOuterAndName{ OuterOf(Object), Object->GetFName() };
	}

	bool MayBeTopLevel(const UObjectBase* Object)
	{
		const UObjectBase* Outer = OuterOf(Object);
		return Outer == nullptr || OuterOf(Outer) == nullptr;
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

void FUObjectHashLinks::Link(UObjectBase* Object)
{
	UObjectBase* Outer = Object->OuterPrivate;
	if (Outer == nullptr)
	{
		return;
	}
	UObjectBase* First = Outer->FirstInner;
	if (First == nullptr)
	{
		Outer->FirstInner = Object;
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
	UObjectBase* Outer = Object->OuterPrivate;
	if (Object->PrevInner == nullptr || Outer == nullptr)
	{
		// Never linked, or orphaned when its outer was freed.
		Object->NextInner = nullptr;
		return;
	}
	UObjectBase* First = Outer->FirstInner;
	if (Object == First)
	{
		Outer->FirstInner = Object->NextInner;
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
	UObjectBase*& First = Hash.ByOuterAndName.FindOrAdd(Key, nullptr);
	if (First == nullptr)
	{
		First = Object;
	}
	else
	{
		Hash.Shadowed.FindOrAdd(Key).Add(Object);
	}
	if (MayBeTopLevel(Object))
	{
		Hash.TopLevelByName.FindOrAdd(Object->GetFName()).Add(Object);
	}
	FUObjectHashLinks::Link(Object);
}

void UObjectHash::Remove(UObjectBase* Object)
{
	FObjectHashTables& Hash = Tables();
	const FOuterAndName Key = KeyOf(Object);
	UObjectBase** First = Hash.ByOuterAndName.Find(Key);
	TArray<UObjectBase*>* Waiting = Hash.Shadowed.Num() > 0 ? Hash.Shadowed.Find(Key) : nullptr;
	if (First != nullptr && *First == Object)
	{
		if (Waiting != nullptr)
		{
			*First = (*Waiting)[0];
			Waiting->RemoveAt(0);
		}
		else
		{
			Hash.ByOuterAndName.Remove(Key);
		}
	}
	else if (Waiting != nullptr)
	{
		RemoveFrom(*Waiting, Object);
	}
	if (Waiting != nullptr && Waiting->Num() == 0)
	{
		Hash.Shadowed.Remove(Key);
	}
	if (TArray<UObjectBase*>* Named = Hash.TopLevelByName.Find(Object->GetFName()))
	{
		RemoveFrom(*Named, Object);
		if (Named->Num() == 0)
		{
			Hash.TopLevelByName.Remove(Object->GetFName());
		}
	}
	FUObjectHashLinks::Unlink(Object);
}

UObject* UObjectHash::Find(const UObject* Outer, FName Name)
{
	UObjectBase* const* Found = Tables().ByOuterAndName.Find(FOuterAndName{ Outer, Name });
	return Found != nullptr ? reinterpret_cast<UObject*>(*Found) : nullptr;
}

const void* UObjectHash::Bucket(FName Name, int32& OutNum)
{
	const TArray<UObjectBase*>* Objects = Tables().TopLevelByName.Find(Name);
	OutNum = Objects != nullptr ? Objects->Num() : 0;
	return Objects != nullptr ? Objects->GetData() : nullptr;
}
