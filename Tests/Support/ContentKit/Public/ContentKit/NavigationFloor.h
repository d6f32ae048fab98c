#pragma once

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

/** Level pieces for walking: blocking slabs and boxes, and the navigation bounds over them. */
namespace NavigationFloor
{
	/** An actor of class T (any actor) whose root is one box blocking everything, filling Box. */
	template<class T = AActor>
	T* SpawnBlock(FTestWorld& Level, const FBox& Box, UClass* Class = T::StaticClass())
	{
		T* Actor = Level.Spawn<T>(Class);
		check(Actor != nullptr);
		UBoxComponent* Component = NewObject<UBoxComponent>(Actor);
		Component->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		Component->InitBoxExtent(Box.GetExtent());
		Component->SetRelativeLocation(Box.GetCenter());
		Actor->SetRootComponent(Component);
		Component->RegisterComponent();
		return Actor;
	}

	/** A 10 cm floor slab over [Min, Max] in X and Y with its top at Z = 0, and navigation bounds over it to 2.5 m. */
	inline AActor* SpawnNavigableFloor(FTestWorld& Level, const FVector2D& Min, const FVector2D& Max)
	{
		AActor* Floor = SpawnBlock(Level, FBox(FVector(Min.X, Min.Y, -10.f), FVector(Max.X, Max.Y, 0.f)));
		const FBox Bounds(FVector(Min.X, Min.Y, -50.f), FVector(Max.X, Max.Y, 250.f));
		Level.Spawn<ANavMeshBoundsVolume>(FTransform(FQuat::Identity, Bounds.GetCenter(), Bounds.GetExtent() / 100.f));
		return Floor;
	}
}
