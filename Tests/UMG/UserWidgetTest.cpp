/*
 * Tests how user widgets are created, stacked in the viewport, ticked and tied to script events.
 * The fixture starts a fresh world for each test, and the test widgets, actors and script
 * callables write to one shared event log. Tests then compare that log, or the viewport's list of
 * entries, with the exact order they expect. Entries from setup steps have to be cleared before a
 * frame whose log is checked as a whole.
 */
#include "AbstractTestUserWidget.h"
#include "Blueprint/UserWidget.h"
#include "ContentKit/TestWorld.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "TestActor.h"
#include "TestEventLog.h"
#include "TestScriptClass.h"
#include "TestUserWidget.h"
#include "TimerManager.h"

#include <gtest/gtest.h>

namespace
{
	class FUserWidgetTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The log is shared between tests, and Level is a fixture member destroyed after
			// TearDown, so anything logged during its teardown is still there when the next test
			// starts.
			FTestEventLog::Reset();
			// The class must be set before BeginPlay, which starts the game instance.
			Level->GameModeClass = AGameModeBase::StaticClass();
			Level.BeginPlay();
			Viewport = Level.GetGameInstance()->GetGameViewportClient();
		}

		void TearDown() override
		{
			FTestEventLog::Reset();
		}

		UTestUserWidget* MakeWidget(const TCHAR* Name)
		{
			return CreateWidget<UTestUserWidget>(Level.GetGameInstance(), UTestUserWidget::StaticClass(), FName(Name));
		}

		// Flattens the viewport's entries to widget and Z-order pairs, keeping their order, so one
		// comparison checks both the stacking and the values.
		TArray<TPair<UObject*, int32>> ViewportStack() const
		{
			TArray<TPair<UObject*, int32>> Stack;
			for (const FViewportWidgetEntry& Entry : Viewport->GetViewportWidgets())
			{
				Stack.Emplace(Entry.Widget.Get(), Entry.ZOrder);
			}
			return Stack;
		}

		// Built without starting play, which leaves SetUp time to choose the game mode.
		FTestWorld Level{false};
		UGameViewportClient* Viewport = nullptr;
	};
}

TEST_F(FUserWidgetTest, AWidgetBelongsToTheGameItWasCreatedFor)
{
	APlayerController* Player = Level->GetFirstPlayerController();
	ASSERT_NE(Player, nullptr);

	UTestUserWidget* ForGame = CreateWidget<UTestUserWidget>(Level.GetGameInstance(), UTestUserWidget::StaticClass());
	UTestUserWidget* ForWorld = CreateWidget<UTestUserWidget>(Level.GetWorld(), UTestUserWidget::StaticClass());
	UTestUserWidget* ForPlayer = CreateWidget<UTestUserWidget>(Player, UTestUserWidget::StaticClass());

	for (UTestUserWidget* Widget : { ForGame, ForWorld, ForPlayer })
	{
		ASSERT_NE(Widget, nullptr);
		EXPECT_EQ(Widget->GetGameInstance(), Level.GetGameInstance());
		EXPECT_EQ(Widget->GetWorld(), Level.GetWorld());
		EXPECT_FALSE(Widget->IsInViewport());
	}
	// All three widgets share a game instance and world, but only the one created for a player
	// controller has an owning player.
	EXPECT_EQ(ForGame->GetOwningPlayer(), nullptr);
	EXPECT_EQ(ForWorld->GetOwningPlayer(), nullptr);
	EXPECT_EQ(ForPlayer->GetOwningPlayer(), Player);
	EXPECT_TRUE(ForGame->GetClass()->HasAllClassFlags(static_cast<EClassFlags>(CLASS_EditInlineNew | CLASS_DefaultToInstanced)));
}

TEST_F(FUserWidgetTest, OnlyConcreteWidgetClassesMakeWidgets)
{
	UGameInstance* Game = Level.GetGameInstance();
	// Creation is expected to return null, not assert, for a null class, the UUserWidget base
	// itself, an abstract subclass, a class that is no widget, and a null owner.
	EXPECT_EQ(CreateWidget<UUserWidget>(Game, nullptr), nullptr);
	EXPECT_EQ(CreateWidget<UUserWidget>(Game, UUserWidget::StaticClass()), nullptr);
	EXPECT_EQ(CreateWidget<UUserWidget>(Game, UAbstractTestUserWidget::StaticClass()), nullptr);
	EXPECT_EQ(CreateWidget<UUserWidget>(Game, ATestActor::StaticClass()), nullptr);
	EXPECT_EQ(CreateWidget<UUserWidget>(static_cast<UGameInstance*>(nullptr), UTestUserWidget::StaticClass()), nullptr);

	// A run-time class derived from the abstract widget can be created: being abstract is not
	// expected to pass down to subclasses.
	FTestScriptClass Script(UAbstractTestUserWidget::StaticClass(), TEXT("ScriptWidget"));
	UUserWidget* FromScript = CreateWidget<UUserWidget>(Game, Script.Get());
	ASSERT_NE(FromScript, nullptr);
	EXPECT_EQ(FromScript->GetClass(), Script.Get());
}

