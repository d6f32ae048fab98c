/*
 * Computes where a socket lies by composing its offset with the transform of the bone it names.
 */
#include "Engine/SkeletalMeshSocket.h"

#include "Components/SkeletalMeshComponent.h"

USkeletalMeshSocket::USkeletalMeshSocket()
	: RelativeLocation(FVector::ZeroVector)
	, RelativeRotation(FRotator::ZeroRotator)
	, RelativeScale(FVector(1.f))
{
}

FTransform USkeletalMeshSocket::GetSocketLocalTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale);
}

FTransform USkeletalMeshSocket::GetSocketTransform(const USkinnedMeshComponent* SkelComp) const
{
	if (SkelComp == nullptr)
	{
		return FTransform::Identity;
	}
	const int32 BoneIndex = SkelComp->GetBoneIndex(BoneName);
	if (BoneIndex == INDEX_NONE)
	{
		return FTransform::Identity;
	}
	// The left side applies first, so the offset is measured in the bone's own space.
	return GetSocketLocalTransform() * SkelComp->GetBoneTransform(BoneIndex);
}

FVector USkeletalMeshSocket::GetSocketLocation(const USkeletalMeshComponent* SkelComp) const
{
	// A null component or unknown bone gives identity above, and so the origin here.
	return GetSocketTransform(SkelComp).GetLocation();
}
