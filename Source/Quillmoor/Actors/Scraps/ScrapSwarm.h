#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "ScrapSwarm.generated.h"

/** A swarm of scraps: an actor with no behaviour of its own, for content. */
UCLASS()
class QUILLMOOR_API AScrapSwarm : public AActor
{
	GENERATED_BODY()

public:
	AScrapSwarm();
};
