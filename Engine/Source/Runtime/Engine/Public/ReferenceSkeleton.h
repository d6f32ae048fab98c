#pragma once

#include "CoreMinimal.h"

/** A bone of a skeleton: its name and its parent's index (INDEX_NONE for the root). */
struct FMeshBoneInfo
{
	FMeshBoneInfo() = default;

	FMeshBoneInfo(FName InName, int32 InParentIndex)
		: Name(InName)
		, ParentIndex(InParentIndex)
	{
	}

	FName Name;
	int32 ParentIndex = INDEX_NONE;
};

/** The bones of a skeletal mesh in its reference pose. Parents come before their children. */
struct ENGINE_API FReferenceSkeleton
{
	/**
	 * Adds a bone with its reference pose relative to its parent; returns its index. The first bone is the root
	 * (no parent); every later one names an existing parent, and names are unique.
	 */
	int32 AddBone(FName BoneName, int32 ParentIndex, const FTransform& RefPose);

	/** Removes every bone. */
	void Empty();

	int32 GetNum() const
	{
		return RefBoneInfo.Num();
	}

	bool IsValidIndex(int32 BoneIndex) const
	{
		return RefBoneInfo.IsValidIndex(BoneIndex);
	}

	/** The index of the bone of that name, or INDEX_NONE. */
	int32 FindBoneIndex(FName BoneName) const;

	FName GetBoneName(int32 BoneIndex) const
	{
		return RefBoneInfo[BoneIndex].Name;
	}

	int32 GetParentIndex(int32 BoneIndex) const
	{
		return RefBoneInfo[BoneIndex].ParentIndex;
	}

	const TArray<FMeshBoneInfo>& GetRefBoneInfo() const
	{
		return RefBoneInfo;
	}

	/** Each bone's reference pose relative to its parent. */
	const TArray<FTransform>& GetRefBonePose() const
	{
		return RefBonePose;
	}

	/** A bone's reference pose relative to the mesh (its parents' poses applied). */
	FTransform GetComponentSpaceRefPose(int32 BoneIndex) const;

private:
	TArray<FMeshBoneInfo> RefBoneInfo;
	TArray<FTransform> RefBonePose;
};
