/*
 * Connects the detector to the events that make it evaluate and announces a changed result.
 * Drawing on a watched paper actor evaluates at once, while the end of a detected stroke goes
 * through a short timer; both arrive at UpdateDetectionSimple. DetectedStrokes links this code to
 * the evaluation, which unbinds and empties the set before its queries and binds the new members
 * afterwards.
 */
#include "Actors/Puzzles/StrokeDetector.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "TimerManager.h"

namespace
{
	/** Seconds the result stays on the debug panel. */
	constexpr float ResultPrintSeconds = 10.f;

	/** Delay of the evaluation after a detected stroke ends, so that it runs once the stroke is gone. */
	constexpr float StrokeDestroyedDelaySeconds = 0.001f;
}

AStrokeDetector::AStrokeDetector()
	: bForceUpdateNotifies(false)
	, RequiredSamples(0)
	, MaxAntiSampleDeviation(0)
	, bForceColor(false)
	, Color(0.f, 0.f, 0.f, 0.f)
	, SampleSize(1.f)
	, SampleChannel(ECC_WorldStatic)
	, bDone(false)
	, ReferenceColor(0.f, 0.f, 0.f, 0.f)
	, bHasReferenceColor(false)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("ROOT"));
	SetRootComponent(Root);
}

void AStrokeDetector::BeginPlay()
{
	Super::BeginPlay();
	for (APaperActor* PaperActor : UpdateActors)
	{
		// Entries of the editable array may be left empty.
		if (PaperActor != nullptr)
		{
			PaperActor->OnDrawingEnded.AddDynamic(this, &AStrokeDetector::OnUpdateActorDrawnUpon);
		}
	}
}

void AStrokeDetector::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	for (APaperActor* PaperActor : UpdateActors)
	{
		if (PaperActor != nullptr)
		{
			PaperActor->OnDrawingEnded.RemoveDynamic(this, &AStrokeDetector::OnUpdateActorDrawnUpon);
		}
	}
}

bool AStrokeDetector::IsDone() const
{
	return bDone;
}

void AStrokeDetector::SetDone(bool bNewDone)
{
	if (bDone == bNewDone)
	{
		return;
	}
	bDone = bNewDone;
	// bDone is already stored here, so a handler that asks IsDone gets the new result.
	DetectionStateChanged(bNewDone);
	OnDetectionStateChanged.Broadcast(bNewDone);
}

void AStrokeDetector::DetectionStateChanged_Implementation(bool IsDone)
{
	OnDetectionStateChanged.Broadcast(IsDone);
	UPaperFunctionLibrary::PrintVR(this, IsDone ? TEXT("GESCHAFFT!") : TEXT("VERKACKT!"), ResultPrintSeconds);
}

void AStrokeDetector::OnUpdateActorDrawnUpon(APaperActor*, AStroke*)
{
	UpdateDetectionSimple();
}

void AStrokeDetector::UpdateDetectionSimple()
{
	int32 SamplesValid = 0;
	int32 MaxSamples = 0;
	int32 AntiSamplesInvalid = 0;
	int32 MaxAntiSamples = 0;
	UpdateDetection(SamplesValid, MaxSamples, AntiSamplesInvalid, MaxAntiSamples);
}

void AStrokeDetector::OnDetectedStrokeDestroyed(AActor* Actor, EEndPlayReason::Type)
{
	if (AStroke* Stroke = Cast<AStroke>(Actor))
	{
		// The set holds bare pointers that UnbindDetectedStrokes dereferences unchecked, so a
		// stroke must leave it before the actor is gone.
		DetectedStrokes.Remove(Stroke);
		Stroke->OnEndPlay.RemoveDynamic(this, &AStrokeDetector::OnDetectedStrokeDestroyed);
	}
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	FTimerHandle Handle;
	// Handle is a fresh local, so each ended stroke gets a timer of its own: three strokes ending
	// together cause three evaluations.
	World->GetTimerManager().SetTimer(Handle, this, &AStrokeDetector::UpdateDetectionSimple, StrokeDestroyedDelaySeconds, false);
}

// Must run before the set is refilled: a stroke that dropped out of the set while still bound
// would keep calling the handler.
void AStrokeDetector::UnbindDetectedStrokes()
{
	for (AStroke* Stroke : DetectedStrokes)
	{
		Stroke->OnEndPlay.RemoveDynamic(this, &AStrokeDetector::OnDetectedStrokeDestroyed);
	}
	DetectedStrokes.Reset();
}

void AStrokeDetector::BindDetectedStrokes()
{
	for (AStroke* Stroke : DetectedStrokes)
	{
		// Set members are unique and UpdateDetection has unbound the previous ones, so no stroke
		// gets the handler twice.
		Stroke->OnEndPlay.AddDynamic(this, &AStrokeDetector::OnDetectedStrokeDestroyed);
	}
}
