/*
 * Builds a bone hierarchy in two parallel arrays that share one index. A parent must exist before
 * its child, so parent indices are lower than their children's and a walk upward ends at the root.
 */
#include "ReferenceSkeleton.h"

int32 FReferenceSkeleton::AddBone(FName BoneName, int32 ParentIndex, const FTransform& RefPose)
{
	checkf(BoneName != NAME_None, TEXT("A bone needs a name"));
	checkf(FindBoneIndex(BoneName) == INDEX_NONE, TEXT("Bone %s exists already"), *BoneName.ToString());
	checkf(RefBoneInfo.Num() == 0 ? ParentIndex == INDEX_NONE : RefBoneInfo.IsValidIndex(ParentIndex),
		TEXT("Bone %s: the first bone is the root, every other names an existing parent"), *BoneName.ToString());
	RefBonePose.Add(RefPose);
	return RefBoneInfo.Emplace(BoneName, ParentIndex);
}

void FReferenceSkeleton::Empty()
{
	RefBoneInfo.Empty();
	RefBonePose.Empty();
}

int32 FReferenceSkeleton::FindBoneIndex(FName BoneName) const
{
	if (BoneName == NAME_None)
	{
		return INDEX_NONE;
	}
	return RefBoneInfo.IndexOfByPredicate([BoneName](const FMeshBoneInfo& Info) { return Info.Name == BoneName; });
}

FTransform FReferenceSkeleton::GetComponentSpaceRefPose(int32 BoneIndex) const
{
	FTransform Result = FTransform::Identity;
	for (int32 Index = BoneIndex; Index != INDEX_NONE; Index = RefBoneInfo[Index].ParentIndex)
	{
		// The left transform applies first, so each parent is multiplied on the right. Without
		// rotation or scale, a bone 5 along X under a root at 10 ends at 15.
		Result = Result * RefBonePose[Index];
	}
	return Result;
}
