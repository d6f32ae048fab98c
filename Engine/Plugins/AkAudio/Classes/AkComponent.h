#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "AkComponent.generated.h"

class UAkAudioEvent;

/**
 * A place sounds play from: it posts events and sets switches and game parameters on its own game object. The
 * calls go to the sound engine (FAkAudioDevice), which records them.
 */
UCLASS(ClassGroup = Audiokinetic, BlueprintType, HideCategories = (Transform, Rendering, Mobility, LOD, Component, Activation),
	meta = (BlueprintSpawnableComponent))
class AKAUDIO_API UAkComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UAkComponent();

	/**
	 * Posts an event on this component: the asset when given, else the event of that name. Returns the playing id,
	 * 0 when nothing plays (no asset and no name). A null event is recorded like any other.
	 */
	UFUNCTION(BlueprintCallable, Category = "Audiokinetic|AkComponent")
	int32 PostAkEvent(UAkAudioEvent* AkEvent, const FString& in_EventName);

	/** Posts the event of that name on this component; returns the playing id. */
	UFUNCTION(BlueprintCallable, Category = "Audiokinetic|AkComponent")
	int32 PostAkEventByName(const FString& in_EventName);

	/** Posts the component's own event (AkAudioEvent, else EventName); returns the playing id. */
	UFUNCTION(BlueprintCallable, Category = "Audiokinetic|AkComponent")
	int32 PostAssociatedAkEvent();

	/** Sets a switch group to a state on this component. */
	UFUNCTION(BlueprintCallable, Category = "Audiokinetic|AkComponent")
	void SetSwitch(const FString& SwitchGroup, const FString& SwitchState);

	/** Sets a game parameter on this component, reached over InterpolationTimeMs (ms). */
	UFUNCTION(BlueprintCallable, Category = "Audiokinetic|AkComponent")
	void SetRTPCValue(const FString& RTPC, float Value, int32 InterpolationTimeMs);

	/** Stops every event playing on this component. */
	UFUNCTION(BlueprintCallable, Category = "Audiokinetic|AkComponent")
	void Stop();

	/** Sets whether the component's sounds stop when it leaves the world with its owner. */
	UFUNCTION(BlueprintCallable, Category = "Audiokinetic|AkComponent")
	void SetStopWhenOwnerDestroyed(bool bInStopWhenOwnerDestroyed);

	/** The event PostAssociatedAkEvent posts. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AkComponent")
	UAkAudioEvent* AkAudioEvent;

	/** The name of the event PostAssociatedAkEvent posts when AkAudioEvent is not set. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AkComponent")
	FString EventName;

	/** The component's sounds stop when it is unregistered with its owner. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AkComponent")
	bool bStopWhenOwnerDestroyed;

	/** Scales the attenuation distances of the component's sounds. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AkComponent")
	float AttenuationScalingFactor;

protected:
	void OnUnregister() override;
};
