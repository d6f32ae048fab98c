#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "Carryable.generated.h"

class ANativeMotionController;

UINTERFACE(MinimalAPI)
class UCarryable : public UInterface
{
	GENERATED_BODY()
};

/** A held thing that the player presses and releases with the activate action. */
class QUILLMOOR_API ICarryable
{
	GENERATED_BODY()

public:
	/** Starts using the thing with the given controller. */
	UFUNCTION(BlueprintNativeEvent, Category = "Carry")
	void Press(ANativeMotionController* Controller);

	/** Stops using the thing. */
	UFUNCTION(BlueprintNativeEvent, Category = "Carry")
	void Release(ANativeMotionController* Controller);

	/** Runs every frame while the thing is pressed; DeltaSeconds in seconds. */
	UFUNCTION(BlueprintNativeEvent, Category = "Carry")
	void PressedTick(float DeltaSeconds);

	/** Whether the thing is pressed. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure, Category = "Carry")
	bool IsPressed() const;
};
