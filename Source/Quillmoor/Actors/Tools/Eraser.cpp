/*
 * Sweeps a box through the world on each pressed tick and destroys the strokes and glue blobs it
 * hits. A stroke's paper is told before the stroke goes; a blob reports its own end from its
 * EndPlay.
 */
#include "Actors/Tools/Eraser.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/GlueBlop.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "QuillmoorTypes.h"

AEraser::AEraser()
	: TraceChannel(ECC_WorldStatic)
	, bTraceComplex(false)
{
	SweepBox = CreateDefaultSubobject<UBoxComponent>(TEXT("SWEEP_BOX"));
	SweepBox->SetupAttachment(GetRootComponent());
}

FVector AEraser::GetSweepHalfExtent() const
{
	// An unscaled extent of 10 at scale 2 gives 20, halved to 10.
	return SweepBox->GetUnscaledBoxExtent() * SweepBox->GetComponentScale() * 0.5f;
}

void AEraser::PressedTick_Implementation(float /*DeltaSeconds*/)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FCollisionQueryParams Params;
	Params.bTraceComplex = bTraceComplex;
	// The sweep is only one unit long, so much of what it should find already overlaps the box at
	// the start.
	Params.bFindInitialOverlaps = true;
	const FVector Start = SweepBox->GetComponentLocation();
	const FVector End = Start + SweepBox->GetUpVector();
	TArray<FHitResult> Hits;
	World->SweepMultiByChannel(Hits, Start, End, SweepBox->GetComponentQuat(), TraceChannel,
		FCollisionShape::MakeBox(GetSweepHalfExtent()), Params);
	for (const FHitResult& Hit : Hits)
	{
		Erase(Hit.GetActor());
	}
}

void AEraser::Erase(AActor* Actor)
{
	// An actor met twice in one pass was destroyed by its first hit.
	if (!IsValid(Actor))
	{
		return;
	}
	if (AStroke* Stroke = Cast<AStroke>(Actor))
	{
		if (APaperActor* Paper = Stroke->GetDrawnOnActor())
		{
			FErasedEvent Event;
			Event.ErasedStroke = Stroke;
			Event.Eraser = this;
			// Raised before Destroy, so the paper receives a stroke that still exists.
			Paper->OnErased(Event);
		}
		Stroke->Destroy();
	}
	// Asked again because the stroke branch may just have destroyed Actor.
	if (IsValid(Actor) && Actor->IsA<AGlueBlop>())
	{
		Actor->Destroy();
	}
}
