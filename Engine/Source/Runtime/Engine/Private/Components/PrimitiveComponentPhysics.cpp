/*
 * Gives access to the mass, velocity, forces, damping and sleep state of the component's body.
 * Most calls ask GetBodyInstance for the body and then forward to it, while switching simulation,
 * hit notification, CalculateMass and the wake event flag use this component's own BodyInstance.
 * Readers fall back to a neutral value when there is no body.
 */
#include "Components/PrimitiveComponent.h"

#include "GameFramework/Actor.h"

// Simulation settings and the body's motion. Calls act on the body the component is welded into, if any.

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
	// A simulated body moves by itself: it leaves its parent unless welded to it.
	if (bSimulate && BodyInstance.IsValidBodyInstance() && GetAttachParent() != nullptr && !IsWelded() && !KeepsSimulatingWhenAttached())
	{
		// Detaching comes before simulation starts, and keeping the world transform leaves the
		// component where it is. Without a valid body nothing is detached here;
		// OnCreatePhysicsState does a similar check once the body exists.
		DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	// Goes to the component's own body, also while that is welded into another.
	BodyInstance.SetInstanceSimulatePhysics(bSimulate);
}

bool UPrimitiveComponent::IsSimulatingPhysics(FName BoneName) const
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	// False can mean either no body or a body that is not simulating.
	return Body != nullptr && Body->IsInstanceSimulatingPhysics();
}

void UPrimitiveComponent::SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision)
{
	BodyInstance.SetInstanceNotifyRBCollision(bNewNotifyRigidBodyCollision);
}

void UPrimitiveComponent::SetMassOverrideInKg(FName BoneName, float MassInKg, bool bOverrideMass)
{
	// GetBodyInstance as defined in this class ignores the bone name and does not return null. The
	// check covers a version that looks bodies up by bone.
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->SetMassOverride(MassInKg, bOverrideMass);
	}
}

float UPrimitiveComponent::GetMass() const
{
	const FBodyInstance* Body = GetBodyInstance();
	if (Body == nullptr)
	{
		return 0.f;
	}
	const float SimulatedMass = Body->GetBodyMass();
	// A body mass of 0 or less is taken as not available, and the mass is calculated instead. A
	// body reporting 12 gives 12; one reporting 0 gives the result of CalculateMass.
	return SimulatedMass > 0.f ? SimulatedMass : Body->CalculateMass();
}

float UPrimitiveComponent::CalculateMass(FName)
{
	// Uses the component's own body and ignores the bone name, so for a welded component it can
	// differ from GetMass.
	return BodyInstance.CalculateMass();
}

FVector UPrimitiveComponent::GetCenterOfMass(FName BoneName) const
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	// The && binds before the ?:, so a missing body and one that is not valid both fall back to
	// the component's location.
	return Body != nullptr && Body->IsValidBodyInstance() ? Body->GetCOMPosition() : GetComponentLocation();
}

void UPrimitiveComponent::SetEnableGravity(bool bGravityEnabled)
{
	if (FBodyInstance* Body = GetBodyInstance())
	{
		Body->SetEnableGravity(bGravityEnabled);
	}
}

bool UPrimitiveComponent::IsGravityEnabled() const
{
	const FBodyInstance* Body = GetBodyInstance();
	// Reads the stored flag, which says nothing about whether the body is simulating.
	return Body != nullptr && Body->bEnableGravity;
}

void UPrimitiveComponent::SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent, FName BoneName)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->SetLinearVelocity(NewVel, bAddToCurrent);
	}
}

FVector UPrimitiveComponent::GetPhysicsLinearVelocity(FName BoneName)
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	// A zero vector can mean no body as well as a body at rest.
	return Body != nullptr ? Body->GetUnrealWorldVelocity() : FVector::ZeroVector;
}

FVector UPrimitiveComponent::GetPhysicsLinearVelocityAtPoint(FVector Point, FName BoneName)
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	return Body != nullptr ? Body->GetUnrealWorldVelocityAtPoint(Point) : FVector::ZeroVector;
}

