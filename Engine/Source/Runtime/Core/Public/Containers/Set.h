/*
 * Stores unique elements in one vector of slots in insertion order, and finds them by hash through
 * chains of slot indices that start in a second vector. Adding goes through Emplace, which hashes
 * the key, looks for a match and either overwrites it or appends a slot; lookups share the same
 * chain walk. Removing empties a slot but leaves it in place, so iterators skip such gaps and slot
 * indices, which serve as element ids, stay put. Compacting and sorting rearrange the slots and
 * must then rebuild the chains, so ids, iterators and element pointers taken earlier no longer
 * hold.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/SetElementId.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Less.h"
#include "Templates/Sorting.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

/** How a set finds the key of an element, compares keys and hashes them. */
template<typename ElementType>
struct DefaultKeyFuncs
{
	using KeyType = ElementType;
	using KeyInitType = const ElementType&;
	using ElementInitType = const ElementType&;

	static KeyInitType GetSetKey(ElementInitType Element)
	{
		return Element;
	}

	// Keys that match must also have equal hashes, because a lookup compares the stored hash
	// before it calls this.
	static bool Matches(KeyInitType A, KeyInitType B)
	{
		return A == B;
	}

	static uint32 GetKeyHash(KeyInitType Key)
	{
		return GetTypeHash(Key);
	}
};

/**
 * A hashed set of unique elements. Iteration follows insertion order; removing an element keeps the order of the
 * others, and elements added later come after all present ones. Adding an element whose key is present replaces it
 * in place.
 */
template<typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>>
class TSet
{
	struct FSlot
	{
		// Empty once the element is removed; the slot itself remains until the next compaction.
		std::optional<InElementType> Element;
		// Kept from insertion so that rebuilding the chains need not hash keys again. An element's
		// key must therefore not change while it is in the set.
		uint32 KeyHash = 0;
		int32 NextInBucket = INDEX_NONE;
	};

	// Holds a slot index rather than an element pointer, so growth of the slot vector leaves it
	// usable, while compaction or sorting changes what the index refers to.
	template<bool bConst>
	class TBaseIterator
	{
		using SetType = std::conditional_t<bConst, const TSet, TSet>;
		using ItElementType = std::conditional_t<bConst, const InElementType, InElementType>;

	public:
		using iterator_category = std::forward_iterator_tag;
		using value_type = InElementType;
		using difference_type = std::ptrdiff_t;
		using pointer = ItElementType*;
		using reference = ItElementType&;

		TBaseIterator(SetType& InSet, int32 StartIndex)
			: Set(&InSet)
			, Index(StartIndex)
		{
			// The first slots may have been emptied, so even index 0 has to move forward to a live
			// element.
			SkipRemoved();
		}

		TBaseIterator& operator++()
		{
			++Index;
			SkipRemoved();
			return *this;
		}

		explicit operator bool() const
		{
			return Index < static_cast<int32>(Set->Slots.size());
		}

		bool operator!() const
		{
			return !static_cast<bool>(*this);
		}

		ItElementType& operator*() const
		{
			return *Set->Slots[static_cast<SIZE_T>(Index)].Element;
		}

		ItElementType* operator->() const
		{
			return &**this;
		}

		bool operator==(const TBaseIterator& Other) const
		{
			return Set == Other.Set && Index == Other.Index;
		}

		FSetElementId GetId() const
		{
			return FSetElementId::FromInteger(Index);
		}

	protected:
		void SkipRemoved()
		{
			// The bound is tested first because the end position equals the slot count and has no
			// slot to read.
			while (Index < static_cast<int32>(Set->Slots.size()) && !Set->Slots[static_cast<SIZE_T>(Index)].Element)
			{
				++Index;
			}
		}

		SetType* Set;
		int32 Index;
	};

public:
	using ElementType = InElementType;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using ElementInitType = typename KeyFuncs::ElementInitType;
	using TConstIterator = TBaseIterator<true>;

	/** Iterator that can remove the element it points at. */
	class TIterator : public TBaseIterator<false>
	{
		using TBaseIterator<false>::Set;
		using TBaseIterator<false>::Index;

	public:
		TIterator(TSet& InSet, int32 StartIndex)
			: TBaseIterator<false>(InSet, StartIndex)
		{
		}

