/*
 * Advances the physics world in fixed substeps and lets callers read and change the motion of
 * single bodies through handles. Forces and torques are not handed to Bullet at once: they add up
 * on the weld root, and the pre-tick callback applies them in each substep. Impulses and velocity
 * changes act on the rigid body immediately. Most motion calls resolve a handle to its weld root
 * and do nothing, or return zero, when that root is not simulating in the world. Engine lengths
 * are centimetres and Bullet's are metres, so values are converted on the way in and out.
 */
#include "Physics/PhysScene.h"

#include "BulletConversion.h"
#include "Math/UnrealMathUtility.h"
#include "PhysSceneData.h"

namespace
{
	/** Time short of a substep that still counts as one, in s (float sums of frame times fall a little short). */
	constexpr double SubStepSlack = 1.e-6;

	/** The simulated rigid body behind a handle (a welded child's is its parent's), or null. */
	btRigidBody* FindSimulatedRigid(const FPhysSceneData& Data, FPhysicsBodyHandle Handle)
	{
		FPhysicsBody* Body = Data.FindBody(Handle);
		if (!Body)
		{
			return nullptr;
		}
		FPhysicsBody& Root = Body->GetWeldRoot();
		return Root.bSimulatingNow && Root.bRigidInWorld ? Root.Rigid.Get() : nullptr;
	}

	// Applies the same tests as FindSimulatedRigid but returns the root body itself, for callers
	// that need its pending sums or mass as well as its rigid body.
	FPhysicsBody* FindSimulatedRoot(const FPhysSceneData& Data, FPhysicsBodyHandle Handle)
	{
		FPhysicsBody* Body = Data.FindBody(Handle);
		if (!Body)
		{
			return nullptr;
		}
		FPhysicsBody& Root = Body->GetWeldRoot();
		return Root.bSimulatingNow && Root.bRigidInWorld ? &Root : nullptr;
	}
}

void FPhysScene::Step(float DeltaSeconds)
{
	FPhysSceneData& Scene = *Data;
	// Must come before the substeps, because contact begins are recorded while they run. A frame
	// too short for a substep still clears the previous events.
	Scene.Events.Reset();

	const double FixedStep = Scene.Settings.FixedTimeStep;
	// However long the frame was, one step simulates at most the longest step (and nothing for a NaN).
	const float StepSeconds = FMath::IsNaN(DeltaSeconds) ? 0.f : FMath::Clamp(DeltaSeconds, 0.f, FMath::Max(Scene.Settings.MaxPhysicsDeltaTime, 0.f));
	Scene.TimeAccumulator += StepSeconds;
	// The slack keeps float error from delaying a due substep. With a step of 0.01 and 0.0299999
	// accumulated, the result is 3 instead of 2. The fixed step must be above zero because it is
	// the divisor.
	int32 NumSubSteps = static_cast<int32>(FMath::FloorToDouble((Scene.TimeAccumulator + SubStepSlack) / FixedStep));
	if (NumSubSteps > Scene.Settings.MaxSubSteps)
	{
		NumSubSteps = Scene.Settings.MaxSubSteps;
		// Time beyond the cap is dropped, so a slow frame leaves no backlog for later ones. With a
		// step of 0.01, a cap of 4 and 0.07 accumulated, 4 substeps run and the other 0.03 is
		// lost.
		Scene.TimeAccumulator = 0.0;
	}
	else
	{
		// The remainder carries over to the next call: 0.025 at a step of 0.01 runs 2 substeps and
		// keeps 0.005. The slack can round a substep up, so the difference may be slightly
		// negative and is held at zero.
		Scene.TimeAccumulator = FMath::Max(Scene.TimeAccumulator - NumSubSteps * FixedStep, 0.0);
	}

	for (int32 SubStep = 0; SubStep < NumSubSteps; ++SubStep)
	{
		// Zero for the maximum substeps makes Bullet take exactly one step of the given length,
		// leaving all time accumulation to this function. Bullet clears applied forces at the end
		// of each call.
		Scene.World->stepSimulation(static_cast<btScalar>(FixedStep), 0, static_cast<btScalar>(FixedStep));
	}
	Scene.Events.NumSubSteps = NumSubSteps;
	Scene.GatherStepResults();
}

