#pragma once

#include "CoreTypes.h"

// The three axes of a coordinate frame.
namespace EAxis
{
	enum Type
	{
		None,
		X,
		Y,
		Z,
	};
}
