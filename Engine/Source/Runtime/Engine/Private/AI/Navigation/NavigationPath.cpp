/*
 * Holds a path's points and partial flag, which SetPath replaces together, and derives validity
 * and length from them.
 */
#include "AI/Navigation/NavigationPath.h"

UNavigationPath::UNavigationPath()
	: bIsPartial(false)
{
}

bool UNavigationPath::IsValid() const
{
	return PathPoints.Num() > 0;
}

bool UNavigationPath::IsPartial() const
{
	return IsValid() && bIsPartial;
}

float UNavigationPath::GetPathLength() const
{
	float Length = 0.f;
	// Empty and single-point paths skip the loop and have length 0.
	for (int32 Index = 1; Index < PathPoints.Num(); ++Index)
	{
		Length += FVector::Dist(PathPoints[Index - 1], PathPoints[Index]);
	}
	return Length;
}

void UNavigationPath::SetPath(const TArray<FVector>& InPathPoints, bool bInPartial)
{
	PathPoints = InPathPoints;
	bIsPartial = bInPartial;
}
