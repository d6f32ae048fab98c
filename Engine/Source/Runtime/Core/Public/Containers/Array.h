/*
 * Contiguous growable array that separates raw storage from object lifetime: memory comes from
 * Allocate, and elements are built in it with placement new and destroyed explicitly. Additions
 * funnel into Emplace, AddUninitialized or Append, insertions into InsertUninitialized, and most
 * removals into RemoveAt or RemoveAtSwap. The Relocate helpers move elements between slots, and
 * Reallocate changes the capacity. An operation that reallocates or shifts elements invalidates
 * pointers, references and iterators to them. Code paths that might read an argument from the
 * array's own storage take a copy or construct the new element first.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/CheckedPointerIterator.h"
#include "Containers/IndexedContainerIterator.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Less.h"
#include "Templates/Sorting.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <new>
#include <type_traits>

/** Dynamic array with int32 sizes and indexes; elements are stored contiguously. */
template<typename InElementType>
class TArray
{
public:
	using ElementType = InElementType;
	using SizeType = int32;
	using TIterator = TIndexedContainerIterator<TArray, ElementType>;
	using TConstIterator = TIndexedContainerIterator<const TArray, const ElementType>;
	using RangedForIteratorType = TCheckedPointerIterator<ElementType>;
	using RangedForConstIteratorType = TCheckedPointerIterator<const ElementType>;
	// Names the test framework uses to print containers.
	using iterator = RangedForIteratorType;
	using const_iterator = RangedForConstIteratorType;

	TArray() = default;

	TArray(std::initializer_list<ElementType> InitList)
	{
		CopyToEmpty(InitList.begin(), static_cast<int32>(InitList.size()));
	}

	// Copies the elements; Ptr is not read when Count is 0.
	TArray(const ElementType* Ptr, int32 Count)
	{
		CopyToEmpty(Ptr, Count);
	}

	TArray(const TArray& Other)
	{
		CopyToEmpty(Other.GetData(), Other.Num());
	}

	// Takes over the allocation without touching the elements. The source is left empty with no
	// storage, so its destructor frees nothing and it can be filled again.
	TArray(TArray&& Other) noexcept
		: Data(Other.Data)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	// Converts element by element, for instance from int32 to float. The constraint leaves the
	// same-type case to the copy constructor, which reserves and copies directly.
	template<typename OtherElementType>
		requires(!std::is_same_v<OtherElementType, ElementType>)
	explicit TArray(const TArray<OtherElementType>& Other)
	{
		Reserve(Other.Num());
		for (const OtherElementType& Element : Other)
		{
			Emplace(Element);
		}
	}

