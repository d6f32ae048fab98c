#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "OverlapVolumeTestActor.generated.h"

class UBoxComponent;
class UPrimitiveComponent;

/** A box volume (the root, 50 cm half extent) that binds its begin-overlap handler in BeginPlay, as content does. */
UCLASS()
class ENGINETESTTYPES_API AOverlapVolumeTestActor : public AActor
{
	GENERATED_BODY()

public:
	AOverlapVolumeTestActor();

	/** Bound to the volume's begin overlap in BeginPlay. */
	UFUNCTION()
	void OnVolumeBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** The volume. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	UBoxComponent* Volume;

	/** The actors whose overlap began, in order. */
	TArray<AActor*> EnteredActors;

	/** Whether BeginPlay had finished when the first overlap was heard. */
	bool bFirstOverlapAfterBeginPlay = false;

protected:
	void BeginPlay() override;

private:
	bool bBeginPlayDone = false;
};
