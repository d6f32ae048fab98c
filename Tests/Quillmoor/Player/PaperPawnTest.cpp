/*
 * Tests APaperPawn from spawning its hands to input, thumbstick facing, teleporting, glue tearing
 * and the transport of held actors. Each test gets a possessed pawn whose script event, hand
 * delegates and OnTeleport delegate write into one event log, so their relative order can be
 * compared. A teleport runs in steps: a valid aim starts a fade to black, the pawn moves at its
 * peak, and a fade back follows; the tests therefore advance the level by more than the fade-out
 * time before they look at the result. Parameterised suites cover the thresholds and the geometry.
 */
#include "Actors/Player/PaperPawn.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Interfaces/Grabable.h"
#include "MotionControllerComponent.h"
#include "PlayerTestLevel.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"

namespace
{
	/** Script events of the scripted pawn and hands land here, in order with the delegates. */
	UPlayerEventLog* GPawnLog = nullptr;

	/** A pawn whose hands are test hands and whose teleport event logs where the pawn is. */
	UClass* MakeScriptedPawn()
	{
		static UClass* Class = nullptr;
		if (Class == nullptr)
		{
			FScriptClassBuilder Builder(TEXT("BP_TestPaperPawn"), APaperPawn::StaticClass());
			Builder.SetDefault(TEXT("MotionControllerClass"), TSubclassOf<ANativeMotionController>(ATestPlayerHand::StaticClass()));
			// The handler belongs to a class that outlives each test, so it captures nothing and
			// reaches the log through GPawnLog, which SetUp points at the current test's events.
			Builder.Implement(TEXT("ReceiveOnTeleport"), [](FScriptFrame& Frame)
			{
				const FVector Location = Frame.GetSelf<APaperPawn>()->GetActorLocation();
				// Logging the location shows that the pawn has already moved when the event runs.
				// Coordinates are rounded to whole units, and the expected text must use the same
				// format.
				GPawnLog->Add(FString::Printf(TEXT("ReceiveOnTeleport@%.0f,%.0f,%.0f"), Location.X, Location.Y, Location.Z));
			});
			Class = Builder.Build();
		}
		return Class;
	}

	class FPaperPawnTest : public FPlayerTestLevel
	{
	protected:
		void SetUp() override
		{
			FPlayerTestLevel::SetUp();
			// Set before the pawn is spawned, so that a script event raised from then on finds a
			// log.
			GPawnLog = Events;
			// A yaw of 30 degrees and an X of 100 keep the pawn's heading and start apart from
			// zero, so a result that ignores either one is noticed.
			Pawn = Level.Spawn<APaperPawn>(MakeScriptedPawn(), FTransform(FRotator(0.f, 30.f, 0.f), FVector(100.f, 0.f, 0.f)));
			ASSERT_NE(Pawn, nullptr);
			ASSERT_NE(Pawn->LeftController, nullptr);
			ASSERT_NE(Pawn->RightController, nullptr);
			Player->Possess(Pawn);
			// The hands exist only once the pawn has been spawned, so the listeners can't be
			// attached earlier.
			Events->ListenToHand(Pawn->LeftController);
			Events->ListenToHand(Pawn->RightController);
			Pawn->OnTeleport.AddDynamic(Events, &UPlayerEventLog::OnTeleport);
		}

		void TearDown() override
		{
			// Cleared before the base fixture is torn down, so the pointer doesn't outlast the log
			// it refers to.
			GPawnLog = nullptr;
			FPlayerTestLevel::TearDown();
		}

		/** Makes a hand's aim valid with its target at Target. */
		static void Aim(ANativeMotionController* Hand, const FVector& Target, const FRotator& Facing = FRotator::ZeroRotator)
		{
			// Both flags are needed: ExecuteTeleport on an active but invalid aim just stops the
			// aiming.
			Hand->bIsTeleportActive = true;
			Hand->bIsValidTeleportDestination = true;
			Hand->TeleportRotation = Facing;
			Hand->TeleportCylinder->SetWorldLocation(Target);
		}

