#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <cstddef>
#include <iterator>

/**
 * Pointer iterator used by range-for over an array. Changing the array's size during the loop is reported
 * through ensure and ends the loop instead of walking freed memory.
 */
template<typename ElementType>
class TCheckedPointerIterator
{
public:
	using iterator_category = std::forward_iterator_tag;
	using value_type = std::remove_const_t<ElementType>;
	using difference_type = std::ptrdiff_t;
	using pointer = ElementType*;
	using reference = ElementType&;

	TCheckedPointerIterator(const int32& InNum, ElementType* InPtr)
		: Ptr(InPtr)
		, CurrentNum(&InNum)
		, InitialNum(InNum)
	{
	}

	ElementType& operator*() const
	{
		return *Ptr;
	}

	ElementType* operator->() const
	{
		return Ptr;
	}

	TCheckedPointerIterator& operator++()
	{
		++Ptr;
		return *this;
	}

	TCheckedPointerIterator operator++(int)
	{
		TCheckedPointerIterator Old = *this;
		++Ptr;
		return Old;
	}

	bool operator==(const TCheckedPointerIterator& Other) const
	{
		return !(*this != Other);
	}

	bool operator!=(const TCheckedPointerIterator& Other) const
	{
		if (!ensureMsgf(*CurrentNum == InitialNum, TEXT("Array has changed during ranged-for iteration!")))
		{
			return false;
		}
		return Ptr != Other.Ptr;
	}

private:
	ElementType* Ptr;
	const int32* CurrentNum;
	int32 InitialNum;
};
