/*
 * Evaluates the puzzle by querying a sphere at each sample point and, once enough samples pass, at
 * each anti-sample point. The samples come first because they can fix the reference colour that
 * the anti-samples are compared with. Along the way the checks collect the strokes they meet in
 * DetectedStrokes, whose end-of-play bindings are taken off before the queries and put back after
 * them.
 */
#include "Actors/Puzzles/StrokeDetector.h"

#include "Actors/Strokes/Stroke.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"

namespace
{
	/** Largest difference per channel at which two colours still match. */
	constexpr float ColorTolerance = 0.0001f;
}

bool AStrokeDetector::UpdateDetection(int32& SamplesValid, int32& MaxSamples, int32& AntiSamplesInvalid, int32& MaxAntiSamples)
{
	if (bForceColor)
	{
		ReferenceColor = Color;
		bHasReferenceColor = true;
	}
	UnbindDetectedStrokes();

	int32 Passed = 0;
	for (const FVector& Sample : SampleLocations)
	{
		Passed += SampleCheck(Sample) ? 1 : 0;
	}
	int32 Touched = 0;
	// With too few samples the result is already false, so the anti-samples are not queried and
	// their reported count stays 0.
	if (Passed >= RequiredSamples && AntiSampleLocations.Num() > 0)
	{
		for (const FVector& AntiSample : AntiSampleLocations)
		{
			Touched += AntiSampleCheck(AntiSample) ? 1 : 0;
		}
	}
	BindDetectedStrokes();

	SamplesValid = Passed;
	MaxSamples = SampleLocations.Num();
	AntiSamplesInvalid = Touched;
	MaxAntiSamples = AntiSampleLocations.Num();

	// Lets the next evaluation take its colour from the first stroke it finds, unless bForceColor
	// sets it again.
	bHasReferenceColor = false;
	// With 4 samples required and a deviation of 1, 4 passed and 1 touched is done; 4 passed and 2
	// touched is not.
	const bool bNowDone = Passed >= RequiredSamples && Touched <= MaxAntiSampleDeviation;
	const bool bChanged = bNowDone != static_cast<bool>(bDone);
	bDone = bNowDone;
	if (bChanged || bForceUpdateNotifies)
	{
		DetectionStateChanged(bNowDone);
	}
	return bNowDone;
}

bool AStrokeDetector::SampleCheck(const FVector& Sample)
{
	TArray<FOverlapResult> Overlaps;
	if (!OverlapPoint(Sample, Overlaps))
	{
		return false;
	}
	// A sample passes only on strokes: a block by something else alone covers nothing.
	bool bFoundStroke = false;
	for (const FOverlapResult& Overlap : Overlaps)
	{
		AStroke* Stroke = Cast<AStroke>(Overlap.GetActor());
		if (!ensure(Stroke))
		{
			continue;
		}
		// Added before the colour test, so a stroke of the wrong colour is watched too and its
		// removal triggers a new evaluation.
		DetectedStrokes.Add(Stroke);
		bFoundStroke = true;
		// The first stroke met sets the colour for all later samples, so the order of
		// SampleLocations can decide which colour counts.
		if (!bHasReferenceColor)
		{
			ReferenceColor = Stroke->GetColor();
			bHasReferenceColor = true;
		}
		else if (!MatchesReferenceColor(Stroke))
		{
			return false;
		}
	}
	return bFoundStroke;
}

bool AStrokeDetector::AntiSampleCheck(const FVector& Sample)
{
	TArray<FOverlapResult> Overlaps;
	if (!OverlapPoint(Sample, Overlaps))
	{
		return false;
	}
	for (const FOverlapResult& Overlap : Overlaps)
	{
		AStroke* Stroke = Cast<AStroke>(Overlap.GetActor());
		if (!ensure(Stroke))
		{
			continue;
		}
		DetectedStrokes.Add(Stroke);
		if (MatchesReferenceColor(Stroke))
		{
			return true;
		}
	}
	return false;
}

bool AStrokeDetector::OverlapPoint(const FVector& Point, TArray<FOverlapResult>& OutOverlaps) const
{
	const UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return false;
	}
	// The root's scale moves the point but not the sphere: at scale 2 a point 10 cm out lies 20 cm
	// out, with SampleSize unchanged.
	const FVector WorldPoint = Root->GetComponentTransform().TransformPosition(Point);
	return World->OverlapMultiByChannel(OutOverlaps, WorldPoint, FQuat::Identity, SampleChannel, FCollisionShape::MakeSphere(SampleSize));
}

bool AStrokeDetector::MatchesReferenceColor(const AStroke* Stroke) const
{
	const FLinearColor StrokeColor = Stroke->GetColor();
	// Alpha counts like the other channels, and a difference equal to the tolerance no longer
	// matches.
	return FMath::Abs(StrokeColor.R - ReferenceColor.R) < ColorTolerance && FMath::Abs(StrokeColor.G - ReferenceColor.G) < ColorTolerance
		&& FMath::Abs(StrokeColor.B - ReferenceColor.B) < ColorTolerance && FMath::Abs(StrokeColor.A - ReferenceColor.A) < ColorTolerance;
}
