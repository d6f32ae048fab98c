#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "GlueBlop.generated.h"

class APaperActor;

/** Glue blob that joins two paper objects. */
UCLASS()
class QUILLMOOR_API AGlueBlop : public AActor
{
	GENERATED_BODY()

public:
	/** The glued paper object across from A: ActorTwo for ActorOne, ActorOne for ActorTwo, else null. */
	APaperActor* GetOtherActor(const APaperActor* A) const;

	/** The paper object that touched the blob. */
	UPROPERTY()
	APaperActor* ActorOne = nullptr;

	/** The paper object the blob sticks to. */
	UPROPERTY()
	APaperActor* ActorTwo = nullptr;
};
