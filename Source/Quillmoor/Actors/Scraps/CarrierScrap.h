#pragma once

#include "CoreMinimal.h"
#include "Actors/Scraps/Scrap.h"

#include "CarrierScrap.generated.h"

/** A scrap that behaves exactly as a plain scrap; content gives it what it carries. */
UCLASS()
class QUILLMOOR_API ACarrierScrap : public AScrap
{
	GENERATED_BODY()
};
