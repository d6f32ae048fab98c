#pragma once

#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

/** A level in play with a floor whose top is at z = 0, and helpers that place boxes in it. */
class FPhysicsTestLevel : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Floor = SpawnBox(FVector(0.f, 0.f, -50.f), FVector(2000.f, 2000.f, 50.f), false);
	}

	/** An actor whose root is a box of half extent Extent at Location, blocking everything; simulating when asked. */
	UBoxComponent* SpawnBox(const FVector& Location, const FVector& Extent, bool bSimulate)
	{
		AActor* Actor = Level.Spawn<AActor>(Location);
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
		Box->InitBoxExtent(Extent);
		Box->SetCollisionProfileName(bSimulate ? TEXT("PhysicsActor") : TEXT("BlockAll"));
		Actor->SetRootComponent(Box);
		Box->RegisterComponent();
		Actor->SetActorLocation(Location);
		Box->SetSimulatePhysics(bSimulate);
		return Box;
	}

	FTestWorld Level;
	UBoxComponent* Floor = nullptr;
};
