/*
 * Supplies the GetTypeHash overloads for integers, enums, floating-point values and pointers, and
 * HashCombine for building a hash out of several parts. Enums and doubles are converted and passed
 * on to the integer overloads, and pointers go through PointerHash.
 */
#pragma once

#include "CoreTypes.h"

#include <bit>
#include <type_traits>

/** Mixes two hashes into one. */
constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9u;
	A += B;

	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);

	return C;
}

inline uint32 PointerHash(const void* Key, uint32 C = 0)
{
	/* Drops the low four bits, which are zero for addresses aligned to 16 and would add nothing to
	   the hash. */
	const UPTRINT PtrInt = reinterpret_cast<UPTRINT>(Key) >> 4;
	return HashCombine(static_cast<uint32>(PtrInt) ^ static_cast<uint32>(static_cast<uint64>(PtrInt) >> 32), C);
}

template<typename T>
	requires std::is_integral_v<T>
constexpr uint32 GetTypeHash(T Value)
{
	if constexpr (sizeof(T) <= 4)
	{
		return static_cast<uint32>(Value);
	}
	else
	{
		const uint64 Wide = static_cast<uint64>(Value);
		/* Folds both halves in: 0x100000005 gives 5 + 1 * 23 = 28, with unsigned wrap-around on
		   overflow. */
		return static_cast<uint32>(Wide) + static_cast<uint32>(Wide >> 32) * 23u;
	}
}

template<typename T>
	requires std::is_enum_v<T>
constexpr uint32 GetTypeHash(T Value)
{
	return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

inline uint32 GetTypeHash(float Value)
{
	return std::bit_cast<uint32>(Value);
}

inline uint32 GetTypeHash(double Value)
{
	return GetTypeHash(std::bit_cast<uint64>(Value));
}

template<typename T>
uint32 GetTypeHash(T* Value)
{
	return PointerHash(static_cast<const void*>(Value));
}
