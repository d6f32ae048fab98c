/*
 * Controls how the body moves: body type, mass, velocities, forces, damping, gravity and sleep.
 * Lasting settings such as damping are stored in members and also sent to the scene if a body
 * exists, so InitBody can apply them to a body made later. Momentary actions such as impulses and
 * velocities are not stored and are lost without a body. Mass can also be worked out without a
 * body, by weighing a temporary one in a separate scene.
 */
#include "PhysicsEngine/BodyInstance.h"

#include "Components/PrimitiveComponent.h"
#include "Physics/PhysScene.h"
#include "PhysicsEngine/BodySetup.h"

// Simulation: body type, mass, velocities, forces, gravity, damping, sleep and notifications.

namespace
{
	/** A scene of its own in which bodies are made only to be weighed. */
	FPhysScene& GetMassScene()
	{
		// Built on first use and shared by later calls.
		static FPhysScene Scene;
		return Scene;
	}
}

void FBodyInstance::SetInstanceSimulatePhysics(bool bSimulate)
{
	// An unchanged flag returns early, so the body type is not sent again.
	if (static_cast<bool>(bSimulatePhysics) == bSimulate)
	{
		return;
	}
	bSimulatePhysics = bSimulate;
	UpdateBodyType();
}

bool FBodyInstance::ShouldBodyMoveBySimulation() const
{
	if (!bSimulatePhysics)
	{
		return false;
	}
	const UPrimitiveComponent* Component = OwnerComponent.Get();
	return Component == nullptr || !Component->KeepsSimulatingWhenAttached() || Component->GetAttachParent() == nullptr
		|| Component->IsWelded();
}

void FBodyInstance::UpdateBodyType()
{
	if (!IsValidBodyInstance())
	{
		return;
	}
	// Makes the same choice as GetBodyType does at creation, so a body switched later ends up with
	// the type it would have been created with. Keep the two in step.
	EPhysicsBodyType BodyType = EPhysicsBodyType::Simulated;
	if (!ShouldBodyMoveBySimulation())
	{
		const UPrimitiveComponent* Component = OwnerComponent.Get();
		BodyType = Component != nullptr && !Component->IsMoveable() ? EPhysicsBodyType::Static : EPhysicsBodyType::Kinematic;
	}
	SceneState.Scene->SetBodyType(SceneState.Handle, BodyType);
}

bool FBodyInstance::IsInstanceSimulatingPhysics() const
{
	// Reports the request plus the presence of a body, not the body type: it can be true while
	// ShouldBodyMoveBySimulation is false and the body is kinematic.
	return bSimulatePhysics && IsValidBodyInstance();
}

void FBodyInstance::SetMassOverride(float MassInKg, bool bNewOverrideMass)
{
	bOverrideMass = bNewOverrideMass;
	// The mass is stored even when the override is off.
	MassInKgOverride = MassInKg;
	UpdateMassProperties();
}

void FBodyInstance::UpdateMassProperties()
{
	if (IsValidBodyInstance())
	{
		// Scale and override are sent together, so SetMassScale and SetMassOverride can share this
		// method.
		SceneState.Scene->SetMassScale(SceneState.Handle, MassScale);
		SceneState.Scene->SetMassOverrideInKg(SceneState.Handle, MassInKgOverride, bOverrideMass);
	}
}

float FBodyInstance::GetBodyMass() const
{
	// Asks the scene for the live body's mass, and is zero without one; CalculateMass can give a
	// figure before the body exists.
	return IsValidBodyInstance() ? SceneState.Scene->GetMass(SceneState.Handle) : 0.f;
}

float FBodyInstance::CalculateMass() const
{
	const UBodySetup* Setup = GetBodySetup();
	// Before InitBody there is no setup in SceneState, so the component's is used. With neither,
	// the mass is zero.
	if (Setup == nullptr && OwnerComponent.IsValid())
	{
		Setup = OwnerComponent->GetBodySetup();
	}
	if (Setup == nullptr)
	{
		return 0.f;
	}
	const UPrimitiveComponent* Component = OwnerComponent.Get();
	FPhysicsBodyDesc Desc;
	Desc.AggGeom = Setup->AggGeom;
	// These are fixed values instead of the body's own, so the result does not depend on whether
	// it simulates or collides at the moment.
	Desc.BodyType = EPhysicsBodyType::Simulated;
	Desc.Filter.CollisionEnabled = EPhysicsCollisionEnabled::PhysicsOnly;
	// Scale changes the volume and so the mass. It comes from the live body, then from the
	// component, then defaults to 1; position and rotation are left at their defaults.
	Desc.Transform.SetScale3D(IsValidBodyInstance() ? GetUnrealWorldTransform().GetScale3D()
		: Component != nullptr ? Component->GetComponentScale() : FVector(1.f));
	Desc.bOverrideMass = bOverrideMass;
	Desc.MassInKgOverride = MassInKgOverride;
	Desc.MassScale = MassScale;
	FPhysScene& Scene = GetMassScene();
	const FPhysicsBodyHandle Weighed = Scene.CreateBody(Desc);
	const float Mass = Scene.GetMass(Weighed);
	// The scene outlives the call, so the temporary body has to be removed or such bodies would
	// pile up.
	Scene.DestroyBody(Weighed);
	return Mass;
}