		// Fades in the order they were started. For one complete teleport, entry 0 is the fade to
		// black and entry 1 the fade back.
		const TArray<FCameraFadeRecord>& Fades() const
		{
			return Player->PlayerCameraManager->GetCameraFadeHistory();
		}

		APaperPawn* Pawn = nullptr;
	};
}

TEST_F(FPaperPawnTest, BeginPlaySpawnsBothHandsUnderTheVROrigin)
{
	EXPECT_EQ(Pawn->LeftController->Hand, 0);
	EXPECT_EQ(Pawn->RightController->Hand, 1);
	EXPECT_EQ(Pawn->LeftController->Motion->Hand, EControllerHand::Left);
	EXPECT_EQ(Pawn->RightController->Motion->Hand, EControllerHand::Right);
	// The left hand is the same mesh mirrored by a negative Z scale.
	EXPECT_TRUE(Pawn->LeftController->HandMesh->GetComponentScale().Equals(FVector(1.f, 1.f, -1.f)));
	EXPECT_TRUE(Pawn->RightController->HandMesh->GetComponentScale().Equals(FVector(1.f)));
	for (ANativeMotionController* Hand : { Pawn->LeftController, Pawn->RightController })
	{
		EXPECT_EQ(Hand->GetRootComponent()->GetAttachParent(), Pawn->VROrigin);
		EXPECT_TRUE(Hand->GetActorLocation().Equals(Pawn->VROrigin->GetComponentLocation(), 1e-3f));
		EXPECT_EQ(Hand->GetOwner(), Pawn);
	}
	EXPECT_EQ(FSimulatedHMD::Get().GetTrackingOrigin(), EHMDTrackingOrigin::Floor);
	EXPECT_EQ(Cast<APaperGamemode>(Level->GetAuthGameMode())->GetPaperPawn(), Pawn);
	EXPECT_EQ(Pawn->VROrigin->GetName(), FString(TEXT("VRORIGIN")));
	EXPECT_EQ(Pawn->Camera->GetAttachParent(), Pawn->VROrigin);
}

TEST_F(FPaperPawnTest, WithoutAControllerClassThereAreNoHands)
{
	// The native class is spawned directly, so MotionControllerClass is unset and both hand
	// pointers stay null.
	APaperPawn* Bare = Level.Spawn<APaperPawn>();
	EXPECT_EQ(Bare->LeftController, nullptr);
	EXPECT_EQ(Bare->RightController, nullptr);
	// This pawn is not possessed, so the handlers are called directly. Each of them, like the glue
	// check and the tick, has to cope with null hands.
	Bare->InputGrabLeftPressed();
	Bare->InputTeleportRightPressed();
	Bare->InputTeleportRightReleased();
	Bare->CheckGlueDistance();
	Level.Tick();
	EXPECT_FALSE(Bare->IsTeleporting());
}

namespace
{
	struct FThumbCase
	{
		const char* Name;
		// Y is forward and comes before X, matching the argument order of
		// GetRotationFromThumbstick.
		float Y;
		float X;
		/** The facing's yaw, for a pawn turned by 30 degrees. */
		float Yaw;
	};