		/** Removes the current element; advance the iterator before using it again. */
		void RemoveCurrent()
		{
			// Only empties the slot: Index stays on it, and the next increment steps to the
			// following live element without missing one.
			Set->Remove(FSetElementId::FromInteger(Index));
		}
	};

	// Names the test framework uses to print containers.
	using iterator = TIterator;
	using const_iterator = TConstIterator;

	TSet() = default;

	// When keys repeat in the list, the first occurrence fixes the position and the last one
	// supplies the element.
	TSet(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
	}

	TSet(const TArray<ElementType>& InArray)
	{
		Append(InArray);
	}

	TSet(TArray<ElementType>&& InArray)
	{
		Append(MoveTemp(InArray));
	}

	// Size.

	int32 Num() const
	{
		return NumElements;
	}

	bool IsEmpty() const
	{
		return NumElements == 0;
	}

	void Empty(int32 ExpectedNumElements = 0)
	{
		Slots.clear();
		Slots.shrink_to_fit();
		Slots.reserve(static_cast<SIZE_T>(std::max(ExpectedNumElements, 0)));
		// With no buckets, lookups return early, and the next add builds a new table because its
		// count of 1 exceeds 0.
		Buckets.clear();
		NumElements = 0;
	}

	void Reset()
	{
		Slots.clear();
		// Bucket heads must be cleared along with the slots, or they would index slots that are
		// gone. Unlike Empty, this keeps the table size and the slot capacity.
		std::fill(Buckets.begin(), Buckets.end(), INDEX_NONE);
		NumElements = 0;
	}

	void Reserve(int32 Number)
	{
		Slots.reserve(static_cast<SIZE_T>(std::max(Number, 0)));
	}

	/** Drops the storage of removed elements; the order is kept. */
	void Compact()
	{
		std::vector<FSlot> Live;
		Live.reserve(static_cast<SIZE_T>(NumElements));
		for (FSlot& Slot : Slots)
		{
			if (Slot.Element)
			{
				// Moving a live slot down changes its index: with slots A, removed, C, the element
				// C goes from 2 to 1. The stored hash travels along, but the old link is
				// meaningless until Rehash.
				Live.push_back(MoveTemp(Slot));
			}
		}
		Slots = MoveTemp(Live);
		Rehash();
	}

	void CompactStable()
	{
		Compact();
	}

	void Shrink()
	{
		Compact();
		Slots.shrink_to_fit();
	}

	// Adding.

