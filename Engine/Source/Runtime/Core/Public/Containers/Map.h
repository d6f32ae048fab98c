#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Sorting.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>

/** Key functions of a map's set of pairs: the key is the pair's Key. */
template<typename KeyType, typename ValueType>
struct TDefaultMapKeyFuncs
{
	using KeyInitType = const KeyType&;
	using ElementInitType = const TPair<KeyType, ValueType>&;

	static KeyInitType GetSetKey(ElementInitType Element)
	{
		return Element.Key;
	}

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
 * Unique keys mapped to values, iterated as TPair<Key, Value> in insertion order (kept through removals).
 * Adding a present key replaces its value in place.
 */
template<typename InKeyType, typename InValueType>
class TMap
{
public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<KeyType, ValueType>;

private:
	using FPairSet = TSet<ElementType, TDefaultMapKeyFuncs<KeyType, ValueType>>;

	template<typename SetIteratorType, typename PairType>
	class TBaseIterator
	{
	public:
		explicit TBaseIterator(const SetIteratorType& InIterator)
			: Iterator(InIterator)
		{
		}

		TBaseIterator& operator++()
		{
			++Iterator;
			return *this;
		}

		explicit operator bool() const
		{
			return static_cast<bool>(Iterator);
		}

		bool operator!() const
		{
			return !Iterator;
		}

		PairType& operator*() const
		{
			return *Iterator;
		}

		PairType* operator->() const
		{
			return &*Iterator;
		}

		const KeyType& Key() const
		{
			return Iterator->Key;
		}

		auto& Value() const
		{
			return Iterator->Value;
		}

		bool operator==(const TBaseIterator& Other) const
		{
			return Iterator == Other.Iterator;
		}

	protected:
		SetIteratorType Iterator;
	};

public:
	/** Iterator that can remove the pair it points at. */
	class TIterator : public TBaseIterator<typename FPairSet::TIterator, ElementType>
	{
		using Super = TBaseIterator<typename FPairSet::TIterator, ElementType>;
		using Super::Iterator;

	public:
		explicit TIterator(const typename FPairSet::TIterator& InIterator)
			: Super(InIterator)
		{
		}

		/** Removes the current pair; advance the iterator before using it again. */
		void RemoveCurrent()
		{
			Iterator.RemoveCurrent();
		}
	};

	using TConstIterator = TBaseIterator<typename FPairSet::TConstIterator, const ElementType>;
	// Names the test framework uses to print containers.
	using iterator = TIterator;
	using const_iterator = TConstIterator;

	TMap() = default;

	TMap(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Size.

	int32 Num() const
	{
		return Pairs.Num();
	}

	bool IsEmpty() const
	{
		return Pairs.IsEmpty();
	}

	void Empty(int32 ExpectedNumElements = 0)
	{
		Pairs.Empty(ExpectedNumElements);
	}

	void Reset()
	{
		Pairs.Reset();
	}

	void Reserve(int32 Number)
	{
		Pairs.Reserve(Number);
	}

	void Compact()
	{
		Pairs.Compact();
	}

	void Shrink()
	{
		Pairs.Shrink();
	}

	// Adding.

	/** Sets the value of Key, replacing any present value; returns the stored value. */
	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		return Emplace(Key, Value);
	}

	ValueType& Add(const KeyType& Key, ValueType&& Value)
	{
		return Emplace(Key, MoveTemp(Value));
	}

	ValueType& Add(KeyType&& Key, const ValueType& Value)
	{
		return Emplace(MoveTemp(Key), Value);
	}

	ValueType& Add(KeyType&& Key, ValueType&& Value)
	{
		return Emplace(MoveTemp(Key), MoveTemp(Value));
	}

	/** Sets the value of Key to a default-constructed value, replacing any present value. */
	ValueType& Add(const KeyType& Key)
	{
		return Emplace(Key);
	}

	ValueType& Add(KeyType&& Key)
	{
		return Emplace(MoveTemp(Key));
	}

	ValueType& Add(const ElementType& Pair)
	{
		return Emplace(Pair.Key, Pair.Value);
	}

