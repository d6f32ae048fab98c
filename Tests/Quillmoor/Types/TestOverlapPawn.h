#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "TestOverlapPawn.generated.h"

class USphereComponent;

/** A pawn with two overlapping spheres: its head at the root and a hand beside it. */
UCLASS()
class ATestOverlapPawn : public APawn
{
	GENERATED_BODY()

public:
	ATestOverlapPawn();

	UPROPERTY(VisibleAnywhere, Category = "Test")
	USphereComponent* Head;

	UPROPERTY(VisibleAnywhere, Category = "Test")
	USphereComponent* Hand;
};