// The reference is to the scene's own event data, which the next Step resets. Copy whatever must
// outlast that.
const FPhysicsStepEvents& FPhysScene::GetStepEvents() const
{
	return Data->Events;
}

void FPhysSceneData::OnPreTick(btDynamicsWorld* InWorld, btScalar TimeStep)
{
	// The world's user info must point to the FPhysSceneData, as it is cast without a check.
	FPhysSceneData& Scene = *static_cast<FPhysSceneData*>(InWorld->getWorldUserInfo());
	Scene.ApplyPendingForces();
	Scene.DriveGrabs(TimeStep);
}

void FPhysSceneData::OnPostTick(btDynamicsWorld* InWorld, btScalar)
{
	FPhysSceneData& Scene = *static_cast<FPhysSceneData*>(InWorld->getWorldUserInfo());
	Scene.RecordContactBegins();
}

// Runs once per substep and leaves the pending sums untouched, so a force added once acts through
// every substep of the same Step.
void FPhysSceneData::ApplyPendingForces()
{
	for (int32 Index = 0; Index < Bodies.GetMaxIndex(); ++Index)
	{
		FPhysicsBody* Body = Bodies.GetAt(Index);
		if (!Body || !Body->bSimulatingNow || !Body->bRigidInWorld)
		{
			continue;
		}
		btRigidBody& Rigid = *Body->Rigid;
		if (!Body->PendingForce.isZero() || !Body->PendingAcceleration.isZero())
		{
			// Acceleration times mass gives force, so the result does not depend on mass: 2 m/s^2
			// on a 10 kg body adds 20 N.
			Rigid.applyCentralForce(Body->PendingForce + Body->PendingAcceleration * Body->MassKg);
		}
		if (!Body->PendingTorque.isZero() || !Body->PendingAngularAcceleration.isZero())
		{
			// Bullet keeps the inverse inertia in world axes. Inverting it gives the tensor that
			// turns an angular acceleration into a torque.
			const btMatrix3x3 Inertia = Rigid.getInvInertiaTensorWorld().inverse();
			Rigid.applyTorque(Body->PendingTorque + Inertia * Body->PendingAngularAcceleration);
		}
	}
}

void FPhysScene::SetEnableGravity(FPhysicsBodyHandle Handle, bool bEnableGravity)
{
	FPhysicsBody* Body = Data->FindBody(Handle);
	if (!Body)
	{
		return;
	}
	// Stored even when the body is not simulating, so IsGravityEnabled reports the latest choice.
	Body->bEnableGravity = bEnableGravity;
	if (Body->bSimulatingNow)
	{
		Body->Rigid->setGravity(bEnableGravity ? Data->Gravity : btVector3(0, 0, 0));
		// A sleeping body is not integrated, so without waking it would ignore the new gravity.
		Body->Rigid->activate(true);
	}
}

bool FPhysScene::IsGravityEnabled(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Data->FindBody(Handle);
	return Body && Body->bEnableGravity;
}

void FPhysScene::SetMassOverrideInKg(FPhysicsBodyHandle Handle, float MassInKg, bool bOverrideMass)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		Body->bOverrideMass = bOverrideMass;
		Body->MassInKgOverride = MassInKg;
		Data->RebuildBody(*Body);
	}
}

void FPhysScene::SetMassScale(FPhysicsBodyHandle Handle, float MassScale)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		Body->MassScale = MassScale;
		Data->RebuildBody(*Body);
	}
}

// A welded child reports its root's mass. A body that is not simulated reports 0, whatever its
// override or scale.
float FPhysScene::GetMass(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Root = FindSimulatedRoot(*Data, Handle);
	return Root ? Root->MassKg : 0.f;
}

FVector FPhysScene::GetCenterOfMass(FPhysicsBodyHandle Handle) const
{
	if (const btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle))
	{
		return PhysicsUnits::ToEnginePosition(Rigid->getCenterOfMassPosition());
	}
	// Without a simulated rigid body, the body's own location stands in for the centre of mass,
	// and an unknown handle gives the origin.
	const FPhysicsBody* Body = Data->FindBody(Handle);
	return Body ? Body->Transform.GetLocation() : FVector(0.f);
}

