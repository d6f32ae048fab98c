#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "ScrapMovementComponent.generated.h"

class APaperGamemode;
class USceneComponent;

/**
 * Moves a scrap: flies its owner to a target (a component it follows, or a location at the swarm height), or
 * wanders it around the last target when idle. Sets the owner's location directly, without sweep or physics.
 */
UCLASS(ClassGroup = "Scraps", meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UScrapMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UScrapMovementComponent();

	virtual void BeginPlay() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** Flies the owner to the location's X and Y at the swarm height plus HeightOffset. */
	void MoveToLocation(const FVector& Location);

	/** Flies the owner to the component, following it wherever it goes. */
	void MoveToComponent(USceneComponent* Component);

	/** Added to the swarm height for location targets, in cm. */
	float HeightOffset;

protected:
	/** Interpolation speed of all motion, per second; 0 or less lands on the target at once. */
	UPROPERTY(EditAnywhere, Category = "Movement")
	float Speed;

	/** Largest offset of a wander point from the idle centre on each axis, in cm. */
	UPROPERTY(EditAnywhere, Category = "Movement")
	float IdleTargetMaximumDistance;

public:
	/** Moving mode when set, idle mode when clear; the scrap clears it to brake. */
	bool bMovingToTarget;

protected:
	/** Target of the moving mode without a target component; its Z is not used. */
	UPROPERTY()
	FVector TargetLocation;

	/** Target of the moving mode; takes precedence over TargetLocation. */
	UPROPERTY()
	USceneComponent* TargetComponent;

	/** The game mode, looked up at begin play. */
	UPROPERTY()
	APaperGamemode* PaperGameMode;

public:
	/** The last target flown to: centre of the idle wandering. */
	FVector IdleCenter;

	/** The current wander point relative to IdleCenter. */
	FVector IdleOffset;

private:
	void UpdateMovement(float DeltaTime);
	void MoveTowardsTarget(float DeltaTime);
	void Wander(float DeltaTime);
	FVector GetOwnerLocation() const;
};