	// The test framework finds this overload by argument type and prints the case's name instead
	// of its raw bytes.
	void PrintTo(const FThumbCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FThumbstickTest : public FPaperPawnTest, public ::testing::WithParamInterface<FThumbCase>
	{
	};
}

TEST_P(FThumbstickTest, TheStickTurnsTheFacingFromThePawnsHeading)
{
	const FThumbCase& Case = GetParam();
	const FRotator Facing = Pawn->GetRotationFromThumbstick(Case.Y, Case.X);
	// The difference is normalised because equal headings can differ by a full turn: 30 + 180 =
	// 210 degrees is the same as -150.
	EXPECT_NEAR(FRotator::NormalizeAxis(Facing.Yaw - Case.Yaw), 0.f, 1e-3f);
	EXPECT_NEAR(Facing.Pitch, 0.f, 1e-4f);
	EXPECT_NEAR(Facing.Roll, 0.f, 1e-4f);

	// Through input: the aiming hand takes the facing every frame.
	Player->InputAction(TEXT("TeleportRight"), IE_Pressed);
	Player->InputAxis(TEXT("MotionControllerThumbRightY"), Case.Y);
	Player->InputAxis(TEXT("MotionControllerThumbRightX"), Case.X);
	// The left stick is pushed fully forward to show that its input has no effect while the left
	// hand is not aiming.
	Player->InputAxis(TEXT("MotionControllerThumbLeftY"), 1.f);
	Level.Tick();
	ASSERT_TRUE(Pawn->RightController->bIsTeleportActive);
	EXPECT_NEAR(FRotator::NormalizeAxis(Pawn->RightController->TeleportRotation.Yaw - Case.Yaw), 0.f, 1e-3f);
	EXPECT_EQ(Pawn->LeftController->TeleportRotation, FRotator::ZeroRotator) << "a hand that does not aim keeps its facing";
}

// The facing is the pawn's 30 degrees plus the stick's angle, so full right gives 30 + 90 = 120.
// The dead zone of 0.7 applies to the sum of both axes' magnitudes, not to the stick's length:
// 0.345 + 0.345 = 0.69 is inside and keeps the heading, while 0.35 + 0.35 = 0.7 already counts and
// gives 30 + 45 = 75.
INSTANTIATE_TEST_SUITE_P(Sticks, FThumbstickTest,
	::testing::Values(FThumbCase{ "AtRest", 0.f, 0.f, 30.f }, FThumbCase{ "Forward", 1.f, 0.f, 30.f }, FThumbCase{ "Right", 0.f, 1.f, 120.f },
		FThumbCase{ "Left", 0.f, -1.f, -60.f }, FThumbCase{ "Back", -1.f, 0.f, -150.f }, FThumbCase{ "ForwardRight", 0.5f, 0.5f, 75.f },
		FThumbCase{ "JustInsideTheDeadZone", 0.345f, 0.345f, 30.f }, FThumbCase{ "OnTheDeadZone", 0.35f, 0.35f, 75.f },
		FThumbCase{ "InsideOnOneAxis", 0.f, -0.69f, 30.f }, FThumbCase{ "OnItOnOneAxis", -0.7f, 0.f, -150.f }));

namespace
{
	struct FDestinationCase
	{
		const char* Name;
		FVector Head;
		float HeadYaw;
		float FacingYaw;
		FVector Cylinder;
		FVector Destination;
	};

