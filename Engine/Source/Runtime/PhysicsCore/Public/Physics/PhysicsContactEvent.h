#pragma once

#include "CoreTypes.h"
#include "Math/Vector.h"
#include "Physics/PhysicsHandles.h"

/** Two bodies started touching during a step. Body0 has the lower handle index. */
struct FPhysicsContactEvent
{
	FPhysicsBodyHandle Body0;
	FPhysicsBodyHandle Body1;

	/** The bodies whose shapes touch (welded children where the contact is on a welded shape). */
	FPhysicsBodyHandle ShapeBody0;
	FPhysicsBodyHandle ShapeBody1;

	void* UserData0 = nullptr;
	void* UserData1 = nullptr;

	/** Whether each body asked for hit notifications. */
	bool bNotify0 = false;
	bool bNotify1 = false;

	/** The deepest contact point, in cm. */
	FVector ImpactPoint;

	/** Contact normal, pointing from Body1 towards Body0. */
	FVector Normal;

	/** Impulse the contact gave Body0 in its first step, in kg cm/s (Body1 received the opposite). */
	FVector NormalImpulse;
};
