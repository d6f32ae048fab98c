#pragma once

#include "CoreMinimal.h"
#include "Actors/Paper/PaperActor.h"

#include "ProceduralPaperActor.generated.h"

/** Paper object with a procedural mesh: a cut piece. */
UCLASS()
class QUILLMOOR_API AProceduralPaperActor : public APaperActor
{
	GENERATED_BODY()
};
