#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "TestScrapMover.generated.h"

class USceneComponent;
class UScrapMovementComponent;

/** An actor moved by a scrap movement component that starts inactive, as a scrap's does. */
UCLASS()
class ATestScrapMover : public AActor
{
	GENERATED_BODY()

public:
	ATestScrapMover();

	UPROPERTY(VisibleAnywhere, Category = "Test")
	USceneComponent* Root;

	UPROPERTY(VisibleAnywhere, Category = "Test")
	UScrapMovementComponent* Movement;
};
