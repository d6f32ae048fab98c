/*
 * Holds grabbed bodies at a target by driving the velocity of their weld root. GrabBody stores the
 * grab frame relative to the body, SetGrabTarget changes only the goal, and DriveGrabs moves
 * DrivenTarget towards it and computes the velocities for one time step. A held root is kept in
 * Bullet's DISABLE_DEACTIVATION state, and ReleaseGrab lets it sleep again once its last grab is
 * gone. Records name bodies by handle, so each use looks the body up and copes with its absence.
 */
#include "Physics/PhysScene.h"

#include "BulletConversion.h"
#include "Math/UnrealMathUtility.h"
#include "PhysSceneData.h"

namespace
{
	/**
	 * Velocity after one implicit step of a spring-damper acceleration drive (a = K x - C v + g), so that it
	 * stays stable at any stiffness: x is the error to the target, g the body's gravity.
	 */
	btVector3 DriveVelocity(const btVector3& Velocity, const btVector3& Error, const btVector3& Gravity, btScalar Stiffness, btScalar Damping, btScalar TimeStep)
	{
		// Stiffness and damping act on the velocity at the end of the step, which puts them in the
		// divisor. With stiffness 100, damping 20, a step of 0.1 s, an error of 1 m, no gravity
		// and a body at rest, this gives 10 / (1 + 2 + 1) = 2.5 m/s.
		return (Velocity + (Error * Stiffness + Gravity) * TimeStep) / (1 + TimeStep * Damping + TimeStep * TimeStep * Stiffness);
	}

	/** Rotation taking From to To, as an axis times its angle in radians (the short way round). */
	btVector3 RotationError(const btQuaternion& From, const btQuaternion& To)
	{
		btQuaternion Delta = To * From.inverse();
		// A quaternion and its negative are the same rotation, but a negative w gives an angle
		// above half a turn: 270 degrees becomes 90 the other way.
		if (Delta.w() < 0)
		{
			Delta = -Delta;
		}
		Delta.normalize();
		const btScalar Angle = Delta.getAngle();
		// The axis is undefined when there is next to no rotation.
		if (Angle < SIMD_EPSILON)
		{
			return btVector3(0, 0, 0);
		}
		return Delta.getAxis() * Angle;
	}

	/** The skew matrix of V: Skew(V) * W == V x W. */
	btMatrix3x3 Skew(const btVector3& V)
	{
		return btMatrix3x3(0, -V.z(), V.y(), V.z(), 0, -V.x(), -V.y(), V.x(), 0);
	}
}

bool FPhysSceneData::IsHeld(const FPhysicsBody& Root) const
{
	for (int32 Index = 0; Index < Grabs.GetMaxIndex(); ++Index)
	{
		const FPhysicsGrab* Grab = Grabs.GetAt(Index);
		const FPhysicsBody* Body = Grab ? FindBody(Grab->Body) : nullptr;
		// Comparing weld roots makes a grab on any welded child count for the whole assembly.
		if (Body && &Body->GetWeldRoot() == &Root)
		{
			return true;
		}
	}
	return false;
}

void FPhysSceneData::RestoreSleepAfterGrab(FPhysicsBody& Root)
{
	if (Root.bSimulatingNow && !IsHeld(Root))
	{
		// Bullet's setActivationState does not leave DISABLE_DEACTIVATION, so the state is forced.
		// Zeroing the timer makes the body rest for the full time before it sleeps.
		Root.Rigid->forceActivationState(ACTIVE_TAG);
		Root.Rigid->setDeactivationTime(0);
	}
}

void FPhysSceneData::ReleaseGrabsOf(const FPhysicsBody& Body)
{
	for (int32 Index = 0; Index < Grabs.GetMaxIndex(); ++Index)
	{
		FPhysicsGrab* Grab = Grabs.GetAt(Index);
		if (Grab && Grab->Body == Body.Handle)
		{
			Grabs.Remove(Grab->Handle);
		}
	}
}

