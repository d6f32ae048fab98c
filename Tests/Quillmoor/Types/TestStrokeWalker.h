#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "TestStrokeWalker.generated.h"

class USceneComponent;
class UStrokeFollowMovementComponent;

/** A small actor that walks strokes, as a scripted asset adds the component to a scrap. */
UCLASS()
class ATestStrokeWalker : public AActor
{
	GENERATED_BODY()

public:
	ATestStrokeWalker();

	UPROPERTY(VisibleAnywhere, Category = "Test")
	USceneComponent* Root;

	UPROPERTY(VisibleAnywhere, Category = "Test")
	UStrokeFollowMovementComponent* Walker;
};
