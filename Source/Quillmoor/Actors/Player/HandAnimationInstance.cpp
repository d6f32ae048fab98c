/*
 * Reads the owning controller's grip state on each animation update and moves the grip value
 * towards it at a constant rate.
 */
#include "Actors/Player/HandAnimationInstance.h"

#include "Actors/Player/NativeMotionController.h"

UHandAnimationInstance::UHandAnimationInstance()
	: InterpSpeed(7.f)
	, OwnerController(nullptr)
	, LastGripState(EGrip::OPEN)
	, Grip(0.f)
{
}

void UHandAnimationInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	OwnerController = Cast<ANativeMotionController>(GetOwningActor());
}

void UHandAnimationInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	if (!IsValid(OwnerController))
	{
		return;
	}
	LastGripState = OwnerController->GetGripState();
	// State number 1 aims for 0.5 and number 2 for 1; at the default speed of 7, going from 0 to 1
	// takes about 0.14 seconds.
	const float Target = static_cast<float>(static_cast<uint8>(LastGripState)) * 0.5f;
	Grip = FMath::FInterpConstantTo(Grip, Target, DeltaSeconds, InterpSpeed);
}

float UHandAnimationInstance::GetGrip() const
{
	return Grip;
}
