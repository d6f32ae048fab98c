/*
 * Holds two bodies, or a body and the world, in a fixed relative pose. The record keeps the
 * handles and the held pose, while the Bullet constraint is made from them when needed and dropped
 * whenever a weld root is rebuilt. A record can therefore be active without a Bullet constraint,
 * for example while neither side simulates, and a later rebuild attaches it again. Attaching and
 * releasing both wake the simulated bodies involved.
 */
#include "Physics/PhysScene.h"

#include "PhysSceneData.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

namespace
{
	/** Fraction of a fixed constraint's error corrected each substep. */
	constexpr btScalar HoldErrorReduction = 0.8f;

	/** The Bullet body a body's constraints act on: its weld root's rigid body, or the world's fixed body. */
	btRigidBody& GetConstraintRigid(FPhysicsBody* Root)
	{
		// Bullet's fixed body is shared and massless. It stands in for the world, and also for a
		// root that is not in the world.
		return Root && Root->bRigidInWorld ? *Root->Rigid : btTypedConstraint::getFixedBody();
	}

	btTransform GetConstraintRigidWorld(FPhysicsBody* Root)
	{
		// Must mirror the choice in GetConstraintRigid: identity is the pose of the fixed body.
		return Root && Root->bRigidInWorld ? Root->Rigid->getWorldTransform() : btTransform::getIdentity();
	}

	bool IsOfRoot(const FPhysSceneData& Scene, FPhysicsBodyHandle Handle, const FPhysicsBody& Root)
	{
		const FPhysicsBody* Body = Scene.FindBody(Handle);
		return Body && &Body->GetWeldRoot() == &Root;
	}
}

TArray<FPhysicsConstraint*> FPhysSceneData::DetachConstraints(const FPhysicsBody& Root)
{
	TArray<FPhysicsConstraint*> Detached;
	for (int32 Index = 0; Index < Constraints.GetMaxIndex(); ++Index)
	{
		FPhysicsConstraint* Constraint = Constraints.GetAt(Index);
		// Compared through the weld roots, so a constraint on a welded child is found too. bActive
		// stays set, which lets ReattachConstraints bring it back.
		if (Constraint && Constraint->bActive && (IsOfRoot(*this, Constraint->BodyA, Root) || IsOfRoot(*this, Constraint->BodyB, Root)))
		{
			ReleaseBulletConstraint(*Constraint);
			Detached.Add(Constraint);
		}
	}
	return Detached;
}

void FPhysSceneData::ReattachConstraints(const TArray<FPhysicsConstraint*>& Detached)
{
	for (FPhysicsConstraint* Constraint : Detached)
	{
		AttachConstraint(*Constraint);
	}
}

void FPhysSceneData::AttachConstraint(FPhysicsConstraint& Constraint)
{
	// Makes a repeated call replace the Bullet constraint instead of adding a second one.
	ReleaseBulletConstraint(Constraint);
	FPhysicsBody* BodyA = FindBody(Constraint.BodyA);
	FPhysicsBody* BodyB = FindBody(Constraint.BodyB);
	// An unset BodyB means the world, but a BodyB that is set and no longer found ends the
	// constraint, as a missing BodyA does.
	if (!Constraint.bActive || !BodyA || (Constraint.BodyB.IsValid() && !BodyB))
	{
		Constraint.bActive = false;
		return;
	}
	FPhysicsBody* RootA = &BodyA->GetWeldRoot();
	FPhysicsBody* RootB = BodyB ? &BodyB->GetWeldRoot() : nullptr;
	const bool bSimulatesA = RootA->bSimulatingNow && RootA->bRigidInWorld;
	const bool bSimulatesB = RootB && RootB->bSimulatingNow && RootB->bRigidInWorld;
	// Bodies of one weld already move together, and two sides that do not simulate leave nothing
	// to solve. The record stays active for a later attach.
	if (RootA == RootB || (!bSimulatesA && !bSimulatesB))
	{
		return;
	}

	// Both frames put BodyA's rigid frame where it was held.
	const btTransform FrameInA = GetConstraintRigidWorld(RootA).inverse() * GetBodyRigidFrame(*BodyA);
	const btTransform BWorld = BodyB ? GetBodyRigidFrame(*BodyB) : btTransform::getIdentity();
	// BWorld * FrameAInB is where BodyA belongs in the world, then expressed in B's centre of mass
	// frame. With B's frame at X 2, A held at X 1 from it and B's centre at X 2.5, the result is X
	// 0.5.
	const btTransform FrameInB = GetConstraintRigidWorld(RootB).inverse() * BWorld * Constraint.FrameAInB;
	Constraint.Bullet = MakeUnique<btFixedConstraint>(GetConstraintRigid(RootA), GetConstraintRigid(RootB), FrameInA, FrameInB);
	// Correct drift quickly: a fixed joint should not sag under load.
	for (int32 Axis = 0; Axis < 6; ++Axis)
	{
		// Axes 0 to 2 are linear and 3 to 5 angular.
		Constraint.Bullet->setParam(BT_CONSTRAINT_STOP_ERP, HoldErrorReduction, Axis);
	}
	// The true turns off collisions between the two linked bodies, which may overlap in their held
	// pose.
	World->addConstraint(Constraint.Bullet.Get(), true);
	if (bSimulatesA)
	{
		RootA->Rigid->activate(true);
	}
	if (bSimulatesB)
	{
		RootB->Rigid->activate(true);
	}
}

