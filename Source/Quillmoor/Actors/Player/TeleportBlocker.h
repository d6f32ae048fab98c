#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "TeleportBlocker.generated.h"

/** Makes every teleport arc that hits it invalid, whatever lies behind. */
UCLASS()
class QUILLMOOR_API ATeleportBlocker : public AActor
{
	GENERATED_BODY()

public:
	ATeleportBlocker();
};
