#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "InputCoreTypes.h"

#include "MotionControllerComponent.generated.h"

/**
 * Follows a tracked hand controller: at the start of every frame (before any actor ticks) the hand's pose in
 * tracking space becomes the component's transform relative to its parent. An untracked hand leaves the
 * component where it was.
 */
UCLASS(ClassGroup = MotionController, meta = (BlueprintSpawnableComponent))
class HEADMOUNTEDDISPLAY_API UMotionControllerComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMotionControllerComponent();

	/** Whether the hand was tracked in this frame's device update. */
	UFUNCTION(BlueprintPure, Category = "Components|MotionController")
	bool IsTracked() const
	{
		return bTracked;
	}

	/** Takes the hand's tracked pose as the relative transform; the frame's device step calls it. */
	void UpdateTrackedPose();

	/** The local player whose controllers this component follows. */
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "MotionController")
	int32 PlayerIndex;

	/** The hand whose controller this component follows. */
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "MotionController")
	EControllerHand Hand;

private:
	bool bTracked;
};
