/*
 * Defines the shared zero and INDEX_NONE points and formats points as text.
 */
#include "Math/IntPoint.h"

#include "Containers/UnrealString.h"

const FIntPoint FIntPoint::ZeroValue(0, 0);
const FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);

FString FIntPoint::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d"), X, Y);
}
