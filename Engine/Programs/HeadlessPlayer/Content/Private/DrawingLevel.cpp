/*
 * Spawns still sheets and drawers into a world and builds at run time the script classes such
 * levels need. Drawer classes and the game mode class are kept in function statics, so later calls
 * get the same class back. The panel made for the game mode writes into one list shared by the
 * whole process, which ShownLines hands out by reference; a reset of one panel empties it for
 * every reader.
 */
#include "DrawingLevel.h"

#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Tools/Drawer.h"
#include "Components/ArrowComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "DebugWidget.h"
#include "PaperGamemode.h"
#include "PaperTestMeshes.h"
#include "UObject/ScriptClassBuilder.h"

namespace
{
	TArray<FString>& ShownLineLog()
	{
		static TArray<FString> Lines;
		return Lines;
	}
}

AStaticPaperActor* DrawingLevel::PlaceSheet(UWorld* World, const FTransform& Transform, const FVector& HalfExtent)
{
	AStaticPaperActor* Sheet = Cast<AStaticPaperActor>(World->SpawnActor(AStaticPaperActor::StaticClass(), &Transform));
	check(Sheet != nullptr);
	Sheet->SetIsDynamic(false);
	Sheet->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Sheet, HalfExtent));
	return Sheet;
}

UClass* DrawingLevel::DrawerClass(const TCHAR* Name, UClass* Parent, UClass* StrokeClass)
{
	static TMap<FString, UClass*> Classes;
	// The name alone is the key: a second call with the same name but another Parent or
	// StrokeClass gets the first class back.
	if (UClass** Found = Classes.Find(FString(Name)))
	{
		return *Found;
	}
	FScriptClassBuilder Builder(Name, Parent);
	Builder.SetDefault(TEXT("StrokeClass"), StrokeClass);
	UClass* Class = Builder.Build();
	check(Class != nullptr);
	Classes.Add(FString(Name), Class);
	return Class;
}

ADrawer* DrawingLevel::PlaceDrawer(UWorld* World, UClass* Class, const FVector& Tip)
{
	const FTransform Transform(Tip);
	ADrawer* Drawer = Cast<ADrawer>(World->SpawnActor(Class, &Transform));
	check(Drawer != nullptr);
	Drawer->SetIsDynamic(false);
	Drawer->GetTraceDirectionArrow()->SetRelativeRotation(FRotator(-90.f, 0.f, 0.f));
	// Spawning put the actor's origin at Tip; this shifts the actor so that the arrow is there
	// instead.
	MoveTip(Drawer, Tip);
	return Drawer;
}

void DrawingLevel::MoveTip(ADrawer* Drawer, const FVector& Tip)
{
	// The offset is measured afresh, so the arrow must already be in place. With the origin at Z
	// 100 and the arrow at Z 92, a Tip at Z 50 puts the actor at Z 58.
	const FVector TipOffset = Drawer->GetTraceDirectionArrow()->GetComponentLocation() - Drawer->GetActorLocation();
	Drawer->SetActorLocation(Tip - TipOffset, false, nullptr, ETeleportType::TeleportPhysics);
}

UClass* DrawingLevel::RecordingGameModeClass()
{
	static UClass* Class = []
	{
		FScriptClassBuilder Panel(TEXT("BP_DrawingLevelPanel"), UDebugWidget::StaticClass());
		Panel.Implement(TEXT("Reset"), [](FScriptFrame&) { ShownLineLog().Reset(); });
		Panel.Implement(TEXT("ShowMessage"), [](FScriptFrame& Frame)
		{
			ShownLineLog().Add(Frame.GetParam<FString>(TEXT("Content")));
		});
		UClass* PanelClass = Panel.Build();
		FScriptClassBuilder Mode(TEXT("BP_DrawingLevelMode"), APaperGamemode::StaticClass());
		Mode.SetDefault(TEXT("bPrintDebugVR"), true);
		Mode.SetDefault(TEXT("DebugWidgetClass"), PanelClass);
		return static_cast<UClass*>(Mode.Build());
	}();
	return Class;
}

const TArray<FString>& DrawingLevel::ShownLines()
{
	return ShownLineLog();
}
