/*
 * Runs camera fades on the player's camera manager and checks their amount, remaining time and
 * history after a counted number of frames. FCameraFadeTest starts a game and keeps the camera
 * manager; FCameraFadeHoldTest repeats one test with and without holding the final value. Expected
 * numbers follow from the frame length of 1/64 s.
 */
#include "Camera/PlayerCameraManager.h"
#include "GameTest.h"
#include "TimerManager.h"

namespace
{
	/** Frames of 1/64 s; a fade of 0.5 s lasts 32 of them. */
	constexpr float Frame = FTestWorld::DefaultDeltaSeconds;

	class FCameraFadeTest : public FGameTest
	{
	protected:
		void SetUp() override
		{
			// The base sets the game mode class, which must happen before StartGame begins play.
			FGameTest::SetUp();
			StartGame();
			Camera = Controller->PlayerCameraManager;
		}

		APlayerCameraManager* Camera = nullptr;
	};

	class FCameraFadeHoldTest : public FCameraFadeTest, public ::testing::WithParamInterface<bool>
	{
	};
}

TEST_P(FCameraFadeHoldTest, AFadeAdvancesWithTimeAndEndsAsAsked)
{
	const bool bHold = GetParam();
	Camera->StartCameraFade(0.f, 1.f, 0.5f, FLinearColor::Red, true, bHold);

	// 16 frames are 0.25 s, half of the fade, so the amount is 0.5 and 0.25 s remain.
	Level.Tick(Frame, 16);
	EXPECT_TRUE(Camera->bEnableFading);
	EXPECT_FLOAT_EQ(Camera->FadeAmount, 0.5f);
	EXPECT_FLOAT_EQ(Camera->FadeTimeRemaining, 0.25f);
	EXPECT_EQ(Camera->FadeColor, FLinearColor::Red);
	EXPECT_EQ(Camera->FadeAlpha, FVector2D(0.f, 1.f));
	EXPECT_TRUE(Camera->bFadeAudio);

	// 33 frames in total, one past the 32 the fade lasts. A held fade stays enabled at 1;
	// otherwise fading is switched off and the amount returns to 0.
	Level.Tick(Frame, 17);
	EXPECT_EQ(Camera->bEnableFading, bHold);
	EXPECT_FLOAT_EQ(Camera->FadeAmount, bHold ? 1.f : 0.f);
	EXPECT_FLOAT_EQ(Camera->FadeTimeRemaining, 0.f);
}

INSTANTIATE_TEST_SUITE_P(HoldOrNot, FCameraFadeHoldTest, ::testing::Values(false, true),
	[](const ::testing::TestParamInfo<bool>& Info) { return Info.param ? "Held" : "NotHeld"; });

TEST_F(FCameraFadeTest, ANewFadeReplacesTheRunningOne)
{
	Camera->StartCameraFade(0.f, 1.f, 0.5f, FLinearColor::Black);
	Level.Tick(Frame, 16);
	Camera->StartCameraFade(1.f, 0.5f, 0.25f, FLinearColor::White, false, true);
	// 8 frames are 0.125 s, half of the second fade: midway from 1 to 0.5 is 0.75.
	Level.Tick(Frame, 8);

	EXPECT_FLOAT_EQ(Camera->FadeAmount, 0.75f);
	EXPECT_EQ(Camera->FadeColor, FLinearColor::White);
	const TArray<FCameraFadeRecord>& History = Camera->GetCameraFadeHistory();
	ASSERT_EQ(History.Num(), 2);
	EXPECT_EQ(History[1].FromAlpha, 1.f);
	EXPECT_EQ(History[1].ToAlpha, 0.5f);
	EXPECT_EQ(History[1].Duration, 0.25f);
	EXPECT_EQ(History[1].Color, FLinearColor::White);
	EXPECT_FALSE(History[1].bShouldFadeAudio);
	EXPECT_TRUE(History[1].bHoldWhenFinished);
	// The first 16 frames put the replacement at 16/64 = 0.25 s of world time.
	EXPECT_FLOAT_EQ(History[1].StartTime, 0.25f);
}

TEST_F(FCameraFadeTest, AFadeStartedDuringAFrameAdvancesAtTheEndOfThatFrame)
{
	Level.Tick(Frame, 4);
	// The timer fires within the fifth frame, so the fade begins in mid-frame instead of between
	// frames.
	Level->GetTimerManager().SetTimerForNextTick([this]
	{
		Camera->StartCameraFade(0.f, 1.f, 0.25f, FLinearColor::Black);
	});
	Level.Tick();

	ASSERT_EQ(Camera->GetCameraFadeHistory().Num(), 1);
	EXPECT_FLOAT_EQ(Camera->GetCameraFadeHistory()[0].StartTime, 5.f * Frame);
	// That same frame already counts: (1/64) / 0.25 = 0.0625.
	EXPECT_FLOAT_EQ(Camera->FadeAmount, Frame / 0.25f);
}

TEST_F(FCameraFadeTest, AFadeStandsStillWhileTheGameIsPaused)
{
	Camera->StartCameraFade(0.f, 1.f, 0.5f, FLinearColor::Black);
	Level.Tick(Frame, 8);
	Level->SetPause(true);
	// These 8 frames add nothing; the amount stays at 8/32 = 0.25 from before the pause.
	Level.Tick(Frame, 8);

	EXPECT_FLOAT_EQ(Camera->FadeAmount, 0.25f);

	// Stopping takes effect without a tick, even while paused.
	Camera->StopCameraFade();
	EXPECT_FALSE(Camera->bEnableFading);
	EXPECT_EQ(Camera->FadeAmount, 0.f);
}
