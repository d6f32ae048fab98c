/*
 * Creates user widgets, puts them on the game's viewport and ticks them there. The public creation
 * overloads reduce a game instance, world or controller to one outer object and hand it to
 * CreateInstanceInternal. That outer matters afterwards: GetGameInstance and GetWorld read it to
 * find the viewport, so a widget under another kind of outer cannot be shown. The viewport holds
 * the record of what is showing; adding and removing consult it before raising Construct or
 * Destruct, and the frame hook walks its entries.
 */
#include "Blueprint/UserWidget.h"

#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "UObject/UObjectGlobals.h"

namespace UserWidget
{
	/** Ticks the widgets in the viewport of a world's game instance, bottom first, at the end of every frame. */
	static void TickViewportWidgets(UWorld& World, float DeltaSeconds)
	{
		UGameInstance* GameInstance = World.GetGameInstance();
		if (GameInstance == nullptr)
		{
			return;
		}
		UGameViewportClient* Viewport = GameInstance->GetGameViewportClient();
		FVector2D ViewportSize;
		Viewport->GetViewportSize(ViewportSize);
		// Every widget ticks with the whole viewport as its geometry, unscaled at the origin; at
		// 1920 by 1080 its local and absolute sizes are both 1920 by 1080.
		const FGeometry Geometry(ViewportSize, FVector2D(0.f, 0.f), 1.f);
		for (const FViewportWidgetEntry& Entry : Viewport->GetViewportWidgets())
		{
			// Entries holding another kind of object cast to null and get no tick.
			UUserWidget* Widget = Cast<UUserWidget>(Entry.Widget.Get());
			if (Widget != nullptr && Viewport->HasViewportWidgetContent(Widget))
			{
				Widget->NativeTick(Geometry, DeltaSeconds);
			}
		}
	}

	// Static initialisation registers the hook, so widgets need no call of their own to start
	// ticking.
	static const FDelegateHandle TickHook = FWorldDelegates::AddFrameHook(EWorldFrameStep::EndOfFrame, &TickViewportWidgets);
}

UWorld* UUserWidget::GetWorld() const
{
	if (UGameInstance* GameInstance = Cast<UGameInstance>(GetOuter()))
	{
		return GameInstance->GetWorld();
	}
	if (UWorld* World = Cast<UWorld>(GetOuter()))
	{
		return World;
	}
	return nullptr;
}

UUserWidget* UUserWidget::CreateWidgetInstance(UGameInstance& GameInstance, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	return CreateInstanceInternal(&GameInstance, UserWidgetClass, WidgetName, nullptr);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	if (UGameInstance* GameInstance = World.GetGameInstance())
	{
		return CreateWidgetInstance(*GameInstance, UserWidgetClass, WidgetName);
	}
	return CreateInstanceInternal(&World, UserWidgetClass, WidgetName, nullptr);
}

UUserWidget* UUserWidget::CreateWidgetInstance(APlayerController& OwningPlayer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	if (!OwningPlayer.IsLocalController())
	{
		return nullptr;
	}
	// The controller is kept only as the owning player, never as the outer, because the viewport
	// lookup understands just game instances and worlds.
	UObject* Outer = OwningPlayer.GetGameInstance();
	if (Outer == nullptr)
	{
		Outer = OwningPlayer.GetWorld();
	}
	return CreateInstanceInternal(Outer, UserWidgetClass, WidgetName, &OwningPlayer);
}

UUserWidget* UUserWidget::CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName,
	APlayerController* OwningPlayer)
{
	if (Outer == nullptr || *UserWidgetClass == nullptr || UserWidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	UUserWidget* NewWidget = NewObject<UUserWidget>(Outer, UserWidgetClass, WidgetName, RF_Transactional);
	if (NewWidget != nullptr)
	{
		NewWidget->SetOwningPlayer(OwningPlayer);
	}
	return NewWidget;
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
	UGameViewportClient* Viewport = GetGameViewport();
	// A repeated call returns here, so it neither changes the ZOrder nor raises Construct again.
	if (Viewport == nullptr || Viewport->HasViewportWidgetContent(this))
	{
		return;
	}
	Viewport->AddViewportWidgetContent(this, ZOrder);
	// Construct follows the add, so script code run by it can already rely on the widget being
	// placed.
	NativeConstruct();
}

void UUserWidget::RemoveFromViewport()
{
	RemoveFromParent();
}

void UUserWidget::RemoveFromParent()
{
	// A widget that is not showing gets no Destruct, which makes a second removal harmless.
	UGameViewportClient* Viewport = GetGameViewport();
	if (Viewport == nullptr || !Viewport->HasViewportWidgetContent(this))
	{
		return;
	}
	Viewport->RemoveViewportWidgetContent(this);
	NativeDestruct();
}

bool UUserWidget::IsInViewport() const
{
	const UGameViewportClient* Viewport = GetGameViewport();
	return Viewport != nullptr && Viewport->HasViewportWidgetContent(this);
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
	return OwningPlayer;
}

void UUserWidget::SetOwningPlayer(APlayerController* LocalPlayerController)
{
	OwningPlayer = LocalPlayerController;
}

UGameInstance* UUserWidget::GetGameInstance() const
{
	// Answering from the outer first means the result does not depend on the game instance having
	// a world yet.
	if (UGameInstance* GameInstance = Cast<UGameInstance>(GetOuter()))
	{
		return GameInstance;
	}
	UWorld* World = GetWorld();
	return World != nullptr ? World->GetGameInstance() : nullptr;
}

void UUserWidget::NativeConstruct()
{
	Construct();
}

void UUserWidget::NativeDestruct()
{
	Destruct();
}

void UUserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Tick(MyGeometry, InDeltaTime);
}

UGameViewportClient* UUserWidget::GetGameViewport() const
{
	UGameInstance* GameInstance = GetGameInstance();
	return GameInstance != nullptr ? GameInstance->GetGameViewportClient() : nullptr;
}