void FPhysScene::SetLinearVelocity(FPhysicsBodyHandle Handle, const FVector& Velocity, bool bAddToCurrent)
{
	if (btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle))
	{
		// Velocity contains a length, so it takes the position conversion: 300 cm/s becomes 3 m/s.
		const btVector3 NewVelocity = PhysicsUnits::ToBulletPosition(Velocity);
		Rigid->setLinearVelocity(bAddToCurrent ? Rigid->getLinearVelocity() + NewVelocity : NewVelocity);
		Rigid->activate(true);
	}
}

FVector FPhysScene::GetLinearVelocity(FPhysicsBodyHandle Handle) const
{
	const btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle);
	return Rigid ? PhysicsUnits::ToEnginePosition(Rigid->getLinearVelocity()) : FVector(0.f);
}

FVector FPhysScene::GetVelocityAtPoint(FPhysicsBodyHandle Handle, const FVector& Point) const
{
	const btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle);
	if (!Rigid)
	{
		return FVector(0.f);
	}
	// Despite its name, getVelocityInLocalPoint expects an offset from the centre of mass in world
	// axes. It adds the spin's contribution at that offset to the linear velocity.
	const btVector3 Offset = PhysicsUnits::ToBulletPosition(Point) - Rigid->getCenterOfMassPosition();
	return PhysicsUnits::ToEnginePosition(Rigid->getVelocityInLocalPoint(Offset));
}

void FPhysScene::SetAngularVelocityInDegrees(FPhysicsBodyHandle Handle, const FVector& AngularVelocity, bool bAddToCurrent)
{
	if (btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle))
	{
		// Angular velocity has no length unit, so only degrees are converted to radians.
		const btVector3 NewVelocity = PhysicsUnits::ToBulletVector(AngularVelocity) * FMath::DegreesToRadians(1.f);
		Rigid->setAngularVelocity(bAddToCurrent ? Rigid->getAngularVelocity() + NewVelocity : NewVelocity);
		Rigid->activate(true);
	}
}

FVector FPhysScene::GetAngularVelocityInDegrees(FPhysicsBodyHandle Handle) const
{
	const btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle);
	return Rigid ? PhysicsUnits::ToEngineVector(Rigid->getAngularVelocity()) * FMath::RadiansToDegrees(1.f) : FVector(0.f);
}

// With bVelChange the value is added to the velocity regardless of mass; otherwise it is divided
// by the mass. For a 10 kg body, 1000 adds 1000 cm/s in the first case and 100 cm/s in the second.
void FPhysScene::AddImpulse(FPhysicsBodyHandle Handle, const FVector& Impulse, bool bVelChange)
{
	if (btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle))
	{
		Rigid->activate(true);
		const btVector3 Value = PhysicsUnits::ToBulletPosition(Impulse);
		if (bVelChange)
		{
			Rigid->setLinearVelocity(Rigid->getLinearVelocity() + Value);
		}
		else
		{
			Rigid->applyCentralImpulse(Value);
		}
	}
}

void FPhysScene::AddImpulseAtLocation(FPhysicsBodyHandle Handle, const FVector& Impulse, const FVector& Location)
{
	if (btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle))
	{
		Rigid->activate(true);
		Rigid->applyImpulse(PhysicsUnits::ToBulletPosition(Impulse), PhysicsUnits::ToBulletPosition(Location) - Rigid->getCenterOfMassPosition());
	}
}

void FPhysScene::AddForce(FPhysicsBodyHandle Handle, const FVector& Force, bool bAccelChange)
{
	if (FPhysicsBody* Root = FindSimulatedRoot(*Data, Handle))
	{
		// Waking is needed here because applying a central force in the pre-tick does not wake a
		// sleeping body.
		Root->Rigid->activate(true);
		(bAccelChange ? Root->PendingAcceleration : Root->PendingForce) += PhysicsUnits::ToBulletPosition(Force);
	}
}

