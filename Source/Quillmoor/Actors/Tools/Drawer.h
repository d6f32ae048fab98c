#pragma once

#include "CoreMinimal.h"
#include "Actors/Tools/Tool.h"
#include "Engine/EngineTypes.h"
#include "Templates/SubclassOf.h"

#include "Drawer.generated.h"

class AStroke;
class APaperActor;
class UArrowComponent;
class UCurveFloat;

/**
 * Tool that draws strokes on paper objects while pressed. Every frame the tip traces along its arrow; a hit on a
 * paper object that can be drawn on starts or continues a stroke, which ends on a miss, on another object, on a
 * sharp turn of the surface normal or on release.
 */
UCLASS()
class QUILLMOOR_API ADrawer : public ATool
{
	GENERATED_BODY()

public:
	ADrawer();

	/** Native default of Draw: continues, splits or begins the current stroke at the hit. */
	virtual void Draw_Implementation(const FHitResult& Hit);

	/** The tip trace from the arrow's world location; true on a blocking hit. */
	virtual bool GetTraceHit(FHitResult& OutHit);

	/** The tip trace from Start along the arrow's forward axis; true on a blocking hit. */
	virtual bool GetTraceHit(const FVector& Start, FHitResult& OutHit);

	/** Spawns a stroke of StrokeClass and starts it at the hit, when the hit actor is paper that can be drawn on. */
	virtual void BeginStroke(const FHitResult& Hit);

	/** Feeds a hit to the current stroke, with the thickness from the curve when it is used. */
	virtual void UpdateStroke(const FHitResult& Hit);

	/** Ends the current stroke. */
	virtual void EndStroke();

	/** Prepares a stroke that has just begun; nothing in the drawer. */
	virtual void StrokeSpawned(AStroke* Stroke);

	// Carry interface.

	virtual void PressedTick_Implementation(float DeltaSeconds) override;
	virtual void Release_Implementation(ANativeMotionController* Controller) override;
	virtual void Press_Implementation(ANativeMotionController* Controller) override;

	/** The stroke being drawn, or null between strokes (also when it was destroyed while drawing). */
	AStroke* GetCurrentStroke() const;

	/** The tip arrow. */
	UArrowComponent* GetTraceDirectionArrow() const;

protected:
	/** Raised every pressed frame in which the tip hits; the native default draws. */
	UFUNCTION(BlueprintNativeEvent, Category = "Drawer")
	void Draw(const FHitResult& Hit);

	/** Traces from a sample position against the paper object alone and feeds the hit when near enough a tip. */
	void SubsampleStroke(APaperActor* PaperActor, const FVector& Sample, const FVector& PreviousTip, const FVector& CurrentTip);

	/** Forgets a current stroke that was destroyed while drawing. */
	void ForgetDestroyedStroke();

	/** Tip of the drawer: trace start (its world location) and direction (its forward vector). */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Drawer")
	UArrowComponent* TraceDirectionArrow;

	/** Length of the tip trace, in cm. */
	UPROPERTY(EditAnywhere, Category = "Drawer")
	float TraceLength;

	/** The tip trace meets complex collision. */
	UPROPERTY(EditAnywhere, Category = "Drawer")
	uint8 bTraceComplex : 1;

	/** Turn of the surface normal in degrees from one frame to the next that ends the stroke and begins a new one. */
	UPROPERTY(EditAnywhere, Category = "Drawer")
	float MaxNormalDeviation;

	/** Channel of every drawer trace. */
	UPROPERTY(EditAnywhere, Category = "Drawer")
	TEnumAsByte<ECollisionChannel> TraceChannel;

	/** Class of the strokes drawn. */
	UPROPERTY(EditAnywhere, Category = "Drawer")
	TSubclassOf<AStroke> StrokeClass;

	/** Extra samples between the previous and the current tip in frames where the normal changed. */
	UPROPERTY(EditAnywhere, Category = "Drawer")
	int32 Subsamples;

	/** Distance in cm within which a sample must lie of the previous or the current tip to be used. */
	UPROPERTY(EditAnywhere, Category = "Drawer")
	float SubsampleMaxDistance;

	/** The stroke thickness follows StrokeThicknessCurve. */
	UPROPERTY(EditAnywhere, Category = "Drawer")
	uint8 bUseStrokeThicknessCurve : 1;

	/** Half width of the stroke in cm as a function of the trace distance in cm. */
	UPROPERTY(EditAnywhere, Category = "Drawer")
	UCurveFloat* StrokeThicknessCurve;

	/** The stroke being drawn, null between strokes. */
	UPROPERTY()
	AStroke* CurrentStroke;

	/** Impact normal of the last drawn frame. */
	FVector LastNormal;

	/** World location of the tip at the last drawn frame. */
	FVector LastTip;
};
