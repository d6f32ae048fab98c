/*
 * Creates and destroys one fixed constraint between two bodies, or between a body and the world.
 * SceneState.Scene is set only after the scene has accepted the constraint, so a non-null scene
 * means there is one to destroy.
 */
#include "PhysicsEngine/ConstraintInstance.h"

#include "Physics/PhysScene.h"
#include "PhysicsEngine/BodyInstance.h"

namespace
{
	/** The body of an instance in a scene, or an invalid handle (the world). */
	FPhysicsBodyHandle GetSceneBody(const FBodyInstance* Body)
	{
		return Body != nullptr && Body->IsValidBodyInstance() ? Body->GetPhysicsBodyHandle() : FPhysicsBodyHandle();
	}
}

FConstraintInstance::FConstraintInstance()
{
}

bool FConstraintInstance::InitConstraint(FBodyInstance* Body1, FBodyInstance* Body2)
{
	TermConstraint();

	FPhysicsBodyHandle Handle1 = GetSceneBody(Body1);
	FPhysicsBodyHandle Handle2 = GetSceneBody(Body2);
	// The scene is taken from Body1, so a lone valid body moves to the first side: (null, B)
	// becomes (B, null).
	if (!Handle1.IsValid())
	{
		Swap(Handle1, Handle2);
		Swap(Body1, Body2);
	}
	if (!Handle1.IsValid() || Handle1 == Handle2)
	{
		return false;
	}
	// Body2 may be null when Handle2 is invalid, so its scene is read only after this test.
	if (Handle2.IsValid() && Body2->GetPhysicsScene() != Body1->GetPhysicsScene())
	{
		return false;
	}

	FPhysScene* Scene = Body1->GetPhysicsScene();
	SceneState.Handle = Scene->CreateFixedConstraint(Handle1, Handle2);
	if (!Scene->IsValidConstraint(SceneState.Handle))
	{
		SceneState.Handle.Invalidate();
		return false;
	}
	SceneState.Scene = Scene;
	return true;
}

void FConstraintInstance::TermConstraint()
{
	if (SceneState.Scene != nullptr)
	{
		SceneState.Scene->DestroyConstraint(SceneState.Handle);
	}
	SceneState.Scene = nullptr;
	SceneState.Handle.Invalidate();
}

bool FConstraintInstance::IsTerminated() const
{
	return SceneState.Scene == nullptr || !SceneState.Scene->IsValidConstraint(SceneState.Handle)
		|| !SceneState.Scene->IsConstraintActive(SceneState.Handle);
}
