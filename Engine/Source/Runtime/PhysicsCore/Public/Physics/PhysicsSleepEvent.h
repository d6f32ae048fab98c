#pragma once

#include "CoreTypes.h"
#include "Physics/PhysicsHandles.h"

/** A simulated body fell asleep or woke up since the previous step. */
struct FPhysicsSleepEvent
{
	FPhysicsBodyHandle Body;
	void* UserData = nullptr;

	/** True for a wake, false for a sleep. */
	bool bAwake = false;
};
