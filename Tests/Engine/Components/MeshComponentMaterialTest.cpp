/*
 * These tests check how mesh components resolve a slot's material: an override set on the
 * component wins, else the mesh's own material shows. The fixture gives a static and a skeletal
 * mesh component the same two slots, and the tests loop over both through their common base class,
 * so both have to behave alike. Overrides and dynamic instances are changed step by step inside a
 * loop, so later checks there depend on the earlier calls.
 */
#include "ComponentTestLevel.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "StaticMeshBuilder.h"

#include <gtest/gtest.h>

namespace
{
	/**
	 * A static and a skeletal mesh component whose meshes have the slots "Paper" (the paper material) and
	 * "Empty" (no material).
	 */
	class FMeshComponentMaterialTest : public FComponentTestLevel
	{
	protected:
		void SetUp() override
		{
			// The base SetUp has to run first, because it spawns Owner, which is the outer of the
			// objects created below.
			FComponentTestLevel::SetUp();
			PaperMaterial = NewObject<UMaterial>(Owner);
			InkMaterial = NewObject<UMaterial>(Owner);

			FStaticMeshBuilder Builder;
			Builder.AddMaterialSlot(PaperMaterial, TEXT("Paper"));
			Builder.AddMaterialSlot(nullptr, TEXT("Empty"));
			Builder.AddBox(FVector::ZeroVector, FVector(10.f));
			StaticMesh = Builder.Build(Owner);

			SkeletalMesh = NewObject<USkeletalMesh>(Owner);
			SkeletalMesh->Materials.Emplace(PaperMaterial, TEXT("Paper"));
			SkeletalMesh->Materials.Emplace(nullptr, TEXT("Empty"));

			// The first component added becomes the owner's root and the second is attached to it,
			// so this order decides the hierarchy.
			StaticMeshComponent = AddComponent<UStaticMeshComponent>(TEXT("STATIC_MESH"));
			StaticMeshComponent->SetStaticMesh(StaticMesh);
			SkeletalMeshComponent = AddComponent<USkeletalMeshComponent>(TEXT("SKELETAL_MESH"));
			SkeletalMeshComponent->SetSkeletalMesh(SkeletalMesh);
		}

		TArray<UMeshComponent*> Components() const
		{
			return { StaticMeshComponent, SkeletalMeshComponent };
		}

		UMaterial* PaperMaterial = nullptr;
		UMaterial* InkMaterial = nullptr;
		UStaticMesh* StaticMesh = nullptr;
		USkeletalMesh* SkeletalMesh = nullptr;
		UStaticMeshComponent* StaticMeshComponent = nullptr;
		USkeletalMeshComponent* SkeletalMeshComponent = nullptr;
	};
}

TEST_F(FMeshComponentMaterialTest, SlotsShowTheMeshMaterialUntilOverridden)
{
	for (UMeshComponent* Component : Components())
	{
		SCOPED_TRACE(*Component->GetName());
		EXPECT_EQ(Component->GetNumMaterials(), 2);
		EXPECT_EQ(Component->GetMaterial(0), PaperMaterial);
		EXPECT_EQ(Component->GetMaterial(1), nullptr);
		// The mesh has slots 0 and 1 only. An index past the end yields null, the same answer as
		// for a slot without a material.
		EXPECT_EQ(Component->GetMaterial(2), nullptr);
		EXPECT_EQ(Component->GetMaterialIndex(TEXT("Empty")), 1);
		EXPECT_EQ(Component->GetMaterialSlotNames(), TArray<FName>({ TEXT("Paper"), TEXT("Empty") }));

		// The count is compared with a baseline because the set-up may already have raised it. One
		// override must add exactly one.
		const int32 DirtyBefore = Component->GetRenderStateDirtyCount();
		Component->SetMaterial(1, InkMaterial);
		EXPECT_EQ(Component->GetMaterial(1), InkMaterial);
		EXPECT_EQ(Component->GetRenderStateDirtyCount(), DirtyBefore + 1);

		Component->SetMaterialByName(TEXT("Paper"), InkMaterial);
		EXPECT_EQ(Component->GetMaterials(), TArray<UMaterialInterface*>({ InkMaterial, InkMaterial }));

		// Setting null removes the override and does not blank the slot, so the mesh's paper
		// material shows again. Slot 1 keeps its ink until all overrides are emptied.
		Component->SetMaterial(0, nullptr);
		EXPECT_EQ(Component->GetMaterial(0), PaperMaterial);
		Component->EmptyOverrideMaterials();
		EXPECT_EQ(Component->GetMaterial(1), nullptr);
	}
	// The overrides live on the component. The mesh assets, which other components could share,
	// must still have an empty second slot.
	EXPECT_EQ(StaticMesh->GetMaterial(1), nullptr);
	EXPECT_EQ(SkeletalMesh->Materials[1].MaterialInterface, nullptr);
}

