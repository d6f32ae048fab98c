#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "NavMeshBoundsVolume.generated.h"

class UBoxComponent;

/**
 * The space navigation is built in: its box in world space (axis-aligned; a turned volume covers its bounds).
 * The first volume to begin play in a world gives the world its navigation system; a volume registered while the
 * world has one is added to it, and one unregistered is removed, each at the next navigation update. Moving or
 * resizing a volume takes effect once the navigation system is told (OnNavigationBoundsUpdated) or rebuilds.
 */
UCLASS(NotBlueprintable)
class ENGINE_API ANavMeshBoundsVolume : public AActor
{
	GENERATED_BODY()

public:
	ANavMeshBoundsVolume();

	void PostRegisterAllComponents() override;
	void PostUnregisterAllComponents() override;
	void BeginPlay() override;

	/** The volume's box in world space, in cm: the navigation bounds it gives. */
	FBox GetNavigationBounds() const;

	/** The box the volume covers (half extent 100 cm before scale). */
	UBoxComponent* GetBrushComponent() const
	{
		return BrushComponent;
	}

private:
	/** The box the volume covers; it neither collides nor affects navigation itself. */
	UPROPERTY(VisibleAnywhere, Category = "Collision")
	UBoxComponent* BrushComponent;
};
