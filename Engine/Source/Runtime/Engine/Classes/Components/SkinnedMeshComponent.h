#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"

#include "SkinnedMeshComponent.generated.h"

class USkeletalMesh;
class USkeletalMeshSocket;

/**
 * A primitive drawn from a skeletal mesh: its bones (held in the reference pose), its sockets on those bones, its
 * material slots and bounds.
 */
UCLASS(Abstract, HideCategories = Object, config = Engine, EditInlineNew)
class ENGINE_API USkinnedMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	USkinnedMeshComponent();

	// Mesh.

	/** Sets the mesh; the bones take its reference pose. Nothing changes when it is the mesh already. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkinnedMesh")
	virtual void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);

	// Bones.

	/** The index of a bone of the mesh, or INDEX_NONE. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkinnedMesh")
	int32 GetBoneIndex(FName BoneName) const;

	/** The name of a bone, or NAME_None. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkinnedMesh")
	FName GetBoneName(int32 BoneIndex) const;

	/** The name of a bone's parent, or NAME_None. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkinnedMesh")
	FName GetParentBone(FName BoneName) const;

	/** The number of bones. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkinnedMesh")
	int32 GetNumBones() const;

	/** A bone's world transform; the component's for an unknown bone. */
	FTransform GetBoneTransform(int32 BoneIndex) const;

	/** A bone's transform under LocalToWorld. */
	FTransform GetBoneTransform(int32 BoneIndex, const FTransform& LocalToWorld) const;

	/** Each bone's transform relative to the component (the reference pose). */
	TArray<FTransform> GetComponentSpaceTransforms() const;

	// Sockets: a name is a socket of the mesh, else a bone.

	bool DoesSocketExist(FName InSocketName) const override;
	bool HasAnySockets() const override;
	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;

	/** The mesh's socket of that name, or null. */
	USkeletalMeshSocket* GetSocketByName(FName InSocketName) const;

	/** The bone a socket (or a bone) of that name moves with, or NAME_None. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkinnedMesh")
	FName GetSocketBoneName(FName InSocketName) const;

	// Materials.

	UMaterialInterface* GetMaterial(int32 MaterialIndex) const override;
	int32 GetNumMaterials() const override;
	int32 GetMaterialIndex(FName MaterialSlotName) const override;
	TArray<FName> GetMaterialSlotNames() const override;

	// Bounds.

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	/** The mesh drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	USkeletalMesh* SkeletalMesh;
};