FVector FBodyInstance::GetCOMPosition() const
{
	// A zero vector stands for no body here, but it is also a valid position, so check for a body
	// first where that matters.
	return IsValidBodyInstance() ? SceneState.Scene->GetCenterOfMass(SceneState.Handle) : FVector::ZeroVector;
}

void FBodyInstance::SetLinearVelocity(const FVector& NewVel, bool bAddToCurrent)
{
	if (IsValidBodyInstance())
	{
		// With bAddToCurrent the vector is added to the present velocity instead of replacing it.
		SceneState.Scene->SetLinearVelocity(SceneState.Handle, NewVel, bAddToCurrent);
	}
}

FVector FBodyInstance::GetUnrealWorldVelocity() const
{
	return IsValidBodyInstance() ? SceneState.Scene->GetLinearVelocity(SceneState.Handle) : FVector::ZeroVector;
}

FVector FBodyInstance::GetUnrealWorldVelocityAtPoint(const FVector& Point) const
{
	return IsValidBodyInstance() ? SceneState.Scene->GetVelocityAtPoint(SceneState.Handle, Point) : FVector::ZeroVector;
}

void FBodyInstance::SetAngularVelocityInRadians(const FVector& NewAngVel, bool bAddToCurrent)
{
	if (IsValidBodyInstance())
	{
		// The scene works in degrees per second, so the value is converted on the way in and back
		// again in the getter: pi about Z is sent as 180.
		SceneState.Scene->SetAngularVelocityInDegrees(SceneState.Handle, FMath::RadiansToDegrees(NewAngVel), bAddToCurrent);
	}
}

FVector FBodyInstance::GetUnrealWorldAngularVelocityInRadians() const
{
	return IsValidBodyInstance() ? FMath::DegreesToRadians(SceneState.Scene->GetAngularVelocityInDegrees(SceneState.Handle)) : FVector::ZeroVector;
}

void FBodyInstance::AddImpulse(const FVector& Impulse, bool bVelChange)
{
	if (IsValidBodyInstance())
	{
		// With bVelChange the vector is taken as a change in velocity, so mass does not matter.
		SceneState.Scene->AddImpulse(SceneState.Handle, Impulse, bVelChange);
	}
}

void FBodyInstance::AddImpulseAtPosition(const FVector& Impulse, const FVector& Position)
{
	if (IsValidBodyInstance())
	{
		SceneState.Scene->AddImpulseAtLocation(SceneState.Handle, Impulse, Position);
	}
}

// The unnamed bool has no effect. With bAccelChange the vector is an acceleration, independent of
// mass.
void FBodyInstance::AddForce(const FVector& Force, bool, bool bAccelChange)
{
	if (IsValidBodyInstance())
	{
		SceneState.Scene->AddForce(SceneState.Handle, Force, bAccelChange);
	}
}

void FBodyInstance::AddForceAtPosition(const FVector& Force, const FVector& Position, bool)
{
	if (IsValidBodyInstance())
	{
		SceneState.Scene->AddForceAtLocation(SceneState.Handle, Force, Position);
	}
}

void FBodyInstance::AddTorqueInRadians(const FVector& Torque, bool, bool bAccelChange)
{
	if (IsValidBodyInstance())
	{
		// Passed on without conversion, since this scene call takes radians, unlike the angular
		// velocity calls.
		SceneState.Scene->AddTorqueInRadians(SceneState.Handle, Torque, bAccelChange);
	}
}

void FBodyInstance::SetEnableGravity(bool bInGravityEnabled)
{
	// Stored before the check, so a setting made before InitBody still reaches the new body.
	bEnableGravity = bInGravityEnabled;
	if (IsValidBodyInstance())
	{
		SceneState.Scene->SetEnableGravity(SceneState.Handle, bInGravityEnabled);
	}
}

void FBodyInstance::SetLinearDamping(float InDamping)
{
	LinearDamping = InDamping;
	if (IsValidBodyInstance())
	{
		SceneState.Scene->SetLinearDamping(SceneState.Handle, InDamping);
	}
}

void FBodyInstance::SetAngularDamping(float InDamping)
{
	AngularDamping = InDamping;
	if (IsValidBodyInstance())
	{
		SceneState.Scene->SetAngularDamping(SceneState.Handle, InDamping);
	}
}

void FBodyInstance::SetMassScale(float InMassScale)
{
	MassScale = InMassScale;
	UpdateMassProperties();
}

void FBodyInstance::WakeInstance()
{
	// Changes the present body alone; bStartAwake, which decides how a new one begins, is not
	// touched.
	if (IsValidBodyInstance())
	{
		SceneState.Scene->WakeUp(SceneState.Handle);
	}
}

void FBodyInstance::PutInstanceToSleep()
{
	if (IsValidBodyInstance())
	{
		SceneState.Scene->PutToSleep(SceneState.Handle);
	}
}

bool FBodyInstance::IsInstanceAwake() const
{
	// False can mean asleep or no body at all.
	return IsValidBodyInstance() && SceneState.Scene->IsAwake(SceneState.Handle);
}

void FBodyInstance::SetInstanceNotifyRBCollision(bool bNewNotifyCollision)
{
	// Kept for InitBody as well, so the choice survives the body being remade.
	bNotifyRigidBodyCollision = bNewNotifyCollision;
	if (IsValidBodyInstance())
	{
		SceneState.Scene->SetNotifyRigidBodyCollision(SceneState.Handle, bNewNotifyCollision);
	}
}
