#pragma once

#include "CoreTypes.h"

/** Identifies an element of a set or map; valid until that element is removed or elements are added. */
class FSetElementId
{
public:
	constexpr FSetElementId() = default;

	static constexpr FSetElementId FromInteger(int32 Integer)
	{
		FSetElementId Id;
		Id.Index = Integer;
		return Id;
	}

	constexpr bool IsValidId() const
	{
		return Index != INDEX_NONE;
	}

	constexpr int32 AsInteger() const
	{
		return Index;
	}

	constexpr bool operator==(const FSetElementId& Other) const
	{
		return Index == Other.Index;
	}

private:
	int32 Index = INDEX_NONE;
};
