#pragma once

#include "Actors/Player/PaperPawn.h"
#include "CoreMinimal.h"

#include "TestPaperPawn.generated.h"

class USceneComponent;

/** A VR pawn for tests; Root names its root component. */
UCLASS()
class ATestPaperPawn : public APaperPawn
{
	GENERATED_BODY()

public:
	ATestPaperPawn();

	/** The pawn's root component. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	USceneComponent* Root;
};
