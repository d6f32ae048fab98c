/*
 * Runs UPaperFunctionLibrary::PrintVR in a short-lived level and compares the lines a scripted
 * debug panel was asked to draw. PrintInLevel starts the level, clears the log, prints and ticks,
 * while the panel's ShowMessage appends to the list that PanelLog holds. The built classes stay in
 * statics and are reused, so the log is what has to be reset between runs.
 */
#include "Blueprint/UserWidget.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DebugWidget.h"
#include "GameFramework/GameModeBase.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "PaperGamemode.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/ScriptClassBuilder.h"

#include <gtest/gtest.h>

namespace
{
	/** What every recording panel drew, as "<index>:<text>:<red or other>". */
	TArray<FString>& PanelLog()
	{
		static TArray<FString> Log;
		return Log;
	}

	/** A debug panel whose script records the lines it is asked to draw. */
	UClass* RecordingPanelClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_PrintVRPanel"), UDebugWidget::StaticClass());
			Builder.Implement(TEXT("ShowMessage"), [](FScriptFrame& Frame)
			{
				const bool bRed = Frame.GetParam<FLinearColor>(TEXT("Color")) == FLinearColor(1.f, 0.f, 0.f, 1.f);
				PanelLog().Add(FString::Printf(TEXT("%d:%s:%s"), Frame.GetParam<int32>(TEXT("Index")),
					*Frame.GetParam<FString>(TEXT("Content")), bRed ? TEXT("red") : TEXT("other")));
			});
			return Builder.Build();
		}();
		return Class;
	}

	/** The paper game mode of a level, with its debug switch and, when asked, the recording panel. */
	UClass* PaperModeClass(bool bPrintDebugVR, bool bPanel)
	{
		static TMap<int32, UClass*> Classes;
		// The two switches pack into a key from 0 to 3: debug on with a panel gives 1 + 2 = 3. The
		// key also ends the class name, so the four variants never share one.
		const int32 Key = (bPrintDebugVR ? 1 : 0) + (bPanel ? 2 : 0);
		if (UClass** Found = Classes.Find(Key))
		{
			return *Found;
		}
		FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_PrintVRMode_%d"), Key), APaperGamemode::StaticClass());
		Builder.SetDefault(TEXT("bPrintDebugVR"), bPrintDebugVR);
		if (bPanel)
		{
			Builder.SetDefault(TEXT("DebugWidgetClass"), RecordingPanelClass());
		}
		UClass* Class = Builder.Build();
		Classes.Add(Key, Class);
		return Class;
	}

	/** Starts a level with the game mode and prints Content for 0.5 s from one of its actors. */
	TArray<FString> PrintInLevel(UClass* GameModeClass, bool bFromActor, const TCHAR* Content = TEXT("Hello"))
	{
		FTestWorld Level(false);
		Level->GameModeClass = GameModeClass;
		Level.BeginPlay();
		// The log outlives the level, so lines from an earlier run, or drawn while this one
		// started, would otherwise be counted.
		PanelLog().Reset();
		// The plain object is created outside the level and stands for a context that leads to no
		// world.
		UObject* Context = bFromActor ? static_cast<UObject*>(Level.Spawn<AActor>()) : NewObject<UObject>();
		UPaperFunctionLibrary::PrintVR(Context, Content, 0.5f);
		Level.Tick(0.25f, 3);
		return PanelLog();
	}
}

TEST(PrintVR, ShowsARedLineForItsDurationWhenTheSwitchIsOn)
{
	EXPECT_EQ(PrintInLevel(PaperModeClass(true, true), true), TArray<FString>({ TEXT("0:Hello:red") }));
}

TEST(PrintVR, ShowsNothingWithoutTheSwitchThePanelOrTheGameMode)
{
	struct FPrintRow
	{
		const TCHAR* Name;
		UClass* GameModeClass;
		bool bFromActor;
	};
	const FPrintRow Rows[] = {
		{ TEXT("switch off"), PaperModeClass(false, true), true },
		{ TEXT("no panel"), PaperModeClass(true, false), true },
		{ TEXT("another game mode"), AGameModeBase::StaticClass(), true },
		{ TEXT("a context without a world"), PaperModeClass(true, true), false },
	};
	for (const FPrintRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		EXPECT_TRUE(PrintInLevel(Row.GameModeClass, Row.bFromActor).IsEmpty());
	}
	// A null context has no result to compare; the call just has to return.
	UPaperFunctionLibrary::PrintVR(nullptr, TEXT("Hello"), 1.f);
}
