#pragma once

#include "CoreTypes.h"

/** Three vertex indexes of a triangle. */
struct FTriIndices
{
	int32 v0;
	int32 v1;
	int32 v2;

	FTriIndices()
		: v0(0)
		, v1(0)
		, v2(0)
	{
	}

	FTriIndices(int32 In0, int32 In1, int32 In2)
		: v0(In0)
		, v1(In1)
		, v2(In2)
	{
	}
};