	/** Adds the element, replacing an element with the same key; sets *bIsAlreadyInSetPtr to whether one was there. */
	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(Element, bIsAlreadyInSetPtr);
	}

	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(MoveTemp(Element), bIsAlreadyInSetPtr);
	}

	template<typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		// The element is built before any slot is touched, so the argument may refer to an element
		// of this same set even if adding moves the storage.
		ElementType Element(Forward<ArgType>(Arg));
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
		const int32 Existing = FindIndex(KeyFuncs::GetSetKey(Element), KeyHash);
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		// The match has the same hash, so the slot's stored hash and its chain stay correct after
		// the overwrite.
		if (Existing != INDEX_NONE)
		{
			*Slots[static_cast<SIZE_T>(Existing)].Element = MoveTemp(Element);
			return FSetElementId::FromInteger(Existing);
		}
		return FSetElementId::FromInteger(AddNew(MoveTemp(Element), KeyHash));
	}

	/** The element with this element's key, adding it when absent. */
	ElementType& FindOrAdd(const ElementType& Element)
	{
		// Unlike Add, a present element is returned untouched.
		if (ElementType* Found = Find(KeyFuncs::GetSetKey(Element)))
		{
			return *Found;
		}
		return (*this)[Add(Element)];
	}

	template<typename RangeType>
	void Append(const RangeType& Range)
	{
		for (const ElementType& Element : Range)
		{
			Add(Element);
		}
	}

	void Append(TArray<ElementType>&& InArray)
	{
		for (ElementType& Element : InArray)
		{
			Add(MoveTemp(Element));
		}
		// Leaves the caller an empty array instead of one full of moved-from elements.
		InArray.Reset();
	}

	void Append(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	// Removing.

	/** Removes the element with this key; returns how many were removed (0 or 1). */
	int32 Remove(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		// Key is not read after the lookup, so it may refer into the element being destroyed.
		Remove(FSetElementId::FromInteger(Index));
		return 1;
	}

	void Remove(FSetElementId Id)
	{
		checkf(IsValidId(Id), TEXT("Invalid set element id %d"), Id.AsInteger());
		const int32 Index = Id.AsInteger();
		FSlot& Slot = Slots[static_cast<SIZE_T>(Index)];
		// Link points at whichever index leads to the slot, either the bucket head or a
		// predecessor's NextInBucket, so both cases unlink alike. In the chain 5, 2, 0, removing 2
		// stops at slot 5's link and sets it to 0. The walk ends because each live slot is in its
		// bucket's chain.
		int32* Link = &Buckets[BucketOf(Slot.KeyHash)];
		while (*Link != Index)
		{
			Link = &Slots[static_cast<SIZE_T>(*Link)].NextInBucket;
		}
		*Link = Slot.NextInBucket;
		Slot.Element.reset();
		Slot.NextInBucket = INDEX_NONE;
		--NumElements;
	}

	// Finding.

	ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		return Index != INDEX_NONE ? &*Slots[static_cast<SIZE_T>(Index)].Element : nullptr;
	}

	const ElementType* Find(KeyInitType Key) const
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		return Index != INDEX_NONE ? &*Slots[static_cast<SIZE_T>(Index)].Element : nullptr;
	}

	FSetElementId FindId(KeyInitType Key) const
	{
		// An absent key gives an id holding INDEX_NONE, which the negative test in IsValidId
		// rejects.
		return FSetElementId::FromInteger(FindIndex(Key, KeyFuncs::GetKeyHash(Key)));
	}

	bool Contains(KeyInitType Key) const
	{
		return FindIndex(Key, KeyFuncs::GetKeyHash(Key)) != INDEX_NONE;
	}

	bool IsValidId(FSetElementId Id) const
	{
		const int32 Index = Id.AsInteger();
		return Index >= 0 && Index < static_cast<int32>(Slots.size()) && Slots[static_cast<SIZE_T>(Index)].Element.has_value();
	}

	ElementType& operator[](FSetElementId Id)
	{
		checkf(IsValidId(Id), TEXT("Invalid set element id %d"), Id.AsInteger());
		return *Slots[static_cast<SIZE_T>(Id.AsInteger())].Element;
	}

	const ElementType& operator[](FSetElementId Id) const
	{
		checkf(IsValidId(Id), TEXT("Invalid set element id %d"), Id.AsInteger());
		return *Slots[static_cast<SIZE_T>(Id.AsInteger())].Element;
	}

	// Set algebra; results keep the order of this set, then of Other.

	TSet Union(const TSet& Other) const
	{
		TSet Result(*this);
		// For a key in both sets, the element from Other replaces this set's one but keeps its
		// position.
		Result.Append(Other);
		return Result;
	}

	TSet Intersect(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	TSet Difference(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	/** True when every element of Other is in this set. */
	bool Includes(const TSet& Other) const
	{
		for (const ElementType& Element : Other)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(NumElements);
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	// Ordering; arrays of pointers compare what the pointers point to.

	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		SortSlots(Predicate, false);
	}

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		SortSlots(Predicate, true);
	}

	// Iteration.

	TIterator CreateIterator()
	{
		return TIterator(*this, 0);
	}

	TConstIterator CreateConstIterator() const
	{
		return TConstIterator(*this, 0);
	}

	TIterator begin()
	{
		return TIterator(*this, 0);
	}

	TIterator end()
	{
		// Counts emptied slots too; begin on a set without live elements skips forward to this
		// same index, so the loop body never runs.
		return TIterator(*this, static_cast<int32>(Slots.size()));
	}

	TConstIterator begin() const
	{
		return TConstIterator(*this, 0);
	}

	TConstIterator end() const
	{
		return TConstIterator(*this, static_cast<int32>(Slots.size()));
	}

private:
	int32 BucketOf(uint32 KeyHash) const
	{
		// The mask replaces a modulo and needs a power-of-two bucket count: hash 21 with 8 buckets
		// gives 21 & 7 = 5. Callers must make sure the table is not empty.
		return static_cast<int32>(KeyHash & static_cast<uint32>(Buckets.size() - 1));
	}

	int32 FindIndex(KeyInitType Key, uint32 KeyHash) const
	{
		if (Buckets.empty())
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[BucketOf(KeyHash)]; Index != INDEX_NONE; Index = Slots[static_cast<SIZE_T>(Index)].NextInBucket)
		{
			const FSlot& Slot = Slots[static_cast<SIZE_T>(Index)];
			// Reading the element needs no check for removal, since Remove unlinks a slot when it
			// empties it.
			if (Slot.KeyHash == KeyHash && KeyFuncs::Matches(KeyFuncs::GetSetKey(*Slot.Element), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	int32 AddNew(ElementType&& Element, uint32 KeyHash)
	{
		// Removed slots are dropped only here, so that removal through an iterator never moves elements.
		if (Slots.size() >= 16 && static_cast<SIZE_T>(NumElements) * 2 < Slots.size())
		{
			// With 16 slots, 7 live elements trigger this (14 < 16) and 8 do not. It must run
			// before the new index is taken, as it shortens the slot vector.
			Compact();
		}
		const int32 Index = static_cast<int32>(Slots.size());
		FSlot& Slot = Slots.emplace_back();
		Slot.Element.emplace(MoveTemp(Element));
		Slot.KeyHash = KeyHash;
		++NumElements;
		if (static_cast<SIZE_T>(NumElements) > Buckets.size())
		{
			// Rehash links the new slot together with the others, so linking it separately as well
			// would corrupt the chain.
			Rehash();
		}
		else
		{
			LinkIntoBucket(Index);
		}
		return Index;
	}

	void LinkIntoBucket(int32 Index)
	{
		FSlot& Slot = Slots[static_cast<SIZE_T>(Index)];
		int32& Head = Buckets[BucketOf(Slot.KeyHash)];
		Slot.NextInBucket = Head;
		Head = Index;
	}

	void Rehash()
	{
		// Doubling from 8 keeps the count a power of two and no smaller than the number of
		// elements; the ninth element leads to 16 buckets.
		SIZE_T NumBuckets = 8;
		while (NumBuckets < static_cast<SIZE_T>(NumElements))
		{
			NumBuckets *= 2;
		}
		Buckets.assign(NumBuckets, INDEX_NONE);
		for (int32 Index = 0; Index < static_cast<int32>(Slots.size()); ++Index)
		{
			if (Slots[static_cast<SIZE_T>(Index)].Element)
			{
				LinkIntoBucket(Index);
			}
		}
	}

	template<typename PredicateType>
	void SortSlots(const PredicateType& Predicate, bool bStable)
	{
		// Leaves no emptied slots, which Compare relies on when it dereferences both elements.
		Compact();
		const TDereferenceWrapper<ElementType, PredicateType> Wrapper{ Predicate };
		// Sorting indices leaves the slots in place while they are compared. For elements c, a, b
		// in ascending order this ends as 1, 2, 0, and the slots are then moved out in that
		// sequence.
		std::vector<int32> Order(Slots.size());
		for (SIZE_T Index = 0; Index < Order.size(); ++Index)
		{
			Order[Index] = static_cast<int32>(Index);
		}
		const auto Compare = [this, &Wrapper](int32 A, int32 B)
		{
			return Wrapper(*Slots[static_cast<SIZE_T>(A)].Element, *Slots[static_cast<SIZE_T>(B)].Element);
		};
		if (bStable)
		{
			std::stable_sort(Order.begin(), Order.end(), Compare);
		}
		else
		{
			std::sort(Order.begin(), Order.end(), Compare);
		}
		std::vector<FSlot> Sorted;
		Sorted.reserve(Slots.size());
		for (const int32 Index : Order)
		{
			Sorted.push_back(MoveTemp(Slots[static_cast<SIZE_T>(Index)]));
		}
		Slots = MoveTemp(Sorted);
		// The links still name positions from before the sort, so the chains are built anew.
		Rehash();
	}

	std::vector<FSlot> Slots;
	// Index of the first slot in each chain, or INDEX_NONE; either empty or at least as long as
	// the number of live elements.
	std::vector<int32> Buckets;
	// Live elements only, whereas Slots.size() also counts emptied slots.
	int32 NumElements = 0;
};
