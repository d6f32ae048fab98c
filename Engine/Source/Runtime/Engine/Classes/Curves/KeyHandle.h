#pragma once

#include "CoreMinimal.h"

/** A lasting name for one key of a curve: it stays with the key while other keys are added or removed. */
struct ENGINE_API FKeyHandle
{
	/** A new handle, different from every other. */
	FKeyHandle();

	/** The handle that names no key. */
	static FKeyHandle Invalid();

	bool operator==(const FKeyHandle& Other) const
	{
		return Index == Other.Index;
	}

	bool operator!=(const FKeyHandle& Other) const
	{
		return Index != Other.Index;
	}

	friend uint32 GetTypeHash(const FKeyHandle& Handle)
	{
		return Handle.Index;
	}

private:
	explicit FKeyHandle(uint32 InIndex)
		: Index(InIndex)
	{
	}

	uint32 Index;
};
