/*
 * Checks that the navigation mesh follows the real shape of the collision it is built from,
 * whether that is a component's own shape or a static mesh's elements or triangles. One suite puts
 * an obstacle in a doorway and expects the path between two rooms to vanish; the other lays a
 * floor alone in the bounds and expects its top to be walkable or not. Both run over tables whose
 * cases hold a function that spawns geometry into the running fixture. Obstacles arrive after the
 * bounds, so that suite ticks before it asks; floors arrive before the bounds, which build the
 * mesh at once.
 */
#include "AI/Navigation/NavigationSystem.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "NavigationTestLevel.h"
#include "PhysicsEngine/BodySetup.h"
#include "StaticMeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{
	// The box's triangles are added either way. With bConvex a convex element of the same size
	// joins them as simple collision; without it the triangles are the only geometry to build
	// from.
	UStaticMesh* MakeBoxMesh(const FVector& HalfExtent, bool bConvex)
	{
		FStaticMeshBuilder Builder;
		Builder.AddBox(FVector::ZeroVector, HalfExtent);
		if (bConvex)
		{
			Builder.AddBoxConvexElement(FVector::ZeroVector, HalfExtent);
		}
		return Builder.Build();
	}

	/** A 4 m square of two triangles at Z = 0 whose front faces up. */
	UStaticMesh* MakeQuadMesh(bool bDoubleSided)
	{
		FStaticMeshBuilder Builder;
		// The corners go round the square in order, and that winding makes the upper side the
		// front. Reversing it would swap the expected results of the single-sided quad cases.
		const int32 V0 = Builder.AddVertex(FVector(-200.f, -200.f, 0.f));
		const int32 V1 = Builder.AddVertex(FVector(200.f, -200.f, 0.f));
		const int32 V2 = Builder.AddVertex(FVector(200.f, 200.f, 0.f));
		const int32 V3 = Builder.AddVertex(FVector(-200.f, 200.f, 0.f));
		Builder.AddQuad(V0, V1, V2, V3);
		UStaticMesh* Mesh = Builder.Build();
		Mesh->CreateBodySetup();
		Mesh->GetBodySetup()->bDoubleSidedGeometry = bDoubleSided;
		return Mesh;
	}

	/** A mesh without triangles whose simple collision is the elements Fill adds. */
	UStaticMesh* MakeElementMesh(const std::function<void(FKAggregateGeom&)>& Fill)
	{
		UStaticMesh* Mesh = FStaticMeshBuilder().Build();
		// The body setup must exist before Fill gets a reference to its geometry.
		Mesh->CreateBodySetup();
		Fill(Mesh->GetBodySetup()->AggGeom);
		return Mesh;
	}

	class FNavigationMeshGeometryTest : public FNavigationTestLevel
	{
	public:
		UStaticMeshComponent* SpawnMesh(UStaticMesh* Mesh, const FTransform& Transform)
		{
			return SpawnComponentActor<UStaticMeshComponent>(Transform, [Mesh](UStaticMeshComponent& Component) { Component.SetStaticMesh(Mesh); });
		}
	};

	// Obstacles in the doorway of the two rooms: each blocks it.
	struct FObstacleCase
	{
		// Also the suffix of the generated test name, so it must be unique within the table and
		// hold only letters, digits or underscores, as GoogleTest demands.
		const char* Name;
		std::function<void(FNavigationMeshGeometryTest& Level)> Spawn;
	};

	// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of the
	// type. Without it a failure would print the case as raw bytes.
	void PrintTo(const FObstacleCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// The doorway spans |Y| < 75. Several cases describe the same box by different routes: half
	// extents of 50, 100, 150, or 10, 20, 30 scaled by 5, or full edges of 100, 200, 300 in a box
	// element.
	const FObstacleCase ObstacleCases[] = {
		{"TurnedBox", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnBlock(FTransform(FRotator(0.f, 30.f, 0.f), FVector(0.f, 0.f, 150.f)), FVector(60.f, 100.f, 150.f)); }},
		{"MirroredBox", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnBlock(FTransform(FQuat::Identity, FVector(0.f, 0.f, 150.f), FVector(-1.f, 1.f, 1.f)), FVector(50.f, 100.f, 150.f)); }},
		{"Sphere", [](FNavigationMeshGeometryTest& Level)
			{
				Level.SpawnComponentActor<USphereComponent>(FTransform(FVector(0.f, 0.f, 0.f)),
					[](USphereComponent& Sphere) { Sphere.InitSphereRadius(100.f); });
			}},
		{"Capsule", [](FNavigationMeshGeometryTest& Level)
			{
				// The half height includes the round caps, so the straight part runs from Z = -10
				// to 210 and the full radius of 90 meets the floor, wider than the 75 to each
				// side.
				Level.SpawnComponentActor<UCapsuleComponent>(FTransform(FVector(0.f, 0.f, 100.f)),
					[](UCapsuleComponent& Capsule) { Capsule.InitCapsuleSize(90.f, 200.f); });
			}},
		{"LyingCapsule", [](FNavigationMeshGeometryTest& Level)
			{
				Level.SpawnComponentActor<UCapsuleComponent>(FTransform(FRotator(0.f, 0.f, 90.f), FVector(0.f, 0.f, 40.f)),
					[](UCapsuleComponent& Capsule) { Capsule.InitCapsuleSize(50.f, 150.f); });
			}},
		{"MeshConvex", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnMesh(MakeBoxMesh(FVector(50.f, 100.f, 150.f), true), FTransform(FVector(0.f, 0.f, 150.f))); }},
		{"ScaledMeshConvex", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnMesh(MakeBoxMesh(FVector(10.f, 20.f, 30.f), true), FTransform(FQuat::Identity, FVector(0.f, 0.f, 150.f), FVector(5.f))); }},
		{"MeshTriangles", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnMesh(MakeBoxMesh(FVector(50.f, 100.f, 150.f), false), FTransform(FVector(0.f, 0.f, 150.f))); }},
		{"MeshBoxElement", [](FNavigationMeshGeometryTest& Level)
			{
				Level.SpawnMesh(MakeElementMesh([](FKAggregateGeom& Geom) { Geom.BoxElems.Add(FKBoxElem(100.f, 200.f, 300.f)); }),
					FTransform(FVector(0.f, 0.f, 150.f)));
			}},
		{"MeshSphereElement", [](FNavigationMeshGeometryTest& Level)
			{
				Level.SpawnMesh(MakeElementMesh([](FKAggregateGeom& Geom) { Geom.SphereElems.Add(FKSphereElem(100.f)); }),
					FTransform(FVector(0.f, 0.f, 0.f)));
			}},
		{"MeshCapsuleElement", [](FNavigationMeshGeometryTest& Level)
			{
				// The same pose as LyingCapsule, but here the turn belongs to the element, not the
				// component. Its length is that of the straight part: 300 plus two caps of 50
				// covers 400 cm along Y.
				Level.SpawnMesh(
					MakeElementMesh([](FKAggregateGeom& Geom) { Geom.SphylElems.Add(FKSphylElem(50.f, 300.f, FVector::ZeroVector, FRotator(0.f, 0.f, 90.f))); }),
					FTransform(FVector(0.f, 0.f, 40.f)));
			}},
	};

	class FNavigationObstacleTest : public FNavigationMeshGeometryTest, public ::testing::WithParamInterface<FObstacleCase>
	{
	protected:
		void SetUp() override
		{
			SpawnFloor(-500.f, -200.f, 500.f, 200.f);
			SpawnBlock(FBox(FVector(-50.f, -200.f, 0.f), FVector(50.f, -75.f, 300.f)));
			SpawnBlock(FBox(FVector(-50.f, 75.f, 0.f), FVector(50.f, 200.f, 300.f)));
			SpawnBounds(-500.f, -200.f, 500.f, 200.f);
			// Proves the way is open before the obstacle comes, so a path that fails later is due
			// to the obstacle. A failure here keeps the test body from running.
			ASSERT_TRUE(TestPath(Start, End));
		}

		const FVector Start = FVector(-300.f, 150.f, 0.f);
		const FVector End = FVector(300.f, 150.f, 0.f);
	};

	TEST_P(FNavigationObstacleTest, CollisionInTheDoorwayBlocksIt)
	{
		GetParam().Spawn(*this);
		// The obstacle joined a mesh that was already built; the tick lets the navigation system
		// take it in.
		Level.Tick();
		EXPECT_FALSE(TestPath(Start, End));
		// Both ends must still be on the mesh, or the missing path would say nothing about the
		// doorway.
		EXPECT_TRUE(Project(Start).IsSet());
		EXPECT_TRUE(Project(End).IsSet());
	}

	INSTANTIATE_TEST_SUITE_P(Shapes, FNavigationObstacleTest, ::testing::ValuesIn(ObstacleCases),
		[](const ::testing::TestParamInfo<FObstacleCase>& Info) { return std::string(Info.param.Name); });

	// Floors alone in the bounds: whether their top is walkable. Solid floors are thicker than a step, so that
	// faces turned the wrong way cannot pass for a floor.
	struct FFloorCase
	{
		const char* Name;
		std::function<void(FNavigationMeshGeometryTest& Level)> Spawn;
		bool bWalkable;
	};

	void PrintTo(const FFloorCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// A mirroring scale reverses the winding of triangles, which must not turn a solid's faces
	// inside out. The quads show the other side: mirrored in X the front still faces up, mirrored
	// in Z or rolled by 180 degrees it faces down, and only a double-sided one stays walkable.
	const FFloorCase FloorCases[] = {
		{"Box", [](FNavigationMeshGeometryTest& Level) { Level.SpawnBlock(FTransform(FVector(0.f, 0.f, -50.f)), FVector(200.f, 200.f, 50.f)); }, true},
		{"BoxMirroredUpsideDown", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnBlock(FTransform(FQuat::Identity, FVector(0.f, 0.f, -50.f), FVector(1.f, 1.f, -1.f)), FVector(200.f, 200.f, 50.f)); },
			true},
		{"MeshConvexMirrored", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnMesh(MakeBoxMesh(FVector(200.f, 200.f, 50.f), true), FTransform(FQuat::Identity, FVector(0.f, 0.f, -50.f), FVector(1.f, -1.f, 1.f))); },
			true},
		{"MeshBoxElementTurned", [](FNavigationMeshGeometryTest& Level)
			{
				Level.SpawnMesh(MakeElementMesh([](FKAggregateGeom& Geom) { Geom.BoxElems.Add(FKBoxElem(400.f, 400.f, 100.f, FVector::ZeroVector, FRotator(0.f, 90.f, 180.f))); }),
					FTransform(FVector(0.f, 0.f, -50.f)));
			},
			true},
		{"Quad", [](FNavigationMeshGeometryTest& Level) { Level.SpawnMesh(MakeQuadMesh(false), FTransform::Identity); }, true},
		{"QuadMirrored", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnMesh(MakeQuadMesh(false), FTransform(FQuat::Identity, FVector::ZeroVector, FVector(-1.f, 1.f, 1.f))); }, true},
		{"QuadUpsideDown", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnMesh(MakeQuadMesh(false), FTransform(FRotator(0.f, 0.f, 180.f), FVector::ZeroVector)); }, false},
		{"QuadMirroredUpsideDown", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnMesh(MakeQuadMesh(false), FTransform(FQuat::Identity, FVector::ZeroVector, FVector(1.f, 1.f, -1.f))); }, false},
		{"DoubleSidedQuadUpsideDown", [](FNavigationMeshGeometryTest& Level)
			{ Level.SpawnMesh(MakeQuadMesh(true), FTransform(FRotator(0.f, 0.f, 180.f), FVector::ZeroVector)); }, true},
	};

	class FNavigationFloorTest : public FNavigationMeshGeometryTest, public ::testing::WithParamInterface<FFloorCase>
	{
	};

	TEST_P(FNavigationFloorTest, TopOfTheFloorIsWalkableWhenItFacesUp)
	{
		GetParam().Spawn(*this);
		SpawnBounds(-200.f, -200.f, 200.f, 200.f);
		// The search covers Z from -30 to 70. The underside of the solid floors, at Z = -100, is
		// out of reach and cannot be taken for the top.
		const TOptional<FVector> Location = Project(FVector(0.f, 0.f, 20.f), FVector(20.f, 20.f, 50.f));
		ASSERT_EQ(Location.IsSet(), GetParam().bWalkable);
		if (Location.IsSet())
		{
			EXPECT_NEAR(Location.GetValue().Z, 0.f, 1.f);
		}
	}

	INSTANTIATE_TEST_SUITE_P(Floors, FNavigationFloorTest, ::testing::ValuesIn(FloorCases),
		[](const ::testing::TestParamInfo<FFloorCase>& Info) { return std::string(Info.param.Name); });
}
