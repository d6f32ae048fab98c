#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Puzzles/StrokeDetector.h"
#include "Actors/Strokes/ColorStroke.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "StaticMeshBuilder.h"
#include "UObject/ScriptContext.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr ECollisionChannel PuzzleChannel = ECC_GameTraceChannel1;
	constexpr int32 NumStrokes = 20;
	constexpr int32 PointsPerStroke = 10;

	/**
	 * A puzzle sheet of 4 x 4 m with 20 finished strokes across it, 20 cm apart, alternately red and blue; the
	 * detector's 100 samples lie on the red strokes and its 100 anti-samples on the blue ones, so every query meets
	 * a stroke and every anti-sample is tested.
	 */
	class FPuzzleSheetLevel
	{
	public:
		FPuzzleSheetLevel()
		{
			Sheet = Level.Spawn<AStaticPaperActor>(FVector::ZeroVector);
			FStaticMeshBuilder Builder;
			Builder.AddBox(FVector::ZeroVector, FVector(200.f, 200.f, 1.f));
			Builder.AddBoxConvexElement(FVector::ZeroVector, FVector(200.f, 200.f, 1.f));
			Sheet->SetIsDynamic(false);
			Sheet->GetStaticMesh()->SetStaticMesh(Builder.Build(Sheet));
			Sheet->GetStaticMesh()->SetCollisionResponseToChannel(PuzzleChannel, ECR_Ignore);

			TArray<FVector> Samples;
			TArray<FVector> AntiSamples;
			for (int32 Index = 0; Index < NumStrokes; ++Index)
			{
				const float Y = -190.f + 20.f * static_cast<float>(Index);
				const bool bRed = Index % 2 == 0;
				DrawLine(Y, bRed ? FLinearColor(1.f, 0.f, 0.f, 1.f) : FLinearColor(0.f, 0.f, 1.f, 1.f));
				for (int32 Point = 0; Point < PointsPerStroke; ++Point)
				{
					(bRed ? Samples : AntiSamples).Add(FVector(-180.f + 40.f * static_cast<float>(Point), Y, 2.f));
				}
			}

			Detector = Level.Spawn<AStrokeDetector>();
			const FScriptContext Edit(TEXT("BenchPuzzles"));
			bool bEdited = Edit.EditInstanceProperty(Detector, TEXT("SampleLocations"), Samples);
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("AntiSampleLocations"), AntiSamples);
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("RequiredSamples"), Samples.Num());
			bEdited &= Edit.EditInstanceProperty(Detector, TEXT("SampleChannel"), TEnumAsByte<ECollisionChannel>(PuzzleChannel));
			check(bEdited);
		}

		FTestWorld Level;
		AStaticPaperActor* Sheet = nullptr;
		AStrokeDetector* Detector = nullptr;

	private:
		/** A stroke across the sheet at Y, one point every 6 cm, ended. */
		void DrawLine(float Y, const FLinearColor& Color)
		{
			AColorStroke* Stroke = Level.Spawn<AColorStroke>();
			Stroke->SetColor(Color);
			const FVector Up(0.f, 0.f, 1.f);
			Stroke->BeginStroke(Sheet, FVector(-195.f, Y, 1.f), Up);
			for (float X = -189.f; X <= 195.f; X += 6.f)
			{
				Stroke->UpdateStroke(FVector(X, Y, 1.f), Up);
			}
			Stroke->EndStroke();
		}
	};

	/** One evaluation of a detector with 100 samples and 100 anti-samples over 20 strokes. */
	void DetectorEvaluationOverTwentyStrokes(benchmark::State& State)
	{
		FPuzzleSheetLevel Puzzle;
		int32 Valid = 0;
		int32 MaxSamples = 0;
		int32 Invalid = 0;
		int32 MaxAntiSamples = 0;
		check(Puzzle.Detector->UpdateDetection(Valid, MaxSamples, Invalid, MaxAntiSamples));
		check(Valid == 100 && Invalid == 0 && MaxAntiSamples == 100);
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Puzzle.Detector->UpdateDetection(Valid, MaxSamples, Invalid, MaxAntiSamples));
		}
		State.SetItemsProcessed(State.iterations());
	}
	BENCHMARK(DetectorEvaluationOverTwentyStrokes)->Unit(benchmark::kMicrosecond);
}