void FPhysSceneData::ReleaseBulletConstraint(FPhysicsConstraint& Constraint)
{
	if (Constraint.Bullet)
	{
		World->removeConstraint(Constraint.Bullet.Get());
		// The bodies are reached through the constraint, so they are woken before it is freed. The
		// world's fixed body is static and is skipped.
		for (btRigidBody* Rigid : {&Constraint.Bullet->getRigidBodyA(), &Constraint.Bullet->getRigidBodyB()})
		{
			if (!Rigid->isStaticOrKinematicObject())
			{
				Rigid->activate(true);
			}
		}
		Constraint.Bullet.Reset();
	}
}

void FPhysSceneData::EndConstraintsOf(const FPhysicsBody& Body)
{
	for (int32 Index = 0; Index < Constraints.GetMaxIndex(); ++Index)
	{
		FPhysicsConstraint* Constraint = Constraints.GetAt(Index);
		// Matches the body's own handle, not its weld root, so constraints of its weld partners
		// live on. The record also stays, inactive, until DestroyConstraint.
		if (Constraint && (Constraint->BodyA == Body.Handle || Constraint->BodyB == Body.Handle))
		{
			ReleaseBulletConstraint(*Constraint);
			Constraint->bActive = false;
		}
	}
}

namespace
{
	/** BodyA's rigid frame in BodyB's (in the world's for no BodyB); false when the bodies cannot be constrained. */
	bool GetHeldPose(const FPhysSceneData& Scene, FPhysicsBodyHandle HandleA, FPhysicsBodyHandle HandleB, btTransform& OutFrameAInB)
	{
		const FPhysicsBody* BodyA = Scene.FindBody(HandleA);
		const FPhysicsBody* BodyB = Scene.FindBody(HandleB);
		// A body cannot be held to itself, and a BodyB handle that is set but not found is
		// refused, not taken as the world.
		if (!BodyA || BodyA == BodyB || (HandleB.IsValid() && !BodyB))
		{
			return false;
		}
		const btTransform BWorld = BodyB ? Scene.GetBodyRigidFrame(*BodyB) : btTransform::getIdentity();
		OutFrameAInB = BWorld.inverse() * Scene.GetBodyRigidFrame(*BodyA);
		return true;
	}
}

FPhysicsConstraintHandle FPhysScene::CreateFixedConstraint(FPhysicsBodyHandle BodyA, FPhysicsBodyHandle BodyB)
{
	btTransform FrameAInB;
	if (!GetHeldPose(*Data, BodyA, BodyB, FrameAInB))
	{
		return FPhysicsConstraintHandle();
	}
	TUniquePtr<FPhysicsConstraint> Record = MakeUnique<FPhysicsConstraint>();
	FPhysicsConstraint* Constraint = Record.Get();
	Constraint->BodyA = BodyA;
	Constraint->BodyB = BodyB;
	Constraint->FrameAInB = FrameAInB;
	Constraint->Handle = Data->Constraints.Add(MoveTemp(Record));
	// May leave the record without a Bullet constraint; the handle returned is valid all the same.
	Data->AttachConstraint(*Constraint);
	return Constraint->Handle;
}

bool FPhysScene::SetConstraintBodies(FPhysicsConstraintHandle Handle, FPhysicsBodyHandle BodyA, FPhysicsBodyHandle BodyB)
{
	FPhysicsConstraint* Constraint = Data->Constraints.Find(Handle);
	btTransform FrameAInB;
	// The new pose is checked before anything is released, so a refused change leaves the old
	// constraint working.
	if (!Constraint || !GetHeldPose(*Data, BodyA, BodyB, FrameAInB))
	{
		return false;
	}
	Data->ReleaseBulletConstraint(*Constraint);
	Constraint->BodyA = BodyA;
	Constraint->BodyB = BodyB;
	Constraint->FrameAInB = FrameAInB;
	// Revives a constraint that had ended with one of its former bodies.
	Constraint->bActive = true;
	Data->AttachConstraint(*Constraint);
	return true;
}

void FPhysScene::DestroyConstraint(FPhysicsConstraintHandle Handle)
{
	if (FPhysicsConstraint* Constraint = Data->Constraints.Find(Handle))
	{
		Data->ReleaseBulletConstraint(*Constraint);
		Data->Constraints.Remove(Handle);
	}
}

bool FPhysScene::IsValidConstraint(FPhysicsConstraintHandle Handle) const
{
	return Data->Constraints.Find(Handle) != nullptr;
}

bool FPhysScene::IsConstraintActive(FPhysicsConstraintHandle Handle) const
{
	const FPhysicsConstraint* Constraint = Data->Constraints.Find(Handle);
	// Tells whether the constraint still stands, not whether Bullet is currently solving it.
	return Constraint && Constraint->bActive;
}
