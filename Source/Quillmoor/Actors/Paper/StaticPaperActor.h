#pragma once

#include "CoreMinimal.h"
#include "Actors/Paper/PaperActor.h"

#include "StaticPaperActor.generated.h"

class UStaticMeshComponent;

/** Paper object with a static mesh, simulated by physics and held by a motion controller's physics handle. */
UCLASS()
class QUILLMOOR_API AStaticPaperActor : public APaperActor
{
	GENERATED_BODY()

public:
	AStaticPaperActor();

	virtual void OnDrawn_Implementation(FDrawEvent& Event) override;
	virtual void SetIsDynamic(bool NewDynamic) override;
	virtual bool Drop_Implementation(ANativeMotionController* InController) override;
	virtual bool Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint) override;

	/** The static mesh component. */
	UStaticMeshComponent* GetStaticMesh() const;

protected:
	/** The object's static mesh; the root component. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Paper")
	UStaticMeshComponent* StaticMesh;
};
