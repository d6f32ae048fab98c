/*
 * Connects an animation instance to the skeletal mesh component that is its outer, and runs its
 * initialize and update events, native before Blueprint. World, actor and pawn are all looked up
 * through that component on each call, so nothing is cached and each lookup gives null if the
 * outer is of another class.
 */
#include "Animation/AnimInstance.h"

#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Pawn.h"

UWorld* UAnimInstance::GetWorld() const
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	return Component != nullptr ? Component->GetWorld() : nullptr;
}

void UAnimInstance::InitializeAnimation()
{
	NativeInitializeAnimation();
	BlueprintInitializeAnimation();
}

void UAnimInstance::UpdateAnimation(float DeltaSeconds)
{
	NativeUpdateAnimation(DeltaSeconds);
	BlueprintUpdateAnimation(DeltaSeconds);
}

void UAnimInstance::NativeInitializeAnimation()
{
}

void UAnimInstance::NativeUpdateAnimation(float)
{
}

AActor* UAnimInstance::GetOwningActor() const
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	return Component != nullptr ? Component->GetOwner() : nullptr;
}

USkeletalMeshComponent* UAnimInstance::GetOwningComponent() const
{
	return Cast<USkeletalMeshComponent>(GetOuter());
}

APawn* UAnimInstance::TryGetPawnOwner() const
{
	return Cast<APawn>(GetOwningActor());
}
