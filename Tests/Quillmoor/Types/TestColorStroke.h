#pragma once

#include "Actors/Strokes/ColorStroke.h"
#include "CoreMinimal.h"

#include "TestColorStroke.generated.h"

/** A coloured stroke as content makes it: its ribbon does not block the drawers' tip trace (world static). */
UCLASS()
class ATestColorStroke : public AColorStroke
{
	GENERATED_BODY()

public:
	ATestColorStroke();
};