TEST_F(FUserWidgetTest, TheViewportStacksWidgetsByZOrderThenByArrival)
{
	UTestUserWidget* A = MakeWidget(TEXT("A"));
	UTestUserWidget* B = MakeWidget(TEXT("B"));
	UTestUserWidget* C = MakeWidget(TEXT("C"));
	A->AddToViewport(5);
	B->AddToViewport();
	C->AddToViewport(5);
	// Adding a widget that is already shown is expected to change nothing: A keeps Z-order 5
	// instead of moving to 1, and is not constructed again. The stack is therefore B at 0, then A
	// and C at 5 in the order they were added.
	A->AddToViewport(1);

	const TArray<TPair<UObject*, int32>> Expected = { { B, 0 }, { A, 5 }, { C, 5 } };
	EXPECT_EQ(ViewportStack(), Expected);
	EXPECT_TRUE(A->IsInViewport());
	EXPECT_EQ(FTestEventLog::Get(), TArray<FString>({ TEXT("A.Construct"), TEXT("B.Construct"), TEXT("C.Construct") }));

	A->RemoveFromParent();
	B->RemoveFromViewport();
	EXPECT_FALSE(A->IsInViewport());
	const TArray<TPair<UObject*, int32>> Left = { { C, 5 } };
	EXPECT_EQ(ViewportStack(), Left);
	EXPECT_EQ(FTestEventLog::Filter(TEXT("A.Destruct")).Num(), 1);
	EXPECT_EQ(FTestEventLog::Filter(TEXT("B.Destruct")).Num(), 1);
}

TEST_F(FUserWidgetTest, WidgetsInTheViewportTickOnceAFrameAfterTheWorld)
{
	Viewport->SetViewportSize(FVector2D(800.f, 600.f));
	UTestUserWidget* Shown = MakeWidget(TEXT("Shown"));
	// Created but not added to the viewport, so it must log nothing during the frame.
	MakeWidget(TEXT("Hidden"));
	Shown->AddToViewport();
	Level.SpawnNamed<ATestActor>(TEXT("Watcher"));
	Level->GetTimerManager().SetTimerForNextTick([] { FTestEventLog::Add(TEXT("Timer")); });
	// Drops the entries made while setting up, such as Shown.Construct, so the log holds just the
	// coming frame.
	FTestEventLog::Reset();

	Level.Tick(0.125f);
	const TArray<FString>& Log = FTestEventLog::Get();
	ASSERT_EQ(FTestEventLog::Filter(TEXT("Shown.Tick")), TArray<FString>({ TEXT("Shown.Tick=0.1250") }));
	// Within the frame the actor ticks first, then the timer fires, and the widget's tick is the
	// last entry. The delta 0.125 is exact in float and prints as 0.1250.
	EXPECT_EQ(Log.Last(), TEXT("Shown.Tick=0.1250"));
	EXPECT_LT(Log.Find(TEXT("Watcher.Tick")), Log.Find(TEXT("Timer")));
	EXPECT_TRUE(FTestEventLog::Filter(TEXT("Hidden.")).IsEmpty());
	EXPECT_EQ(Shown->LastGeometry.GetLocalSize(), FVector2D(800.f, 600.f));

	// Pausing the world does not stop widgets: the next tick still reaches Shown with the full
	// 0.25 s.
	Level->SetPause(true);
	Level.Tick(0.25f);
	EXPECT_EQ(FTestEventLog::Filter(TEXT("Shown.Tick")).Last(), TEXT("Shown.Tick=0.2500"));

	Shown->RemoveFromParent();
	FTestEventLog::Reset();
	Level.Tick();
	EXPECT_TRUE(FTestEventLog::Filter(TEXT("Shown.Tick")).IsEmpty());
}

TEST_F(FUserWidgetTest, TheBaseEventsRaiseTheScriptEvents)
{
	FTestScriptClass Script(UTestUserWidget::StaticClass(), TEXT("ScriptPanel"));
	// The callables replace the script events Construct and Tick, while the native overrides of
	// UTestUserWidget still run on the same object.
	Script.Override(TEXT("Construct"), [](UObject*, UFunction*, void*) { FTestEventLog::Add(TEXT("Script.Construct")); });
	Script.Override(TEXT("Tick"), [](UObject*, UFunction* Function, void* Parms)
	{
		const FGeometry& Geometry = FTestScriptClass::Param<FGeometry>(Function, Parms, TEXT("MyGeometry"));
		FTestEventLog::Add(FString::Printf(TEXT("Script.Tick=%.4f %.0fx%.0f"), FTestScriptClass::Param<float>(Function, Parms, TEXT("InDeltaTime")),
			Geometry.GetLocalSize().X, Geometry.GetLocalSize().Y));
	});
	UUserWidget* Panel = CreateWidget<UUserWidget>(Level.GetGameInstance(), Script.Get(), TEXT("Panel"));
	ASSERT_NE(Panel, nullptr);

	Panel->AddToViewport();
	Level.Tick(0.5f);

	// Each script entry precedes the native one because UTestUserWidget calls its parent before
	// logging. This test sets no viewport size, so 1920x1080 is the size expected by default.
	const TArray<FString> Expected = { TEXT("Script.Construct"), TEXT("Panel.Construct"), TEXT("Script.Tick=0.5000 1920x1080"),
		TEXT("Panel.Tick=0.5000") };
	EXPECT_EQ(FTestEventLog::Get(), Expected);
}
