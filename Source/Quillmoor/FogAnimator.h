#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "FogAnimator.generated.h"

class UExponentialHeightFogComponent;

/** One place for scripts to move the level's height fog colour over time. */
UCLASS()
class QUILLMOOR_API AFogAnimator : public AActor
{
	GENERATED_BODY()

public:
	/** Moves the fog colour to Color over Duration seconds; implemented by a scripted subclass. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Fog")
	void AnimateFogTo(FLinearColor Color, float Duration);

protected:
	/** The height fog the animator drives; a scripted subclass creates or finds it. */
	UPROPERTY(BlueprintReadWrite, Category = "Fog")
	UExponentialHeightFogComponent* Fog = nullptr;
};
