#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "FrameworkTestSkeletalActor.generated.h"

class USkeletalMeshComponent;

/** An actor whose root is a skeletal mesh component "Mesh"; logs "Skeletal.Tick". */
UCLASS()
class ENGINEFRAMEWORKTESTTYPES_API AFrameworkTestSkeletalActor : public AActor
{
	GENERATED_BODY()

public:
	AFrameworkTestSkeletalActor();

	void Tick(float DeltaSeconds) override;

	/** The animated mesh. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Test")
	USkeletalMeshComponent* Mesh;
};
