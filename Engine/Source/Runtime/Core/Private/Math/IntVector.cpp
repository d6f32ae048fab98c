/*
 * Defines shared constants, converts from FVector and formats as text.
 */
#include "Math/IntVector.h"

#include "Containers/UnrealString.h"
#include "Math/Vector.h"

const FIntVector FIntVector::ZeroValue(0, 0, 0);
const FIntVector FIntVector::NoneValue(INDEX_NONE, INDEX_NONE, INDEX_NONE);

// The fraction is dropped toward zero, so -1.7 becomes -1, not -2.
FIntVector::FIntVector(const FVector& InVector)
	: X(FMath::TruncToInt(InVector.X))
	, Y(FMath::TruncToInt(InVector.Y))
	, Z(FMath::TruncToInt(InVector.Z))
{
}

FString FIntVector::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d Z=%d"), X, Y, Z);
}
