/*
 * Defines the key/value pair that map code stores, with ordering, equality and hashing built from
 * the matching operations of its two members. MakeTuple deduces the pair type from its arguments,
 * and GetTypeHash lets a pair serve as a hashed key itself.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

/** A key and a value; the element type of maps. */
template<typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair()
		: Key()
		, Value()
	{
	}

	template<typename KeyInitType, typename ValueInitType>
		requires(std::is_constructible_v<KeyType, KeyInitType&&> && std::is_constructible_v<ValueType, ValueInitType&&>)
	TPair(KeyInitType&& InKey, ValueInitType&& InValue)
		: Key(Forward<KeyInitType>(InKey))
		, Value(Forward<ValueInitType>(InValue))
	{
	}

	bool operator==(const TPair& Other) const
	{
		return Key == Other.Key && Value == Other.Value;
	}

	bool operator<(const TPair& Other) const
	{
		/* Lexicographic order using nothing but operator<: (1, 9) < (2, 0) is settled by the keys,
		   while (1, 2) < (1, 3) falls through to the values because neither key is less. */
		return Key < Other.Key || (!(Other.Key < Key) && Value < Other.Value);
	}
};

template<typename KeyType, typename ValueType>
TPair<std::decay_t<KeyType>, std::decay_t<ValueType>> MakeTuple(KeyType&& Key, ValueType&& Value)
{
	/* Decay strips references and const, so the pair holds its own copies. */
	return TPair<std::decay_t<KeyType>, std::decay_t<ValueType>>(Forward<KeyType>(Key), Forward<ValueType>(Value));
}

template<typename KeyType, typename ValueType>
uint32 GetTypeHash(const TPair<KeyType, ValueType>& Pair)
{
	return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
}