void UPrimitiveComponent::SetPhysicsAngularVelocityInDegrees(FVector NewAngVel, bool bAddToCurrent, FName BoneName)
{
	// Radians are the common form: 180 degrees per second about an axis is passed on as about
	// 3.14159. The conversion happens here once, so the radians version must not convert again.
	SetPhysicsAngularVelocityInRadians(FMath::DegreesToRadians(NewAngVel), bAddToCurrent, BoneName);
}

void UPrimitiveComponent::SetPhysicsAngularVelocityInRadians(FVector NewAngVel, bool bAddToCurrent, FName BoneName)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->SetAngularVelocityInRadians(NewAngVel, bAddToCurrent);
	}
}

FVector UPrimitiveComponent::GetPhysicsAngularVelocityInDegrees(FName BoneName) const
{
	// Converts the radians result back, so a missing body still reads as zero.
	return FMath::RadiansToDegrees(GetPhysicsAngularVelocityInRadians(BoneName));
}

FVector UPrimitiveComponent::GetPhysicsAngularVelocityInRadians(FName BoneName) const
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	return Body != nullptr ? Body->GetUnrealWorldAngularVelocityInRadians() : FVector::ZeroVector;
}

void UPrimitiveComponent::AddImpulse(FVector Impulse, FName BoneName, bool bVelChange)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->AddImpulse(Impulse, bVelChange);
	}
}

void UPrimitiveComponent::AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->AddImpulseAtPosition(Impulse, Location);
	}
}

void UPrimitiveComponent::AddForce(FVector Force, FName BoneName, bool bAccelChange)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		// The fixed true comes before bAccelChange. Keep this order, as swapping the two flags
		// would still compile.
		Body->AddForce(Force, true, bAccelChange);
	}
}

void UPrimitiveComponent::AddForceAtLocation(FVector Force, FVector Location, FName BoneName)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->AddForceAtPosition(Force, Location);
	}
}

void UPrimitiveComponent::AddTorqueInRadians(FVector Torque, FName BoneName, bool bAccelChange)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		// Has the same argument order as AddForce: the fixed true, then bAccelChange.
		Body->AddTorqueInRadians(Torque, true, bAccelChange);
	}
}

void UPrimitiveComponent::WakeRigidBody(FName BoneName)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->WakeInstance();
	}
}

void UPrimitiveComponent::PutRigidBodyToSleep(FName BoneName)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->PutInstanceToSleep();
	}
}

bool UPrimitiveComponent::RigidBodyIsAwake(FName BoneName) const
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	// A missing body counts as not awake.
	return Body != nullptr && Body->IsInstanceAwake();
}

bool UPrimitiveComponent::IsAnyRigidBodyAwake()
{
	// Asks about one body, the one found for the default bone name.
	return RigidBodyIsAwake();
}

void UPrimitiveComponent::SetLinearDamping(float InDamping)
{
	if (FBodyInstance* Body = GetBodyInstance())
	{
		Body->SetLinearDamping(InDamping);
	}
}

float UPrimitiveComponent::GetLinearDamping() const
{
	const FBodyInstance* Body = GetBodyInstance();
	// Without a body the damping reads as 0, which is also a possible setting.
	return Body != nullptr ? Body->LinearDamping : 0.f;
}

void UPrimitiveComponent::SetAngularDamping(float InDamping)
{
	if (FBodyInstance* Body = GetBodyInstance())
	{
		Body->SetAngularDamping(InDamping);
	}
}

float UPrimitiveComponent::GetAngularDamping() const
{
	const FBodyInstance* Body = GetBodyInstance();
	return Body != nullptr ? Body->AngularDamping : 0.f;
}

void UPrimitiveComponent::DispatchWakeEvents(ESleepEvent WakeEvent, FName BoneName)
{
	// The component's own flag decides, so events are dropped here unless it asked for them,
	// whatever body it is welded into.
	if (!BodyInstance.bGenerateWakeEvents)
	{
		return;
	}
	// Any event other than SET_Wakeup is reported as falling asleep.
	if (WakeEvent == ESleepEvent::SET_Wakeup)
	{
		OnComponentWake.Broadcast(this, BoneName);
	}
	else
	{
		OnComponentSleep.Broadcast(this, BoneName);
	}
}
