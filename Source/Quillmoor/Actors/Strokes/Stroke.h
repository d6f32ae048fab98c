#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Stroke.generated.h"

/** A drawn line on a paper object. */
UCLASS()
class QUILLMOOR_API AStroke : public AActor
{
	GENERATED_BODY()
};
