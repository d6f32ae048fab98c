/*
 * Writes initialization and each update to the shared test event log after the base class has run,
 * and records the owning actor at initialization.
 */
#include "FrameworkTestAnimInstance.h"

#include "TestEventLog.h"

void UFrameworkTestAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	OwnerAtInitialize = GetOwningActor();
	FTestEventLog::Add(TEXT("Anim.Initialize"));
}

void UFrameworkTestAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	FTestEventLog::Add(FString::Printf(TEXT("Anim.Update=%.4f"), DeltaSeconds));
}
