#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "HeadMountedDisplayTypes.generated.h"

/** Where the tracking space has its origin. */
UENUM(BlueprintType)
namespace EHMDTrackingOrigin
{
	enum Type
	{
		/** On the floor: head heights are heights above the floor. */
		Floor UMETA(DisplayName = "Floor Level"),
		/** At the eyes of the player when the pose was last reset. */
		Eye UMETA(DisplayName = "Eye Level"),
	};
}

/** Which parts of the tracked pose a reset takes as the new base. */
UENUM()
namespace EOrientPositionSelector
{
	enum Type
	{
		/** The yaw only. */
		Orientation UMETA(DisplayName = "Orientation"),
		/** The position only. */
		Position UMETA(DisplayName = "Position"),
		/** The yaw and the position. */
		OrientationAndPosition UMETA(DisplayName = "Orientation and Position"),
	};
}
