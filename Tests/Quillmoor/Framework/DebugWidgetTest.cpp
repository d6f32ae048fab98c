/*
 * Tests how the debug panel orders, ages and draws its messages by replacing its script events
 * with recorders. A test adds messages, ticks the level by a chosen frame time and compares the
 * strings collected in Drawn. Each drawn frame starts with Reset, followed by one entry per
 * visible line.
 */
#include "Blueprint/UserWidget.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DebugWidget.h"
#include "GameFramework/GameModeBase.h"
#include "UObject/ScriptClassBuilder.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	/** A level with a debug panel in the viewport whose script records what it is asked to draw. */
	class FDebugWidgetTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Script classes live for the whole run: each test makes its own, recording into its own log.
			static int32 Made = 0;
			const FString Name = FString::Printf(TEXT("BP_RecordingPanel_%d"), Made++);
			FScriptClassBuilder Builder(*Name, UDebugWidget::StaticClass());
			Builder.Implement(TEXT("Reset"), [this](FScriptFrame&) { Drawn.Add(TEXT("Reset")); });
			Builder.Implement(TEXT("ShowMessage"), [this](FScriptFrame& Frame)
			{
				const FLinearColor Color = Frame.GetParam<FLinearColor>(TEXT("Color"));
				// An entry reads index:content:colour, such as 0:newer:other. Just red is told
				// apart, which is enough to show that the colour arrives with its own line.
				Drawn.Add(FString::Printf(TEXT("%d:%s:%s"), Frame.GetParam<int32>(TEXT("Index")),
					*Frame.GetParam<FString>(TEXT("Content")), Color == FLinearColor::Red ? TEXT("red") : TEXT("other")));
			});
			PanelClass = Builder.Build();

			// The game mode class must be set before BeginPlay, which creates the game mode from
			// it.
			Level->GameModeClass = AGameModeBase::StaticClass();
			Level.BeginPlay();
			Panel = CreateWidget<UDebugWidget>(Level.GetGameInstance(), PanelClass);
			ASSERT_NE(Panel, nullptr);
			Panel->AddToViewport(0);
		}

		/** Runs one frame of Seconds and returns what the panel drew in it. */
		TArray<FString> TickFrame(float Seconds)
		{
			// Emptying the log first keeps messages of earlier frames out of the returned copy.
			Drawn.Reset();
			Level.Tick(Seconds);
			return Drawn;
		}

		FTestWorld Level{ false };
		UClass* PanelClass = nullptr;
		UDebugWidget* Panel = nullptr;
		TArray<FString> Drawn;
	};
}

TEST_F(FDebugWidgetTest, ATickWithoutLinesOnlyResets)
{
	EXPECT_EQ(TickFrame(0.25f), TArray<FString>({ TEXT("Reset") }));
}

TEST_F(FDebugWidgetTest, NewestLineComesFirst)
{
	Panel->AddMessage(TEXT("older"), FLinearColor::Red, 5.f);
	Panel->AddMessage(TEXT("newer"), FLinearColor::Green, 5.f);
	EXPECT_EQ(TickFrame(0.25f), TArray<FString>({ TEXT("Reset"), TEXT("0:newer:other"), TEXT("1:older:red") }));
}

TEST_F(FDebugWidgetTest, LinesAgeOncePerTick)
{
	struct FAgeingCase
	{
		const TCHAR* Name;
		float Duration;
		float FrameSeconds;
		int32 TicksShown;
	};
	// A line loses the frame time before it is drawn and shows while time remains. One second in
	// quarters leaves 0.75, 0.5 and 0.25, then 0, so it shows three times; in halves it leaves
	// 0.5, then 0, so once.
	const FAgeingCase Cases[] = {
		{ TEXT("zero duration never shows"), 0.f, 0.25f, 0 },
		{ TEXT("negative duration never shows"), -1.f, 0.25f, 0 },
		{ TEXT("one second in quarters"), 1.f, 0.25f, 3 },
		{ TEXT("one second in halves"), 1.f, 0.5f, 1 },
		{ TEXT("just above a frame"), 0.3f, 0.25f, 1 },
		{ TEXT("shorter than a frame"), 0.1f, 0.25f, 0 },
		{ TEXT("no number lasts one frame"), std::numeric_limits<float>::quiet_NaN(), 0.25f, 1 },
		{ TEXT("infinity lasts one frame"), std::numeric_limits<float>::infinity(), 0.25f, 1 },
		{ TEXT("minus infinity never shows"), -std::numeric_limits<float>::infinity(), 0.25f, 0 },
	};
	for (const FAgeingCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Panel->AddMessage(Case.Name, FLinearColor::Red, Case.Duration);
		int32 TicksShown = 0;
		// Eight frames outlast the longest case, so its line is gone before the next case adds one
		// to the same panel.
		for (int32 Frame = 0; Frame < 8; ++Frame)
		{
			const TArray<FString> FrameDrawn = TickFrame(Case.FrameSeconds);
			ASSERT_GE(FrameDrawn.Num(), 1);
			EXPECT_EQ(FrameDrawn[0], FString(TEXT("Reset")));
			// The leading Reset is not a line, hence the minus one.
			TicksShown += FrameDrawn.Num() - 1;
		}
		EXPECT_EQ(TicksShown, Case.TicksShown);
	}
}

TEST_F(FDebugWidgetTest, ALineAfterAnExpiringOneIsStillAged)
{
	Panel->AddMessage(TEXT("long"), FLinearColor::Red, 1.f);
	Panel->AddMessage(TEXT("short"), FLinearColor::Red, 0.25f);
	// The short line reaches zero and disappears while the long one goes from 1 to 0.75. It then
	// falls to 0.25 and to 0, which shows that removing a neighbour did not make it skip a step.
	EXPECT_EQ(TickFrame(0.25f), TArray<FString>({ TEXT("Reset"), TEXT("0:long:red") }));
	EXPECT_EQ(TickFrame(0.5f), TArray<FString>({ TEXT("Reset"), TEXT("0:long:red") }));
	EXPECT_EQ(TickFrame(0.25f), TArray<FString>({ TEXT("Reset") }));
}

TEST_F(FDebugWidgetTest, APanelOutsideTheViewportDoesNotTick)
{
	UDebugWidget* Hidden = CreateWidget<UDebugWidget>(Level.GetGameInstance(), PanelClass);
	ASSERT_NE(Hidden, nullptr);
	Hidden->AddMessage(TEXT("hidden"), FLinearColor::Red, 5.f);
	// Both panels share the class and therefore this log. A tick of the hidden one would add a
	// second Reset and its message, so the single Reset comes from the panel in the viewport.
	EXPECT_EQ(TickFrame(0.25f), TArray<FString>({ TEXT("Reset") }));
}