	template<typename KeyInitType, typename ValueInitType>
	ValueType& Emplace(KeyInitType&& Key, ValueInitType&& Value)
	{
		return Pairs[Pairs.Emplace(ElementType(Forward<KeyInitType>(Key), Forward<ValueInitType>(Value)))].Value;
	}

	template<typename KeyInitType>
	ValueType& Emplace(KeyInitType&& Key)
	{
		return Pairs[Pairs.Emplace(ElementType(Forward<KeyInitType>(Key), ValueType()))].Value;
	}

	/** The value of Key, adding a default-constructed one when absent. */
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(Key);
	}

	/** The value of Key, adding Value when absent. */
	template<typename ValueInitType>
	ValueType& FindOrAdd(const KeyType& Key, ValueInitType&& Value)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(Key, Forward<ValueInitType>(Value));
	}

	void Append(const TMap& Other)
	{
		for (const ElementType& Pair : Other)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Removing.

	/** Removes Key; returns how many pairs were removed (0 or 1). */
	int32 Remove(const KeyType& Key)
	{
		return Pairs.Remove(Key);
	}

	/** Moves the value of Key out and removes the pair; false when Key is absent. */
	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutRemovedValue)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		OutRemovedValue = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}

	/** Removes Key, which must be present, and returns its value. */
	ValueType FindAndRemoveChecked(const KeyType& Key)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		checkf(Id.IsValidId(), TEXT("Key not found in map"));
		ValueType Result = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return Result;
	}

	// Finding.

	ValueType* Find(const KeyType& Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	const ValueType* Find(const KeyType& Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	/** The value of Key, which must be present. */
	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Found = Find(Key);
		checkf(Found != nullptr, TEXT("Key not found in map"));
		return *Found;
	}

	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		checkf(Found != nullptr, TEXT("Key not found in map"));
		return *Found;
	}

	/** A copy of the value of Key, or a default-constructed value when absent. */
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}

	bool Contains(const KeyType& Key) const
	{
		return Pairs.Contains(Key);
	}

	/** The key of the first pair (in iteration order) whose value equals Value, or null. */
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	ValueType& operator[](const KeyType& Key)
	{
		return FindChecked(Key);
	}

	const ValueType& operator[](const KeyType& Key) const
	{
		return FindChecked(Key);
	}

	// Keys and values.

	/** Replaces OutArray's contents with the keys in iteration order; returns how many. */
	int32 GenerateKeyArray(TArray<KeyType>& OutArray) const
	{
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
		return OutArray.Num();
	}

	/** Replaces OutArray's contents with the values in iteration order; returns how many. */
	int32 GenerateValueArray(TArray<ValueType>& OutArray) const
	{
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
		return OutArray.Num();
	}

	/** Replaces OutKeys' contents with the keys; returns how many. */
	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		return GenerateKeyArray(OutKeys);
	}

	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	/** Same keys with equal values, in any order. */
	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	// Ordering; pointer keys or values compare what they point to.

	template<typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		const TDereferenceWrapper<KeyType, PredicateType> Wrapper{ Predicate };
		Pairs.StableSort([&Wrapper](const ElementType& A, const ElementType& B) { return Wrapper(A.Key, B.Key); });
	}

	template<typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		const TDereferenceWrapper<ValueType, PredicateType> Wrapper{ Predicate };
		Pairs.StableSort([&Wrapper](const ElementType& A, const ElementType& B) { return Wrapper(A.Value, B.Value); });
	}

	// Iteration.

	TIterator CreateIterator()
	{
		return TIterator(Pairs.CreateIterator());
	}

	TConstIterator CreateConstIterator() const
	{
		return TConstIterator(Pairs.CreateConstIterator());
	}

	TIterator begin()
	{
		return TIterator(Pairs.begin());
	}

	TIterator end()
	{
		return TIterator(Pairs.end());
	}

	TConstIterator begin() const
	{
		return TConstIterator(Pairs.begin());
	}

	TConstIterator end() const
	{
		return TConstIterator(Pairs.end());
	}

private:
	FPairSet Pairs;
};
