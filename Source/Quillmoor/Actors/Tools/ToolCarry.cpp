/*
 * Connects the tool to a controller's physics handle and keeps the pressed flag that the tick
 * reads. Overrides of press and release must call these bases, or the pressed tick won't start or
 * stop.
 */
#include "Actors/Tools/Tool.h"

#include "Components/StaticMeshComponent.h"

bool ATool::Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint)
{
	// Tools are held by the physics handle whether or not they are dynamic.
	if (!ConnectToPhysicsHandle(StaticMesh, InController, AttachPoint))
	{
		// A failed pickup leaves the collision responses as they were.
		return false;
	}
	SetGrabIgnoreResponses(ECR_Ignore);
	return true;
}

bool ATool::Drop_Implementation(ANativeMotionController*)
{
	DisconnectFromPhysicsHandle(StaticMesh);
	SetGrabIgnoreResponses(ECR_Block);
	return true;
}

bool ATool::IsPressed_Implementation() const
{
	return bPressed;
}

void ATool::PressedTick_Implementation(float)
{
}

void ATool::Release_Implementation(ANativeMotionController*)
{
	bPressed = false;
}

void ATool::Press_Implementation(ANativeMotionController*)
{
	bPressed = true;
}