	~TArray()
	{
		// Elements go first because Free releases only the memory and runs no destructors.
		DestructItems(0, ArrayNum);
		Free(Data);
	}

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			// Leaves a capacity of exactly Other.Num(), so the copy below needs no further
			// allocation. A larger old block is given up: capacity 10 becomes 3 when three
			// elements are assigned.
			Empty(Other.Num());
			CopyToEmpty(Other.GetData(), Other.Num());
		}
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		// Without this test a self-move would destroy the elements and free the block before
		// taking it over.
		if (this != &Other)
		{
			DestructItems(0, ArrayNum);
			Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Empty(static_cast<int32>(InitList.size()));
		CopyToEmpty(InitList.begin(), static_cast<int32>(InitList.size()));
		return *this;
	}

	// Size and storage.

	int32 Num() const
	{
		return ArrayNum;
	}

	int32 Max() const
	{
		return ArrayMax;
	}

	// How many elements can be added before the storage has to be reallocated.
	int32 GetSlack() const
	{
		return ArrayMax - ArrayNum;
	}

	bool IsEmpty() const
	{
		return ArrayNum == 0;
	}

	bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < ArrayNum;
	}

	// Null while the array has no allocation. The pointer goes stale as soon as the storage is
	// reallocated.
	ElementType* GetData()
	{
		return Data;
	}

	const ElementType* GetData() const
	{
		return Data;
	}

	uint32 GetTypeSize() const
	{
		return sizeof(ElementType);
	}

	// Measures capacity, not the elements in use, and leaves out memory that the elements own
	// themselves.
	SIZE_T GetAllocatedSize() const
	{
		return static_cast<SIZE_T>(ArrayMax) * sizeof(ElementType);
	}

	void RangeCheck(int32 Index) const
	{
		// Neither comparison has side effects, so the non-short-circuit & gives the same answer as
		// && would.
		checkf((Index >= 0) & (Index < ArrayNum), TEXT("Array index out of bounds: %d from an array of size %d"), Index, ArrayNum);
	}

	// Element access.

	ElementType& operator[](int32 Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}

	const ElementType& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	ElementType& Last(int32 IndexFromTheEnd = 0)
	{
		// Last(0) is the final element and Last(1) the one before it. On an empty array the index
		// becomes -1 and the check fails.
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	const ElementType& Last(int32 IndexFromTheEnd = 0) const
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	ElementType& Top()
	{
		return Last();
	}

	const ElementType& Top() const
	{
		return Last();
	}

	// Adding.

	template<typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		const int32 Index = ArrayNum;
		// The array is full, so the new element is built in a larger block before the old ones
		// follow it there.
		if (ArrayNum == ArrayMax)
		{
			// Construct before moving the old elements: the arguments may refer to them.
			const int32 NewMax = CalculateGrowth(GetGrownNum(1));
			ElementType* NewData = Allocate(NewMax);
			new (NewData + Index) ElementType(Forward<ArgsType>(Args)...);
			RelocateItems(NewData, Data, ArrayNum);
			Free(Data);
			Data = NewData;
			ArrayMax = NewMax;
		}
		else
		{
			// No element moves here, so arguments that refer to existing elements stay valid
			// during construction.
			new (Data + Index) ElementType(Forward<ArgsType>(Args)...);
		}
		++ArrayNum;
		return Index;
	}

	// The reference holds only until the next operation that reallocates or shifts elements.
	template<typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		const int32 Index = Emplace(Forward<ArgsType>(Args)...);
		return Data[Index];
	}

	/** Adds the item at the end and returns its index. */
	int32 Add(const ElementType& Item)
	{
		return Emplace(Item);
	}

	int32 Add(ElementType&& Item)
	{
		return Emplace(MoveTemp(Item));
	}

	ElementType& Add_GetRef(const ElementType& Item)
	{
		const int32 Index = Emplace(Item);
		return Data[Index];
	}

	ElementType& Add_GetRef(ElementType&& Item)
	{
		const int32 Index = Emplace(MoveTemp(Item));
		return Data[Index];
	}

	/** Adds the item unless an equal one is present; returns the index of the item in the array. */
	int32 AddUnique(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}

	int32 AddUnique(ElementType&& Item)
	{
		// Item is moved from only when it is really added; if an equal element exists the caller's
		// object stays intact.
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(MoveTemp(Item));
	}

	void Push(const ElementType& Item)
	{
		Add(Item);
	}

	void Push(ElementType&& Item)
	{
		Add(MoveTemp(Item));
	}

	/** Adds Count elements without constructing them; returns the index of the first. */
	int32 AddUninitialized(int32 Count = 1)
	{
		checkf(Count >= 0, TEXT("Invalid count %d"), Count);
		const int32 Index = ArrayNum;
		// Reserving with growth leaves spare room, so a run of small additions does not reallocate
		// each time.
		Reserve(GetGrownNum(Count), true);
		// From here the new slots count as elements. For types that are not trivial the caller
		// must construct them before anything reads, relocates or destroys them.
		ArrayNum += Count;
		return Index;
	}

	/** Adds Count zero-filled elements (value-initialised when the type is not trivial). */
	int32 AddZeroed(int32 Count = 1)
	{
		const int32 Index = AddUninitialized(Count);
		ZeroConstructItems(Index, Count);
		return Index;
	}

	ElementType& AddZeroed_GetRef()
	{
		const int32 Index = AddZeroed();
		return Data[Index];
	}

	/** Adds Count value-initialised elements; returns the index of the first. */
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 Index = AddUninitialized(Count);
		DefaultConstructItems(Index, Count);
		return Index;
	}

	ElementType& AddDefaulted_GetRef()
	{
		const int32 Index = AddDefaulted();
		return Data[Index];
	}

	template<typename OtherElementType>
	void Append(const TArray<OtherElementType>& Source)
	{
		// The same-type case goes to the pointer overload, which also copes with appending an
		// array to itself.
		if constexpr (std::is_same_v<OtherElementType, ElementType>)
		{
			Append(Source.GetData(), Source.Num());
		}
		else
		{
			// Reserved once up front so that the Emplace calls in the loop never have to grow the
			// storage.
			Reserve(GetGrownNum(Source.Num()), true);
			for (const OtherElementType& Element : Source)
			{
				Emplace(Element);
			}
		}
	}

	void Append(TArray&& Source)
	{
		// Appending an array to itself must copy: [1, 2] becomes [1, 2, 1, 2]. Moving would hollow
		// out the originals, and the final Empty would then clear the result.
		if (this == &Source)
		{
			Append(static_cast<const TArray&>(Source));
			return;
		}
		Reserve(GetGrownNum(Source.Num()), true);
		for (int32 Index = 0; Index < Source.Num(); ++Index)
		{
			new (Data + ArrayNum + Index) ElementType(MoveTemp(Source.Data[Index]));
		}
		ArrayNum += Source.Num();
		// Destroys the moved-from elements and releases the source's storage.
		Source.Empty();
	}

	void Append(const ElementType* Ptr, int32 Count)
	{
		checkf(Count >= 0, TEXT("Invalid count %d"), Count);
		if (Count == 0)
		{
			return;
		}
		// Reserve may free the block that Ptr points into, so the elements are copied out first.
		// The temporary has its own storage, so the nested call does not come back here.
		if (IsInOwnStorage(Ptr))
		{
			const TArray Copy(Ptr, Count);
			Append(Copy.GetData(), Count);
			return;
		}
		Reserve(GetGrownNum(Count), true);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			new (Data + ArrayNum + Index) ElementType(Ptr[Index]);
		}
		ArrayNum += Count;
	}

	void Append(std::initializer_list<ElementType> InitList)
	{
		Append(InitList.begin(), static_cast<int32>(InitList.size()));
	}

	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	TArray& operator+=(TArray&& Other)
	{
		// Source is a named reference and would pick the copying overload without MoveTemp.
		Append(MoveTemp(Other));
		return *this;
	}

	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	// Inserting; Index may be Num(), which appends.

	/** Opens a gap of Count unconstructed elements at Index; returns Index. */
	int32 InsertUninitialized(int32 Index, int32 Count = 1)
	{
		checkf(Index >= 0 && Index <= ArrayNum && Count >= 0, TEXT("Invalid insert of %d at %d in an array of size %d"), Count, Index,
			ArrayNum);
		// When a new block is needed, the two halves move straight to their final places, so
		// nothing is moved twice.
		if (GetGrownNum(Count) > ArrayMax)
		{
			const int32 NewMax = CalculateGrowth(GetGrownNum(Count));
			ElementType* NewData = Allocate(NewMax);
			RelocateItems(NewData, Data, Index);
			// Inserting 2 at index 1 of 5 elements sends old slots 1 to 4 to new slots 3 to 6,
			// leaving 1 and 2 unconstructed.
			RelocateItems(NewData + Index + Count, Data + Index, ArrayNum - Index);
			Free(Data);
			Data = NewData;
			ArrayMax = NewMax;
		}
		else
		{
			// The tail shifts up within the same block and may overlap itself, so it has to be
			// moved from the back.
			RelocateItemsBackward(Data + Index + Count, Data + Index, ArrayNum - Index);
		}
		// The count already includes the gap, so callers must construct those slots before the
		// array is used.
		ArrayNum += Count;
		return Index;
	}

	template<typename... ArgsType>
	int32 EmplaceAt(int32 Index, ArgsType&&... Args)
	{
		// Built first: the arguments may refer to elements that the gap moves.
		ElementType Item(Forward<ArgsType>(Args)...);
		InsertUninitialized(Index, 1);
		// The gap holds no object, so the item is constructed there instead of assigned.
		new (Data + Index) ElementType(MoveTemp(Item));
		return Index;
	}

	int32 Insert(const ElementType& Item, int32 Index)
	{
		return EmplaceAt(Index, Item);
	}

	int32 Insert(ElementType&& Item, int32 Index)
	{
		return EmplaceAt(Index, MoveTemp(Item));
	}

	ElementType& Insert_GetRef(const ElementType& Item, int32 Index)
	{
		EmplaceAt(Index, Item);
		return Data[Index];
	}

	int32 Insert(const ElementType* Ptr, int32 Count, int32 Index)
	{
		// Opening the gap would shift or free the source elements, so a range from this array is
		// copied out first. This also covers inserting an array into itself.
		if (IsInOwnStorage(Ptr))
		{
			const TArray Copy(Ptr, Count);
			return Insert(Copy.GetData(), Count, Index);
		}
		InsertUninitialized(Index, Count);
		for (int32 Offset = 0; Offset < Count; ++Offset)
		{
			new (Data + Index + Offset) ElementType(Ptr[Offset]);
		}
		return Index;
	}

	int32 Insert(const TArray& Items, int32 Index)
	{
		return Insert(Items.GetData(), Items.Num(), Index);
	}

	int32 Insert(std::initializer_list<ElementType> InitList, int32 Index)
	{
		return Insert(InitList.begin(), static_cast<int32>(InitList.size()), Index);
	}

	int32 InsertDefaulted(int32 Index, int32 Count = 1)
	{
		InsertUninitialized(Index, Count);
		DefaultConstructItems(Index, Count);
		return Index;
	}

	ElementType& InsertDefaulted_GetRef(int32 Index)
	{
		InsertDefaulted(Index);
		return Data[Index];
	}

	int32 InsertZeroed(int32 Index, int32 Count = 1)
	{
		InsertUninitialized(Index, Count);
		ZeroConstructItems(Index, Count);
		return Index;
	}

	// Removing.

	/** Removes Count elements at Index, keeping the order of the rest. */
	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		CheckRemoveRange(Index, Count);
		// The removed elements are destroyed first because RelocateItems expects a destination
		// without live objects.
		DestructItems(Index, Count);
		// Removing 2 at index 3 of 10 elements moves the five from slot 5 onwards down to slot 3.
		RelocateItems(Data + Index, Data + Index + Count, ArrayNum - Index - Count);
		ArrayNum -= Count;
		ShrinkIfAllowed(bAllowShrinking);
	}

	/** Removes Count elements at Index by moving the last elements into the gap; the order changes. */
	void RemoveAtSwap(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		CheckRemoveRange(Index, Count);
		DestructItems(Index, Count);
		const int32 NumAfterGap = ArrayNum - Index - Count;
		// Moves no more than the gap needs or the tail can supply. With 10 elements, removing 3 at
		// index 2 fills slots 2 to 4 from 7 to 9, while removing 3 at index 6 moves only element
		// 9. The source and destination never overlap.
		const int32 NumToMove = std::min(Count, NumAfterGap);
		RelocateItems(Data + Index, Data + ArrayNum - NumToMove, NumToMove);
		ArrayNum -= Count;
		ShrinkIfAllowed(bAllowShrinking);
	}

	/** Removes every element matching the predicate, keeping the order of the rest; returns how many. */
	template<typename PredicateType>
	int32 RemoveAll(const PredicateType& Predicate)
	{
		// Slots in [WriteIndex, ReadIndex) are destroyed.
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
		{
			// The predicate must not look at the array itself: during the pass it contains
			// destroyed slots while Num() still shows the old size.
			if (Predicate(Data[ReadIndex]))
			{
				Data[ReadIndex].~ElementType();
				continue;
			}
			if (WriteIndex != ReadIndex)
			{
				// The target slot was destroyed or vacated earlier. Removing the even values from
				// [1, 2, 3, 4] destroys 2, moves 3 into slot 1 and destroys 4.
				RelocateItems(Data + WriteIndex, Data + ReadIndex, 1);
			}
			++WriteIndex;
		}
		const int32 NumRemoved = ArrayNum - WriteIndex;
		// The capacity stays as it was; this function does not shrink the storage.
		ArrayNum = WriteIndex;
		return NumRemoved;
	}

	/** Removes every element matching the predicate; the order of the rest may change. Returns how many. */
	template<typename PredicateType>
	int32 RemoveAllSwap(const PredicateType& Predicate, bool bAllowShrinking = true)
	{
		int32 NumRemoved = 0;
		for (int32 Index = 0; Index < ArrayNum;)
		{
			if (Predicate(Data[Index]))
			{
				// Index does not advance, because the former last element now sits there and has
				// not been tested yet. Shrinking waits until the end so that it happens at most
				// once.
				RemoveAtSwap(Index, 1, false);
				++NumRemoved;
			}
			else
			{
				++Index;
			}
		}
		ShrinkIfAllowed(bAllowShrinking);
		return NumRemoved;
	}

	/** Removes every element equal to Item, keeping order; returns how many. */
	int32 Remove(const ElementType& Item)
	{
		// Item may be an element of this array, and removing it would leave the later comparisons
		// reading a destroyed or replaced object. The copy lies outside the storage, so the second
		// call goes straight to the removal.
		if (IsInOwnStorage(&Item))
		{
			const ElementType Copy(Item);
			return Remove(Copy);
		}
		return RemoveAll([&Item](const ElementType& Element) { return Element == Item; });
	}

	int32 RemoveSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		if (IsInOwnStorage(&Item))
		{
			const ElementType Copy(Item);
			return RemoveSwap(Copy, bAllowShrinking);
		}
		return RemoveAllSwap([&Item](const ElementType& Element) { return Element == Item; }, bAllowShrinking);
	}

	/** Removes the first element equal to Item, keeping order; returns 1 if one was removed, else 0. */
	int32 RemoveSingle(const ElementType& Item)
	{
		// No copy of Item is needed here, since it is not used again once the index is known.
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	int32 RemoveSingleSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index, 1, bAllowShrinking);
		return 1;
	}

	/** Removes and returns the last element. */
	ElementType Pop(bool bAllowShrinking = true)
	{
		// Index 0 is out of range exactly when the array is empty, so this rejects popping from an
		// empty array.
		RangeCheck(0);
		ElementType Result = MoveTemp(Data[ArrayNum - 1]);
		// Destroys the moved-from slot and may reallocate; Result no longer depends on the storage
		// by then.
		RemoveAt(ArrayNum - 1, 1, bAllowShrinking);
		return Result;
	}

	// Searching.

	int32 Find(const ElementType& Item) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool Find(const ElementType& Item, int32& Index) const
	{
		// Index is overwritten even on failure, with INDEX_NONE.
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	int32 FindLast(const ElementType& Item) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool FindLast(const ElementType& Item, int32& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}

	/** Index of the last of the first Count elements that matches, or INDEX_NONE. */
	template<typename PredicateType>
	int32 FindLastByPredicate(const PredicateType& Predicate, int32 Count) const
	{
		// Only slots Count - 1 down to 0 are searched, so a Count of 0 finds nothing.
		check(Count >= 0 && Count <= ArrayNum);
		for (int32 Index = Count - 1; Index >= 0; --Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename PredicateType>
	int32 FindLastByPredicate(const PredicateType& Predicate) const
	{
		return FindLastByPredicate(Predicate, ArrayNum);
	}

	// The key need not be an element: any type works for which Element == Key compiles, so a
	// lookup does not have to build a whole element.
	template<typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename PredicateType>
	int32 IndexOfByPredicate(const PredicateType& Predicate) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const int32 Index = IndexOfByKey(Key);
		// Points into the array's storage, so it must not be kept across changes that move
		// elements.
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	/** First element matching the predicate, or null. */
	template<typename PredicateType>
	ElementType* FindByPredicate(const PredicateType& Predicate)
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename PredicateType>
	const ElementType* FindByPredicate(const PredicateType& Predicate) const
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename KeyType>
	bool Contains(const KeyType& Key) const
	{
		return IndexOfByKey(Key) != INDEX_NONE;
	}

	template<typename PredicateType>
	bool ContainsByPredicate(const PredicateType& Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}

	/** Copies of the elements matching the predicate, in order. */
	template<typename PredicateType>
	TArray FilterByPredicate(const PredicateType& Predicate) const
	{
		TArray Result;
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				Result.Add(Data[Index]);
			}
		}
		return Result;
	}

	// Size changes.

	/** Destroys all elements and keeps room for Slack of them. */
	void Empty(int32 Slack = 0)
	{
		checkf(Slack >= 0, TEXT("Invalid slack %d"), Slack);
		DestructItems(0, ArrayNum);
		ArrayNum = 0;
		// Capacity becomes exactly Slack, whether that is more or less than before, so Empty()
		// with no argument releases the block. An equal capacity is reused.
		if (ArrayMax != Slack)
		{
			Free(Data);
			Data = Allocate(Slack);
			ArrayMax = Slack;
		}
	}

	/** Destroys all elements and keeps the allocation if it holds NewSize elements. */
	void Reset(int32 NewSize = 0)
	{
		// Unlike Empty, a block that is larger than needed is kept, which suits arrays that are
		// refilled repeatedly.
		if (NewSize <= ArrayMax)
		{
			DestructItems(0, ArrayNum);
			ArrayNum = 0;
		}
		else
		{
			Empty(NewSize);
		}
	}

	void Reserve(int32 Number)
	{
		// Allocates exactly Number slots when the capacity is too small and otherwise does
		// nothing, so it never shrinks the array.
		Reserve(Number, false);
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			// For an array without elements this frees the block and leaves Data null.
			Reallocate(ArrayNum);
		}
	}

	/** Resizes, value-initialising new elements. */
	void SetNum(int32 NewNum, bool bAllowShrinking = true)
	{
		checkf(NewNum >= 0, TEXT("Invalid size %d"), NewNum);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			// The range ends at the last element, so nothing has to move down; the surplus
			// elements are only destroyed.
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	void SetNumZeroed(int32 NewNum, bool bAllowShrinking = true)
	{
		checkf(NewNum >= 0, TEXT("Invalid size %d"), NewNum);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	void SetNumUninitialized(int32 NewNum, bool bAllowShrinking = true)
	{
		checkf(NewNum >= 0, TEXT("Invalid size %d"), NewNum);
		if (NewNum > ArrayNum)
		{
			// The caller must fill the new slots. When shrinking, this behaves just like SetNum.
			AddUninitialized(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	/** Replaces the contents with Number copies of Element. */
	void Init(const ElementType& Element, int32 Number)
	{
		// Element may live in this array, and Empty would destroy it before it could be copied.
		const ElementType Copy(Element);
		// Also checks that Number is not negative and leaves a capacity of exactly Number.
		Empty(Number);
		for (int32 Index = 0; Index < Number; ++Index)
		{
			new (Data + Index) ElementType(Copy);
		}
		ArrayNum = Number;
	}

	// Ordering.

	/** Sorts with operator<; arrays of pointers compare what the pointers point to. Not stable. */
	void Sort()
	{
		Sort(TLess<>());
	}

	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// The predicate must be a strict ordering that returns false for equal elements, as
		// std::sort requires; using <= would break it. For arrays of pointers it receives the
		// objects, not the pointers.
		std::sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, PredicateType>{ Predicate });
	}

	/** As Sort, keeping the order of equal elements. */
	void StableSort()
	{
		StableSort(TLess<>());
	}

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, PredicateType>{ Predicate });
	}

	void Swap(int32 FirstIndexToSwap, int32 SecondIndexToSwap)
	{
		RangeCheck(FirstIndexToSwap);
		RangeCheck(SecondIndexToSwap);
		// Equal indexes skip a pointless self-swap, but only after both have been range-checked.
		if (FirstIndexToSwap != SecondIndexToSwap)
		{
			::Swap(Data[FirstIndexToSwap], Data[SecondIndexToSwap]);
		}
	}

	void SwapMemory(int32 FirstIndexToSwap, int32 SecondIndexToSwap)
	{
		// Despite the raw-memory wording this is an ordinary element swap, with the same range
		// checks.
		Swap(FirstIndexToSwap, SecondIndexToSwap);
	}

	// Comparison and iteration.

	bool operator==(const TArray& Other) const
	{
		// Only sizes and elements matter; arrays with different capacities can be equal.
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			// Written with == alone, so the element type needs no operator!=.
			if (!(Data[Index] == Other.Data[Index]))
			{
				return false;
			}
		}
		return true;
	}

	TIterator CreateIterator()
	{
		return TIterator(*this);
	}

	TConstIterator CreateConstIterator() const
	{
		return TConstIterator(*this);
	}

	RangedForIteratorType begin()
	{
		return RangedForIteratorType(ArrayNum, Data);
	}

	RangedForConstIteratorType begin() const
	{
		return RangedForConstIteratorType(ArrayNum, Data);
	}

	RangedForIteratorType end()
	{
		return RangedForIteratorType(ArrayNum, Data + ArrayNum);
	}

	RangedForConstIteratorType end() const
	{
		return RangedForConstIteratorType(ArrayNum, Data + ArrayNum);
	}

