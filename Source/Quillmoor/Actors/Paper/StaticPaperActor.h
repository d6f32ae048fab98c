#pragma once

#include "CoreMinimal.h"
#include "Actors/Paper/PaperActor.h"

#include "StaticPaperActor.generated.h"

/** Paper object with a static mesh. */
UCLASS()
class QUILLMOOR_API AStaticPaperActor : public APaperActor
{
	GENERATED_BODY()
};
