/*
 * Feeds named actions and axis values into the player controller and checks when and in what order
 * the bound handlers run. Input is held until the next tick, so each test sends input, ticks the
 * level and then reads the shared FTestEventLog. FInputTest starts the game, adds a watcher actor
 * whose tick marks when actors run, and clears the log of start-up events.
 */
#include "Components/InputComponent.h"
#include "GameTest.h"
#include "TestActor.h"

namespace
{
	/** The game's input events in the log, without the per-frame axis handler calls. */
	TArray<FString> InputEvents()
	{
		return FTestEventLog::Get().FilterByPredicate([](const FString& Event)
		{
			// Leaves out other sources such as the watcher. MoveForward is logged in each unpaused
			// frame and would get in the way of exact comparisons.
			return (Event.StartsWith(TEXT("Pawn.")) || Event.StartsWith(TEXT("Controller.")))
				&& !Event.StartsWith(TEXT("Pawn.MoveForward"));
		});
	}

	class FInputTest : public FGameTest
	{
	protected:
		void SetUp() override
		{
			FGameTest::SetUp();
			StartGame();
			Watcher = Level.SpawnNamed<ATestActor>(TEXT("Watcher"));
			// Possession and begin-play events also start with "Pawn." and would pass the filter.
			FTestEventLog::Reset();
		}

		ATestActor* Watcher = nullptr;
	};
}

TEST_F(FInputTest, ActionsReachTheirBindingsAtTheStartOfTheNextFrameInBindingOrder)
{
	Controller->InputAction(TEXT("Grab"), IE_Pressed);
	// Sending the action runs no handler yet.
	EXPECT_TRUE(InputEvents().IsEmpty());

	Level.Tick();
	EXPECT_EQ(InputEvents(), TArray<FString>({ TEXT("Pawn.Grab.First"), TEXT("Pawn.Grab.Second") }));
	const TArray<FString>& Log = FTestEventLog::Get();
	// Compares positions in the log. Find gives -1 for a missing entry, so a watcher that never
	// ticked would fail here too.
	EXPECT_LT(Log.Find(TEXT("Pawn.Grab.Second")), Log.Find(TEXT("Watcher.Tick")));

	FTestEventLog::Reset();
	Controller->InputAction(TEXT("Grab"), IE_Released);
	Level.Tick();
	EXPECT_EQ(InputEvents(), TArray<FString>({ TEXT("Pawn.Grab.Released") }));

	FTestEventLog::Reset();
	// An action is delivered once; another frame without input stays silent.
	Level.Tick();
	EXPECT_TRUE(InputEvents().IsEmpty());
}

TEST_F(FInputTest, EventsFireInArrivalOrderTheControllersBindingsBeforeThePawns)
{
	Controller->InputAction(TEXT("Look"), IE_Pressed);
	Controller->InputAction(TEXT("Grab"), IE_Pressed);
	Controller->InputAction(TEXT("Use"), IE_Pressed);
	Level.Tick();

	// The controller's "Use" consumes the event; its "Look" passes it on.
	const TArray<FString> Expected = { TEXT("Controller.Look"), TEXT("Pawn.Look"), TEXT("Pawn.Grab.First"),
		TEXT("Pawn.Grab.Second"), TEXT("Controller.Use") };
	EXPECT_EQ(InputEvents(), Expected);
}

TEST_F(FInputTest, AnActorSpawnedByAnInputHandlerHasBegunPlayWhenTheSpawnReturns)
{
	Controller->InputAction(TEXT("Spawn"), IE_Pressed);
	Level.Tick();

	// The handler logs the spawned actor's state itself, so the 1 is what it saw during input
	// handling.
	EXPECT_EQ(InputEvents(), TArray<FString>({ TEXT("Pawn.Spawned.BegunPlay=1") }));
}

TEST_F(FInputTest, OnlyBindingsThatExecuteWhenPausedFireWhileTheGameIsPaused)
{
	Level->SetPause(true);
	Controller->InputAction(TEXT("Grab"), IE_Pressed);
	Controller->InputAction(TEXT("Pause"), IE_Pressed);
	// Both actions were sent before this paused frame, yet Grab is held back and Pause gets
	// through. Axis handlers are silent as well.
	Level.Tick();

	EXPECT_EQ(InputEvents(), TArray<FString>({ TEXT("Pawn.Pause") }));
	EXPECT_TRUE(FTestEventLog::Filter(TEXT("Pawn.MoveForward")).IsEmpty());
}

TEST_F(FInputTest, HeldAxesArePolledAndPassedToTheirHandlersEveryFrame)
{
	Controller->InputAxis(TEXT("Turn"), 0.5f);
	Controller->InputAxis(TEXT("MoveForward"), -0.25f);
	// The new value is not visible until a frame has processed it.
	EXPECT_EQ(Pawn->InputComponent->GetAxisValue(TEXT("Turn")), 0.f);

	// The axes were set once but hold their value over both frames, hence two identical handler
	// calls.
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 2);
	EXPECT_EQ(Pawn->InputComponent->GetAxisValue(TEXT("Turn")), 0.5f);
	EXPECT_EQ(Pawn->InputComponent->GetAxisValue(TEXT("MoveForward")), -0.25f);
	EXPECT_EQ(FTestEventLog::Filter(TEXT("Pawn.MoveForward")),
		TArray<FString>({ TEXT("Pawn.MoveForward=-0.25"), TEXT("Pawn.MoveForward=-0.25") }));

	// An axis is let go by sending 0; otherwise it would stay at 0.5.
	Controller->InputAxis(TEXT("Turn"), 0.f);
	Level.Tick();
	EXPECT_EQ(Pawn->InputComponent->GetAxisValue(TEXT("Turn")), 0.f);
}

TEST_F(FInputTest, AnAxisNothingBoundReadsZero)
{
	Controller->InputAxis(TEXT("Strafe"), 1.f);
	Controller->InputAxis(TEXT("Turn"), 0.75f);
	Level.Tick();

	// The value 1 was sent, but a component reports just the axes bound on it. Turn is bound on
	// the pawn and not on the controller, so the two components give different answers for it.
	EXPECT_EQ(Pawn->InputComponent->GetAxisValue(TEXT("Strafe")), 0.f);
	EXPECT_EQ(Pawn->InputComponent->GetAxisValue(TEXT("Turn")), 0.75f);
	EXPECT_EQ(Controller->InputComponent->GetAxisValue(TEXT("Turn")), 0.f);
}
