/*
 * Supplies FVector's constants, conversions to rotations that point the X axis along the vector,
 * helpers that build perpendicular axes, and text output. X is forward, Y right and Z up. Rotators
 * are in degrees, while the trigonometry works in radians.
 */
#include "Math/Vector.h"

#include "Containers/UnrealString.h"
#include "Math/LinearColor.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"

const FVector FVector::ZeroVector(0.0f, 0.0f, 0.0f);
const FVector FVector::OneVector(1.0f, 1.0f, 1.0f);
const FVector FVector::UpVector(0.0f, 0.0f, 1.0f);
const FVector FVector::ForwardVector(1.0f, 0.0f, 0.0f);
const FVector FVector::RightVector(0.0f, 1.0f, 0.0f);

FVector::FVector(const FLinearColor& InColor)
	: X(InColor.R)
	, Y(InColor.G)
	, Z(InColor.B)
{
}

FRotator FVector::ToOrientationRotator() const
{
	FRotator R;
	R.Yaw = FMath::Atan2(Y, X) * (180.f / PI);
	R.Pitch = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)) * (180.f / PI);
	// A direction says nothing about the turn around itself, so roll is set to 0. The root above
	// is never negative, which keeps pitch within -90 to 90.
	R.Roll = 0;
	return R;
}

FRotator FVector::Rotation() const
{
	return ToOrientationRotator();
}

FQuat FVector::ToOrientationQuat() const
{
	// The rotator with roll 0, converted without the round trip through degrees.
	const float YawRad = FMath::Atan2(Y, X);
	const float PitchRad = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y));

	float SP, SY;
	float CP, CY;
	// Quaternion components are built from half angles; with roll 0, only one pitch and one yaw
	// factor remain in each.
	FMath::SinCos(&SP, &CP, PitchRad * 0.5f);
	FMath::SinCos(&SY, &CY, YawRad * 0.5f);

	return FQuat(SP * SY, -SP * CY, CP * SY, CP * CY);
}

void FVector::FindBestAxisVectors(FVector& Axis1, FVector& Axis2) const
{
	const float NX = FMath::Abs(X);
	const float NY = FMath::Abs(Y);
	const float NZ = FMath::Abs(Z);

	// Start from the world axis least aligned with this one.
	if (NZ > NX && NZ > NY)
	{
		Axis1 = FVector(1, 0, 0);
	}
	else
	{
		Axis1 = FVector(0, 0, 1);
	}

	// Removing the part along this vector this way needs it to have unit length. The starting axis
	// is never parallel to it, so something is left to normalize: (0,0,1) starts from X and gives
	// (1,0,0) and (0,-1,0).
	Axis1 = (Axis1 - *this * (Axis1 | *this)).GetSafeNormal();
	Axis2 = Axis1 ^ *this;
}

void FVector::UnwindEuler()
{
	X = FMath::UnwindDegrees(X);
	Y = FMath::UnwindDegrees(Y);
	Z = FMath::UnwindDegrees(Z);
}

// ZAxis keeps its direction and the other two are fitted to it. It may have any length but zero,
// since its squared length is a divisor.
void FVector::CreateOrthonormalBasis(FVector& XAxis, FVector& YAxis, FVector& ZAxis)
{
	// Project the X and Y axes onto the plane perpendicular to Z.
	XAxis -= (XAxis | ZAxis) / (ZAxis | ZAxis) * ZAxis;
	YAxis -= (YAxis | ZAxis) / (ZAxis | ZAxis) * ZAxis;

	// An axis that was parallel to Z is replaced by one orthogonal to the other two.
	if (XAxis.SizeSquared() < DELTA * DELTA)
	{
		XAxis = YAxis ^ ZAxis;
	}
	if (YAxis.SizeSquared() < DELTA * DELTA)
	{
		YAxis = XAxis ^ ZAxis;
	}

	XAxis.Normalize();
	YAxis.Normalize();
	ZAxis.Normalize();
}

FString FVector::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}

FString FVector::ToCompactString() const
{
	// Handled first because the loop below skips components near zero; (1,0,2) gives V(X=1.00,
	// Z=2.00).
	if (IsNearlyZero())
	{
		return FString(TEXT("V(0)"));
	}

	FString Result(TEXT("V("));
	bool bIsEmptyString = true;
	const float Components[3] = { X, Y, Z };
	const TCHAR* const Names[3] = { TEXT("X"), TEXT("Y"), TEXT("Z") };
	for (int32 Index = 0; Index < 3; ++Index)
	{
		if (FMath::IsNearlyZero(Components[Index]))
		{
			continue;
		}
		if (!bIsEmptyString)
		{
			Result += TEXT(", ");
		}
		Result += FString::Printf(TEXT("%s=%.2f"), Names[Index], Components[Index]);
		bIsEmptyString = false;
	}
	Result += TEXT(")");
	return Result;
}
