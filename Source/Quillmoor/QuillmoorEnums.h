#pragma once

#include "CoreMinimal.h"

#include "QuillmoorEnums.generated.h"

/** Hand state of a motion controller; the hand animation reads the number. */
UENUM(BlueprintType)
enum class EGrip : uint8
{
	OPEN,
	CAN_GRAB,
	GRAB
};

/** Animation state of a generic scrap's body parts. */
UENUM(BlueprintType)
enum class EGenericScrapAnimation : uint8
{
	NONE,
	IDLE,
	JOY
};
