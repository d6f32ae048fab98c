#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "AkAudioEvent.generated.h"

/** A sound event asset: what a sound component posts. Its object name is the event's name. */
UCLASS(BlueprintType)
class AKAUDIO_API UAkAudioEvent : public UObject
{
	GENERATED_BODY()

public:
	UAkAudioEvent();

	/** Distance beyond which the event is not heard, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AkAudioEvent")
	float MaxAttenuationRadius;

	/** The event plays until it is stopped. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AkAudioEvent")
	bool IsInfinite;

	/** The shortest the event plays, in s. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AkAudioEvent")
	float MinimumDuration;

	/** The longest the event plays, in s. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AkAudioEvent")
	float MaximumDuration;
};
