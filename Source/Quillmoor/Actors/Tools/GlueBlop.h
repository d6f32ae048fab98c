#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "GlueBlop.generated.h"

/** Glue blob that joins two paper objects. */
UCLASS()
class QUILLMOOR_API AGlueBlop : public AActor
{
	GENERATED_BODY()
};
