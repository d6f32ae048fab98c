/*
 * Holds a widget's screen placement and scales its size to screen units: a local 100 by 50 at
 * scale 2 covers 200 by 100.
 */
#include "Layout/Geometry.h"

FGeometry::FGeometry()
	: Size(0.f, 0.f)
	, Scale(1.f)
	, AbsolutePosition(0.f, 0.f)
{
}

FGeometry::FGeometry(const FVector2D& InLocalSize, const FVector2D& InAbsolutePosition, float InScale)
	: Size(InLocalSize)
	, Scale(InScale)
	, AbsolutePosition(InAbsolutePosition)
{
}

FVector2D FGeometry::GetAbsoluteSize() const
{
	return Size * Scale;
}

bool FGeometry::operator==(const FGeometry& Other) const
{
	return Size == Other.Size && Scale == Other.Scale && AbsolutePosition == Other.AbsolutePosition;
}
