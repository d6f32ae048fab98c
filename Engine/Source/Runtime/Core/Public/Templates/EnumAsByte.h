/*
 * Keeps an enumeration in a uint8 and converts implicitly from and to the enum, so it can replace
 * the enum as a compact field.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <type_traits>

/** Stores an enumeration value in one byte. */
template<typename TEnum>
class TEnumAsByte
{
	static_assert(std::is_enum_v<TEnum>, "TEnumAsByte holds enumerations only");

public:
	using EnumType = TEnum;

	constexpr TEnumAsByte() = default;

	/* Only the low eight bits are kept: an enumerator of 257 reads back as 1. */
	constexpr TEnumAsByte(TEnum InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}

	/* Explicit, so that a plain integer does not turn into an enumeration value unnoticed. */
	explicit constexpr TEnumAsByte(int32 InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}

	explicit constexpr TEnumAsByte(uint8 InValue)
		: Value(InValue)
	{
	}

	constexpr bool operator==(TEnum InValue) const
	{
		return static_cast<TEnum>(Value) == InValue;
	}

	constexpr bool operator==(TEnumAsByte InValue) const
	{
		return Value == InValue.Value;
	}

	constexpr operator TEnum() const
	{
		return static_cast<TEnum>(Value);
	}

	constexpr TEnum GetValue() const
	{
		return static_cast<TEnum>(Value);
	}

	constexpr uint8 GetIntValue() const
	{
		return Value;
	}

private:
	uint8 Value = 0;
};

template<typename TEnum>
constexpr uint32 GetTypeHash(const TEnumAsByte<TEnum>& Enum)
{
	/* Hashes the stored byte, so equal values hash alike. */
	return GetTypeHash(Enum.GetIntValue());
}
