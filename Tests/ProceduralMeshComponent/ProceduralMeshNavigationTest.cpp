/*
 * Checks that the collision of procedural meshes, both section triangles and convex hulls, becomes
 * ground or obstacle for the navigation mesh. Each test spawns its meshes first and the navigation
 * bounds last, then projects a point onto the navigation mesh without a tick in between. The table
 * cases differ only in how they build the floor, while the last test removes an obstacle and looks
 * before and after one tick.
 */
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "ProceduralMeshComponent.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{
	/** The corners of an axis-aligned box. */
	TArray<FVector> MakeBoxPoints(const FVector& Center, const FVector& HalfExtent)
	{
		TArray<FVector> Points;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			// The product is taken per component, so each bit of Corner picks a side on one axis:
			// corner 6 (binary 110) is at -X, +Y, +Z.
			Points.Add(Center + HalfExtent * FVector((Corner & 1) ? 1.f : -1.f, (Corner & 2) ? 1.f : -1.f, (Corner & 4) ? 1.f : -1.f));
		}
		return Points;
	}

	/** A level with navigation bounds over [-200, 200] on X and Y and procedural meshes in it. */
	class FProceduralMeshNavigationTest : public ::testing::Test
	{
	public:
		// Build runs after registration, so its changes reach a component that is already in the
		// level. The owner's root stays at the origin, which makes local and world coordinates the
		// same.
		UProceduralMeshComponent* SpawnMesh(const std::function<void(UProceduralMeshComponent&)>& Build)
		{
			AActor* Owner = Level.Spawn<AActor>();
			UProceduralMeshComponent* Mesh = NewObject<UProceduralMeshComponent>(Owner);
			Mesh->SetCollisionProfileName(TEXT("BlockAll"));
			Owner->SetRootComponent(Mesh);
			Mesh->RegisterComponent();
			Build(*Mesh);
			return Mesh;
		}

		/** A 4 m square section at Z = 0, wound as the engine winds front faces (up). */
		static void AddFloorSection(UProceduralMeshComponent& Mesh, bool bCreateCollision)
		{
			const TArray<FVector> Vertices = {FVector(-200.f, -200.f, 0.f), FVector(-200.f, 200.f, 0.f), FVector(200.f, 200.f, 0.f),
				FVector(200.f, -200.f, 0.f)};
			const TArray<int32> Triangles = {0, 1, 2, 0, 2, 3};
			Mesh.CreateMeshSection(0, Vertices, Triangles, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(),
				TArray<FProcMeshTangent>(), bCreateCollision);
		}

		void SpawnBounds()
		{
			// Scale 2 gives the 200 cm half width, so scale 1 stands for 100 cm. On Z, 1.5 reaches
			// from -50 to 250, which keeps the floor at 0 inside rather than on the border.
			Level.Spawn<ANavMeshBoundsVolume>(FTransform(FQuat::Identity, FVector(0.f, 0.f, 100.f), FVector(2.f, 2.f, 1.5f)));
			ASSERT_NE(Level->GetNavigationSystem(), nullptr);
		}

		bool IsWalkableAt(const FVector& Point) const
		{
			FNavLocation Location;
			// The search reaches 50 cm up and down; the check on Z then accepts only a result on
			// the floor's own height, not on some other surface nearby.
			return Level->GetNavigationSystem()->ProjectPointToNavigation(Point, Location, FVector(10.f, 10.f, 50.f))
				&& FMath::IsNearlyEqual(Location.Location.Z, 0.f, 1.f);
		}

		FTestWorld Level;
	};

	struct FFloorCase
	{
		const char* Name;
		std::function<void(UProceduralMeshComponent&)> Build;
		bool bWalkable;
	};

	// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
	// FFloorCase. Without it the case would be printed as raw bytes.
	void PrintTo(const FFloorCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	const FFloorCase FloorCases[] = {
		{"SectionAsSimpleCollision", [](UProceduralMeshComponent& Mesh) { FProceduralMeshNavigationTest::AddFloorSection(Mesh, true); }, true},
		{"SectionWithoutCollision", [](UProceduralMeshComponent& Mesh) { FProceduralMeshNavigationTest::AddFloorSection(Mesh, false); }, false},
		{"ConvexSlab",
			[](UProceduralMeshComponent& Mesh)
			{
				Mesh.bUseComplexAsSimpleCollision = false;
				FProceduralMeshNavigationTest::AddFloorSection(Mesh, true);
				// Centre -50 and half height 50 put the slab's top at Z = 0, level with the
				// section, so the same height check fits all cases.
				Mesh.AddCollisionConvexMesh(MakeBoxPoints(FVector(0.f, 0.f, -50.f), FVector(200.f, 200.f, 50.f)));
			},
			true},
	};

	class FProceduralMeshFloorTest : public FProceduralMeshNavigationTest, public ::testing::WithParamInterface<FFloorCase>
	{
	};

	TEST_P(FProceduralMeshFloorTest, CollisionOfTheMeshIsNavigationGeometry)
	{
		SpawnMesh(GetParam().Build);
		SpawnBounds();
		EXPECT_EQ(IsWalkableAt(FVector(0.f, 0.f, 10.f)), GetParam().bWalkable);
	}

	INSTANTIATE_TEST_SUITE_P(Floors, FProceduralMeshFloorTest, ::testing::ValuesIn(FloorCases),
		[](const ::testing::TestParamInfo<FFloorCase>& Info) { return std::string(Info.param.Name); });

	TEST_F(FProceduralMeshNavigationTest, ChangedCollisionTakesEffectAtTheNextUpdate)
	{
		SpawnMesh([](UProceduralMeshComponent& Mesh) { AddFloorSection(Mesh, true); });
		UProceduralMeshComponent* Pillar = SpawnMesh(
			[](UProceduralMeshComponent& Mesh)
			{
				Mesh.bUseComplexAsSimpleCollision = false;
				// The pillar stands on the floor from Z = 0 to 300 and 60 cm to each side, so the
				// 10 cm wide search at its middle cannot reach the ground around it.
				Mesh.AddCollisionConvexMesh(MakeBoxPoints(FVector(0.f, 0.f, 150.f), FVector(60.f, 60.f, 150.f)));
			});
		SpawnBounds();
		const FVector InsidePillar(0.f, 0.f, 10.f);
		// Shows that the pillar does block; otherwise the checks below would prove nothing.
		ASSERT_FALSE(IsWalkableAt(InsidePillar));

		Pillar->ClearCollisionConvexMeshes();
		// Clearing the hulls does not rebuild navigation at once: the old result holds until the
		// tick. Code that needs the new state has to wait for it.
		EXPECT_FALSE(IsWalkableAt(InsidePillar));
		Level.Tick();
		EXPECT_TRUE(IsWalkableAt(InsidePillar));
	}
}
