/*
 * Builds a four-component vector from a colour, with alpha in W, and derives orientations by
 * handing X, Y and Z to FVector, so W has no effect on them.
 */
#include "Math/Vector4.h"

#include "Containers/UnrealString.h"
#include "Math/LinearColor.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"

FVector4::FVector4(const FLinearColor& InColor)
	: X(InColor.R)
	, Y(InColor.G)
	, Z(InColor.B)
	, W(InColor.A)
{
}

FRotator FVector4::ToOrientationRotator() const
{
	return FVector(X, Y, Z).ToOrientationRotator();
}

FQuat FVector4::ToOrientationQuat() const
{
	return FVector(X, Y, Z).ToOrientationQuat();
}

FRotator FVector4::Rotation() const
{
	return ToOrientationRotator();
}

FString FVector4::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), X, Y, Z, W);
}