void FPhysScene::AddForceAtLocation(FPhysicsBodyHandle Handle, const FVector& Force, const FVector& Location)
{
	if (FPhysicsBody* Root = FindSimulatedRoot(*Data, Handle))
	{
		Root->Rigid->activate(true);
		const btVector3 Value = PhysicsUnits::ToBulletPosition(Force);
		// The lever arm is fixed at the time of the call, so the torque stays the same in later
		// substeps even if the body moves. A 10 N force at right angles to a 0.5 m arm gives 5 N
		// m.
		const btVector3 Offset = PhysicsUnits::ToBulletPosition(Location) - Root->Rigid->getCenterOfMassPosition();
		Root->PendingForce += Value;
		Root->PendingTorque += Offset.cross(Value);
	}
}

void FPhysScene::AddTorqueInRadians(FPhysicsBodyHandle Handle, const FVector& Torque, bool bAccelChange)
{
	if (FPhysicsBody* Root = FindSimulatedRoot(*Data, Handle))
	{
		Root->Rigid->activate(true);
		if (bAccelChange)
		{
			// Angular acceleration is in rad/s^2 and holds no length, so it needs no unit scale.
			Root->PendingAngularAcceleration += PhysicsUnits::ToBulletVector(Torque);
		}
		else
		{
			// kg cm^2/s^2 to kg m^2/s^2.
			Root->PendingTorque += PhysicsUnits::ToBulletVector(Torque) * (PhysicsUnits::MetresPerUnit * PhysicsUnits::MetresPerUnit);
		}
	}
}

void FPhysScene::SetLinearDamping(FPhysicsBodyHandle Handle, float LinearDamping)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		Body->LinearDamping = LinearDamping;
		Data->RebuildBody(*Body);
	}
}

void FPhysScene::SetAngularDamping(FPhysicsBodyHandle Handle, float AngularDamping)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		Body->AngularDamping = AngularDamping;
		Data->RebuildBody(*Body);
	}
}

void FPhysScene::SetPhysicalMaterial(FPhysicsBodyHandle Handle, float Friction, float Restitution)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		Body->Friction = Friction;
		Body->Restitution = Restitution;
		// The values are stored on the addressed body, but the rigid body receives the root's.
		// Setting them on a welded child therefore leaves the current contact behaviour unchanged.
		FPhysicsBody& Root = Body->GetWeldRoot();
		Root.Rigid->setFriction(Root.Friction);
		Root.Rigid->setRestitution(Root.Restitution);
	}
}

void FPhysScene::SetSleepThresholds(FPhysicsBodyHandle Handle, float LinearThreshold, float AngularThreshold)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		Body->SleepLinearThreshold = LinearThreshold;
		Body->SleepAngularThreshold = AngularThreshold;
		FPhysicsBody& Root = Body->GetWeldRoot();
		// Only the root's thresholds reach Bullet, converted from cm/s to m/s and from degrees to
		// radians per second.
		Root.Rigid->setSleepingThresholds(Root.SleepLinearThreshold * PhysicsUnits::MetresPerUnit, FMath::DegreesToRadians(Root.SleepAngularThreshold));
	}
}

void FPhysScene::WakeUp(FPhysicsBodyHandle Handle)
{
	if (btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle))
	{
		Rigid->activate(true);
	}
}

void FPhysScene::PutToSleep(FPhysicsBodyHandle Handle)
{
	FPhysicsBody* Root = FindSimulatedRoot(*Data, Handle);
	// A held body is left awake and keeps its velocity.
	if (Root && !Data->IsHeld(*Root))
	{
		Root->Rigid->setLinearVelocity(btVector3(0, 0, 0));
		Root->Rigid->setAngularVelocity(btVector3(0, 0, 0));
		// The forced call sets the state even on a body whose deactivation is disabled, where
		// setActivationState would be ignored. The velocities are zeroed first so that old motion
		// does not resume on waking.
		Root->Rigid->forceActivationState(ISLAND_SLEEPING);
	}
}

bool FPhysScene::IsAwake(FPhysicsBodyHandle Handle) const
{
	const btRigidBody* Rigid = FindSimulatedRigid(*Data, Handle);
	// A body that is only about to fall asleep still counts as awake; one that is not simulated
	// does not.
	return Rigid && Rigid->isActive();
}