	void PrintTo(const FDestinationCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FDestinationTest : public FPaperPawnTest, public ::testing::WithParamInterface<FDestinationCase>
	{
	};
}

// The destination is where the pawn's origin has to go so that the head, which may stand away from
// that origin, ends above the cylinder.
TEST_P(FDestinationTest, TheHeadEndsAboveTheTarget)
{
	const FDestinationCase& Case = GetParam();
	// The head's pitch and yaw are set to show that they don't matter; the head's position and the
	// chosen facing decide the result.
	FSimulatedHMD::Get().SetHeadPose(FRotator(10.f, Case.HeadYaw, 0.f), Case.Head);
	ANativeMotionController* Hand = Pawn->RightController;
	Aim(Hand, Case.Cylinder, FRotator(0.f, Case.FacingYaw, 0.f));
	FVector Location;
	FRotator Rotation;
	Hand->GetTeleportDestination(Location, Rotation);
	EXPECT_TRUE(Location.Equals(Case.Destination, 1e-3f)) << Location.ToString();
	EXPECT_EQ(Rotation, FRotator(0.f, Case.FacingYaw, 0.f));
}

// The head's horizontal offset is turned by the facing and subtracted from the cylinder. In
// TurnedFacing, (30, 40) turned by 90 degrees is (-40, 30), so 500 + 40 = 540 and 0 - 30 = -30.
// The height is the cylinder's own, whatever the head's height.
INSTANTIATE_TEST_SUITE_P(Heads, FDestinationTest,
	::testing::Values(FDestinationCase{ "HeadAtTheCentre", FVector(0.f, 0.f, 170.f), 0.f, 0.f, FVector(500.f, 0.f, 0.f), FVector(500.f, 0.f, 0.f) },
		FDestinationCase{ "HeadOffCentre", FVector(30.f, 40.f, 170.f), 50.f, 0.f, FVector(500.f, 0.f, 0.f), FVector(470.f, -40.f, 0.f) },
		FDestinationCase{ "TurnedFacing", FVector(30.f, 40.f, 170.f), 0.f, 90.f, FVector(500.f, 0.f, 20.f), FVector(540.f, -30.f, 20.f) },
		FDestinationCase{ "TurnedBack", FVector(-20.f, 0.f, 160.f), 0.f, 180.f, FVector(0.f, 300.f, 0.f), FVector(-20.f, 300.f, 0.f) }));

TEST_F(FPaperPawnTest, ATeleportFadesMovesAtThePeakAndRaisesItsEventsInOrder)
{
	ANativeMotionController* Left = Pawn->LeftController;
	ANativeMotionController* Right = Pawn->RightController;
	AStaticPaperActor* LeftSheet = PlaceSheet(TEXT("LeftSheet"), Left->GetActorLocation());
	AStaticPaperActor* RightSheet = PlaceSheet(TEXT("RightSheet"), Right->GetActorLocation());
	Left->GrabActor(LeftSheet, false);
	Right->GrabActor(RightSheet, false);
	// Drops the entries logged by the two grabs above, so the log holds just what the teleport
	// causes.
	Events->Log.Reset();

	// GetTeleportDestination keeps the cylinder's height, so this offset shows up only in the
	// pawn's final location.
	const float HeightOffset = Cast<APaperGamemode>(Level->GetAuthGameMode())->GetNavigationMeshOffset();
	Aim(Right, FVector(600.f, 200.f, 0.f), FRotator(0.f, 90.f, 0.f));
	Player->InputAction(TEXT("TeleportRight"), IE_Released);
	Level.Tick();

	EXPECT_TRUE(Pawn->IsTeleporting());
	EXPECT_FALSE(Right->bIsTeleportActive);
	ASSERT_EQ(Fades().Num(), 1);
	EXPECT_EQ(Fades()[0].FromAlpha, 0.f);
	EXPECT_EQ(Fades()[0].ToAlpha, 1.f);
	EXPECT_FLOAT_EQ(Fades()[0].Duration, 0.1f);
	EXPECT_EQ(Fades()[0].Color, FLinearColor(0.f, 0.f, 0.f, 1.f));
	EXPECT_FALSE(Fades()[0].bShouldFadeAudio);
	// The screen has to stay black until the fade back starts, otherwise the move could be seen.
	EXPECT_TRUE(Fades()[0].bHoldWhenFinished);
	EXPECT_TRUE(Events->Log.IsEmpty()) << "nothing moves before the peak";
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(100.f, 0.f, 0.f)));

	// A second release during the fade-out is ignored.
	Aim(Right, FVector(-600.f, 0.f, 0.f));
	// The new target lies on the other side of the origin, so a teleport that took it up would end
	// far from the destination expected below.
	Player->InputAction(TEXT("TeleportRight"), IE_Released);
	// Longer than the fade-out of 0.1 seconds but shorter than both fades together, 0.3 seconds.
	// The pawn has moved and IsTeleporting is already false while the screen is still fading back.
	Level.RunFor(0.15f);

