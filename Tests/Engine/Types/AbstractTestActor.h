#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "AbstractTestActor.generated.h"

/** An actor class that cannot be spawned. */
UCLASS(Abstract)
class ENGINETESTTYPES_API AAbstractTestActor : public AActor
{
	GENERATED_BODY()
};