void FPhysSceneData::DriveGrabs(btScalar TimeStep)
{
	for (int32 Index = 0; Index < Grabs.GetMaxIndex(); ++Index)
	{
		FPhysicsGrab* Grab = Grabs.GetAt(Index);
		FPhysicsBody* Body = Grab ? FindBody(Grab->Body) : nullptr;
		if (!Body)
		{
			continue;
		}
		FPhysicsBody& Root = Body->GetWeldRoot();
		// The grab is skipped but kept, so it takes hold again if the root simulates later.
		if (!Root.bSimulatingNow || !Root.bRigidInWorld)
		{
			continue;
		}
		btRigidBody& Rigid = *Root.Rigid;
		// The root is looked up anew in each step and may not be the one GrabBody kept awake.
		if (Rigid.getActivationState() != DISABLE_DEACTIVATION)
		{
			Rigid.forceActivationState(DISABLE_DEACTIVATION);
		}

		const FPhysicsHandleSettings& Settings = Grab->Settings;
		if (Settings.bInterpolateTarget)
		{
			// The clamp prevents overshoot: at speed 30 and a step of 0.02 s the target covers 0.6
			// of the remaining way, and from speed 50 on it arrives at once.
			const btScalar Alpha = btClamped(TimeStep * btScalar(Settings.InterpolationSpeed), btScalar(0), btScalar(1));
			Grab->DrivenTarget.setOrigin(Grab->DrivenTarget.getOrigin().lerp(Grab->Target.getOrigin(), Alpha));
			Grab->DrivenTarget.setRotation(Grab->DrivenTarget.getRotation().slerp(Grab->Target.getRotation(), Alpha));
		}
		else
		{
			Grab->DrivenTarget = Grab->Target;
		}

		const btTransform GrabWorld = GetBodyRigidFrame(*Body) * Grab->GrabInBody;
		const btVector3 Gravity = Rigid.getGravity();
		const btVector3 Center = Rigid.getCenterOfMassPosition();
		const btVector3 Linear = Rigid.getLinearVelocity();
		const btVector3 Angular = Rigid.getAngularVelocity();

		if (Grab->bConstrainRotation)
		{
			// Drive the centre of mass to where it sits in the target frame, and the rotation to the target's.
			const btVector3 CenterTarget = Grab->DrivenTarget * (GrabWorld.inverse() * Center);
			const btVector3 NewLinear = DriveVelocity(Linear, CenterTarget - Center, Gravity, Settings.LinearStiffness, Settings.LinearDamping, TimeStep);
			// Bullet still adds gravity in this step, so it is taken off here; DriveVelocity has
			// already counted it.
			Rigid.setLinearVelocity(NewLinear - Gravity * TimeStep);
			const btVector3 AngleError = RotationError(GrabWorld.getRotation(), Grab->DrivenTarget.getRotation());
			Rigid.setAngularVelocity(DriveVelocity(Angular, AngleError, btVector3(0, 0, 0), Settings.AngularStiffness, Settings.AngularDamping, TimeStep));
		}
		else
		{
			// Drive the grabbed point and let the body swing about it: an impulse there through the body's effective mass.
			const btVector3 Offset = GrabWorld.getOrigin() - Center;
			const btVector3 PointVelocity = Linear + Angular.cross(Offset);
			const btVector3 NewPointVelocity = DriveVelocity(PointVelocity, Grab->DrivenTarget.getOrigin() - GrabWorld.getOrigin(), Gravity,
				Settings.LinearStiffness, Settings.LinearDamping, TimeStep);
			// The change the point still needs, again without the gravity Bullet is about to add.
			const btVector3 VelocityChange = NewPointVelocity - PointVelocity - Gravity * TimeStep;
			const btMatrix3x3 OffsetSkew = Skew(Offset);
			// Maps an impulse at the point to that point's velocity change, turning included. The
			// loop adds the linear part; with a zero Offset only that remains, and a 2 kg body
			// needs 6 N s for 3 m/s.
			btMatrix3x3 EffectiveInverseMass = OffsetSkew.transpose() * Rigid.getInvInertiaTensorWorld() * OffsetSkew;
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				EffectiveInverseMass[Axis][Axis] += Rigid.getInvMass();
			}
			Rigid.applyImpulse(EffectiveInverseMass.inverse() * VelocityChange, Offset);
		}
	}
}

