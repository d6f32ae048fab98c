#pragma once

#include "Actors/Strokes/Stroke.h"
#include "CoreMinimal.h"

#include "TestStroke.generated.h"

/** A stroke as content makes it: its ribbon does not block the drawers' tip trace (world static). */
UCLASS()
class ATestStroke : public AStroke
{
	GENERATED_BODY()

public:
	ATestStroke();
};
