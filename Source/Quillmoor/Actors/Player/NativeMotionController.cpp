#include "Actors/Player/NativeMotionController.h"

#include "Actors/Paper/PaperActor.h"
#include "Interfaces/Grabable.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"

ANativeMotionController::ANativeMotionController()
	: GrabbedObjectMass(0.00001f)
	, HeldActor(nullptr)
{
	PhysicsHandle = CreateDefaultSubobject<UPhysicsHandleComponent>(TEXT("PHYSICSHANDLE"));
}

float ANativeMotionController::GetGrabbedObjectMass() const
{
	return GrabbedObjectMass;
}

UPhysicsHandleComponent* ANativeMotionController::GetPhysicsHandle() const
{
	return PhysicsHandle;
}

void ANativeMotionController::ReleaseActor()
{
	if (IsValid(HeldActor) && IGrabable::Execute_GetHoldingActor(HeldActor) == this)
	{
		if (!IGrabable::Execute_Drop(HeldActor, this))
		{
			return;
		}
	}
	HeldActor = nullptr;
}
