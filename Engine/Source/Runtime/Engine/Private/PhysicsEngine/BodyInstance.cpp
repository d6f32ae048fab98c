/*
 * Keeps a body's collision settings and turns them into the filter its scene uses. Settings come
 * from a named profile or from single setters, which mark the profile as custom because it no
 * longer describes them. Changes are stored first and then pushed through UpdatePhysicsFilterData,
 * which does nothing while there is no body; InitBody builds the filter from the stored values
 * later.
 */
#include "PhysicsEngine/BodyInstance.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"

// Collision settings and the scene filter they give.

FBodyInstance::FBodyInstance()
	: bSimulatePhysics(false)
	, bOverrideMass(false)
	, bEnableGravity(true)
	, bNotifyRigidBodyCollision(false)
	, bGenerateWakeEvents(false)
	, bStartAwake(true)
	, MassInKgOverride(100.f)
	, MassScale(1.f)
	, LinearDamping(0.01f)
	, AngularDamping(0.f)
	, CollisionProfileName(UCollisionProfile::CustomCollisionProfileName)
	, CollisionEnabled(ECollisionEnabled::QueryAndPhysics)
	, ObjectType(ECC_WorldStatic)
{
}

void FBodyInstance::SetCollisionProfileName(FName InCollisionProfileName)
{
	const FName OldProfileName = CollisionProfileName;
	CollisionProfileName = InCollisionProfileName;
	// LoadProfileData reads the name from the member, so the new name is set first and put back if
	// no such profile exists. The settings are still untouched in that case.
	if (!LoadProfileData())
	{
		CollisionProfileName = OldProfileName;
		return;
	}
	UpdatePhysicsFilterData();
}

bool FBodyInstance::LoadProfileData()
{
	const FCollisionResponseTemplate* Profile = UCollisionProfile::Get()->GetProfileByName(CollisionProfileName);
	if (Profile == nullptr)
	{
		return false;
	}
	CollisionEnabled = Profile->CollisionEnabled;
	ObjectType = Profile->ObjectType;
	ResponseToChannels = Profile->ResponseToChannels;
	return true;
}

void FBodyInstance::InvalidateCollisionProfileName()
{
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

void FBodyInstance::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	// Compares with the stored setting, not the effective one, so setting the present value again
	// keeps the profile name.
	if (CollisionEnabled != NewType)
	{
		InvalidateCollisionProfileName();
		CollisionEnabled = NewType;
		UpdatePhysicsFilterData();
	}
}

void FBodyInstance::SetObjectType(ECollisionChannel Channel)
{
	if (ObjectType != Channel)
	{
		InvalidateCollisionProfileName();
		ObjectType = Channel;
		UpdatePhysicsFilterData();
	}
}

bool FBodyInstance::SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// False means the container reported no change, so the profile name and the scene filter are
	// left alone.
	if (!ResponseToChannels.SetResponse(Channel, NewResponse))
	{
		return false;
	}
	InvalidateCollisionProfileName();
	UpdatePhysicsFilterData();
	return true;
}

bool FBodyInstance::SetResponseToAllChannels(ECollisionResponse NewResponse)
{
	if (!ResponseToChannels.SetAllChannels(NewResponse))
	{
		return false;
	}
	InvalidateCollisionProfileName();
	UpdatePhysicsFilterData();
	return true;
}

bool FBodyInstance::SetResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (ResponseToChannels == NewResponses)
	{
		return false;
	}
	ResponseToChannels = NewResponses;
	InvalidateCollisionProfileName();
	UpdatePhysicsFilterData();
	return true;
}

ECollisionEnabled::Type FBodyInstance::GetEffectiveCollisionEnabled() const
{
	const UPrimitiveComponent* Component = OwnerComponent.Get();
	const AActor* Owner = Component != nullptr ? Component->GetOwner() : nullptr;
	// An actor with collision switched off overrides the body's setting without overwriting it, so
	// the stored value applies again once the actor allows collision. The scene learns of such a
	// switch when the filter is next pushed.
	if (Owner != nullptr && !Owner->GetActorEnableCollision())
	{
		return ECollisionEnabled::NoCollision;
	}
	return CollisionEnabled;
}

FBodyCollisionFilter FBodyInstance::MakeCollisionFilter() const
{
	FBodyCollisionFilter Filter;
	Filter.ObjectChannel = static_cast<uint8>(ObjectType.GetValue());
	for (int32 Channel = 0; Channel < FPhysicsResponseContainer::NumChannels; ++Channel)
	{
		// The cast carries the number over, so both response enumerations must use the same values
		// and channel order.
		Filter.Responses.SetResponse(Channel, static_cast<EPhysicsResponse>(ResponseToChannels.EnumArray[Channel]));
	}
	// The values of the two enumerations match.
	Filter.CollisionEnabled = static_cast<EPhysicsCollisionEnabled>(GetEffectiveCollisionEnabled());
	const UPrimitiveComponent* Component = OwnerComponent.Get();
	// A body without a component generates overlap events.
	Filter.bGenerateOverlapEvents = Component == nullptr || Component->GetGenerateOverlapEvents();
	return Filter;
}

void FBodyInstance::UpdatePhysicsFilterData()
{
	if (IsValidBodyInstance())
	{
		SceneState.Scene->SetCollisionFilter(SceneState.Handle, MakeCollisionFilter());
	}
}
