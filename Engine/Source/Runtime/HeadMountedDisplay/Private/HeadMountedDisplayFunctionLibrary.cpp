/*
 * Forwards each call to the one FSimulatedHMD instance and keeps no state here, so content sees
 * the same device state that drives locked cameras and motion controllers.
 */
#include "HeadMountedDisplayFunctionLibrary.h"

#include "SimulatedHMD.h"

bool UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled()
{
	return FSimulatedHMD::Get().IsConnected();
}

FName UHeadMountedDisplayFunctionLibrary::GetHMDDeviceName()
{
	return FSimulatedHMD::Get().GetDeviceName();
}

void UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(FRotator& DeviceRotation, FVector& DevicePosition)
{
	FSimulatedHMD::Get().GetOrientationAndPosition(DeviceRotation, DevicePosition);
}

// Shifts later reads of head and controller poses alike, since both go through one base; ignored
// while no headset is connected.
void UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(float Yaw, EOrientPositionSelector::Type Options)
{
	FSimulatedHMD::Get().ResetOrientationAndPosition(Yaw, Options);
}

void UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(TEnumAsByte<EHMDTrackingOrigin::Type> Origin)
{
	FSimulatedHMD::Get().SetTrackingOrigin(Origin);
}

TEnumAsByte<EHMDTrackingOrigin::Type> UHeadMountedDisplayFunctionLibrary::GetTrackingOrigin()
{
	return FSimulatedHMD::Get().GetTrackingOrigin();
}
