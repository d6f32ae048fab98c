/*
 * Turns the state Bullet leaves after simulating into the engine's contact, movement and sleep
 * events. RecordContactBegins reduces the dispatcher's manifolds to one entry per body pair and
 * compares these with TouchingPairs, which the previous call left, so it has to see every substep
 * in turn. GatherStepResults then walks the body slots, clears the pending forces, copies the
 * poses of moving bodies back into their records and notes who woke or fell asleep. Both append to
 * Events, which they do not empty.
 */
#include "PhysSceneData.h"

#include "BulletConversion.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace
{
	/** A blocking pair with contact points in this substep, from all of its manifolds. */
	struct FPairContact
	{
		uint64 Key = 0;
		FPhysicsBody* Body0 = nullptr;
		FPhysicsBody* Body1 = nullptr;
		bool bPenetrating = false;
		btScalar DeepestDistance = BT_LARGE_FLOAT;
		btVector3 Point = btVector3(0, 0, 0);
		btVector3 NormalOn0 = btVector3(0, 0, 1);
		btScalar Impulse = 0;
		FPhysicsShapeSource Source0;
		FPhysicsShapeSource Source1;
	};

	// The order of the arguments matters: Index0 fills the upper half, so 3 and 7 give
	// 0x0000000300000007, while 7 and 3 give another key. Callers pass the lower index first.
	uint64 MakePairKey(int32 Index0, int32 Index1)
	{
		// The casts to uint32 stop a negative Index1 from being sign-extended over the upper half.
		return (static_cast<uint64>(static_cast<uint32>(Index0)) << 32) | static_cast<uint32>(Index1);
	}

	/** The body a contact's shape was made for: a welded child for its shapes in a compound. */
	FPhysicsShapeSource GetContactSource(FPhysicsBody& Body, int32 ChildIndex)
	{
		// For a compound, the contact's index is that of the child shape. Other shapes, or an
		// index outside ChildSources, fall back to the body itself.
		if (Body.RigidShape && Body.RigidShape->isCompound() && Body.ChildSources.IsValidIndex(ChildIndex))
		{
			return Body.ChildSources[ChildIndex];
		}
		FPhysicsShapeSource Source;
		Source.Body = &Body;
		return Source;
	}
}

void FPhysSceneData::RecordContactBegins()
{
	TArray<FPairContact> Pairs;
	const int32 NumManifolds = Dispatcher->getNumManifolds();
	for (int32 ManifoldIndex = 0; ManifoldIndex < NumManifolds; ++ManifoldIndex)
	{
		const btPersistentManifold* Manifold = Dispatcher->getManifoldByIndexInternal(ManifoldIndex);
		const int32 NumContacts = Manifold->getNumContacts();
		// A manifold can outlive its contacts while the bounds still overlap, so one without
		// points does not count as contact.
		if (NumContacts == 0 || GetSimulationPairResponse(Manifold->getBody0(), Manifold->getBody1()) != EPhysicsResponse::Block)
		{
			continue;
		}
		FPhysicsBody* BodyA = GetObjectBody(Manifold->getBody0());
		FPhysicsBody* BodyB = GetObjectBody(Manifold->getBody1());
		if (!BodyA->bNotifyRigidBodyCollision && !BodyB->bNotifyRigidBodyCollision)
		{
			continue;
		}
		// Body0 of the pair is the one with the lower handle index; normals point towards it.
		const bool bSwap = BodyB->Handle.Index < BodyA->Handle.Index;
		// Bullet may list the two bodies in either order. Sorting them gives a pair the same key
		// in each manifold and each substep, which the merge and the TouchingPairs lookup need.
		const uint64 Key = bSwap ? MakePairKey(BodyB->Handle.Index, BodyA->Handle.Index) : MakePairKey(BodyA->Handle.Index, BodyB->Handle.Index);

		FPairContact* Pair = &Pairs[Pairs.AddDefaulted()];
		Pair->Key = Key;
		Pair->Body0 = bSwap ? BodyB : BodyA;
		Pair->Body1 = bSwap ? BodyA : BodyB;
		// Bullet's normal points from its second body to its first, so it must be flipped when the
		// two change places.
		const btScalar Sign = bSwap ? -1.f : 1.f;
		for (int32 ContactIndex = 0; ContactIndex < NumContacts; ++ContactIndex)
		{
			const btManifoldPoint& Point = Manifold->getContactPoint(ContactIndex);
			// Impulses are summed over the points, but place, normal and shapes come from the
			// deepest one. Points with impulses 2 and 3 at distances 0.01 and -0.02 give impulse
			// 5, the second point's place and bPenetrating true.
			Pair->Impulse += Point.getAppliedImpulse();
			if (Point.getDistance() < Pair->DeepestDistance)
			{
				Pair->DeepestDistance = Point.getDistance();
				Pair->bPenetrating = Point.getDistance() <= 0;
				Pair->Point = (Point.getPositionWorldOnA() + Point.getPositionWorldOnB()) * btScalar(0.5);
				Pair->NormalOn0 = Point.m_normalWorldOnB * Sign;
				const FPhysicsShapeSource SourceA = GetContactSource(*BodyA, Point.m_index0);
				const FPhysicsShapeSource SourceB = GetContactSource(*BodyB, Point.m_index1);
				Pair->Source0 = bSwap ? SourceB : SourceA;
				Pair->Source1 = bSwap ? SourceA : SourceB;
			}
		}
	}
	// A pair may own several manifolds: merge them.
	Pairs.StableSort([](const FPairContact& A, const FPairContact& B) { return A.Key < B.Key; });
	// Sorting made equal keys neighbours, so they can be merged in place: NumMerged never passes
	// Index, and no entry is overwritten before it is read.
	int32 NumMerged = 0;
	for (int32 Index = 0; Index < Pairs.Num(); ++Index)
	{
		if (NumMerged > 0 && Pairs[NumMerged - 1].Key == Pairs[Index].Key)
		{
			FPairContact& Merged = Pairs[NumMerged - 1];
			Merged.Impulse += Pairs[Index].Impulse;
			if (Pairs[Index].DeepestDistance < Merged.DeepestDistance)
			{
				// The deeper manifold replaces the whole entry, so the summed impulse is carried
				// across the copy.
				const btScalar Impulse = Merged.Impulse;
				Merged = Pairs[Index];
				Merged.Impulse = Impulse;
			}
		}
		else
		{
			Pairs[NumMerged++] = Pairs[Index];
		}
	}
	Pairs.SetNum(NumMerged);

	// A pair begins touching when a point first reaches zero distance, and stops once it has no contact points at all.
	TArray<uint64> NowTouching;
	for (const FPairContact& Pair : Pairs)
	{
		// For example, distances of 0.01, 0, 0.01 in three substeps give one event, in the second:
		// the third still counts as touching.
		const bool bWasTouching = TouchingPairs.Contains(Pair.Key);
		if (!bWasTouching && !Pair.bPenetrating)
		{
			continue;
		}
		NowTouching.Add(Pair.Key);
		if (bWasTouching)
		{
			continue;
		}
		FPhysicsContactEvent& Event = Events.Contacts[Events.Contacts.AddDefaulted()];
		Event.Body0 = Pair.Body0->Handle;
		Event.Body1 = Pair.Body1->Handle;
		// Body0 and Body1 are the bodies of the colliding objects; the shape bodies may be welded
		// children, and the user data is theirs.
		Event.ShapeBody0 = Pair.Source0.Body->Handle;
		Event.ShapeBody1 = Pair.Source1.Body->Handle;
		Event.UserData0 = Pair.Source0.Body->UserData;
		Event.UserData1 = Pair.Source1.Body->UserData;
		Event.bNotify0 = Pair.Body0->bNotifyRigidBodyCollision;
		Event.bNotify1 = Pair.Body1->bNotifyRigidBodyCollision;
		Event.ImpactPoint = PhysicsUnits::ToEnginePosition(Pair.Point);
		Event.Normal = PhysicsUnits::ToEngineVector(Pair.NormalOn0);
		// N s to kg cm/s.
		Event.NormalImpulse = Event.Normal * (Pair.Impulse * PhysicsUnits::UnitsPerMetre);
	}
	// Replacing the list also forgets pairs in which neither body asks for notifications any more;
	// they begin anew if one asks again while touching.
	TouchingPairs = MoveTemp(NowTouching);
}

