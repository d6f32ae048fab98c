/*
 * Checks that the hand animation's grip value follows the grip state of the motion controller
 * owning the mesh. Animate puts the animation on a hand, UpdatePhysicsHandle settles the state,
 * UpdateAnimation advances the value by a given time and GetGrip reads it through a script call.
 * The tests step the animation themselves, so the frame time is exact.
 */
#include "Actors/Player/HandAnimationInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "PlayerTestLevel.h"
#include "UObject/ScriptContext.h"

namespace
{
	struct FFrameRateCase
	{
		const char* Name;
		float FramesPerSecond;
		/** Frames until an open hand is a fist: ceil(1 / (7 / fps)). */
		int32 FramesToFist;
	};

	void PrintTo(const FFrameRateCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	/** A hand whose mesh runs the hand animation. */
	class FHandAnimationTest : public FPlayerTestLevel
	{
	protected:
		UHandAnimationInstance* Animate(ANativeMotionController* Controller)
		{
			Controller->HandMesh->SetAnimInstanceClass(UHandAnimationInstance::StaticClass());
			return Cast<UHandAnimationInstance>(Controller->HandMesh->AnimScriptInstance);
		}

		static float GetGrip(UHandAnimationInstance* Instance)
		{
			return FScriptContext(TEXT("ABP_Hand")).CallFunction(Instance, TEXT("GetGrip")).GetReturnValue<float>();
		}
	};

	class FHandAnimationFrameTest : public FHandAnimationTest, public ::testing::WithParamInterface<FFrameRateCase>
	{
	};
}

TEST_P(FHandAnimationFrameTest, AFistClosesAtSevenGripUnitsPerSecond)
{
	const FFrameRateCase& Case = GetParam();
	UHandAnimationInstance* Instance = Animate(Left);
	ASSERT_NE(Instance, nullptr);
	EXPECT_FLOAT_EQ(Instance->InterpSpeed, 7.f);
	const float Step = 7.f / Case.FramesPerSecond;
	Left->bGripPressed = true;
	Left->UpdatePhysicsHandle();
	ASSERT_EQ(Left->GetGripState(), EGrip::GRAB);
	for (int32 Frame = 1; Frame <= Case.FramesToFist; ++Frame)
	{
		Instance->UpdateAnimation(1.f / Case.FramesPerSecond);
		// At 60 frames per second a step is about 0.117: eight frames reach 0.933, and the ninth
		// would reach 1.05 but is held at 1.
		EXPECT_NEAR(GetGrip(Instance), FMath::Min(1.f, Step * Frame), 1e-5f) << "frame " << Frame;
	}
	EXPECT_FLOAT_EQ(GetGrip(Instance), 1.f);

	// Back to a hand that can grab: down to one half, and it stays there.
	Left->bGripPressed = false;
	PlaceSheet(TEXT("Sheet"), FVector(0.f, -50.f, 100.f));
	Left->UpdatePhysicsHandle();
	ASSERT_EQ(Left->GetGripState(), EGrip::CAN_GRAB);
	for (int32 Frame = 0; Frame < Case.FramesToFist; ++Frame)
	{
		// At 60 frames per second five of the nine frames already cover the half; the others would
		// show a value running past 0.5.
		Instance->UpdateAnimation(1.f / Case.FramesPerSecond);
	}
	EXPECT_FLOAT_EQ(GetGrip(Instance), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FHandAnimationFrameTest,
	::testing::Values(FFrameRateCase{ "Sixty", 60.f, 9 }, FFrameRateCase{ "Ninety", 90.f, 13 }));

TEST_F(FHandAnimationTest, AHandOfAnotherActorStaysOpen)
{
	AActor* Puppet = Level.Spawn<AActor>();
	USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Puppet);
	Mesh->RegisterComponent();
	Mesh->SetAnimInstanceClass(UHandAnimationInstance::StaticClass());
	UHandAnimationInstance* Instance = Cast<UHandAnimationInstance>(Mesh->AnimScriptInstance);
	ASSERT_NE(Instance, nullptr);
	// The owner is no motion controller, so there is no grip state to follow. At speed 7 a full
	// second would close the hand if one were assumed.
	Instance->UpdateAnimation(1.f);
	EXPECT_EQ(GetGrip(Instance), 0.f);
}
