#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "NativeMotionController.generated.h"

/** One tracked hand of the VR pawn. */
UCLASS()
class QUILLMOOR_API ANativeMotionController : public AActor
{
	GENERATED_BODY()
};