private:
	static ElementType* Allocate(int32 Count)
	{
		// A zero count yields null, so an array without capacity has no block to free.
		if (Count == 0)
		{
			return nullptr;
		}
		// Returns raw memory with no elements constructed, aligned for types stricter than the
		// default alignment.
		return static_cast<ElementType*>(
			::operator new(static_cast<SIZE_T>(Count) * sizeof(ElementType), std::align_val_t(alignof(ElementType))));
	}

	// The alignment must match the one given in Allocate. Elements still in the block must be
	// destroyed or relocated beforehand.
	static void Free(ElementType* Ptr)
	{
		if (Ptr)
		{
			::operator delete(Ptr, std::align_val_t(alignof(ElementType)));
		}
	}

	/** Room for RequiredNum elements and some more, without passing the largest size. */
	static int32 CalculateGrowth(int32 RequiredNum)
	{
		// Adds three eighths plus 4: 1 element asks for 5 slots, 6 ask for 12 and 13 ask for 21.
		// The arithmetic is 64-bit because multiplying by 3 would overflow int32 for large arrays.
		const int64 Grown = static_cast<int64>(RequiredNum) + static_cast<int64>(RequiredNum) * 3 / 8 + 4;
		// Near the top of the int32 range the extra room is cut back, but never below RequiredNum.
		return static_cast<int32>(std::clamp<int64>(Grown, RequiredNum, std::numeric_limits<int32>::max()));
	}

	/** The size after adding Count elements; fatal when it would pass the largest size. */
	int32 GetGrownNum(int32 Count) const
	{
		// Written as a subtraction so that the test itself cannot overflow, as ArrayNum + Count
		// could.
		checkf(Count >= 0 && Count <= std::numeric_limits<int32>::max() - ArrayNum, TEXT("Array of size %d cannot grow by %d"), ArrayNum, Count);
		return ArrayNum + Count;
	}

	/** Moves Count elements from Source to uninitialised Dest (non-overlapping or Dest before Source), destroying them at Source. */
	static void RelocateItems(ElementType* Dest, ElementType* Source, int32 Count)
	{
		if (Count <= 0 || Dest == Source)
		{
			return;
		}
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			// For such types a byte copy is a valid move and no destructor is needed; memmove also
			// allows the ranges to overlap.
			std::memmove(static_cast<void*>(Dest), static_cast<const void*>(Source), static_cast<SIZE_T>(Count) * sizeof(ElementType));
		}
		else
		{
			// Going upwards is what makes overlap work when Dest lies before Source: moving from 5
			// to 3, slot 5 is vacated in the first step before element 7 lands there.
			for (int32 Index = 0; Index < Count; ++Index)
			{
				new (Dest + Index) ElementType(MoveTemp(Source[Index]));
				Source[Index].~ElementType();
			}
		}
	}

	/** As RelocateItems, for Dest after Source within one allocation. */
	static void RelocateItemsBackward(ElementType* Dest, ElementType* Source, int32 Count)
	{
		if (Count <= 0 || Dest == Source)
		{
			return;
		}
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			std::memmove(static_cast<void*>(Dest), static_cast<const void*>(Source), static_cast<SIZE_T>(Count) * sizeof(ElementType));
		}
		else
		{
			// Going downwards vacates a slot before it is written: shifting slots 1 to 4 up by two
			// moves 4 to 6 and 3 to 5, and only then 2 into the empty slot 4.
			for (int32 Index = Count - 1; Index >= 0; --Index)
			{
				new (Dest + Index) ElementType(MoveTemp(Source[Index]));
				Source[Index].~ElementType();
			}
		}
	}

	void DestructItems(int32 Index, int32 Count)
	{
		// Compiled away for types without a real destructor. ArrayNum is left alone, so the caller
		// must adjust it or reuse the slots.
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (int32 Offset = 0; Offset < Count; ++Offset)
			{
				Data[Index + Offset].~ElementType();
			}
		}
	}

	void DefaultConstructItems(int32 Index, int32 Count)
	{
		for (int32 Offset = 0; Offset < Count; ++Offset)
		{
			// The parentheses request value-initialisation, so an int32 element becomes 0 instead
			// of staying indeterminate.
			new (Data + Index + Offset) ElementType();
		}
	}

	void ZeroConstructItems(int32 Index, int32 Count)
	{
		// Zero bytes are used only where construction would do nothing. Other types run their
		// constructor, so their elements may hold non-zero values.
		if constexpr (std::is_trivially_default_constructible_v<ElementType>)
		{
			if (Count > 0)
			{
				std::memset(static_cast<void*>(Data + Index), 0, static_cast<SIZE_T>(Count) * sizeof(ElementType));
			}
		}
		else
		{
			DefaultConstructItems(Index, Count);
		}
	}

	void CopyToEmpty(const ElementType* Ptr, int32 Count)
	{
		checkf(Count >= 0, TEXT("Invalid count %d"), Count);
		// The array must hold no live elements here, since the loop constructs over slots from 0
		// without destroying anything. Existing capacity is reused if it is large enough.
		if (Count > ArrayMax)
		{
			Reallocate(Count);
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			new (Data + Index) ElementType(Ptr[Index]);
		}
		ArrayNum = Count;
	}

	void Reserve(int32 Number, bool bWithGrowth)
	{
		if (Number > ArrayMax)
		{
			// Additions ask for spare room, while an explicit Reserve gets the exact size.
			Reallocate(bWithGrowth ? CalculateGrowth(Number) : Number);
		}
	}

	void Reallocate(int32 NewMax)
	{
		const int32 NumToMove = ArrayNum;
		ElementType* NewData = Allocate(NewMax);
		// NewMax must be at least ArrayNum, because every element moves across. The old block is
		// freed only after they have left it.
		RelocateItems(NewData, Data, NumToMove);
		Free(Data);
		Data = NewData;
		ArrayMax = NewMax;
	}

	void ShrinkIfAllowed(bool bAllowShrinking)
	{
		// Give memory back only when most of it is unused.
		if (bAllowShrinking && ArrayMax > 16 && ArrayNum * 4 < ArrayMax)
		{
			// Some room is kept for new elements: 5 elements in 21 slots shrink to 10. Blocks of
			// 16 slots or fewer are left alone, so small arrays do not keep reallocating.
			Reallocate(CalculateGrowth(ArrayNum));
		}
	}

	void CheckRemoveRange(int32 Index, int32 Count) const
	{
		// A Count of 0 is accepted, even at Index equal to the size.
		checkf(Index >= 0 && Count >= 0 && Index + Count <= ArrayNum, TEXT("Invalid removal of %d at %d from an array of size %d"),
			Count, Index, ArrayNum);
	}

	bool IsInOwnStorage(const ElementType* Ptr) const
	{
		// std::less gives a consistent order even for pointers into unrelated objects, where the
		// built-in comparison promises none. The range covers the full capacity, not just the live
		// elements.
		return Data && std::less_equal<const ElementType*>()(Data, Ptr) && std::less<const ElementType*>()(Ptr, Data + ArrayMax);
	}

	// Owned block, null exactly when ArrayMax is 0. Slots below ArrayNum hold constructed elements
	// and the rest up to ArrayMax are raw memory, except for gaps opened by the uninitialised
	// calls.
	ElementType* Data = nullptr;
	// Live elements, between 0 and ArrayMax.
	int32 ArrayNum = 0;
	// Slots in the block; Free and Allocate must be paired with an update here.
	int32 ArrayMax = 0;
};
