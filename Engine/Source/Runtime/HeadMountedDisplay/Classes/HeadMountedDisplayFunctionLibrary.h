#pragma once

#include "CoreMinimal.h"
#include "HeadMountedDisplayTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "HeadMountedDisplayFunctionLibrary.generated.h"

/** The headset as content sees it. */
UCLASS()
class HEADMOUNTEDDISPLAY_API UHeadMountedDisplayFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Whether a headset is connected and in use. */
	UFUNCTION(BlueprintPure, Category = "Input|HeadMountedDisplay")
	static bool IsHeadMountedDisplayEnabled();

	/** The name of the headset's device, or NAME_None without one. */
	UFUNCTION(BlueprintPure, Category = "Input|HeadMountedDisplay")
	static FName GetHMDDeviceName();

	/** The head's rotation and position in tracking space (cm); zero without a headset. */
	UFUNCTION(BlueprintPure, Category = "Input|HeadMountedDisplay")
	static void GetOrientationAndPosition(FRotator& DeviceRotation, FVector& DevicePosition);

	/** Takes the current head pose as the base: the current heading becomes Yaw (degrees) and/or the current
	 * position becomes the origin of the tracking space. */
	UFUNCTION(BlueprintCallable, Category = "Input|HeadMountedDisplay")
	static void ResetOrientationAndPosition(float Yaw = 0.f,
		EOrientPositionSelector::Type Options = EOrientPositionSelector::OrientationAndPosition);

	/** Puts the origin of the tracking space on the floor or at eye level. */
	UFUNCTION(BlueprintCallable, Category = "Input|HeadMountedDisplay")
	static void SetTrackingOrigin(TEnumAsByte<EHMDTrackingOrigin::Type> Origin);

	/** Where the tracking space has its origin. */
	UFUNCTION(BlueprintPure, Category = "Input|HeadMountedDisplay")
	static TEnumAsByte<EHMDTrackingOrigin::Type> GetTrackingOrigin();
};
