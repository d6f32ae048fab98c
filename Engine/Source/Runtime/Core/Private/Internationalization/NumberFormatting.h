#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Internationalization/NumberFormattingOptions.h"

namespace NumberFormatting
{
	/** The integer -Magnitude (bNegative) or Magnitude, formatted with the options. */
	FString FormatInteger(bool bNegative, uint64 Magnitude, const FNumberFormattingOptions& Options);

	FString FormatDouble(double Value, const FNumberFormattingOptions& Options);
}
