#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "TeleportationPortalActor.generated.h"

/** Teleport target that moves the player to its exit. */
UCLASS()
class QUILLMOOR_API ATeleportationPortalActor : public AActor
{
	GENERATED_BODY()
};
