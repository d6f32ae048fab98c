/*
 * Runs a timed camera fade for a player and keeps a record of each fade started. StartCameraFade
 * sets the whole state, UpdateCamera moves it on each frame, and it ends by itself or through
 * StopCameraFade unless it is to be held.
 */
#include "Camera/PlayerCameraManager.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

APlayerCameraManager::APlayerCameraManager()
	: PCOwner(nullptr)
	, FadeColor(FLinearColor::Black)
	, FadeAmount(0.f)
	, FadeAlpha(0.f, 0.f)
	, FadeTime(0.f)
	, FadeTimeRemaining(0.f)
	, bEnableFading(false)
	, bFadeAudio(false)
	, bHoldFadeWhenFinished(false)
	, bAutoAnimateFade(false)
{
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
	PCOwner = PC;
}

void APlayerCameraManager::UpdateCamera(float DeltaTime)
{
	UpdateFade(DeltaTime);
}

void APlayerCameraManager::StartCameraFade(float FromAlpha, float ToAlpha, float Duration, FLinearColor Color,
	bool bShouldFadeAudio, bool bHoldWhenFinished)
{
	bEnableFading = true;
	bAutoAnimateFade = true;
	FadeColor = Color;
	FadeAlpha = FVector2D(FromAlpha, ToAlpha);
	FadeTime = Duration;
	FadeTimeRemaining = Duration;
	FadeAmount = FromAlpha;
	bFadeAudio = bShouldFadeAudio;
	bHoldFadeWhenFinished = bHoldWhenFinished;

	FCameraFadeRecord& Record = CameraFadeHistory.AddDefaulted_GetRef();
	Record.FromAlpha = FromAlpha;
	Record.ToAlpha = ToAlpha;
	Record.Duration = Duration;
	Record.Color = Color;
	Record.bShouldFadeAudio = bShouldFadeAudio;
	Record.bHoldWhenFinished = bHoldWhenFinished;
	// Without a world the record's start time is 0.
	Record.StartTime = GetWorld() != nullptr ? GetWorld()->GetTimeSeconds() : 0.f;
}

void APlayerCameraManager::StopCameraFade()
{
	if (!bEnableFading)
	{
		return;
	}
	bEnableFading = false;
	FadeAmount = 0.f;
	FadeTimeRemaining = 0.f;
	bFadeAudio = false;
}

void APlayerCameraManager::UpdateFade(float DeltaTime)
{
	if (!bEnableFading || !bAutoAnimateFade)
	{
		return;
	}
	FadeTimeRemaining = FMath::Max(FadeTimeRemaining - DeltaTime, 0.f);
	// Fading from 0 to 1 over 2 s, after 0.5 s there is 1.5 s left, so the amount is 1 - 1.5 / 2 =
	// 0.25. A duration of zero jumps straight to the target.
	FadeAmount = FadeTime > 0.f ? FadeAlpha.X + (1.f - FadeTimeRemaining / FadeTime) * (FadeAlpha.Y - FadeAlpha.X) : FadeAlpha.Y;
	// A held fade stays at its target; otherwise the amount drops to 0 in the same update that
	// reaches it.
	if (!bHoldFadeWhenFinished && FadeTimeRemaining <= 0.f)
	{
		StopCameraFade();
	}
}
