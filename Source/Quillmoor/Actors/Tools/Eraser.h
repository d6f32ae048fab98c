#pragma once

#include "CoreMinimal.h"
#include "Actors/Tools/Tool.h"
#include "Engine/EngineTypes.h"

#include "Eraser.generated.h"

class UBoxComponent;

/** Tool that wipes strokes and glue blobs away: every pressed frame it sweeps its box and destroys what it meets. */
UCLASS()
class QUILLMOOR_API AEraser : public ATool
{
	GENERATED_BODY()

public:
	AEraser();

	virtual void PressedTick_Implementation(float DeltaSeconds) override;

protected:
	/** Channel of the erase sweep; glue blobs are found when it is their erase channel. */
	UPROPERTY(EditAnywhere, Category = "Eraser")
	TEnumAsByte<ECollisionChannel> TraceChannel;

	/** Sweeps against complex collision. */
	UPROPERTY(EditAnywhere, Category = "Eraser")
	uint8 bTraceComplex : 1;

public:
	/** Shape, pose and start of the erase sweep. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Eraser")
	UBoxComponent* SweepBox;

	/** Half extent in cm of the swept box: half the scaled extent of SweepBox. */
	FVector GetSweepHalfExtent() const;

private:
	void Erase(AActor* Actor);
};
