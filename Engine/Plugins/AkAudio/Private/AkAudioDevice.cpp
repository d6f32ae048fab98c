/*
 * Keeps a record of sound calls in one list, in the order they arrive, and plays nothing itself.
 * The single device is shared by its callers, so the calls of all components mix in the list until
 * GetRecordedCalls picks out those of one. Each entry fills only the fields its kind needs.
 */
#include "AkAudioDevice.h"

#include "AkAudioEvent.h"

FAkAudioDevice* FAkAudioDevice::Get()
{
	static FAkAudioDevice Device;
	return &Device;
}

AkPlayingID FAkAudioDevice::PostEvent(const UAkAudioEvent* Event, const FString& EventName, const UAkComponent* Component)
{
	FAkRecordedCall& Call = RecordedCalls.AddDefaulted_GetRef();
	Call.Kind = EAkRecordedCallKind::PostEvent;
	Call.Component = Component;
	Call.Event = Event;
	Call.Name = Event != nullptr ? Event->GetName() : EventName;
	// A post with neither asset nor name is still recorded, but takes no id from the counter.
	if (!Call.Name.IsEmpty())
	{
		Call.PlayingID = ++LastPlayingID;
	}
	return Call.PlayingID;
}

void FAkAudioDevice::SetSwitch(const FString& SwitchGroup, const FString& SwitchState, const UAkComponent* Component)
{
	FAkRecordedCall& Call = RecordedCalls.AddDefaulted_GetRef();
	Call.Kind = EAkRecordedCallKind::SetSwitch;
	Call.Component = Component;
	Call.Name = SwitchGroup;
	Call.State = SwitchState;
}

void FAkAudioDevice::SetRTPCValue(const FString& RTPC, float Value, int32 InterpolationTimeMs, const UAkComponent* Component)
{
	FAkRecordedCall& Call = RecordedCalls.AddDefaulted_GetRef();
	Call.Kind = EAkRecordedCallKind::SetRTPCValue;
	Call.Component = Component;
	Call.Name = RTPC;
	Call.Value = Value;
	Call.InterpolationTimeMs = InterpolationTimeMs;
}

void FAkAudioDevice::StopGameObject(const UAkComponent* Component)
{
	FAkRecordedCall& Call = RecordedCalls.AddDefaulted_GetRef();
	Call.Kind = EAkRecordedCallKind::Stop;
	Call.Component = Component;
}

TArray<FAkRecordedCall> FAkAudioDevice::GetRecordedCalls(const UAkComponent* Component) const
{
	return RecordedCalls.FilterByPredicate([Component](const FAkRecordedCall& Call) { return Call.Component == Component; });
}

void FAkAudioDevice::ClearRecordedCalls()
{
	// LastPlayingID is left as it is, so ids given after a clear go on from the earlier ones.
	RecordedCalls.Empty();
}
