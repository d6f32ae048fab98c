/*
 * Copies a hand's simulated pose onto the component, for player 0 only; other indices count as
 * untracked.
 */
#include "MotionControllerComponent.h"

#include "SimulatedHMD.h"

UMotionControllerComponent::UMotionControllerComponent()
	: PlayerIndex(0)
	, Hand(EControllerHand::Left)
	, bTracked(false)
{
}

void UMotionControllerComponent::UpdateTrackedPose()
{
	FRotator Orientation;
	FVector Position;
	bTracked = PlayerIndex == 0 && FSimulatedHMD::Get().GetControllerOrientationAndPosition(Hand, Orientation, Position);
	// Orientation and Position are filled only on success.
	if (bTracked)
	{
		SetRelativeLocationAndRotation(Position, Orientation);
	}
}
