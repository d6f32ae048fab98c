/*
 * Holds game-wide settings for scraps, teleporting, hit sounds and debugging, with defaults set in
 * the constructor. Begin play creates the debug panel, while the pawn announces itself through
 * RegisterPaperPawn. The swarm height is computed from that pawn on every call, so it follows the
 * pawn's movement.
 */
#include "PaperGamemode.h"

#include "Actors/Player/PaperPawn.h"
#include "Blueprint/UserWidget.h"
#include "DebugWidget.h"
#include "Engine/GameInstance.h"

APaperGamemode::APaperGamemode()
	: bPrintDebugVR(false)
	, DebugWidget(nullptr)
	, NavigationMeshOffset(15.f)
	, MediumThreshold(50.f)
	, HeavyThreshold(100.f)
	, TeleportTraceChannel(ECC_WorldStatic)
	, LightItemDropName(TEXT("ItemDrop_Light"))
	, MediumItemDropName(TEXT("ItemDrop_Medium"))
	, HeavyItemDropName(TEXT("ItemDrop_Heavy"))
	, HitSoundEvent(nullptr)
	, ScrapSwarmHeight(80.f)
	, GenericScrapSwarmHeightOffset(20.f)
	, PaperPawn(nullptr)
{
}

void APaperGamemode::BeginPlay()
{
	Super::BeginPlay();
	CreateDebugWidget();
}

void APaperGamemode::CreateDebugWidget()
{
	UGameInstance* GameInstance = GetGameInstance();
	UClass* PanelClass = DebugWidgetClass.Get();
	// A class that is no debug panel makes no widget at all.
	if (PanelClass == nullptr || !PanelClass->IsChildOf(UDebugWidget::StaticClass()) || GameInstance == nullptr)
	{
		return;
	}
	// The game instance owns the widget, so no player controller is needed at this point.
	DebugWidget = Cast<UDebugWidget>(CreateWidget<UUserWidget>(GameInstance, PanelClass));
	if (DebugWidget != nullptr)
	{
		DebugWidget->AddToViewport(0);
	}
}

UDebugWidget* APaperGamemode::GetDebugWidget() const
{
	return DebugWidget;
}

bool APaperGamemode::GetPrintDebugVR() const
{
	return bPrintDebugVR;
}

float APaperGamemode::GetScrapSwarmHeight() const
{
	const APaperPawn* Pawn = GetPaperPawn();
	// With the default 80, a pawn at Z 120 gives 200; without a pawn the result is 80 itself.
	return Pawn != nullptr ? Pawn->GetActorLocation().Z + ScrapSwarmHeight : ScrapSwarmHeight;
}

float APaperGamemode::GetGenericScrapSwarmHeightOffset() const
{
	return GenericScrapSwarmHeightOffset;
}

ECollisionChannel APaperGamemode::GetTeleportTraceChannel() const
{
	return TeleportTraceChannel;
}

float APaperGamemode::GetNavigationMeshOffset() const
{
	return NavigationMeshOffset;
}

APaperPawn* APaperGamemode::GetPaperPawn() const
{
	return IsValid(PaperPawn) ? PaperPawn : nullptr;
}

void APaperGamemode::RegisterPaperPawn(APaperPawn* Pawn)
{
	// The latest registration replaces any earlier one, and null clears it.
	PaperPawn = Pawn;
}
