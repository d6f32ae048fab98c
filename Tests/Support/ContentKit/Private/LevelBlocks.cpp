/*
 * Spawns static box actors as level geometry and gives access to their boxes.
 */
#include "ContentKit/LevelBlocks.h"

#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

namespace LevelBlocks
{
	AActor* SpawnBlock(FTestWorld& Level, const FVector& Center, const FVector& HalfExtent, const FRotator& Rotation, FName Profile)
	{
		AActor* Block = Level.Spawn<AActor>(Center, Rotation);
		check(Block != nullptr);
		UBoxComponent* Box = NewObject<UBoxComponent>(Block, TEXT("BLOCK"));
		Box->InitBoxExtent(HalfExtent);
		Box->SetCollisionProfileName(Profile);
		Box->SetMobility(EComponentMobility::Static);
		Box->SetWorldLocationAndRotation(Center, Rotation);
		Block->SetRootComponent(Box);
		// Registered last, so the box enters the world with its final extent, profile, mobility
		// and place.
		Box->RegisterComponent();
		return Block;
	}

	AActor* SpawnFloor(FTestWorld& Level, float TopHeight, float HalfSize)
	{
		// The centre lies one half-height below the top: TopHeight 0 gives a slab from -20 to 0.
		return SpawnBlock(Level, FVector(0.f, 0.f, TopHeight - 10.f), FVector(HalfSize, HalfSize, 10.f));
	}

	UBoxComponent* GetBox(const AActor* Block)
	{
		// Null for a null block and for an actor whose root is not a box.
		return Block != nullptr ? Cast<UBoxComponent>(Block->GetRootComponent()) : nullptr;
	}
}
