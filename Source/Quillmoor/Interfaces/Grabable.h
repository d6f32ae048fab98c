#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "Grabable.generated.h"

class ANativeMotionController;
class USceneComponent;

UINTERFACE(MinimalAPI)
class UGrabable : public UInterface
{
	GENERATED_BODY()
};

/** Something a motion controller can pick up and drop. */
class QUILLMOOR_API IGrabable
{
	GENERATED_BODY()

public:
	/** Picks the object up with the given controller; true when that controller now holds it. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Grab")
	bool Pickup(ANativeMotionController* InController, USceneComponent* AttachPoint);

	/** Lets go of the object; false keeps it held. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Grab")
	bool Drop(ANativeMotionController* InController);

	/** The controller that holds the object, or null. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure, Category = "Grab")
	ANativeMotionController* GetHoldingActor() const;
};
