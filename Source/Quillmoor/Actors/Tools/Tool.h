#pragma once

#include "CoreMinimal.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Interfaces/Carryable.h"

#include "Tool.generated.h"

/** Static paper object held in the hand and pressed with the activate action. */
UCLASS()
class QUILLMOOR_API ATool : public AStaticPaperActor, public ICarryable
{
	GENERATED_BODY()
};
