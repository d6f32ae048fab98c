/*
 * Supplies puzzle tests with a debug game mode, paper sheets and drawn strokes. The game mode's
 * panel is a script class that writes its messages to one static list, read through PanelLines and
 * emptied by ResetPanel. PlaceSheet makes the surface that DrawLine then draws on.
 */
#include "PuzzleLevel.h"

#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/ColorStroke.h"
#include "Actors/Strokes/Stroke.h"
#include "Components/StaticMeshComponent.h"
#include "DebugWidget.h"
#include "Engine/World.h"
#include "PaperGamemode.h"
#include "PaperTestMeshes.h"
#include "UObject/ScriptClassBuilder.h"

namespace PuzzleLevel
{
	namespace
	{
		TArray<FString>& MutablePanelLines()
		{
			// Lives as long as the process, so lines from an earlier test remain until the panel
			// is reset.
			static TArray<FString> Lines;
			return Lines;
		}
	}

	UClass* DebugGameModeClass()
	{
		// Built on the first call only; later calls return the same class.
		static UClass* Class = []
		{
			FScriptClassBuilder Panel(TEXT("BP_PuzzleDebugPanel"), UDebugWidget::StaticClass());
			Panel.Implement(TEXT("Reset"), [](FScriptFrame&) { MutablePanelLines().Reset(); });
			Panel.Implement(TEXT("ShowMessage"), [](FScriptFrame& Frame)
			{
				MutablePanelLines().Add(Frame.GetParam<FString>(TEXT("Content")));
			});
			// The panel class must exist before the mode, whose default refers to it.
			UClass* PanelClass = Panel.Build();

			FScriptClassBuilder Mode(TEXT("BP_PuzzleGameMode"), APaperGamemode::StaticClass());
			Mode.SetDefault(TEXT("bPrintDebugVR"), true);
			Mode.SetDefault(TEXT("DebugWidgetClass"), PanelClass);
			return static_cast<UClass*>(Mode.Build());
		}();
		return Class;
	}

	const TArray<FString>& PanelLines()
	{
		return MutablePanelLines();
	}

	void ResetPanel()
	{
		MutablePanelLines().Reset();
	}

	AStaticPaperActor* PlaceSheet(UWorld* World, const FVector& Location, const FVector& HalfExtent, ECollisionChannel IgnoredChannel)
	{
		const FTransform Transform(Location);
		AStaticPaperActor* Sheet = Cast<AStaticPaperActor>(World->SpawnActor(AStaticPaperActor::StaticClass(), &Transform));
		check(Sheet != nullptr);
		Sheet->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Sheet, HalfExtent));
		Sheet->SetIsDynamic(false);
		Sheet->GetStaticMesh()->SetCollisionResponseToChannel(IgnoredChannel, ECR_Ignore);
		return Sheet;
	}

	AStroke* DrawLine(AStaticPaperActor* Sheet, const FVector& From, const FVector& To, const FLinearColor* Color, float Step)
	{
		UClass* Class = Color != nullptr ? AColorStroke::StaticClass() : AStroke::StaticClass();
		FActorSpawnParameters Parameters;
		// Spawns even where the new stroke would collide with something.
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		AStroke* Stroke = Cast<AStroke>(Sheet->GetWorld()->SpawnActor(Class, &FTransform::Identity, Parameters));
		check(Stroke != nullptr);
		if (Color != nullptr)
		{
			// The cast holds because a non-null Color also chose the class above.
			static_cast<AColorStroke*>(Stroke)->SetColor(*Color);
		}
		const FVector Up(0.f, 0.f, 1.f);
		verify(Stroke->BeginStroke(Sheet, From, Up));
		const float Length = FVector::Dist(From, To);
		// Equal end points would divide by zero, so they get a zero direction.
		const FVector Direction = Length > 0.f ? (To - From) / Length : FVector::ZeroVector;
		// Step must be positive. A length of 25 with step 10 gives points at 10 and 20, then To; a
		// length of 20 gives only 10 before To, so the end is not laid twice.
		for (float Along = Step; Along < Length; Along += Step)
		{
			Stroke->UpdateStroke(From + Direction * Along, Up);
		}
		Stroke->UpdateStroke(To, Up);
		Stroke->EndStroke();
		return Stroke;
	}
}
