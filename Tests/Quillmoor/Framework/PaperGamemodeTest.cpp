/*
 * Covers the game mode's default settings, their editor access, the creation of its debug panel at
 * begin play and the swarm height derived from the registered pawn. The fixture holds a level that
 * has not begun play, so a test can first prepare a game mode class and then start the level with
 * it. Panel tests look at both the game mode's pointer and the viewport's widget list, since
 * creating a widget and showing it are separate steps.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DebugWidget.h"
#include "EnsureCatcher.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "PaperGamemode.h"
#include "TestPaperPawn.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptFrame.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
	class FPaperGamemodeTest : public ::testing::Test
	{
	protected:
		/** Starts the level with the game mode class. */
		APaperGamemode* StartWith(UClass* GameModeClass)
		{
			// The class has to be in place before BeginPlay, because the game mode is created from
			// it there. The cast gives null if the level ended up with another kind of game mode.
			Level->GameModeClass = GameModeClass;
			Level.BeginPlay();
			return Cast<APaperGamemode>(Level->GetAuthGameMode());
		}

		UClass* GameModeWithPanel(const TCHAR* Name, UClass* PanelClass)
		{
			FScriptClassBuilder Builder(Name, APaperGamemode::StaticClass());
			// The panel class goes into the defaults of a new subclass, so the game mode already
			// has it when it is created and APaperGamemode itself stays unchanged for other tests.
			Builder.SetDefault(TEXT("DebugWidgetClass"), PanelClass);
			return Builder.Build();
		}

		FTestWorld Level{ false };
	};
}

TEST_F(FPaperGamemodeTest, SettingsHaveTheirDefaults)
{
	APaperGamemode* GameMode = StartWith(APaperGamemode::StaticClass());
	ASSERT_NE(GameMode, nullptr);
	EXPECT_FALSE(GameMode->GetPrintDebugVR());
	EXPECT_EQ(GameMode->GetDebugWidget(), nullptr);
	EXPECT_EQ(GameMode->GetNavigationMeshOffset(), 15.f);
	EXPECT_EQ(GameMode->MediumThreshold, 50.f);
	EXPECT_EQ(GameMode->HeavyThreshold, 100.f);
	EXPECT_EQ(GameMode->GetTeleportTraceChannel(), ECC_WorldStatic);
	EXPECT_EQ(GameMode->LightItemDropName, FString(TEXT("ItemDrop_Light")));
	EXPECT_EQ(GameMode->MediumItemDropName, FString(TEXT("ItemDrop_Medium")));
	EXPECT_EQ(GameMode->HeavyItemDropName, FString(TEXT("ItemDrop_Heavy")));
	EXPECT_EQ(GameMode->HitSoundEvent, nullptr);
	EXPECT_EQ(GameMode->GetScrapSwarmHeight(), 80.f);
	EXPECT_EQ(GameMode->GetGenericScrapSwarmHeightOffset(), 20.f);
	EXPECT_EQ(GameMode->GetPaperPawn(), nullptr);
}

