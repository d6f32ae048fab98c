#pragma once

#include "CoreMinimal.h"
#include "Actors/Paper/PaperActor.h"

#include "ProceduralPaperActor.generated.h"

class UPaperProceduralMeshComponent;

/** Paper object with a procedural mesh built at run time, held like the static kind: every half of a cut is one. */
UCLASS()
class QUILLMOOR_API AProceduralPaperActor : public APaperActor
{
	GENERATED_BODY()

public:
	AProceduralPaperActor();

	virtual void OnDrawn_Implementation(FDrawEvent& Event) override;
	virtual void SetIsDynamic(bool NewDynamic) override;
	virtual bool Drop_Implementation(ANativeMotionController* InController) override;
	virtual bool Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint) override;

	/** The procedural mesh component. */
	UPaperProceduralMeshComponent* GetProceduralMesh() const;

protected:
	/** The object's procedural mesh; the root component. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Paper")
	UPaperProceduralMeshComponent* ProceduralMesh;
};
