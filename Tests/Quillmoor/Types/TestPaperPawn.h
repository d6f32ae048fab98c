#pragma once

#include "Actors/Player/PaperPawn.h"
#include "CoreMinimal.h"

#include "TestPaperPawn.generated.h"

class USceneComponent;

/** A VR pawn with a root, so that it has a location. */
UCLASS()
class ATestPaperPawn : public APaperPawn
{
	GENERATED_BODY()

public:
	ATestPaperPawn();

	UPROPERTY(VisibleAnywhere, Category = "Test")
	USceneComponent* Root;
};
