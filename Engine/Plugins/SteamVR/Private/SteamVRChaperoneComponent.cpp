/*
 * Answers the play area's corners straight from the simulated headset's singleton.
 */
#include "SteamVRChaperoneComponent.h"

#include "SimulatedHMD.h"

TArray<FVector> USteamVRChaperoneComponent::GetBounds() const
{
	return FSimulatedHMD::Get().GetPlayAreaBounds();
}
