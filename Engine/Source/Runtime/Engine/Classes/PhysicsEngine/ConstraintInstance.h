#pragma once

#include "CoreMinimal.h"
#include "Physics/PhysicsHandles.h"
#include "UObject/ObjectMacros.h"

#include "ConstraintInstance.generated.h"

class FPhysScene;
struct FBodyInstance;

/** The physics-scene side of a constraint instance; copying an instance copies its settings only, so this resets. */
struct ENGINE_API FConstraintInstanceSceneState
{
	FConstraintInstanceSceneState() = default;

	FConstraintInstanceSceneState(const FConstraintInstanceSceneState&)
	{
	}

	FConstraintInstanceSceneState& operator=(const FConstraintInstanceSceneState&)
	{
		return *this;
	}

	/** The scene the joint lives in, or null. */
	FPhysScene* Scene = nullptr;

	/** The joint in Scene. */
	FPhysicsConstraintHandle Handle;
};

/**
 * A joint between two bodies, or a body and the world. The joint holds the bodies in the pose they had when it
 * was made, in position and rotation (the physics scene's joints are fixed), and the two bodies stop colliding
 * with each other while it lasts. It ends when either body is destroyed.
 */
USTRUCT(BlueprintType)
struct ENGINE_API FConstraintInstance
{
	GENERATED_BODY()

	FConstraintInstance();

	/**
	 * Joins Body1 and Body2 where they are now (a null or bodiless side is the world; not both); ends the joint
	 * made before. Returns whether there is a joint.
	 */
	bool InitConstraint(FBodyInstance* Body1, FBodyInstance* Body2);

	/** Ends the joint; nothing without one. */
	void TermConstraint();

	/** Whether there is no joint: never made, ended, or one of its bodies destroyed. */
	bool IsTerminated() const;

	/** The bone of the first body, on skeletal meshes. */
	UPROPERTY(VisibleAnywhere, Category = "Constraint")
	FName ConstraintBone1;

	/** The bone of the second body, on skeletal meshes. */
	UPROPERTY(VisibleAnywhere, Category = "Constraint")
	FName ConstraintBone2;

private:
	FConstraintInstanceSceneState SceneState;
};
