#pragma once

#include "AI/Navigation/NavigationData.h"
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/PathFindingQuery.h"
#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

/**
 * A level for navigation tests, in play: floors and walls are actors with one blocking box each, navigation
 * bounds are volumes. Floors are 10 cm slabs with their top at Z = 0; bounds reach from under them to 2.5 m.
 */
class FNavigationTestLevel : public ::testing::Test
{
public:
	static constexpr float FloorThickness = 10.f;
	static constexpr float BoundsBottom = -50.f;
	static constexpr float BoundsTop = 250.f;

	/**
	 * An actor whose root is a component of class T placed by Transform, blocking everything; Configure runs on it
	 * before it is registered.
	 */
	template<class T>
	T* SpawnComponentActor(const FTransform& Transform, TFunction<void(T&)> Configure = nullptr)
	{
		AActor* Actor = Level.Spawn<AActor>();
		T* Component = NewObject<T>(Actor);
		Component->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		Component->SetRelativeTransform(Transform);
		if (Configure)
		{
			Configure(*Component);
		}
		Actor->SetRootComponent(Component);
		Component->RegisterComponent();
		return Component;
	}

	/** A blocking box filling Box. */
	UBoxComponent* SpawnBlock(const FBox& Box)
	{
		return SpawnBlock(FTransform(Box.GetCenter()), Box.GetExtent());
	}

	/** A blocking box of HalfExtent (before scale) placed by Transform. */
	UBoxComponent* SpawnBlock(const FTransform& Transform, const FVector& HalfExtent)
	{
		return SpawnComponentActor<UBoxComponent>(Transform, [HalfExtent](UBoxComponent& Box) { Box.InitBoxExtent(HalfExtent); });
	}

	/** A floor slab over [MinX, MaxX] x [MinY, MaxY]. */
	UBoxComponent* SpawnFloor(float MinX, float MinY, float MaxX, float MaxY)
	{
		return SpawnBlock(FBox(FVector(MinX, MinY, -FloorThickness), FVector(MaxX, MaxY, 0.f)));
	}

	/** A navigation bounds volume over [MinX, MaxX] x [MinY, MaxY], from under the floors to BoundsTop. */
	ANavMeshBoundsVolume* SpawnBounds(float MinX, float MinY, float MaxX, float MaxY)
	{
		return SpawnBounds(FBox(FVector(MinX, MinY, BoundsBottom), FVector(MaxX, MaxY, BoundsTop)));
	}

	/** A navigation bounds volume filling Box: the volume's 2 m box scaled to it. */
	ANavMeshBoundsVolume* SpawnBounds(const FBox& Box)
	{
		return Level.Spawn<ANavMeshBoundsVolume>(FTransform(FQuat::Identity, Box.GetCenter(), Box.GetExtent() / 100.f));
	}

	UNavigationSystem* GetNavigationSystem() const
	{
		return Level->GetNavigationSystem();
	}

	/** Whether End is reachable from Start on the main navigation data. */
	bool TestPath(const FVector& Start, const FVector& End, int32* NumVisitedNodes = nullptr) const
	{
		const UNavigationSystem* NavSys = GetNavigationSystem();
		const ANavigationData* NavData = NavSys != nullptr ? NavSys->GetMainNavData() : nullptr;
		return NavData != nullptr
			&& NavSys->TestPathSync(FPathFindingQuery(nullptr, *NavData, Start, End), EPathFindingMode::Regular, NumVisitedNodes);
	}

	/** Projects Point onto the main navigation data within Extent; the projected location or null. */
	TOptional<FVector> Project(const FVector& Point, const FVector& Extent = FVector(50.f, 50.f, 250.f)) const
	{
		FNavLocation Location;
		if (GetNavigationSystem() == nullptr || !GetNavigationSystem()->ProjectPointToNavigation(Point, Location, Extent))
		{
			return TOptional<FVector>();
		}
		return TOptional<FVector>(Location.Location);
	}

	FTestWorld Level;
};

/**
 * Two 4.5 m rooms on one floor, split along X = 0 by a 1 m thick wall with a 1.5 m doorway in its middle
 * (|Y| < 75), which Door fills (4 m high). Start and End lie in the two rooms, beside the wall.
 */
class FTwoRoomsLevel : public FNavigationTestLevel
{
protected:
	static constexpr float DoorHalfWidth = 75.f;

	void SetUp() override
	{
		SpawnFloor(-500.f, -200.f, 500.f, 200.f);
		SpawnBlock(FBox(FVector(-50.f, -200.f, 0.f), FVector(50.f, -DoorHalfWidth, 300.f)));
		SpawnBlock(FBox(FVector(-50.f, DoorHalfWidth, 0.f), FVector(50.f, 200.f, 300.f)));
		Door = SpawnBlock(FBox(FVector(-50.f, -DoorHalfWidth, 0.f), FVector(50.f, DoorHalfWidth, 400.f)));
		SpawnBounds(-500.f, -200.f, 500.f, 200.f);
		ASSERT_NE(GetNavigationSystem(), nullptr);
	}

	const FVector Start = FVector(-300.f, 150.f, 0.f);
	const FVector End = FVector(300.f, 150.f, 0.f);
	UBoxComponent* Door = nullptr;
};
