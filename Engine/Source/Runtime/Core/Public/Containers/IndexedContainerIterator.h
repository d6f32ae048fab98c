#pragma once

#include "CoreTypes.h"

/** Index-based iterator over an array, with removal of the current element. */
template<typename ContainerType, typename ElementType>
class TIndexedContainerIterator
{
public:
	explicit TIndexedContainerIterator(ContainerType& InContainer, int32 StartIndex = 0)
		: Container(&InContainer)
		, Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++()
	{
		++Index;
		return *this;
	}

	TIndexedContainerIterator operator++(int)
	{
		TIndexedContainerIterator Old = *this;
		++Index;
		return Old;
	}

	TIndexedContainerIterator& operator--()
	{
		--Index;
		return *this;
	}

	TIndexedContainerIterator operator--(int)
	{
		TIndexedContainerIterator Old = *this;
		--Index;
		return Old;
	}

	TIndexedContainerIterator& operator+=(int32 Offset)
	{
		Index += Offset;
		return *this;
	}

	TIndexedContainerIterator& operator-=(int32 Offset)
	{
		Index -= Offset;
		return *this;
	}

	ElementType& operator*() const
	{
		return (*Container)[Index];
	}

	ElementType* operator->() const
	{
		return &(*Container)[Index];
	}

	/** True while the iterator points at an element. */
	explicit operator bool() const
	{
		return Container->IsValidIndex(Index);
	}

	bool operator!() const
	{
		return !static_cast<bool>(*this);
	}

	int32 GetIndex() const
	{
		return Index;
	}

	void Reset()
	{
		Index = 0;
	}

	void SetToEnd()
	{
		Index = Container->Num();
	}

	/** Removes the current element, keeping the order of the rest; the iterator must be advanced before use. */
	void RemoveCurrent()
	{
		Container->RemoveAt(Index);
		--Index;
	}

	bool operator==(const TIndexedContainerIterator& Other) const
	{
		return Container == Other.Container && Index == Other.Index;
	}

private:
	ContainerType* Container;
	int32 Index;
};
