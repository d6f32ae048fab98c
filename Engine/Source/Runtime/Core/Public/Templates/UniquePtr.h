/*
 * Adds engine-style method names to std::unique_ptr without adding state, and offers MakeUnique
 * for single objects and for arrays.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <type_traits>

/** Sole owner of a heap object. */
template<typename T, typename Deleter = std::default_delete<T>>
class TUniquePtr : public std::unique_ptr<T, Deleter>
{
	using Super = std::unique_ptr<T, Deleter>;

public:
	using Super::Super;

	TUniquePtr() = default;

	/* Not explicit, so a plain std::unique_ptr rvalue converts and hands over its object. */
	TUniquePtr(Super&& Other)
		: Super(MoveTemp(Other))
	{
	}

	bool IsValid() const
	{
		return Super::get() != nullptr;
	}

	auto Get() const
	{
		return Super::get();
	}

	void Reset(typename Super::pointer InPtr = typename Super::pointer())
	{
		Super::reset(InPtr);
	}

	auto Release()
	{
		/* Ownership passes to the caller, who must now delete the object; this pointer becomes
		   null. */
		return Super::release();
	}
};

template<typename T, typename... ArgsType>
	requires(!std::is_array_v<T>)
TUniquePtr<T> MakeUnique(ArgsType&&... Args)
{
	return TUniquePtr<T>(new T(Forward<ArgsType>(Args)...));
}

/** An array of Size value-initialised elements. */
template<typename T>
	requires std::is_unbounded_array_v<T>
TUniquePtr<T> MakeUnique(SIZE_T Size)
{
	/* The trailing () zeroes elements of built-in type. */
	return TUniquePtr<T>(new std::remove_extent_t<T>[Size]());
}
