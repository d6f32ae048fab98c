#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;
class FTestWorld;
class UBoxComponent;

/** Static boxes that furnish a test level: floors, tables, shelves, walls and ramps. */
namespace LevelBlocks
{
	/**
	 * A static block: an actor whose root is a box of HalfExtent (cm) centred at Center, turned by Rotation, with
	 * the collision profile Profile ("BlockAll" blocks every channel).
	 */
	QMCONTENTKIT_API AActor* SpawnBlock(FTestWorld& Level, const FVector& Center, const FVector& HalfExtent,
		const FRotator& Rotation = FRotator::ZeroRotator, FName Profile = TEXT("BlockAll"));

	/** A floor 20 cm thick whose top face lies at TopHeight, HalfSize cm each way from the origin. */
	QMCONTENTKIT_API AActor* SpawnFloor(FTestWorld& Level, float TopHeight = 0.f, float HalfSize = 2000.f);

	/** The box that is a block's root. */
	QMCONTENTKIT_API UBoxComponent* GetBox(const AActor* Block);
}
