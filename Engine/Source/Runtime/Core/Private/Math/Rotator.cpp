/*
 * Turns pitch, yaw and roll, held in degrees, into directions, quaternions and text, and manages
 * equivalent angles. Inversion goes through quaternions, vector rotation through FRotationMatrix.
 */
#include "Math/Rotator.h"

#include "Containers/UnrealString.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"

const FRotator FRotator::ZeroRotator(0.f, 0.f, 0.f);

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

FRotator FRotator::GetInverse() const
{
	// Negating the three angles would not do, because undoing combined turns also reverses their
	// order.
	return Quaternion().Inverse().Rotator();
}

FVector FRotator::Vector() const
{
	float CP, SP, CY, SY;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw));
	// Roll plays no part, as it turns about this very direction. Yaw 90 with pitch 0 gives
	// (0,1,0).
	return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
	// Quaternions use half angles, hence the extra division: yaw 90 alone gives Z and W of about
	// 0.707.
	constexpr float HalfDegToRad = PI / 180.f / 2.f;
	float SP, SY, SR;
	float CP, CY, CR;
	FMath::SinCos(&SP, &CP, Pitch * HalfDegToRad);
	FMath::SinCos(&SY, &CY, Yaw * HalfDegToRad);
	FMath::SinCos(&SR, &CR, Roll * HalfDegToRad);

	return FQuat(
		CR * SP * SY - SR * CP * CY,
		-CR * SP * CY - SR * CP * SY,
		CR * CP * SY - SR * SP * CY,
		CR * CP * CY + SR * SP * SY);
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	// The transpose of a pure rotation is its inverse, so no general inversion is needed.
	return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

void FRotator::GetWindingAndRemainder(FRotator& Winding, FRotator& Remainder) const
{
	// Winding holds the whole turns and adds back to the original: 450 splits into remainder 90
	// and winding 360.
	Remainder.Yaw = NormalizeAxis(Yaw);
	Winding.Yaw = Yaw - Remainder.Yaw;

	Remainder.Pitch = NormalizeAxis(Pitch);
	Winding.Pitch = Pitch - Remainder.Pitch;

	Remainder.Roll = NormalizeAxis(Roll);
	Winding.Roll = Roll - Remainder.Roll;
}

void FRotator::SetClosestToMe(FRotator& MakeClosest) const
{
	const FRotator OtherChoice = MakeClosest.GetEquivalentRotator();
	const float FirstDiff = GetManhattanDistance(MakeClosest);
	const float SecondDiff = GetManhattanDistance(OtherChoice);
	// Both triples describe the same orientation; on a tie the caller's angles stay as they are.
	if (SecondDiff < FirstDiff)
	{
		MakeClosest = OtherChoice;
	}
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

FString FRotator::ToCompactString() const
{
	if (IsNearlyZero())
	{
		return FString(TEXT("R(0)"));
	}

	FString Result(TEXT("R("));
	bool bIsEmptyString = true;
	const float Angles[3] = { Pitch, Yaw, Roll };
	const TCHAR* const Names[3] = { TEXT("P"), TEXT("Y"), TEXT("R") };
	for (int32 Index = 0; Index < 3; ++Index)
	{
		if (FMath::IsNearlyZero(Angles[Index]))
		{
			continue;
		}
		// The separator depends on what was printed, not on Index, so yaw 90 alone gives
		// "R(Y=90.00)".
		if (!bIsEmptyString)
		{
			Result += TEXT(", ");
		}
		Result += FString::Printf(TEXT("%s=%.2f"), Names[Index], Angles[Index]);
		bIsEmptyString = false;
	}
	Result += TEXT(")");
	return Result;
}
