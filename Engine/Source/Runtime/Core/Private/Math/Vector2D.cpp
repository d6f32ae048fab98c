/*
 * Defines the 2D vector's constants, its construction from a 3D vector by dropping Z, and its text
 * form.
 */
#include "Math/Vector2D.h"

#include "Containers/UnrealString.h"
#include "Math/Vector.h"

const FVector2D FVector2D::ZeroVector(0.0f, 0.0f);
const FVector2D FVector2D::UnitVector(1.0f, 1.0f);

FVector2D::FVector2D(const FVector& V)
	: X(V.X)
	, Y(V.Y)
{
}

FString FVector2D::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y);
}