void FPhysSceneData::GatherStepResults()
{
	for (int32 Index = 0; Index < Bodies.GetMaxIndex(); ++Index)
	{
		FPhysicsBody* Body = Bodies.GetAt(Index);
		if (!Body)
		{
			continue;
		}
		// Cleared before the skips below, so that welded children and bodies outside the world do
		// not carry forces into a later step.
		Body->PendingForce.setZero();
		Body->PendingTorque.setZero();
		Body->PendingAcceleration.setZero();
		Body->PendingAngularAcceleration.setZero();
		if (Body->WeldParent || !Body->bRigidInWorld)
		{
			continue;
		}
		if (!Body->bSimulatingNow)
		{
			// A kinematic body that did not move in the step's substeps has no velocity any more and goes back to sleep.
			if (Events.NumSubSteps > 0)
			{
				if (Body->Rigid->isKinematicObject() && !Body->bKinematicMoved && Body->Rigid->isActive())
				{
					Body->Rigid->setLinearVelocity(btVector3(0, 0, 0));
					Body->Rigid->setAngularVelocity(btVector3(0, 0, 0));
					Body->Rigid->forceActivationState(ISLAND_SLEEPING);
				}
				// Cleared only when a substep ran, so a move made before a call without substeps
				// still counts in the next one that has some.
				Body->bKinematicMoved = false;
			}
			continue;
		}

		const bool bAwake = Body->Rigid->isActive();
		// Testing bWasAwake too publishes the last pose of a body that fell asleep during this
		// step.
		if (bAwake || Body->bWasAwake)
		{
			// Bullet's transform sits at the centre of mass. Undoing the local offset gives the
			// rigid frame: with the centre 0.5 m above the frame's origin, an unrotated body at
			// height 2 has its frame at 1.5. Scale comes from the record, since Bullet's transform
			// has none.
			const btTransform RigidFrame = Body->Rigid->getWorldTransform() * Body->CenterOfMassLocal.inverse();
			Body->Transform = PhysicsUnits::ToEngineTransform(RigidFrame, Body->Transform.GetScale3D());
			// Bullet updates bounds before it integrates the motion, so they are refreshed here
			// for queries to find the body at its new place.
			World->updateSingleAabb(Body->Rigid.Get());
			PlaceFollowers(*Body);

			FPhysicsBodyPose& Pose = Events.MovedBodies[Events.MovedBodies.AddDefaulted()];
			Pose.Body = Body->Handle;
			Pose.UserData = Body->UserData;
			Pose.Transform = Body->Transform;
		}
		if (bAwake != Body->bWasAwake)
		{
			FPhysicsSleepEvent& Event = Events.SleepEvents[Events.SleepEvents.AddDefaulted()];
			Event.Body = Body->Handle;
			Event.UserData = Body->UserData;
			Event.bAwake = bAwake;
			Body->bWasAwake = bAwake;
		}
	}
}
