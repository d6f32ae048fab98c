/*
 * Welds bodies so that they share one rigid body, and splits them again. Weld trees stay flat: a
 * child points straight at the root, and anything welded to that child moves to the root too. Both
 * directions change the weld links first and then call RebuildBody, with constraints detached
 * beforehand.
 */
#include "Physics/PhysScene.h"

#include "BulletConversion.h"
#include "PhysSceneData.h"

namespace
{
	void ForgetTouchingPairsOf(FPhysSceneData& Scene, const FPhysicsBody& Body)
	{
		// A pair key holds one body index in each 32-bit half. Casting through uint32 keeps a
		// negative index from filling the upper half with sign bits.
		const uint64 Index = static_cast<uint64>(static_cast<uint32>(Body.Handle.Index));
		Scene.TouchingPairs.RemoveAll([Index](uint64 Key) { return (Key >> 32) == Index || (Key & 0xffffffffu) == Index; });
	}
}

bool FPhysScene::WeldBody(FPhysicsBodyHandle ParentHandle, FPhysicsBodyHandle ChildHandle, const FTransform& RelativeTransform)
{
	FPhysicsBody* Parent = Data->FindBody(ParentHandle);
	FPhysicsBody* Child = Data->FindBody(ChildHandle);
	// The last test refuses a parent that is already welded to this child, which would close a
	// loop.
	if (!Parent || !Child || Parent == Child || &Parent->GetWeldRoot() == Child)
	{
		return false;
	}
	if (Child->WeldParent)
	{
		Data->Unweld(*Child);
	}
	FPhysicsBody& Root = Parent->GetWeldRoot();

	// The child's constraints leave its own rigid body; rebuilding the root puts them on the root's.
	Data->DetachConstraints(*Child);
	if (Child->bRigidInWorld)
	{
		Data->World->removeRigidBody(Child->Rigid.Get());
		Child->bRigidInWorld = false;
	}
	Child->bSimulatingNow = false;
	Child->bWasAwake = false;
	ForgetTouchingPairsOf(*Data, *Child);

	Child->Transform = RelativeTransform * Parent->Transform;
	Child->WeldParent = &Root;
	// RelativeTransform is relative to the given parent, but the stored one is relative to the
	// root. Unrotated and unscaled, a parent at 100 from the root and a child at 50 from that
	// parent store 150.
	Child->WeldRelative = Child->Transform.GetRelativeTransform(Root.Transform);
	Root.WeldChildren.Add(Child);

	// Bodies welded into the child move to the root.
	for (FPhysicsBody* Grandchild : Child->WeldChildren)
	{
		// WeldRelative still refers to the child here, so the world transform must be worked out
		// before the link and the relative transform change.
		Grandchild->Transform = Grandchild->WeldRelative * Child->Transform;
		Grandchild->WeldParent = &Root;
		Grandchild->WeldRelative = Grandchild->Transform.GetRelativeTransform(Root.Transform);
		Root.WeldChildren.Add(Grandchild);
	}
	Child->WeldChildren.Reset();

	Data->RebuildBody(Root);
	return true;
}

void FPhysScene::UnweldBody(FPhysicsBodyHandle ChildHandle)
{
	FPhysicsBody* Child = Data->FindBody(ChildHandle);
	if (Child && Child->WeldParent)
	{
		Data->Unweld(*Child);
	}
}

FPhysicsBodyHandle FPhysScene::GetWeldParent(FPhysicsBodyHandle ChildHandle) const
{
	const FPhysicsBody* Child = Data->FindBody(ChildHandle);
	return Child && Child->WeldParent ? Child->WeldParent->Handle : FPhysicsBodyHandle();
}

void FPhysSceneData::Unweld(FPhysicsBody& Child)
{
	FPhysicsBody& Root = *Child.WeldParent;
	const TArray<FPhysicsConstraint*> Detached = DetachConstraints(Root);

	// Where the child is now, and how that part of the root moves.
	const btTransform ChildFrame = GetBodyRigidFrame(Child);
	Child.Transform = PhysicsUnits::ToEngineTransform(ChildFrame, Child.Transform.GetScale3D());
	const bool bRootMoves = Root.bSimulatingNow && Root.bRigidInWorld;
	// Read before the rebuild, since losing the child can shift the root's centre of mass.
	const btVector3 RootCenter = Root.Rigid->getCenterOfMassPosition();
	const btVector3 RootLinear = Root.Rigid->getLinearVelocity();
	const btVector3 RootAngular = Root.Rigid->getAngularVelocity();

	Root.WeldChildren.Remove(&Child);
	Child.WeldParent = nullptr;
	Child.WeldRelative = FTransform::Identity;
	RebuildBody(Root);
	RebuildBody(Child);

	if (bRootMoves && Child.bSimulatingNow)
	{
		// The child keeps the velocity its part of the root had. With the root turning at 2 rad/s
		// about Z and the child 3 m away along X, it gains 6 m/s along Y.
		const btVector3 Offset = Child.Rigid->getCenterOfMassPosition() - RootCenter;
		Child.Rigid->setLinearVelocity(RootLinear + RootAngular.cross(Offset));
		Child.Rigid->setAngularVelocity(RootAngular);
	}
	ReattachConstraints(Detached);
}
