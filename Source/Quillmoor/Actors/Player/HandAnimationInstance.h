#pragma once

#include "Animation/AnimInstance.h"
#include "CoreMinimal.h"
#include "QuillmoorEnums.h"

#include "HandAnimationInstance.generated.h"

class ANativeMotionController;

/** Animation of a motion controller's hand: the grip state as a grip value moving smoothly between 0 and 1. */
UCLASS()
class QUILLMOOR_API UHandAnimationInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	UHandAnimationInstance();

	virtual void NativeInitializeAnimation() override;
	virtual void NativeUpdateAnimation(float DeltaSeconds) override;

	/** Maximum change of the grip value per second (grip units per second). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hand")
	float InterpSpeed;

protected:
	/** The grip value: 0 open hand, 1 closed fist. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Hand")
	float GetGrip() const;

	/** The controller whose grip state is shown. */
	UPROPERTY()
	ANativeMotionController* OwnerController;

private:
	/** The last grip state read. */
	EGrip LastGripState;

	/** The current grip value. */
	float Grip;
};
