#pragma once

#include "Actors/Strokes/Stroke.h"
#include "CoreMinimal.h"

#include "TestTwoPartStroke.generated.h"

class UBoxComponent;

/** A stroke with a second collision part over its ribbon, so that one sweep meets it twice. */
UCLASS()
class ATestTwoPartStroke : public AStroke
{
	GENERATED_BODY()

public:
	ATestTwoPartStroke();

	UPROPERTY(VisibleAnywhere, Category = "Test")
	UBoxComponent* Cover;
};
