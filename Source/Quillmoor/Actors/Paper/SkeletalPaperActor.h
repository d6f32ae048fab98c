#pragma once

#include "CoreMinimal.h"
#include "Actors/Paper/PaperActor.h"

#include "SkeletalPaperActor.generated.h"

class USkeletalMeshComponent;

/** Paper object with a skeletal mesh, picked up by attaching it to the hand. */
UCLASS()
class QUILLMOOR_API ASkeletalPaperActor : public APaperActor
{
	GENERATED_BODY()

public:
	ASkeletalPaperActor();

	virtual void OnDrawn_Implementation(FDrawEvent& Event) override;
	virtual bool Drop_Implementation(ANativeMotionController* InController) override;
	virtual bool Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint) override;

	/** The skeletal mesh component. */
	USkeletalMeshComponent* GetSkeletalMesh() const;

protected:
	/** The object's skeletal mesh; the root component. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Paper")
	USkeletalMeshComponent* SkeletalMesh;
};
