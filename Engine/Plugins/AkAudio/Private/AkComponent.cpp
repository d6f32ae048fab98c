/*
 * Forwards a component's sound requests to the one FAkAudioDevice, passing the component itself so
 * the device knows which game object to act on. The posting methods all funnel into PostAkEvent,
 * and unregistering can stop whatever the component still plays.
 */
#include "AkComponent.h"

#include "AkAudioDevice.h"
#include "AkAudioEvent.h"

UAkComponent::UAkComponent()
	: AkAudioEvent(nullptr)
	, bStopWhenOwnerDestroyed(true)
	, AttenuationScalingFactor(1.f)
{
}

int32 UAkComponent::PostAkEvent(UAkAudioEvent* AkEvent, const FString& in_EventName)
{
	return static_cast<int32>(FAkAudioDevice::Get()->PostEvent(AkEvent, in_EventName, this));
}

int32 UAkComponent::PostAkEventByName(const FString& in_EventName)
{
	// The null asset leaves the given name as the only way to identify the event.
	return PostAkEvent(nullptr, in_EventName);
}

int32 UAkComponent::PostAssociatedAkEvent()
{
	return PostAkEvent(AkAudioEvent, EventName);
}

void UAkComponent::SetSwitch(const FString& SwitchGroup, const FString& SwitchState)
{
	FAkAudioDevice::Get()->SetSwitch(SwitchGroup, SwitchState, this);
}

void UAkComponent::SetRTPCValue(const FString& RTPC, float Value, int32 InterpolationTimeMs)
{
	FAkAudioDevice::Get()->SetRTPCValue(RTPC, Value, InterpolationTimeMs, this);
}

void UAkComponent::Stop()
{
	FAkAudioDevice::Get()->StopGameObject(this);
}

void UAkComponent::SetStopWhenOwnerDestroyed(bool bInStopWhenOwnerDestroyed)
{
	bStopWhenOwnerDestroyed = bInStopWhenOwnerDestroyed;
}

void UAkComponent::OnUnregister()
{
	Super::OnUnregister();
	// A false flag keeps sounds playing only while there is an owner.
	if (bStopWhenOwnerDestroyed || GetOwner() == nullptr)
	{
		Stop();
	}
}