	const FVector Destination(600.f, 200.f, HeightOffset);
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Destination, 1e-2f));
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 90.f, 1e-3f);
	const FString Moved = FString::Printf(TEXT("ReceiveOnTeleport@%.0f,%.0f,%.0f"), Destination.X, Destination.Y, Destination.Z);
	const FString L = Left->GetName();
	const FString R = Right->GetName();
	// Both hands let go before the move and grab again after both teleport events, so listeners to
	// those events run while the hands are empty. The script event comes before the delegate.
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("Released:") + L + TEXT(":LeftSheet"), TEXT("Released:") + R + TEXT(":RightSheet"), Moved,
		TEXT("OnTeleport"), TEXT("Grabbed:") + L + TEXT(":LeftSheet"), TEXT("Grabbed:") + R + TEXT(":RightSheet") }));
	EXPECT_EQ(Left->GetHeldActor(), LeftSheet);
	EXPECT_EQ(Right->GetHeldActor(), RightSheet);
	EXPECT_FALSE(Pawn->IsTeleporting());
	ASSERT_EQ(Fades().Num(), 2);
	EXPECT_EQ(Fades()[1].FromAlpha, 1.f);
	EXPECT_EQ(Fades()[1].ToAlpha, 0.f);
	EXPECT_FLOAT_EQ(Fades()[1].Duration, 0.2f);
	EXPECT_FALSE(Fades()[1].bHoldWhenFinished);

	ASSERT_EQ(Events->TeleportsNew.Num(), 1);
	const FTeleportArguments& Old = Events->TeleportsOld[0];
	const FTeleportArguments& New = Events->TeleportsNew[0];
	EXPECT_TRUE(Old.ActorLocation.Equals(FVector(100.f, 0.f, 0.f), 1e-3f));
	EXPECT_NEAR(Old.ActorRotation.Yaw, 30.f, 1e-3f);
	EXPECT_TRUE(New.ActorLocation.Equals(Destination, 1e-3f));
	// The pawn also turns from 30 to 90 degrees, which would swing an off-centre head around. The
	// camera shifts by exactly the pawn's movement because the head is above the pawn's origin.
	EXPECT_TRUE((New.CameraLocation - Old.CameraLocation).Equals(Destination - FVector(100.f, 0.f, 0.f), 1e-3f));
}

TEST_F(FPaperPawnTest, AnInvalidAimOnlyStopsAimingAndTheNextTeleportWorks)
{
	ANativeMotionController* Right = Pawn->RightController;
	Right->bIsTeleportActive = true;
	Right->bIsValidTeleportDestination = false;
	Pawn->ExecuteTeleport(Right);
	EXPECT_FALSE(Right->bIsTeleportActive);
	EXPECT_FALSE(Pawn->IsTeleporting());
	EXPECT_TRUE(Fades().IsEmpty());

	// A valid aim near the world origin teleports: its validity came from the navigation.
	Aim(Right, FVector(3.f, -4.f, 0.f));
	Pawn->ExecuteTeleport(Right);
	EXPECT_TRUE(Pawn->IsTeleporting());
	Level.RunFor(0.15f);
	EXPECT_FALSE(Pawn->IsTeleporting());
	EXPECT_EQ(Events->TeleportsNew.Num(), 1);
}

TEST_F(FPaperPawnTest, AReplacedFadeStepNeverRunsAndDoesNotLockTeleporting)
{
	ANativeMotionController* Right = Pawn->RightController;
	Aim(Right, FVector(600.f, 0.f, 0.f));
	Pawn->ExecuteTeleport(Right);
	ASSERT_TRUE(Pawn->IsTeleporting());
	// A direct teleport during the fade takes the place of the waiting step, and the flag is
	// cleared at once. One event at -300 after the wait proves that the step for 600 was dropped.
	Pawn->TeleportMotionPawn(FVector(-300.f, 0.f, 0.f), FRotator::ZeroRotator, FAction());
	EXPECT_FALSE(Pawn->IsTeleporting());
	Level.RunFor(0.15f);
	ASSERT_EQ(Events->TeleportsNew.Num(), 1);
	EXPECT_TRUE(Events->TeleportsNew[0].ActorLocation.Equals(FVector(-300.f, 0.f, 0.f)));

	Aim(Right, FVector(200.f, 0.f, 0.f));
	Pawn->ExecuteTeleport(Right);
	Level.RunFor(0.15f);
	EXPECT_EQ(Events->TeleportsNew.Num(), 2);
}

TEST_F(FPaperPawnTest, APawnDestroyedDuringTheFadeIsNeverCalled)
{
	Aim(Pawn->RightController, FVector(600.f, 0.f, 0.f));
	Pawn->ExecuteTeleport(Pawn->RightController);
	Pawn->Destroy();
	Level.RunFor(0.15f);
	EXPECT_TRUE(Events->TeleportsNew.IsEmpty());
	// The single entry is the fade to black; the fade back belongs to the step that no longer
	// runs.
	EXPECT_EQ(Fades().Num(), 1);
}

