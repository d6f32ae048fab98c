/*
 * Owns one animation instance and ties its life to the mesh, the instance class and the animation
 * mode. InitAnim creates or reinitialises the instance in blueprint mode only,
 * ClearAnimScriptInstance drops it, and each tick advances it if it exists.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Animation/AnimInstance.h"
#include "Engine/CollisionProfile.h"
#include "UObject/UObjectGlobals.h"

USkeletalMeshComponent::USkeletalMeshComponent()
	: AnimScriptInstance(nullptr)
	, AnimationMode(EAnimationMode::AnimationBlueprint)
	, GlobalAnimRateScale(1.f)
	, BoundsBodySetup(nullptr)
{
	SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	TickAnimation(DeltaTime);
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
	if (NewMesh == SkeletalMesh)
	{
		return;
	}
	Super::SetSkeletalMesh(NewMesh, bReinitPose);
	if (bReinitPose)
	{
		// The existing instance is kept but initialised again, now against the new mesh.
		InitAnim(true);
	}
}

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
	if (NewClass == nullptr)
	{
		AnimClass = nullptr;
		ClearAnimScriptInstance();
		return;
	}
	// Read before the mode is overwritten, because a switch back to blueprint mode must rebuild
	// the instance even for the same class.
	const bool bWasUsingInstance = AnimationMode == EAnimationMode::AnimationBlueprint;
	AnimationMode = EAnimationMode::AnimationBlueprint;
	if (NewClass != AnimClass.Get() || !bWasUsingInstance || AnimScriptInstance == nullptr)
	{
		AnimClass = NewClass;
		// InitAnim creates an instance only when there is none, so the old one has to go before
		// the new class can take effect.
		ClearAnimScriptInstance();
		InitAnim(true);
	}
}

UAnimInstance* USkeletalMeshComponent::GetAnimInstance() const
{
	return AnimScriptInstance;
}

void USkeletalMeshComponent::SetAnimationMode(EAnimationMode::Type InAnimationMode)
{
	if (AnimationMode == InAnimationMode)
	{
		return;
	}
	AnimationMode = InAnimationMode;
	if (AnimationMode == EAnimationMode::AnimationBlueprint)
	{
		InitAnim(true);
	}
	else
	{
		ClearAnimScriptInstance();
	}
}

EAnimationMode::Type USkeletalMeshComponent::GetAnimationMode() const
{
	return AnimationMode;
}

void USkeletalMeshComponent::InitAnim(bool bForceReinit)
{
	// Templates never get an instance, and neither does a component in another animation mode.
	if (IsTemplate() || AnimationMode != EAnimationMode::AnimationBlueprint)
	{
		return;
	}
	if (AnimScriptInstance == nullptr)
	{
		if (UClass* InstanceClass = AnimClass.Get())
		{
			AnimScriptInstance = NewObject<UAnimInstance>(this, InstanceClass);
			if (AnimScriptInstance != nullptr)
			{
				AnimScriptInstance->InitializeAnimation();
			}
		}
	}
	else if (bForceReinit)
	{
		AnimScriptInstance->InitializeAnimation();
	}
}

void USkeletalMeshComponent::TickAnimation(float DeltaTime)
{
	if (AnimScriptInstance != nullptr)
	{
		// The rate scales time itself: at 0.5, a tick of 0.04 seconds advances the animation by
		// 0.02, and at 0 it stands still.
		AnimScriptInstance->UpdateAnimation(DeltaTime * GlobalAnimRateScale);
	}
}

void USkeletalMeshComponent::OnRegister()
{
	Super::OnRegister();
	// Passing false lets an instance that survived an earlier registration carry on without being
	// reset.
	InitAnim(false);
}

void USkeletalMeshComponent::ClearAnimScriptInstance()
{
	if (AnimScriptInstance != nullptr)
	{
		AnimScriptInstance->MarkPendingKill();
		// Clearing the pointer stops further ticks and lets InitAnim create a new instance.
		AnimScriptInstance = nullptr;
	}
}
