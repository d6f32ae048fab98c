/*
 * Limits an angle to an arc by its signed offset from the arc's centre, which also works for arcs
 * that cross 180 degrees.
 */
#include "Math/UnrealMathUtility.h"

#include "Math/Rotator.h"

float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
	// Half the arc, 0..180, and its centre, 0..360.
	const float MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5f;
	const float RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
	// For the arc 170 to -170, the centre is 180 and MaxDelta 10, so 150 is off by -30 and 170 is
	// returned.
	const float DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);

	if (DeltaFromCenter > MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
	}
	else if (DeltaFromCenter < -MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
	}
	return FRotator::NormalizeAxis(AngleDegrees);
}
