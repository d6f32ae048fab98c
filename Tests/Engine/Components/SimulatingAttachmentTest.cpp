/*
 * Checks what attachment does to a component whose body is under physics: a skeletal mesh goes on
 * simulating yet moves with its parent, while a box stops simulating. The fixture places a hand,
 * and SpawnSimulating puts the component under test 20 cm beside it with simulation already on.
 * Both tests then attach it to the hand with its world position kept and read back the parent and
 * the simulation flag; the mesh test also follows the position over time and after detaching.
 */
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A hand actor and, beside it, a simulating component of class T on an actor of its own. */
	class FSimulatingAttachmentTest : public ::testing::Test
	{
	protected:
		template<class T>
		T* SpawnSimulating(TFunction<void(T&)> Configure)
		{
			AActor* Owner = Level.Spawn<AActor>(FVector(20.f, 0.f, 100.f));
			T* Component = NewObject<T>(Owner);
			// Configure runs before registration, so the component already has its mesh or box
			// size when it joins the world.
			Configure(*Component);
			Owner->SetRootComponent(Component);
			Component->RegisterComponent();
			Component->SetWorldLocation(FVector(20.f, 0.f, 100.f));
			Component->SetSimulatePhysics(true);
			return Component;
		}

		FTestWorld Level;
		USceneComponent* Hand = nullptr;

		void SetUp() override
		{
			AActor* HandActor = Level.Spawn<AActor>(FVector(0.f, 0.f, 100.f));
			Hand = NewObject<USceneComponent>(HandActor);
			HandActor->SetRootComponent(Hand);
			Hand->RegisterComponent();
			Hand->SetWorldLocation(FVector(0.f, 0.f, 100.f));
		}
	};
}

TEST_F(FSimulatingAttachmentTest, AnAttachedSkeletalMeshKeepsSimulatingAndFollowsItsParent)
{
	USkeletalMeshComponent* Puppet = SpawnSimulating<USkeletalMeshComponent>([](USkeletalMeshComponent& Component)
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(&Component);
		Mesh->RefSkeleton.AddBone(TEXT("Root"), INDEX_NONE, FTransform::Identity);
		Mesh->SetImportedBounds(FBoxSphereBounds(FVector::ZeroVector, FVector(10.f), 18.f));
		Component.SetSkeletalMesh(Mesh);
	});
	ASSERT_TRUE(Puppet->IsSimulatingPhysics());
	Puppet->AttachToComponent(Hand, FAttachmentTransformRules(EAttachmentRule::KeepWorld, false));
	EXPECT_EQ(Puppet->GetAttachParent(), Hand);
	EXPECT_TRUE(Puppet->IsSimulatingPhysics());

	Level.RunFor(0.25f);
	// A free fall of 0.25 s at 980 cm/s² would cover 0.5 * 980 * 0.0625, about 30 cm, so this
	// tolerance tells a held body from a falling one.
	EXPECT_TRUE(Puppet->GetComponentLocation().Equals(FVector(20.f, 0.f, 100.f), 0.01f)) << Puppet->GetComponentLocation().ToString();
	Hand->SetWorldLocation(FVector(0.f, 0.f, 150.f));
	Level.Tick();
	// One tick after the hand rises by 50 the mesh has risen by 50 too, with its 20 cm offset in X
	// unchanged.
	EXPECT_TRUE(Puppet->GetComponentLocation().Equals(FVector(20.f, 0.f, 150.f), 0.01f)) << Puppet->GetComponentLocation().ToString();

	// Switching simulation on again while attached does not tear it off.
	Puppet->SetSimulatePhysics(true);
	EXPECT_EQ(Puppet->GetAttachParent(), Hand);

	Puppet->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	Level.RunFor(0.25f);
	// Once detached the body falls again from Z = 150; the limit of 140 asks only for a clear
	// drop, not an exact distance.
	EXPECT_LT(Puppet->GetComponentLocation().Z, 140.f);
}

TEST_F(FSimulatingAttachmentTest, AnAttachedSimulatingBoxStopsSimulating)
{
	UBoxComponent* Box = SpawnSimulating<UBoxComponent>([](UBoxComponent& Component) { Component.InitBoxExtent(FVector(10.f)); });
	ASSERT_TRUE(Box->IsSimulatingPhysics());
	Box->AttachToComponent(Hand, FAttachmentTransformRules(EAttachmentRule::KeepWorld, false));
	EXPECT_EQ(Box->GetAttachParent(), Hand);
	EXPECT_FALSE(Box->IsSimulatingPhysics());
}