TEST_F(FPaperPawnTest, TeleportPressOnOneHandStopsTheOthersAim)
{
	Player->InputAction(TEXT("TeleportRight"), IE_Pressed);
	Level.Tick();
	ASSERT_TRUE(Pawn->RightController->bIsTeleportActive);
	Player->InputAction(TEXT("TeleportLeft"), IE_Pressed);
	Level.Tick();
	EXPECT_TRUE(Pawn->LeftController->bIsTeleportActive);
	EXPECT_FALSE(Pawn->RightController->bIsTeleportActive);
	// Marked valid on purpose, so that the stopped aim is the one thing that can keep the release
	// from teleporting.
	Pawn->RightController->bIsValidTeleportDestination = true;
	Player->InputAction(TEXT("TeleportRight"), IE_Released);
	Level.Tick();
	EXPECT_FALSE(Pawn->IsTeleporting());
	EXPECT_TRUE(Fades().IsEmpty());
}

TEST_F(FPaperPawnTest, GrabAndActivateActionsReachTheHands)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), Pawn->LeftController->GetActorLocation());
	Player->InputAction(TEXT("GrabLeft"), IE_Pressed);
	Level.Tick();
	EXPECT_EQ(Pawn->LeftController->GetHeldActor(), Sheet);
	EXPECT_TRUE(Pawn->LeftController->bGripPressed);
	Player->InputAction(TEXT("GrabLeft"), IE_Released);
	Level.Tick();
	EXPECT_EQ(Pawn->LeftController->GetHeldActor(), nullptr);
	EXPECT_FALSE(Pawn->LeftController->bGripPressed);

	// Twelve bindings in their order, then the four axes.
	UInputComponent* Input = Pawn->InputComponent;
	ASSERT_NE(Input, nullptr);
	// The order in which the actions are bound, each with its press first and then its release.
	const TCHAR* Actions[] = { TEXT("GrabLeft"), TEXT("GrabRight"), TEXT("TeleportLeft"), TEXT("TeleportRight"), TEXT("ActivateLeft"),
		TEXT("ActivateRight") };
	ASSERT_EQ(Input->GetNumActionBindings(), 12);
	for (int32 Index = 0; Index < 12; ++Index)
	{
		// Two bindings share a name: index 5 gives 5 / 2 = 2, TeleportLeft, and being odd it is
		// the release.
		EXPECT_EQ(Input->GetActionBinding(Index).GetActionName(), FName(Actions[Index / 2]));
		EXPECT_EQ(Input->GetActionBinding(Index).KeyEvent, Index % 2 == 0 ? IE_Pressed : IE_Released);
	}
	ASSERT_EQ(Input->AxisBindings.Num(), 4);
	EXPECT_EQ(Input->AxisBindings[0].AxisName, FName(TEXT("MotionControllerThumbLeftX")));
	EXPECT_EQ(Input->AxisBindings[3].AxisName, FName(TEXT("MotionControllerThumbRightY")));
}

namespace
{
	struct FStretchCase
	{
		const char* Name;
		float Stretch;
		bool bTorn;
	};

