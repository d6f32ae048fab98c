#pragma once

#include "CoreTypes.h"
#include "Math/Vector.h"

/** Settings of a physics scene. */
struct FPhysSceneSettings
{
	/** Gravity in cm/s^2. */
	FVector Gravity = FVector(0.f, 0.f, -980.f);

	/** Length of one simulation substep, in s. */
	float FixedTimeStep = 1.f / 60.f;

	/** Most substeps one Step runs; time beyond them is dropped. */
	int32 MaxSubSteps = 6;

	/** Longest time one Step simulates, in s: a longer step is clamped to it (the default is MaxSubSteps substeps). */
	float MaxPhysicsDeltaTime = 0.1f;
};
