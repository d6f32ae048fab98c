#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Layout/Geometry.h"
#include "UObject/Casts.h"
#include "Templates/SubclassOf.h"

#include "UserWidget.generated.h"

class APlayerController;
class UGameInstance;
class UGameViewportClient;
class UWorld;

/**
 * A widget content builds. Created with CreateWidget for a game instance, a world or a player controller; once
 * added to the game's viewport it is constructed (NativeConstruct, the script event Construct) and ticks once per
 * frame after the world's timers (NativeTick, the script event Tick); removing it destructs it.
 */
UCLASS(Abstract, EditInlineNew, BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UWorld* GetWorld() const override;

	/** A new widget of a class, owned by a game instance (no owning player); null for a null or abstract class. */
	static UUserWidget* CreateWidgetInstance(UGameInstance& GameInstance, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

	/** A new widget owned by the world's game instance (or the world without one); null for a null or abstract class. */
	static UUserWidget* CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

	/** A new widget owned by a local player's controller; null for a null or abstract class or a remote player. */
	static UUserWidget* CreateWidgetInstance(APlayerController& OwningPlayer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

	/** Adds the widget to the game's viewport at ZOrder (higher on top) and constructs it; a widget in the viewport
	 * already stays where it is. */
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void AddToViewport(int32 ZOrder = 0);

	/** Takes the widget off the viewport. */
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void RemoveFromViewport();

	/** Takes the widget off the viewport and destructs it. */
	void RemoveFromParent() override;

	/** Whether the widget is in the viewport. */
	UFUNCTION(BlueprintPure, Category = "User Interface|Viewport")
	bool IsInViewport() const;

	/** The player controller the widget was created for, or null. */
	UFUNCTION(BlueprintPure, Category = "Player")
	APlayerController* GetOwningPlayer() const;

	/** Makes the widget a player's. */
	void SetOwningPlayer(APlayerController* LocalPlayerController);

	/** The game instance the widget belongs to, or null. */
	UGameInstance* GetGameInstance() const;

	/** Called when the widget is added to the viewport; the base raises the script event Construct. */
	virtual void NativeConstruct();

	/** Called when the widget is taken off the viewport; the base raises the script event Destruct. */
	virtual void NativeDestruct();

	/** Called once per frame while the widget is in the viewport; the base raises the script event Tick. */
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);

	/** Script event raised when the widget is added to the viewport. */
	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface")
	void Construct();

	/** Script event raised when the widget is taken off the viewport. */
	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface")
	void Destruct();

	/** Script event raised every frame while the widget is in the viewport. */
	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface")
	void Tick(FGeometry MyGeometry, float InDeltaTime);

private:
	static UUserWidget* CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName,
		APlayerController* OwningPlayer);

	/** The viewport of the game the widget belongs to, or null. */
	UGameViewportClient* GetGameViewport() const;

	/** The player the widget was created for. */
	UPROPERTY(Transient)
	APlayerController* OwningPlayer;
};

/** A new widget of UserWidgetClass (a WidgetT) for a game instance, world or player controller; null on failure. */
template<typename WidgetT = UUserWidget, typename OwnerT = UObject>
WidgetT* CreateWidget(OwnerT* OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
{
	static_assert(std::is_base_of_v<UUserWidget, WidgetT>, "CreateWidget makes user widgets");
	if (OwningObject == nullptr)
	{
		return nullptr;
	}
	return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(*OwningObject, UserWidgetClass, WidgetName));
}
