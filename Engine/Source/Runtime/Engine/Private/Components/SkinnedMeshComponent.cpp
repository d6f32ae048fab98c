#include "Components/SkinnedMeshComponent.h"

#include "Engine/SkeletalMesh.h"
#include "Engine/SkeletalMeshSocket.h"
#include "GameFramework/Actor.h"

USkinnedMeshComponent::USkinnedMeshComponent()
	: SkeletalMesh(nullptr)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void USkinnedMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool)
{
	if (NewMesh == SkeletalMesh)
	{
		return;
	}
	SkeletalMesh = NewMesh;
	MarkRenderStateDirty();
	if (IsPhysicsStateCreated())
	{
		RecreatePhysicsState();
	}
	UpdateBounds();
}

int32 USkinnedMeshComponent::GetBoneIndex(FName BoneName) const
{
	return SkeletalMesh != nullptr ? SkeletalMesh->RefSkeleton.FindBoneIndex(BoneName) : INDEX_NONE;
}

FName USkinnedMeshComponent::GetBoneName(int32 BoneIndex) const
{
	if (SkeletalMesh == nullptr || !SkeletalMesh->RefSkeleton.IsValidIndex(BoneIndex))
	{
		return NAME_None;
	}
	return SkeletalMesh->RefSkeleton.GetBoneName(BoneIndex);
}

FName USkinnedMeshComponent::GetParentBone(FName BoneName) const
{
	const int32 BoneIndex = GetBoneIndex(BoneName);
	if (BoneIndex == INDEX_NONE)
	{
		return NAME_None;
	}
	return GetBoneName(SkeletalMesh->RefSkeleton.GetParentIndex(BoneIndex));
}

int32 USkinnedMeshComponent::GetNumBones() const
{
	return SkeletalMesh != nullptr ? SkeletalMesh->RefSkeleton.GetNum() : 0;
}

FTransform USkinnedMeshComponent::GetBoneTransform(int32 BoneIndex) const
{
	return GetBoneTransform(BoneIndex, GetComponentTransform());
}

FTransform USkinnedMeshComponent::GetBoneTransform(int32 BoneIndex, const FTransform& LocalToWorld) const
{
	if (SkeletalMesh == nullptr || !SkeletalMesh->RefSkeleton.IsValidIndex(BoneIndex))
	{
		return LocalToWorld;
	}
	return SkeletalMesh->RefSkeleton.GetComponentSpaceRefPose(BoneIndex) * LocalToWorld;
}

TArray<FTransform> USkinnedMeshComponent::GetComponentSpaceTransforms() const
{
	TArray<FTransform> Transforms;
	const int32 NumBones = GetNumBones();
	Transforms.Reserve(NumBones);
	for (int32 BoneIndex = 0; BoneIndex < NumBones; ++BoneIndex)
	{
		Transforms.Add(SkeletalMesh->RefSkeleton.GetComponentSpaceRefPose(BoneIndex));
	}
	return Transforms;
}

bool USkinnedMeshComponent::DoesSocketExist(FName InSocketName) const
{
	return GetSocketBoneName(InSocketName) != NAME_None;
}

bool USkinnedMeshComponent::HasAnySockets() const
{
	return SkeletalMesh != nullptr && (SkeletalMesh->NumSockets() > 0 || SkeletalMesh->RefSkeleton.GetNum() > 0);
}

FTransform USkinnedMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	FTransform SocketTransform = GetComponentTransform();
	if (InSocketName != NAME_None)
	{
		if (const USkeletalMeshSocket* Socket = GetSocketByName(InSocketName))
		{
			if (TransformSpace == RTS_ParentBoneSpace)
			{
				return Socket->GetSocketLocalTransform();
			}
			const int32 SocketBoneIndex = GetBoneIndex(Socket->BoneName);
			if (SocketBoneIndex != INDEX_NONE)
			{
				SocketTransform = Socket->GetSocketLocalTransform() * GetBoneTransform(SocketBoneIndex);
			}
		}
		else
		{
			const int32 BoneIndex = GetBoneIndex(InSocketName);
			if (BoneIndex != INDEX_NONE)
			{
				SocketTransform = GetBoneTransform(BoneIndex);
				if (TransformSpace == RTS_ParentBoneSpace)
				{
					const int32 ParentIndex = SkeletalMesh->RefSkeleton.GetParentIndex(BoneIndex);
					return SocketTransform.GetRelativeTransform(
						ParentIndex != INDEX_NONE ? GetBoneTransform(ParentIndex) : GetComponentTransform());
				}
			}
		}
	}

	switch (TransformSpace)
	{
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			return SocketTransform.GetRelativeTransform(Owner->GetActorTransform());
		}
		return SocketTransform;
	case RTS_Component:
		return SocketTransform.GetRelativeTransform(GetComponentTransform());
	default:
		return SocketTransform;
	}
}

USkeletalMeshSocket* USkinnedMeshComponent::GetSocketByName(FName InSocketName) const
{
	return SkeletalMesh != nullptr ? SkeletalMesh->FindSocket(InSocketName) : nullptr;
}

FName USkinnedMeshComponent::GetSocketBoneName(FName InSocketName) const
{
	if (const USkeletalMeshSocket* Socket = GetSocketByName(InSocketName))
	{
		return Socket->BoneName;
	}
	return GetBoneIndex(InSocketName) != INDEX_NONE ? InSocketName : NAME_None;
}

UMaterialInterface* USkinnedMeshComponent::GetMaterial(int32 MaterialIndex) const
{
	if (OverrideMaterials.IsValidIndex(MaterialIndex) && OverrideMaterials[MaterialIndex] != nullptr)
	{
		return OverrideMaterials[MaterialIndex];
	}
	if (SkeletalMesh != nullptr && SkeletalMesh->Materials.IsValidIndex(MaterialIndex))
	{
		return SkeletalMesh->Materials[MaterialIndex].MaterialInterface;
	}
	return nullptr;
}

int32 USkinnedMeshComponent::GetNumMaterials() const
{
	return SkeletalMesh != nullptr ? SkeletalMesh->Materials.Num() : 0;
}

int32 USkinnedMeshComponent::GetMaterialIndex(FName MaterialSlotName) const
{
	return SkeletalMesh != nullptr ? SkeletalMesh->GetMaterialIndex(MaterialSlotName) : INDEX_NONE;
}

TArray<FName> USkinnedMeshComponent::GetMaterialSlotNames() const
{
	TArray<FName> Names;
	if (SkeletalMesh != nullptr)
	{
		for (const FSkeletalMaterial& Material : SkeletalMesh->Materials)
		{
			Names.Add(Material.MaterialSlotName);
		}
	}
	return Names;
}

FBoxSphereBounds USkinnedMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (SkeletalMesh == nullptr)
	{
		return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.f);
	}
	return SkeletalMesh->GetBounds().TransformBy(LocalToWorld);
}
