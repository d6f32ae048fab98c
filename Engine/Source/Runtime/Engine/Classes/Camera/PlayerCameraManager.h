#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "PlayerCameraManager.generated.h"

class APlayerController;

/** One StartCameraFade call, as the camera manager received it. */
struct FCameraFadeRecord
{
	float FromAlpha = 0.f;
	float ToAlpha = 0.f;
	/** In seconds. */
	float Duration = 0.f;
	FLinearColor Color = FLinearColor::Black;
	bool bShouldFadeAudio = false;
	bool bHoldWhenFinished = false;
	/** World game seconds when the fade started. */
	float StartTime = 0.f;
};

/**
 * The camera of a player controller. It owns the screen fade: a fade runs from one opacity to another over a
 * duration, advancing with world time at the end of every frame; a new fade replaces the running one.
 */
UCLASS(NotPlaceable, Transient, BlueprintType, Blueprintable, config = Engine)
class ENGINE_API APlayerCameraManager : public AActor
{
	GENERATED_BODY()

public:
	APlayerCameraManager();

	/** Makes the camera the one of a player controller. */
	virtual void InitializeFor(APlayerController* PC);

	/** Advances the camera (and its fade) by DeltaTime seconds; the player controller calls it at the end of the frame. */
	virtual void UpdateCamera(float DeltaTime);

	/**
	 * Fades the screen to Color from FromAlpha to ToAlpha (0 clear, 1 opaque) over Duration seconds. When the fade
	 * ends it stops (the screen clears) unless bHoldWhenFinished.
	 */
	UFUNCTION(BlueprintCallable, Category = "Camera Fades")
	virtual void StartCameraFade(float FromAlpha, float ToAlpha, float Duration, FLinearColor Color,
		bool bShouldFadeAudio = false, bool bHoldWhenFinished = false);

	/** Ends the fade at once: the screen clears. */
	UFUNCTION(BlueprintCallable, Category = "Camera Fades")
	virtual void StopCameraFade();

	/** Every fade started, in order. */
	const TArray<FCameraFadeRecord>& GetCameraFadeHistory() const
	{
		return CameraFadeHistory;
	}

	/** The player controller this camera belongs to. */
	UPROPERTY(Transient)
	APlayerController* PCOwner;

	/** The colour the screen fades to. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Camera Fades")
	FLinearColor FadeColor;

	/** How opaque the fade is now, 0 to 1. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Camera Fades")
	float FadeAmount;

	/** The opacity the fade runs from (X) and to (Y). */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Camera Fades")
	FVector2D FadeAlpha;

	/** How long the fade runs, in seconds. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Camera Fades")
	float FadeTime;

	/** How long the fade still runs, in seconds. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Camera Fades")
	float FadeTimeRemaining;

	/** Whether a fade is shown. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Camera Fades")
	uint8 bEnableFading : 1;

	/** Whether the fade also fades the sound. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Camera Fades")
	uint8 bFadeAudio : 1;

	/** Whether the fade stays at its final opacity when it ends. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Camera Fades")
	uint8 bHoldFadeWhenFinished : 1;

	/** Whether the fade advances with time. */
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Camera Fades")
	uint8 bAutoAnimateFade : 1;

private:
	void UpdateFade(float DeltaTime);

	TArray<FCameraFadeRecord> CameraFadeHistory;
};
