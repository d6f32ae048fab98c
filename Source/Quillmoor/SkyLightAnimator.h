#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "SkyLightAnimator.generated.h"

class USkyLightComponent;

/** One place for scripts to move the level's sky-light colour over time. */
UCLASS()
class QUILLMOOR_API ASkyLightAnimator : public AActor
{
	GENERATED_BODY()

public:
	/** Moves the sky-light colour to Color over Duration seconds; implemented by a scripted subclass. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Light")
	void AnimateLightTo(FLinearColor Color, float Duration);

protected:
	/** The sky light the animator drives; a scripted subclass creates or finds it. */
	UPROPERTY(BlueprintReadWrite, Category = "Light")
	USkyLightComponent* SkyLight = nullptr;
};
