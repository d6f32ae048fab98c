/*
 * Plays dynamic force feedback on the player's controller and checks both the motor values in
 * effect and the history of calls. One parameterized test maps motors to hands; the others cover
 * overlapping pulses and a pulse controlled through latent action info. Motor values are read
 * straight after a call as well as after ticks, so they must follow without waiting for a frame.
 */
#include "GameTest.h"

namespace
{
	constexpr float Frame = FTestWorld::DefaultDeltaSeconds;

	// The four motor switches passed in, then the hands the record should name.
	struct FMotorCase
	{
		const char* Name;
		bool bLeftLarge;
		bool bLeftSmall;
		bool bRightLarge;
		bool bRightSmall;
		bool bLeftHand;
		bool bRightHand;
	};

	void PrintTo(const FMotorCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FForceFeedbackTest : public FGameTest
	{
	protected:
		void SetUp() override
		{
			FGameTest::SetUp();
			StartGame();
		}
	};

	class FForceFeedbackHandTest : public FForceFeedbackTest, public ::testing::WithParamInterface<FMotorCase>
	{
	};
}

TEST_P(FForceFeedbackHandTest, APulseIsRecordedForTheHandsOfItsMotors)
{
	const FMotorCase& Case = GetParam();
	// The same intensity goes to each chosen motor; a motor left out must read 0.
	Controller->PlayDynamicForceFeedback(0.6f, 0.25f, Case.bLeftLarge, Case.bLeftSmall, Case.bRightLarge, Case.bRightSmall);

	const TArray<FDynamicForceFeedbackRecord>& History = Controller->GetDynamicForceFeedbackHistory();
	ASSERT_EQ(History.Num(), 1);
	EXPECT_EQ(History[0].Intensity, 0.6f);
	EXPECT_EQ(History[0].Duration, 0.25f);
	EXPECT_EQ(History[0].Action, EDynamicForceFeedbackAction::Start);
	EXPECT_EQ(History[0].AffectsLeftHand(), Case.bLeftHand);
	EXPECT_EQ(History[0].AffectsRightHand(), Case.bRightHand);
	const FForceFeedbackValues& Values = Controller->GetForceFeedbackValues();
	EXPECT_EQ(Values.LeftLarge, Case.bLeftLarge ? 0.6f : 0.f);
	EXPECT_EQ(Values.LeftSmall, Case.bLeftSmall ? 0.6f : 0.f);
	EXPECT_EQ(Values.RightLarge, Case.bRightLarge ? 0.6f : 0.f);
	EXPECT_EQ(Values.RightSmall, Case.bRightSmall ? 0.6f : 0.f);
}

// Either motor is enough to involve its hand, as the case with just the small left motor shows.
INSTANTIATE_TEST_SUITE_P(Motors, FForceFeedbackHandTest,
	::testing::Values(
		FMotorCase{ "LeftMotors", true, true, false, false, true, false },
		FMotorCase{ "LeftSmallMotor", false, true, false, false, true, false },
		FMotorCase{ "RightLargeMotor", false, false, true, false, false, true },
		FMotorCase{ "AllMotors", true, true, true, true, true, true }),
	[](const ::testing::TestParamInfo<FMotorCase>& Info) { return Info.param.Name; });

TEST_F(FForceFeedbackTest, TheStrongestRunningPulseDrivesAMotorUntilItsTimeIsUp)
{
	Controller->PlayDynamicForceFeedback(0.3f, 0.5f, true, false, false, false);
	Controller->PlayDynamicForceFeedback(0.8f, 0.25f, true, false, false, false);
	// Overlapping pulses do not add up: the stronger 0.8 applies, not 1.1.
	EXPECT_EQ(Controller->GetForceFeedbackValues().LeftLarge, 0.8f);

	// 16 frames of 1/64 s are 0.25 s, which ends the stronger pulse and lets the weaker 0.3
	// through.
	Level.Tick(Frame, 16);
	EXPECT_EQ(Controller->GetForceFeedbackValues().LeftLarge, 0.3f);

	// At 0.5 s the first pulse ends as well. The history still lists both, since it records calls
	// and not running pulses.
	Level.Tick(Frame, 16);
	EXPECT_EQ(Controller->GetForceFeedbackValues().LeftLarge, 0.f);
	EXPECT_EQ(Controller->GetDynamicForceFeedbackHistory().Num(), 2);
}

TEST_F(FForceFeedbackTest, ALatentPulseIsUpdatedAndStoppedByItsCall)
{
	// The same info, with UUID 7, goes into all three calls and ties the update and the stop to
	// the pulse that was started.
	const FLatentActionInfo Latent(0, 7, TEXT("OnPulseDone"), Pawn);
	Controller->PlayDynamicForceFeedback(0.5f, -1.f, false, false, true, false, EDynamicForceFeedbackAction::Start, Latent);
	Controller->PlayDynamicForceFeedback(0.9f, -1.f, false, false, true, false, EDynamicForceFeedbackAction::Update, Latent);
	// A duration of -1 sets no end: the pulse still runs after 64 frames, a full second.
	Level.Tick(Frame, 64);
	EXPECT_EQ(Controller->GetForceFeedbackValues().RightLarge, 0.9f);

	Controller->PlayDynamicForceFeedback(0.f, 0.f, false, false, true, false, EDynamicForceFeedbackAction::Stop, Latent);
	// Reading 0 also shows that the update changed the running pulse; a second pulse or the old
	// 0.5 would still drive the motor.
	EXPECT_EQ(Controller->GetForceFeedbackValues().RightLarge, 0.f);

	const TArray<FDynamicForceFeedbackRecord>& History = Controller->GetDynamicForceFeedbackHistory();
	ASSERT_EQ(History.Num(), 3);
	EXPECT_EQ(History[1].Action, EDynamicForceFeedbackAction::Update);
	EXPECT_EQ(History[2].Action, EDynamicForceFeedbackAction::Stop);
	EXPECT_EQ(History[2].LatentUUID, 7);
	// Stopped after 64 frames of 1/64 s.
	EXPECT_FLOAT_EQ(History[2].TimeSeconds, 1.f);
}
