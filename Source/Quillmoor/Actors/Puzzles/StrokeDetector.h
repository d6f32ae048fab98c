#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "QuillmoorDelegates.h"

#include "StrokeDetector.generated.h"

class APaperActor;
class AStroke;
class USceneComponent;

/**
 * Judges a drawing puzzle: strokes of the puzzle's colour must cover its sample points and leave its anti-sample
 * points free. It evaluates again whenever a stroke ends on a watched paper object and shortly after a stroke it
 * met is destroyed, and tells when the result turns between not done and done.
 */
UCLASS()
class QUILLMOOR_API AStrokeDetector : public AActor
{
	GENERATED_BODY()

public:
	AStrokeDetector();

	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Native default of DetectionStateChanged: broadcasts OnDetectionStateChanged and shows the result for 10 s. */
	virtual void DetectionStateChanged_Implementation(bool IsDone);

	/** Result of the last evaluation. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Puzzle")
	bool IsDone() const;

	/**
	 * Tests every point again and returns whether the puzzle is done; gives out how many samples passed of how many,
	 * and how many anti-samples a stroke of the puzzle's colour touches of how many.
	 */
	UFUNCTION(BlueprintCallable, Category = "Puzzle")
	bool UpdateDetection(int32& SamplesValid, int32& MaxSamples, int32& AntiSamplesInvalid, int32& MaxAntiSamples);

	/** Stores the done state; only a change raises DetectionStateChanged and then broadcasts OnDetectionStateChanged. */
	void SetDone(bool bNewDone);

	/** Root; its transform places the points. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Puzzle")
	USceneComponent* Root;

	/** Broadcast with the done flag by the native default of DetectionStateChanged. */
	UPROPERTY(BlueprintAssignable, Category = "Puzzle")
	FOnDetectionStateChangedSignature OnDetectionStateChanged;

protected:
	/** Raised when an evaluation turned the result (or after every one with bForceUpdateNotifies). */
	UFUNCTION(BlueprintNativeEvent, Category = "Puzzle")
	void DetectionStateChanged(bool IsDone);

	/** Handler of a detected stroke's end of play: forgets it and evaluates again on a timer of 0.001 s. */
	UFUNCTION()
	void OnDetectedStrokeDestroyed(AActor* Actor, EEndPlayReason::Type EndPlayReason);

	/** Handler of a watched paper object's drawing-ended delegate: evaluates again. */
	UFUNCTION()
	void OnUpdateActorDrawnUpon(APaperActor* PaperActor, AStroke* Stroke);

	/** Evaluates again, dropping the counts. */
	UFUNCTION()
	void UpdateDetectionSimple();

	/** Raise DetectionStateChanged after every evaluation, not only when the result changes. */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	uint8 bForceUpdateNotifies : 1;

	/** Paper objects whose drawing-ended delegate makes the detector evaluate. */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	TArray<APaperActor*> UpdateActors;

	/** Number of sample points that must pass. */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	int32 RequiredSamples;

	/** Number of anti-sample points that strokes of the puzzle's colour may touch. */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	int32 MaxAntiSampleDeviation;

	/** Use Color as the puzzle's colour instead of the colour of the first stroke found. */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	bool bForceColor;

	/** The puzzle's colour when bForceColor is set. */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	FLinearColor Color;

	/** Points that strokes must cover, in the detector's space (cm). */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	TArray<FVector> SampleLocations;

	/** Points that strokes of the puzzle's colour must leave free, in the detector's space (cm). */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	TArray<FVector> AntiSampleLocations;

	/** Radius of the sphere queried at each point, in cm. */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	float SampleSize;

	/** Channel of the sphere queries; strokes block it. */
	UPROPERTY(EditAnywhere, Category = "Puzzle")
	TEnumAsByte<ECollisionChannel> SampleChannel;

private:
	/** Whether a stroke covers the sample point and every stroke there has the puzzle's colour. */
	bool SampleCheck(const FVector& Sample);

	/** Whether a stroke of the puzzle's colour touches the anti-sample point. */
	bool AntiSampleCheck(const FVector& Sample);

	/** The sphere query at a point of the detector's space; returns whether something blocks it. */
	bool OverlapPoint(const FVector& Point, TArray<FOverlapResult>& OutOverlaps) const;

	/** Whether each channel of the stroke's colour lies within 0.0001 of the puzzle's colour. */
	bool MatchesReferenceColor(const AStroke* Stroke) const;

	/** Stops or starts hearing the end of play of every detected stroke. */
	void UnbindDetectedStrokes();
	void BindDetectedStrokes();

	/** Result of the last evaluation. */
	uint8 bDone : 1;

	/** Strokes met by the last evaluation; not owned, each watched for its end of play. */
	TSet<AStroke*> DetectedStrokes;

	/** The puzzle's colour during an evaluation; keeps its last value between evaluations. */
	FLinearColor ReferenceColor;

	/** ReferenceColor was set during the current evaluation. */
	uint8 bHasReferenceColor : 1;
};
