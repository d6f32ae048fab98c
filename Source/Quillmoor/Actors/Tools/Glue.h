#pragma once

#include "CoreMinimal.h"
#include "Actors/Tools/Drawer.h"
#include "Templates/SubclassOf.h"

#include "Glue.generated.h"

class AGlueBlop;
class APaperActor;
struct FCollisionQueryParams;

/**
 * Glue tube: a drawer that, besides drawing its trail, puts one glue blob on the paper object it points at when
 * pressed. The blob is sized by how much paper lies around the hit point.
 */
UCLASS()
class QUILLMOOR_API AGlue : public ADrawer
{
	GENERATED_BODY()

public:
	AGlue();

	/**
	 * Uniform blob scale for an aim from Start to End at Target: the rings of four probe traces around the aim that
	 * all find Target widen it from BlopScaleMin towards BlopScaleMax.
	 */
	virtual float GetValidBlopScale(const FVector& Start, const FVector& End, APaperActor* Target, const FCollisionQueryParams& Params);

	// Carry interface: starts the trail like any drawer, then places a blob.
	virtual void Press_Implementation(ANativeMotionController* Controller) override;

protected:
	/** Raised with each blob the tube has placed. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Glue")
	void OnGlue(AGlueBlop* Blop);

	/** Class of the blob spawned on press; none places no blob. */
	UPROPERTY(EditAnywhere, Category = "Glue")
	TSubclassOf<AGlueBlop> BlopClass;

	/** Distance of the blob from the surface along the hit normal, in cm. */
	UPROPERTY(EditAnywhere, Category = "Glue")
	float BlopOffset;

	/** Uniform blob scale when no ring of probe traces finds the paper. */
	UPROPERTY(EditAnywhere, Category = "Glue")
	float BlopScaleMin;

	/** Upper end of the blob scale range (at most 1); divided by BlopSizeTraces it is also the probe step in cm. */
	UPROPERTY(EditAnywhere, Category = "Glue")
	float BlopScaleMax;

	/** Number of rings of probe traces. */
	UPROPERTY(EditAnywhere, Category = "Glue")
	int32 BlopSizeTraces;

private:
	/** Whether all four probes of a ring at Offset from the aim find Target. */
	bool RingHits(const FVector& Start, const FVector& End, const APaperActor* Target, const FCollisionQueryParams& Params,
		const FVector& Right, const FVector& Up, float Offset) const;

	/** Spawns a blob of BlopClass on Target over the hit, owned by Target; null without a usable class. */
	AGlueBlop* SpawnBlop(const FHitResult& Hit, APaperActor* Target, float Scale) const;
};
