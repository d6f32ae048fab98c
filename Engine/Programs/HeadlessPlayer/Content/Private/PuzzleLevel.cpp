/*
 * Lays out paper that one collision channel passes through and draws finished strokes on it
 * without a drawer. DrawLine takes a stroke through its calls in order: colour, begin, updates
 * along the line, end.
 */
#include "PuzzleLevel.h"

#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/ColorStroke.h"
#include "Actors/Strokes/Stroke.h"
#include "Components/StaticMeshComponent.h"
#include "DrawingLevel.h"
#include "Engine/World.h"

namespace PuzzleLevel
{
	AStaticPaperActor* PlaceSheet(UWorld* World, const FVector& Location, const FVector& HalfExtent, ECollisionChannel IgnoredChannel)
	{
		AStaticPaperActor* Sheet = DrawingLevel::PlaceSheet(World, FTransform(Location), HalfExtent);
		Sheet->GetStaticMesh()->SetCollisionResponseToChannel(IgnoredChannel, ECR_Ignore);
		return Sheet;
	}

	AStroke* DrawLine(AStaticPaperActor* Sheet, const FVector& From, const FVector& To, const FLinearColor* Color, float Step)
	{
		UClass* Class = Color != nullptr ? AColorStroke::StaticClass() : AStroke::StaticClass();
		FActorSpawnParameters Parameters;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		AStroke* Stroke = Cast<AStroke>(Sheet->GetWorld()->SpawnActor(Class, &FTransform::Identity, Parameters));
		check(Stroke != nullptr);
		if (Color != nullptr)
		{
			static_cast<AColorStroke*>(Stroke)->SetColor(*Color);
		}
		const FVector Up(0.f, 0.f, 1.f);
		verify(Stroke->BeginStroke(Sheet, From, Up));
		const float Length = FVector::Dist(From, To);
		// A line of no length gets a zero direction instead of a division by zero; To is then its
		// one update.
		const FVector Direction = Length > 0.f ? (To - From) / Length : FVector::ZeroVector;
		// To is added after the loop: a length of 20 with Step 6 gives updates at 6, 12, 18 and
		// 20. Step must be above zero for the loop to end.
		for (float Along = Step; Along < Length; Along += Step)
		{
			Stroke->UpdateStroke(From + Direction * Along, Up);
		}
		Stroke->UpdateStroke(To, Up);
		Stroke->EndStroke();
		return Stroke;
	}
}
