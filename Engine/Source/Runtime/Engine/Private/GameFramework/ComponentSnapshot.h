#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"

#include <algorithm>
#include <vector>

class UActorComponent;

/**
 * A copy of an actor's components, taken before a loop whose steps may add or remove components. Small actors need
 * no heap: spawning and destroying run several such loops per actor.
 */
class FComponentSnapshot
{
public:
	explicit FComponentSnapshot(const TArray<UActorComponent*>& Components)
		: Num(Components.Num())
	{
		if (Num > InlineCapacity)
		{
			Heap.assign(Components.GetData(), Components.GetData() + Num);
			Data = Heap.data();
		}
		else
		{
			std::copy(Components.GetData(), Components.GetData() + Num, Inline);
			Data = Inline;
		}
	}

	FComponentSnapshot(const FComponentSnapshot&) = delete;
	FComponentSnapshot& operator=(const FComponentSnapshot&) = delete;

	UActorComponent* const* begin() const
	{
		return Data;
	}

	UActorComponent* const* end() const
	{
		return Data + Num;
	}

private:
	static constexpr int32 InlineCapacity = 16;

	UActorComponent* Inline[InlineCapacity];
	std::vector<UActorComponent*> Heap;
	UActorComponent** Data = nullptr;
	int32 Num;
};
