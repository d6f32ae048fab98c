#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Physics/PhysicsBodyPose.h"
#include "Physics/PhysicsContactEvent.h"
#include "Physics/PhysicsSleepEvent.h"

/** What a step of the scene produced, in the order it happened. */
struct FPhysicsStepEvents
{
	/** Fixed substeps run by the step. */
	int32 NumSubSteps = 0;

	/** Contact begins of pairs where a body asked for hit notifications. */
	TArray<FPhysicsContactEvent> Contacts;

	/** Sleep and wake transitions, by body handle index. */
	TArray<FPhysicsSleepEvent> SleepEvents;

	/** Simulated bodies that were awake during the step, with their new transforms, by body handle index. */
	TArray<FPhysicsBodyPose> MovedBodies;

	void Reset()
	{
		NumSubSteps = 0;
		Contacts.Reset();
		SleepEvents.Reset();
		MovedBodies.Reset();
	}
};