TEST_F(FMeshComponentMaterialTest, ComponentsWithoutAMeshHaveNoSlots)
{
	StaticMeshComponent->SetStaticMesh(nullptr);
	SkeletalMeshComponent->SetSkeletalMesh(nullptr);

	for (UMeshComponent* Component : Components())
	{
		SCOPED_TRACE(*Component->GetName());
		EXPECT_EQ(Component->GetNumMaterials(), 0);
		EXPECT_EQ(Component->GetMaterial(0), nullptr);
		// With no mesh there is no material to derive an instance from, so the call returns null.
		EXPECT_EQ(Component->CreateDynamicMaterialInstance(0), nullptr);
	}
}

TEST_F(FMeshComponentMaterialTest, DynamicInstancesReplaceTheSlotMaterial)
{
	for (UMeshComponent* Component : Components())
	{
		SCOPED_TRACE(*Component->GetName());
		UMaterialInstanceDynamic* Instance = Component->CreateDynamicMaterialInstance(0);

		ASSERT_NE(Instance, nullptr);
		EXPECT_EQ(Instance->Parent, PaperMaterial);
		EXPECT_EQ(Instance->GetOuter(), Component);
		EXPECT_EQ(Component->GetMaterial(0), Instance);
		// The slot already shows a dynamic instance, so that one is returned again instead of an
		// instance of the instance.
		EXPECT_EQ(Component->CreateAndSetMaterialInstanceDynamic(0), Instance);
		// Slot 1 has no material to serve as parent and slot 5 does not exist. Both give null, and
		// the failed call leaves slot 1 empty.
		EXPECT_EQ(Component->CreateDynamicMaterialInstance(1), nullptr);
		EXPECT_EQ(Component->CreateAndSetMaterialInstanceDynamic(5), nullptr);
		EXPECT_EQ(Component->GetMaterial(1), nullptr);

		// A source material passed in takes the place of the missing slot material, so the empty
		// slot can now get an instance.
		UMaterialInstanceDynamic* FromSource = Component->CreateDynamicMaterialInstance(1, InkMaterial);
		ASSERT_NE(FromSource, nullptr);
		EXPECT_EQ(FromSource->Parent, InkMaterial);
		EXPECT_EQ(Component->GetMaterial(1), FromSource);

		Instance->SetVectorParameterValue(TEXT("Color"), FLinearColor::Red);
		FLinearColor Recorded;
		// The value is read back through the slot, which shows that the component hands out the
		// instance itself and that it keeps the value set on it.
		ASSERT_TRUE(Component->GetMaterial(0)->GetVectorParameterValue(TEXT("Color"), Recorded));
		EXPECT_EQ(Recorded, FLinearColor::Red);
	}
}

TEST_F(FMeshComponentMaterialTest, MeshesCastShadowsAndReceiveDecalsUntilToldOtherwise)
{
	for (UMeshComponent* Component : Components())
	{
		SCOPED_TRACE(*Component->GetName());
		EXPECT_TRUE(Component->CastShadow);
		EXPECT_TRUE(Component->bReceivesDecals);

		Component->SetCastShadow(false);
		Component->SetReceivesDecals(false);

		EXPECT_FALSE(Component->CastShadow);
		EXPECT_FALSE(Component->bReceivesDecals);
	}
}
