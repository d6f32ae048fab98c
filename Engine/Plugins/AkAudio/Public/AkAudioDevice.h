#pragma once

#include "CoreMinimal.h"

class UAkAudioEvent;
class UAkComponent;

/** The id of one playing of an event; 0 means the event did not play. */
typedef uint32 AkPlayingID;

/** The playing id of an event that did not play. */
#define AK_INVALID_PLAYING_ID 0u

/** What a sound component asked of the sound engine. */
enum class EAkRecordedCallKind : uint8
{
	PostEvent,
	SetSwitch,
	SetRTPCValue,
	Stop,
};

/** One call to the sound engine, as recorded. */
struct FAkRecordedCall
{
	EAkRecordedCallKind Kind = EAkRecordedCallKind::PostEvent;
	/** The component that made the call. */
	const UAkComponent* Component = nullptr;
	/** PostEvent: the event asset, or null when posted by name (or not at all). */
	const UAkAudioEvent* Event = nullptr;
	/** PostEvent: the event name; SetSwitch: the switch group; SetRTPCValue: the game parameter. */
	FString Name;
	/** SetSwitch: the switch state. */
	FString State;
	/** SetRTPCValue: the value. */
	float Value = 0.f;
	/** SetRTPCValue: the time to reach the value, in ms. */
	int32 InterpolationTimeMs = 0;
	/** PostEvent: the id the event plays with (0 when it did not play). */
	AkPlayingID PlayingID = AK_INVALID_PLAYING_ID;
};

/**
 * The sound engine. Nothing is heard: every call is recorded, in call order, for tests to read. An event plays
 * (gets a playing id) when it has a name: the asset's name, else the one given.
 */
class AKAUDIO_API FAkAudioDevice
{
public:
	/** The one sound engine. */
	static FAkAudioDevice* Get();

	/** Posts an event (the asset's name wins over EventName); returns its playing id. */
	AkPlayingID PostEvent(const UAkAudioEvent* Event, const FString& EventName, const UAkComponent* Component);

	/** Sets a switch on a component's game object. */
	void SetSwitch(const FString& SwitchGroup, const FString& SwitchState, const UAkComponent* Component);

	/** Sets a game parameter on a component's game object, reached over InterpolationTimeMs. */
	void SetRTPCValue(const FString& RTPC, float Value, int32 InterpolationTimeMs, const UAkComponent* Component);

	/** Stops every event playing on a component's game object. */
	void StopGameObject(const UAkComponent* Component);

	/** Every call since the log was last cleared, in call order. */
	const TArray<FAkRecordedCall>& GetRecordedCalls() const
	{
		return RecordedCalls;
	}

	/** The recorded calls one component made, in call order. */
	TArray<FAkRecordedCall> GetRecordedCalls(const UAkComponent* Component) const;

	/** Empties the log. Playing ids keep counting. */
	void ClearRecordedCalls();

private:
	TArray<FAkRecordedCall> RecordedCalls;
	AkPlayingID LastPlayingID = AK_INVALID_PLAYING_ID;
};
