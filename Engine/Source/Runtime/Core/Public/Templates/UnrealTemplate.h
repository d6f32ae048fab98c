#pragma once

#include "CoreTypes.h"

#include <type_traits>
#include <utility>

/** Casts to an rvalue so that the value may be moved from. */
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Value)
{
	return static_cast<std::remove_reference_t<T>&&>(Value);
}

/** Same as MoveTemp; kept for code that moves where it can and copies otherwise. */
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Value)
{
	return static_cast<std::remove_reference_t<T>&&>(Value);
}

template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Value)
{
	return static_cast<T&&>(Value);
}

template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Value)
{
	return static_cast<T&&>(Value);
}

/** Copy of a value, for passing a copy where a move would otherwise happen. */
template<typename T>
FORCEINLINE constexpr std::decay_t<T> CopyTemp(T&& Value)
{
	return std::decay_t<T>(static_cast<T&&>(Value));
}

template<typename T>
FORCEINLINE constexpr void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

/** Replaces Value with NewValue and returns the old value. */
template<typename T, typename U = T>
FORCEINLINE constexpr T Exchange(T& Value, U&& NewValue)
{
	T Old = MoveTemp(Value);
	Value = static_cast<U&&>(NewValue);
	return Old;
}

template<typename T, SIZE_T N>
constexpr SIZE_T ArrayCountHelper(const T (&)[N])
{
	return N;
}

#define UE_ARRAY_COUNT(Array) ArrayCountHelper(Array)
#define ARRAY_COUNT(Array) ArrayCountHelper(Array)

/** Base of classes that must not be copied. */
class FNoncopyable
{
protected:
	FNoncopyable() = default;
	~FNoncopyable() = default;

public:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

/** Sets a variable for the lifetime of the guard and restores its old value afterwards. */
template<typename T>
class TGuardValue : private FNoncopyable
{
public:
	TGuardValue(T& InReference, const T& NewValue)
		: Reference(InReference)
		, OldValue(InReference)
	{
		Reference = NewValue;
	}

	~TGuardValue()
	{
		Reference = OldValue;
	}

	const T& operator*() const
	{
		return OldValue;
	}

private:
	T& Reference;
	T OldValue;
};
