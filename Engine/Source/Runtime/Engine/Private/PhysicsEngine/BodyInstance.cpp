#include "PhysicsEngine/BodyInstance.h"

FBodyInstance::FBodyInstance()
	: bSimulatePhysics(false)
	, bOverrideMass(false)
	, bEnableGravity(true)
	, bNotifyRigidBodyCollision(false)
	, bGenerateWakeEvents(false)
	, bStartAwake(true)
	, MassInKgOverride(100.f)
	, LinearDamping(0.01f)
	, AngularDamping(0.f)
	, CollisionProfileName(TEXT("Custom"))
	, CollisionEnabled(ECollisionEnabled::QueryAndPhysics)
	, ObjectType(ECC_WorldStatic)
{
}

void FBodyInstance::SetCollisionProfileName(FName InCollisionProfileName)
{
	CollisionProfileName = InCollisionProfileName;
}

void FBodyInstance::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
}

void FBodyInstance::SetObjectType(ECollisionChannel Channel)
{
	ObjectType = Channel;
}

bool FBodyInstance::SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	return ResponseToChannels.SetResponse(Channel, NewResponse);
}

bool FBodyInstance::SetResponseToAllChannels(ECollisionResponse NewResponse)
{
	return ResponseToChannels.SetAllChannels(NewResponse);
}

bool FBodyInstance::SetResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (ResponseToChannels == NewResponses)
	{
		return false;
	}
	ResponseToChannels = NewResponses;
	return true;
}

void FBodyInstance::SetInstanceSimulatePhysics(bool bSimulate)
{
	bSimulatePhysics = bSimulate;
}

void FBodyInstance::SetMassOverride(float MassInKg, bool bNewOverrideMass)
{
	bOverrideMass = bNewOverrideMass;
	MassInKgOverride = MassInKg;
}
