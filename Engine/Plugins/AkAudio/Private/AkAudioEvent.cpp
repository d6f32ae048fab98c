/*
 * Starts an event asset as finite, with zero radius and durations.
 */
#include "AkAudioEvent.h"

UAkAudioEvent::UAkAudioEvent()
	: MaxAttenuationRadius(0.f)
	, IsInfinite(false)
	, MinimumDuration(0.f)
	, MaximumDuration(0.f)
{
}
