#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"

#include "ToolScrapAnimationInstance.generated.h"

class AToolScrap;

/** Animation instance of a tool scrap's body: tells the animation graph whether the scrap holds its tool. */
UCLASS(transient)
class QUILLMOOR_API UToolScrapAnimationInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	virtual void NativeInitializeAnimation() override;

	/** The tool scrap that owns this instance, or null. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scrap")
	AToolScrap* GetToolScrapOwner() const;

	/** Whether the owning tool scrap carries a tool. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scrap")
	bool IsOwnerHoldingTool() const;

protected:
	/** The owning tool scrap, found at initialisation. */
	UPROPERTY()
	AToolScrap* ToolScrapOwner = nullptr;
};
