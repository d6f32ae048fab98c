#pragma once

#include "CollisionEventRecorder.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Actor.h"
#include "StaticMeshBuilder.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

/** A level in play where each collision shape is the root of an actor of its own, and a recorder of collision events. */
class FCollisionTestLevel : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Recorder = NewObject<UCollisionEventRecorder>(Level.GetWorld());
	}

	/** A registered component of class T as the root of a new actor of class A at Location, with a collision profile. */
	template<class T, class A = AActor>
	T* SpawnPrimitive(const FVector& Location, const TCHAR* Profile, TFunction<void(T&)> Configure = nullptr)
	{
		A* Actor = Level.Spawn<A>(Location);
		T* Component = NewObject<T>(Actor);
		if (Configure)
		{
			Configure(*Component);
		}
		Component->SetCollisionProfileName(Profile);
		Component->SetWorldLocation(Location);
		Actor->SetRootComponent(Component);
		Component->RegisterComponent();
		return Component;
	}

	UBoxComponent* SpawnBox(const FVector& Location, const FVector& Extent, const TCHAR* Profile = TEXT("BlockAllDynamic"))
	{
		return SpawnPrimitive<UBoxComponent>(Location, Profile, [Extent](UBoxComponent& Box) { Box.InitBoxExtent(Extent); });
	}

	USphereComponent* SpawnSphere(const FVector& Location, float Radius, const TCHAR* Profile = TEXT("BlockAllDynamic"))
	{
		return SpawnPrimitive<USphereComponent>(Location, Profile, [Radius](USphereComponent& Sphere) { Sphere.InitSphereRadius(Radius); });
	}

	UCapsuleComponent* SpawnCapsule(const FVector& Location, float Radius, float HalfHeight, const TCHAR* Profile = TEXT("BlockAllDynamic"))
	{
		return SpawnPrimitive<UCapsuleComponent>(Location, Profile,
			[Radius, HalfHeight](UCapsuleComponent& Capsule) { Capsule.InitCapsuleSize(Radius, HalfHeight); });
	}

	UStaticMeshComponent* SpawnMesh(const FVector& Location, UStaticMesh* Mesh, const TCHAR* Profile = TEXT("BlockAllDynamic"))
	{
		return SpawnPrimitive<UStaticMeshComponent>(Location, Profile, [Mesh](UStaticMeshComponent& Component) { Component.SetStaticMesh(Mesh); });
	}

	/** A mesh whose triangles (complex collision) are a box of RenderExtent and whose convex element is a box of CollisionExtent. */
	static UStaticMesh* MakeBoxMesh(const FVector& RenderExtent, const FVector& CollisionExtent,
		ECollisionTraceFlag TraceFlag = CTF_UseDefault)
	{
		FStaticMeshBuilder Builder;
		Builder.AddBox(FVector::ZeroVector, RenderExtent);
		Builder.AddBoxConvexElement(FVector::ZeroVector, CollisionExtent);
		Builder.SetCollisionTraceFlag(TraceFlag);
		return Builder.Build();
	}

	FTestWorld Level;
	UCollisionEventRecorder* Recorder = nullptr;
};