FPhysicsGrabHandle FPhysScene::GrabBody(FPhysicsBodyHandle Handle, const FVector& Location, const FQuat& Rotation, bool bConstrainRotation, const FPhysicsHandleSettings& Settings)
{
	FPhysicsBody* Body = Data->FindBody(Handle);
	if (!Body)
	{
		return FPhysicsGrabHandle();
	}
	FPhysicsBody& Root = Body->GetWeldRoot();
	if (!Root.bSimulatingNow || !Root.bRigidInWorld)
	{
		return FPhysicsGrabHandle();
	}
	const btTransform GrabWorld(PhysicsUnits::ToBulletQuat(Rotation.GetNormalized()), PhysicsUnits::ToBulletPosition(Location));

	TUniquePtr<FPhysicsGrab> Record = MakeUnique<FPhysicsGrab>();
	FPhysicsGrab* Grab = Record.Get();
	Grab->Body = Handle;
	// Kept relative to the grabbed body, not its root, so that multiplying by the body's current
	// frame gives the grab frame again.
	Grab->GrabInBody = Data->GetBodyRigidFrame(*Body).inverse() * GrabWorld;
	// Both targets start at the grab frame, so there is no error at first and the body does not
	// jump.
	Grab->Target = GrabWorld;
	Grab->DrivenTarget = GrabWorld;
	Grab->Settings = Settings;
	Grab->bConstrainRotation = bConstrainRotation;
	// Moving the pointer hands over ownership but leaves the record at its address, so Grab can
	// still be used.
	Grab->Handle = Data->Grabs.Add(MoveTemp(Record));
	Root.Rigid->forceActivationState(DISABLE_DEACTIVATION);
	return Grab->Handle;
}

void FPhysScene::SetGrabTarget(FPhysicsGrabHandle Handle, const FVector& Location, const FQuat& Rotation)
{
	if (FPhysicsGrab* Grab = Data->Grabs.Find(Handle))
	{
		// The body reacts only when DriveGrabs next runs.
		Grab->Target = btTransform(PhysicsUnits::ToBulletQuat(Rotation.GetNormalized()), PhysicsUnits::ToBulletPosition(Location));
	}
}

void FPhysScene::SetGrabSettings(FPhysicsGrabHandle Handle, const FPhysicsHandleSettings& Settings)
{
	if (FPhysicsGrab* Grab = Data->Grabs.Find(Handle))
	{
		Grab->Settings = Settings;
	}
}

FTransform FPhysScene::GetGrabDrivenTarget(FPhysicsGrabHandle Handle) const
{
	const FPhysicsGrab* Grab = Data->Grabs.Find(Handle);
	return Grab ? PhysicsUnits::ToEngineTransform(Grab->DrivenTarget, FVector(1.f)) : FTransform::Identity;
}

FPhysicsBodyHandle FPhysScene::GetGrabbedBody(FPhysicsGrabHandle Handle) const
{
	const FPhysicsGrab* Grab = Data->Grabs.Find(Handle);
	return Grab ? Grab->Body : FPhysicsBodyHandle();
}

void FPhysScene::ReleaseGrab(FPhysicsGrabHandle Handle)
{
	FPhysicsGrab* Grab = Data->Grabs.Find(Handle);
	if (!Grab)
	{
		return;
	}
	// The order matters: the body is looked up while the record still exists, and the grab is
	// removed before sleep is restored, or IsHeld would still find it.
	FPhysicsBody* Body = Data->FindBody(Grab->Body);
	Data->Grabs.Remove(Handle);
	if (Body)
	{
		Data->RestoreSleepAfterGrab(Body->GetWeldRoot());
	}
}

bool FPhysScene::IsValidGrab(FPhysicsGrabHandle Handle) const
{
	return Data->Grabs.Find(Handle) != nullptr;
}
