#pragma once

#include "CoreMinimal.h"
#include "Actors/Paper/StaticPaperActor.h"

#include "Palette.generated.h"

/** The board that colour patches sit on. */
UCLASS()
class QUILLMOOR_API APalette : public AStaticPaperActor
{
	GENERATED_BODY()
};