	void PrintTo(const FStretchCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FTwoHandTearTest : public FPaperPawnTest, public ::testing::WithParamInterface<FStretchCase>
	{
	};
}

TEST_P(FTwoHandTearTest, PullingGluedObjectsApartTearsTheirGlue)
{
	const FStretchCase& Case = GetParam();
	ANativeMotionController* Left = Pawn->LeftController;
	ANativeMotionController* Right = Pawn->RightController;
	AStaticPaperActor* LeftSheet = PlaceSheet(TEXT("LeftSheet"), FVector(0.f, 0.f, 300.f));
	AStaticPaperActor* RightSheet = PlaceSheet(TEXT("RightSheet"), FVector(0.f, 30.f, 300.f));
	AGlueBlop* First = Glue(LeftSheet, RightSheet);
	// A second blob with the sheets in swapped roles, so the tear has to find glue in both
	// directions and not stop at the first one.
	AGlueBlop* Second = Glue(RightSheet, LeftSheet);
	Left->GrabActor(LeftSheet, false);
	// One full hand is not a two-hand hold, even though its sheet is glued to the other.
	EXPECT_FALSE(Pawn->IsTwoHandGlueHold());
	Right->GrabActor(RightSheet, false);
	ASSERT_TRUE(Pawn->IsTwoHandGlueHold());

	// The left hand stays where it is, so this offset alone sets the stretch.
	Right->Motion->SetRelativeLocation(FVector(0.f, Case.Stretch, 0.f));
	Pawn->CheckGlueDistance();
	EXPECT_EQ(IsValid(First), !Case.bTorn);
	EXPECT_EQ(IsValid(Second), !Case.bTorn);
	EXPECT_EQ(Pawn->IsTwoHandGlueHold(), !Case.bTorn);
}

// Reaching the tear distance of 50 is enough: 49 holds and 50 tears.
INSTANTIATE_TEST_SUITE_P(Stretches, FTwoHandTearTest,
	::testing::Values(FStretchCase{ "ShortOfTheTearDistance", 49.f, false }, FStretchCase{ "AtTheTearDistance", 50.f, true },
		FStretchCase{ "BeyondIt", 80.f, true }));

// Both held sheets are glued to Shared, which puts it in the cluster of each hand. The clusters
// have to be merged before moving, or Shared would be shifted twice.
TEST_F(FPaperPawnTest, TransportMovesTheUnionOfBothClustersOnce)
{
	// Transport is off by default, so it is switched on for this pawn alone, as an edit of a
	// placed instance.
	EXPECT_TRUE(FScriptContext(TEXT("Level")).EditInstanceProperty(Pawn, TEXT("bTransportHeldActors"), true));
	ANativeMotionController* Left = Pawn->LeftController;
	ANativeMotionController* Right = Pawn->RightController;
	AStaticPaperActor* LeftSheet = PlaceSheet(TEXT("LeftSheet"), FVector(0.f, 0.f, 300.f));
	AStaticPaperActor* RightSheet = PlaceSheet(TEXT("RightSheet"), FVector(0.f, 30.f, 300.f));
	AStaticPaperActor* Shared = PlaceSheet(TEXT("Shared"), FVector(0.f, 60.f, 300.f));
	Glue(LeftSheet, Shared);
	Glue(RightSheet, Shared);
	Left->GrabActor(LeftSheet, false);
	Right->GrabActor(RightSheet, false);

	// The two records differ by 110 - 10 = 100 in X and 50 in Y, and that difference is the shift
	// applied to the held actors.
	const FTeleportArguments Old{ FVector::ZeroVector, FRotator::ZeroRotator, FVector(10.f, 0.f, 0.f), FRotator::ZeroRotator };
	const FTeleportArguments New{ FVector::ZeroVector, FRotator::ZeroRotator, FVector(110.f, 50.f, 0.f), FRotator::ZeroRotator };
	Left->PreTeleport();
	Right->PreTeleport();
	Pawn->TransportHeldActors(Old, New);
	// Shared starts at (0, 60, 300) and ends at (100, 110, 300); a second shift would put it at
	// (200, 160, 300).
	EXPECT_TRUE(Shared->GetActorLocation().Equals(FVector(100.f, 110.f, 300.f), 1e-3f)) << Shared->GetActorLocation().ToString();
	EXPECT_TRUE(LeftSheet->GetActorLocation().Equals(FVector(100.f, 50.f, 300.f), 1e-3f));
	EXPECT_TRUE(RightSheet->GetActorLocation().Equals(FVector(100.f, 80.f, 300.f), 1e-3f));

	// A cluster glued to something static stays.
	AStaticPaperActor* Wall = PlaceSheet(TEXT("Wall"), FVector(0.f, 90.f, 300.f));
	// Shared links the wall to both held sheets, so one actor that is not dynamic pins the cluster
	// and the same call now leaves Shared in place.
	Wall->SetIsDynamic(false);
	Glue(Shared, Wall);
	Pawn->TransportHeldActors(Old, New);
	EXPECT_TRUE(Shared->GetActorLocation().Equals(FVector(100.f, 110.f, 300.f), 1e-3f));
}
