#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"

#include "FrameworkTestAnimInstance.generated.h"

/** An animation instance that logs "Anim.Initialize" and "Anim.Update=<seconds>", and what it saw of its owner. */
UCLASS()
class ENGINEFRAMEWORKTESTTYPES_API UFrameworkTestAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	void NativeInitializeAnimation() override;
	void NativeUpdateAnimation(float DeltaSeconds) override;

	/** The owning actor when the instance was initialized. */
	AActor* OwnerAtInitialize = nullptr;
};
