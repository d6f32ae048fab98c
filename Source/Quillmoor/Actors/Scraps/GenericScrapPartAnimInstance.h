#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "QuillmoorEnums.h"

#include "GenericScrapPartAnimInstance.generated.h"

/** Animation instance of one body part of a generic scrap: holds the state the part's animation graph plays by. */
UCLASS()
class QUILLMOOR_API UGenericScrapPartAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	/** The part's animation state. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scrap")
	EGenericScrapAnimation GetAnimationState() const;

	/** Sets the part's animation state. */
	UFUNCTION(BlueprintCallable, Category = "Scrap")
	void SetAnimationState(EGenericScrapAnimation ScrapAnimation);

private:
	EGenericScrapAnimation AnimationState = EGenericScrapAnimation::NONE;
};
