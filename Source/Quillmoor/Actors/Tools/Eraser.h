#pragma once

#include "CoreMinimal.h"
#include "Actors/Tools/Tool.h"

#include "Eraser.generated.h"

/** Tool that wipes strokes and glue away. */
UCLASS()
class QUILLMOOR_API AEraser : public ATool
{
	GENERATED_BODY()
};
