#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/Grabable.h"

#include "PaperActor.generated.h"

/** Base of everything that can be grabbed, drawn on, cut and glued. */
UCLASS(Abstract)
class QUILLMOOR_API APaperActor : public AActor, public IGrabable
{
	GENERATED_BODY()
};
