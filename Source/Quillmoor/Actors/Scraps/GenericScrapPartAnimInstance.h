#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"

#include "GenericScrapPartAnimInstance.generated.h"

/** Animation instance of one body part of a generic scrap. */
UCLASS()
class QUILLMOOR_API UGenericScrapPartAnimInstance : public UAnimInstance
{
	GENERATED_BODY()
};
