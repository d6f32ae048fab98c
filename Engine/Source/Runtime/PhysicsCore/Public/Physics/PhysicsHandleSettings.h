#pragma once

#include "CoreTypes.h"

/**
 * Drive of a physics handle: a spring and damper pulling the grabbed point (and the grab rotation) to the target.
 * They act as accelerations, so a body follows the same way whatever its mass.
 */
struct FPhysicsHandleSettings
{
	/** Linear spring, in 1/s^2 (cm/s^2 of pull per cm of error). */
	float LinearStiffness = 750.f;

	/** Linear damper, in 1/s. */
	float LinearDamping = 200.f;

	/** Angular spring, in 1/s^2. */
	float AngularStiffness = 1500.f;

	/** Angular damper, in 1/s. */
	float AngularDamping = 500.f;

	/** How fast the driven target follows a new target, in 1/s. */
	float InterpolationSpeed = 50.f;

	/** The driven target follows a new target at InterpolationSpeed instead of jumping to it. */
	bool bInterpolateTarget = true;
};
