/*
 * Lets an enum class serve as a set of bit flags. The first macro defines the bitwise operators by
 * casting to the underlying type and back; the second only declares them as friends, so the
 * definitions must still come from elsewhere, normally the first macro used outside the class. The
 * function templates below do their own casts and so work on an enum that uses neither macro.
 */
#pragma once

#include <type_traits>

// Bitwise operators for an enum class used as a set of flags.
#define ENUM_CLASS_FLAGS(Enum) \
	inline constexpr Enum& operator|=(Enum& Lhs, Enum Rhs) \
	{ \
		return Lhs = static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(Lhs) | static_cast<std::underlying_type_t<Enum>>(Rhs)); \
	} \
	inline constexpr Enum& operator&=(Enum& Lhs, Enum Rhs) \
	{ \
		return Lhs = static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(Lhs) & static_cast<std::underlying_type_t<Enum>>(Rhs)); \
	} \
	inline constexpr Enum& operator^=(Enum& Lhs, Enum Rhs) \
	{ \
		return Lhs = static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(Lhs) ^ static_cast<std::underlying_type_t<Enum>>(Rhs)); \
	} \
	inline constexpr Enum operator|(Enum Lhs, Enum Rhs) \
	{ \
		return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(Lhs) | static_cast<std::underlying_type_t<Enum>>(Rhs)); \
	} \
	inline constexpr Enum operator&(Enum Lhs, Enum Rhs) \
	{ \
		return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(Lhs) & static_cast<std::underlying_type_t<Enum>>(Rhs)); \
	} \
	inline constexpr Enum operator^(Enum Lhs, Enum Rhs) \
	{ \
		return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(Lhs) ^ static_cast<std::underlying_type_t<Enum>>(Rhs)); \
	} \
	inline constexpr bool operator!(Enum E) \
	{ \
		return !static_cast<std::underlying_type_t<Enum>>(E); \
	} \
	inline constexpr Enum operator~(Enum E) \
	{ \
		return static_cast<Enum>(~static_cast<std::underlying_type_t<Enum>>(E)); \
	}

// For an enum class declared inside a class whose operators are defined outside it.
#define FRIEND_ENUM_CLASS_FLAGS(Enum) \
	friend constexpr Enum& operator|=(Enum& Lhs, Enum Rhs); \
	friend constexpr Enum& operator&=(Enum& Lhs, Enum Rhs); \
	friend constexpr Enum& operator^=(Enum& Lhs, Enum Rhs); \
	friend constexpr Enum operator|(Enum Lhs, Enum Rhs); \
	friend constexpr Enum operator&(Enum Lhs, Enum Rhs); \
	friend constexpr Enum operator^(Enum Lhs, Enum Rhs); \
	friend constexpr bool operator!(Enum E); \
	friend constexpr Enum operator~(Enum E);

template<typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
	using UnderlyingType = std::underlying_type_t<Enum>;
	// Every bit of Contains must be present: with Flags 6, Contains 2 passes, but 5 fails because
	// 6 & 5 is 4. An empty Contains gives true.
	return (static_cast<UnderlyingType>(Flags) & static_cast<UnderlyingType>(Contains)) == static_cast<UnderlyingType>(Contains);
}

template<typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
	using UnderlyingType = std::underlying_type_t<Enum>;
	// One shared bit is enough: Flags 6 and Contains 5 share 4, so the result is true. An empty
	// Contains gives false, the opposite of EnumHasAllFlags.
	return (static_cast<UnderlyingType>(Flags) & static_cast<UnderlyingType>(Contains)) != 0;
}

template<typename Enum>
constexpr void EnumAddFlags(Enum& Flags, Enum FlagsToAdd)
{
	using UnderlyingType = std::underlying_type_t<Enum>;
	// Bits already set stay set, so adding a flag twice changes nothing.
	Flags = static_cast<Enum>(static_cast<UnderlyingType>(Flags) | static_cast<UnderlyingType>(FlagsToAdd));
}

template<typename Enum>
constexpr void EnumRemoveFlags(Enum& Flags, Enum FlagsToRemove)
{
	using UnderlyingType = std::underlying_type_t<Enum>;
	// Clears bits rather than toggling them: 6 without 2 is 4, and removing 2 again leaves 4.
	Flags = static_cast<Enum>(static_cast<UnderlyingType>(Flags) & ~static_cast<UnderlyingType>(FlagsToRemove));
}