TEST_F(FPaperGamemodeTest, SettingsAreEditedOnDefaultsAndHiddenFromScripts)
{
	struct FAccessRow
	{
		const TCHAR* Property;
		bool bEditableOnDefaults;
	};
	// Rows follow the declaration order of the properties, because they are matched by index
	// below. Adding, removing or moving a property in the class means changing this table as well.
	const FAccessRow Rows[] = {
		{ TEXT("DebugWidgetClass"), true }, { TEXT("bPrintDebugVR"), true }, { TEXT("DebugWidget"), false },
		{ TEXT("NavigationMeshOffset"), true }, { TEXT("MediumThreshold"), true }, { TEXT("HeavyThreshold"), true },
		{ TEXT("TeleportTraceChannel"), true }, { TEXT("LightItemDropName"), true }, { TEXT("MediumItemDropName"), true },
		{ TEXT("HeavyItemDropName"), true }, { TEXT("HitSoundEvent"), true }, { TEXT("ScrapSwarmHeight"), true },
		{ TEXT("GenericScrapSwarmHeightOffset"), true }, { TEXT("PaperPawn"), false },
	};
	TArray<FString> Declared;
	// ExcludeSuper leaves out inherited properties, so the table needs to list just those declared
	// by the class itself.
	for (TFieldIterator<FProperty> It(APaperGamemode::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Declared.Add(It->GetName());
	}
	// An equal count makes Rows[Index] valid in the loop and catches a new property that has no
	// row yet.
	ASSERT_EQ(Declared.Num(), static_cast<int32>(std::size(Rows)));
	for (int32 Index = 0; Index < Declared.Num(); ++Index)
	{
		const FAccessRow& Row = Rows[Index];
		SCOPED_TRACE(Row.Property);
		EXPECT_EQ(Declared[Index], FString(Row.Property));
		const FProperty* Property = APaperGamemode::StaticClass()->FindPropertyByName(Row.Property);
		ASSERT_NE(Property, nullptr);
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintVisible));
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_Edit), Row.bEditableOnDefaults);
		// An editable setting carries both flags, which means it can be changed on class defaults
		// but not on a placed instance. The two runtime references, DebugWidget and PaperPawn,
		// carry neither.
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance), Row.bEditableOnDefaults);
	}
}

TEST_F(FPaperGamemodeTest, BeginPlayCreatesThePanelAndShowsIt)
{
	FScriptClassBuilder Panel(TEXT("BP_Panel"), UDebugWidget::StaticClass());
	UClass* PanelClass = Panel.Build();
	APaperGamemode* GameMode = StartWith(GameModeWithPanel(TEXT("BP_PanelMode"), PanelClass));
	ASSERT_NE(GameMode, nullptr);

	UDebugWidget* DebugWidget = GameMode->GetDebugWidget();
	ASSERT_NE(DebugWidget, nullptr);
	EXPECT_EQ(DebugWidget->GetClass(), PanelClass);
	// Exactly one entry, at depth 0, shows that the panel was added once and not just created.
	const TArray<FViewportWidgetEntry> Shown = Level.GetGameInstance()->GetGameViewportClient()->GetViewportWidgets();
	ASSERT_EQ(Shown.Num(), 1);
	EXPECT_EQ(Shown[0].Widget.Get(), DebugWidget);
	EXPECT_EQ(Shown[0].ZOrder, 0);
}

TEST_F(FPaperGamemodeTest, AWidgetClassThatIsNoPanelCreatesNothing)
{
	FScriptClassBuilder Other(TEXT("BP_OtherWidget"), UUserWidget::StaticClass());
	UClass* OtherClass = Other.Build();
	UClass* GameModeClass = nullptr;
	{
		// The inner scope limits the catcher to building the class. Assigning a widget class that
		// is no debug panel is expected to raise one report there, before the level starts.
		FEnsureCatcher Reports;
		GameModeClass = GameModeWithPanel(TEXT("BP_WrongPanelMode"), OtherClass);
		EXPECT_EQ(Reports.Num(), 1);
	}
	APaperGamemode* GameMode = StartWith(GameModeClass);
	ASSERT_NE(GameMode, nullptr);
	EXPECT_EQ(GameMode->GetDebugWidget(), nullptr);
	EXPECT_TRUE(Level.GetGameInstance()->GetGameViewportClient()->GetViewportWidgets().IsEmpty());
}

