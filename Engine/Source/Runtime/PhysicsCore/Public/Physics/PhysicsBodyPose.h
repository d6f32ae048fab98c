#pragma once

#include "CoreTypes.h"
#include "Math/Transform.h"
#include "Physics/PhysicsHandles.h"

/** World transform of a simulated body after a step, for moving its owner. */
struct FPhysicsBodyPose
{
	FPhysicsBodyHandle Body;
	void* UserData = nullptr;

	/** The body's world transform, scale included. */
	FTransform Transform;
};
