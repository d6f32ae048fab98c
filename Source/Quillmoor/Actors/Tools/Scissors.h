#pragma once

#include "CoreMinimal.h"
#include "Actors/Tools/Tool.h"

#include "Scissors.generated.h"

/** Tool that cuts paper objects along its blade plane. */
UCLASS()
class QUILLMOOR_API AScissors : public ATool
{
	GENERATED_BODY()
};