TEST_F(FPaperGamemodeTest, APanelClassThatIsNoDebugPanelMakesNoWidgetAtAll)
{
	// The class reference is written past its restriction (as stale content could leave it) before the panel is made.
	FScriptClassBuilder Other(TEXT("BP_StrayWidget"), UUserWidget::StaticClass());
	UClass* OtherClass = Other.Build();
	FScriptClassBuilder Mode(TEXT("BP_StrayPanelMode"), APaperGamemode::StaticClass());
	// The write is done in the script's begin play event, so it changes this running game mode and
	// not the defaults of its class.
	Mode.Implement(TEXT("ReceiveBeginPlay"), [OtherClass](FScriptFrame& Frame)
	{
		UObject* GameMode = Frame.GetSelf<UObject>();
		// The property supplies the address of the value inside the object, and writing through
		// that address does not pass the check met by SetDefault.
		const FProperty* Property = GameMode->GetClass()->FindPropertyByName(TEXT("DebugWidgetClass"));
		*Property->ContainerPtrToValuePtr<UClass*>(GameMode) = OtherClass;
	});
	UClass* ModeClass = Mode.Build();
	ASSERT_NE(ModeClass, nullptr);

	APaperGamemode* GameMode = StartWith(ModeClass);

	ASSERT_NE(GameMode, nullptr);
	EXPECT_EQ(GameMode->GetDebugWidget(), nullptr);
	int32 NumStray = 0;
	// RF_NoFlags replaces the iterator's default exclusion of class default objects, so the loop
	// must filter those out itself. Searching all widgets also finds one that was created and then
	// dropped, which the game mode's null pointer could not reveal.
	for (TObjectIterator<UUserWidget> It(RF_NoFlags); It; ++It)
	{
		NumStray += It->GetClass() == OtherClass && !It->HasAnyFlags(RF_ClassDefaultObject) ? 1 : 0;
	}
	EXPECT_EQ(NumStray, 0);
	EXPECT_TRUE(Level.GetGameInstance()->GetGameViewportClient()->GetViewportWidgets().IsEmpty());
}

TEST_F(FPaperGamemodeTest, SwarmHeightFollowsTheRegisteredPawn)
{
	APaperGamemode* GameMode = StartWith(APaperGamemode::StaticClass());
	ASSERT_NE(GameMode, nullptr);
	EXPECT_EQ(GameMode->GetScrapSwarmHeight(), 80.f);
	// The pawn registers itself at its begin play.
	ATestPaperPawn* Pawn = Level.Spawn<ATestPaperPawn>(FVector(300.f, -40.f, 120.f));
	EXPECT_EQ(GameMode->GetPaperPawn(), Pawn);
	// Registering the same pawn a second time must do no harm.
	GameMode->RegisterPaperPawn(Pawn);
	// The height is the pawn's Z plus the setting: 120 + 80 = 200. After the move below it is -30
	// + 80 = 50 without registering again, so it is worked out from the current location on each
	// call.
	EXPECT_EQ(GameMode->GetScrapSwarmHeight(), 200.f);
	EXPECT_EQ(GameMode->GetGenericScrapSwarmHeightOffset(), 20.f);

	Pawn->SetActorLocation(FVector(0.f, 0.f, -30.f));
	EXPECT_EQ(GameMode->GetScrapSwarmHeight(), 50.f);

	Pawn->Destroy();
	EXPECT_EQ(GameMode->GetPaperPawn(), nullptr);
	// With the pawn gone the result falls back to the bare setting of 80.
	EXPECT_EQ(GameMode->GetScrapSwarmHeight(), 80.f);
}

TEST_F(FPaperGamemodeTest, APawnWithoutRootCountsAsHeightZero)
{
	APaperGamemode* GameMode = StartWith(APaperGamemode::StaticClass());
	ASSERT_NE(GameMode, nullptr);
	APaperPawn* Pawn = Level.Spawn<APaperPawn>(FVector(0.f, 0.f, 500.f));
	ASSERT_NE(Pawn, nullptr);
	// The actor takes its location from its root, so removing the root drops the spawn height of
	// 500. The result is then 0 + 80 and not 580.
	Pawn->SetRootComponent(nullptr);
	GameMode->RegisterPaperPawn(Pawn);
	EXPECT_EQ(GameMode->GetScrapSwarmHeight(), 80.f);
}
