/*
 * Accepts each pickup and drop, noting calls by name and keeping the holder and pressed state for
 * the query methods.
 */
#include "TestGrabable.h"

bool UTestGrabable::Pickup_Implementation(ANativeMotionController* InController, USceneComponent*)
{
	Calls.Add(TEXT("Pickup"));
	Holder = InController;
	return true;
}

bool UTestGrabable::Drop_Implementation(ANativeMotionController*)
{
	Calls.Add(TEXT("Drop"));
	// Cleared whichever controller asks for the drop.
	Holder = nullptr;
	return true;
}

ANativeMotionController* UTestGrabable::GetHoldingActor_Implementation() const
{
	return Holder;
}

void UTestGrabable::Press_Implementation(ANativeMotionController*)
{
	Calls.Add(TEXT("Press"));
	bPressed = true;
}

void UTestGrabable::Release_Implementation(ANativeMotionController*)
{
	Calls.Add(TEXT("Release"));
	bPressed = false;
}

void UTestGrabable::PressedTick_Implementation(float DeltaSeconds)
{
	// Adds up time instead of logging, so the number of ticks does not affect Calls.
	TickedSeconds += DeltaSeconds;
}

bool UTestGrabable::IsPressed_Implementation() const
{
	return bPressed;
}
