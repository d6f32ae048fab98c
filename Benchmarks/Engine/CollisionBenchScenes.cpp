/*
 * Builds the scattered and falling boxes twice, as actors with box components and as bare Bullet
 * objects, and runs the raw Bullet queries. Both versions read their placements from
 * GetScatteredBoxes and GetFallingBoxStart, so a change there reaches both sides. Random data
 * comes from generators with fixed seeds, and the order of the draws is part of the result. The
 * raw scene takes centimetres and converts them to metres on the way into Bullet.
 */
#include "CollisionBenchScenes.h"

#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <btBulletDynamicsCommon.h>

#include <random>

namespace CollisionBench
{
	namespace
	{
		constexpr float MetresPerCm = 0.01f;

		/** Mass of a 40 cm box of the world's default density, in kg. */
		constexpr float FallingBoxMassKg = 22.6f;

		btVector3 ToMetres(const FVector& V)
		{
			return btVector3(V.X * MetresPerCm, V.Y * MetresPerCm, V.Z * MetresPerCm);
		}

		FVector RandomPointInField(std::mt19937& Random)
		{
			std::uniform_real_distribution<float> Across(0.f, 2000.f);
			std::uniform_real_distribution<float> Up(0.f, 400.f);
			// X and Y are drawn in separate statements because C++ leaves the evaluation order of
			// function arguments open; drawn inside the call, they could swap between compilers.
			const float X = Across(Random);
			const float Y = Across(Random);
			return FVector(X, Y, Up(Random));
		}

		FVector RandomDirection(std::mt19937& Random)
		{
			// Three independent normal values favour no direction, whereas uniform ones would
			// crowd towards the corners of a cube.
			std::normal_distribution<float> Normal;
			for (;;)
			{
				const float X = Normal(Random);
				const float Y = Normal(Random);
				const FVector Direction(X, Y, Normal(Random));
				// Draws again when the vector is shorter than 0.01, too short to normalise
				// reliably.
				if (Direction.SizeSquared() > 1.e-4f)
				{
					return Direction.GetSafeNormal();
				}
			}
		}

		/** Records whether anything was touched, once per object. */
		struct FContactCounter : public btCollisionWorld::ContactResultCallback
		{
			// The object being tested, set by the caller before the test so that the callback can
			// tell it from the other one of the pair.
			const btCollisionObject* Query = nullptr;
			btAlignedObjectArray<const btCollisionObject*> Touched;

			// Bullet calls this for each contact point, and one pair of objects can yield several,
			// hence the search before adding.
			btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int, int, const btCollisionObjectWrapper* Wrap1, int, int) override
			{
				// A positive distance is a gap: Bullet also reports points that are close but not
				// yet touching.
				if (Point.getDistance() > 0)
				{
					return 0;
				}
				// The query may come as either object of the pair.
				const btCollisionObject* Other = Wrap0->getCollisionObject() == Query ? Wrap1->getCollisionObject() : Wrap0->getCollisionObject();
				// findLinearSearch returns the array's size when it finds nothing.
				if (Touched.findLinearSearch(Other) == Touched.size())
				{
					Touched.push_back(Other);
				}
				return 0;
			}
		};
	}

	const std::vector<FBoxPlacement>& GetScatteredBoxes()
	{
		// Filled on the first call and shared from then on, so the world and the raw scene get the
		// very same boxes.
		static const std::vector<FBoxPlacement> Boxes = []
		{
			std::mt19937 Random(20261231u);
			// A quarter turn covers every distinct orientation of a box with a square base.
			std::uniform_real_distribution<float> Yaw(0.f, 90.f);
			std::vector<FBoxPlacement> Result;
			for (int32 Index = 0; Index < NumScatteredBoxes; ++Index)
			{
				// The centre is drawn before the yaw; another order or an extra draw would move
				// all the boxes that follow.
				const FVector Center = RandomPointInField(Random);
				Result.push_back({Center, Yaw(Random)});
			}
			return Result;
		}();
		return Boxes;
	}

	std::vector<FSegment> MakeSegments(float Length, int32 Num)
	{
		// The length shifts the seed, so 200 cm and 1,000 cm segments start from different points,
		// while equal lengths repeat exactly.
		std::mt19937 Random(1234u + static_cast<uint32>(Length));
		std::vector<FSegment> Segments;
		for (int32 Index = 0; Index < Num; ++Index)
		{
			const FVector Start = RandomPointInField(Random);
			Segments.push_back({Start, Start + RandomDirection(Random) * Length});
		}
		return Segments;
	}

	std::vector<FVector> MakePoints(int32 Num)
	{
		std::mt19937 Random(4321u);
		std::vector<FVector> Points;
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Points.push_back(RandomPointInField(Random));
		}
		return Points;
	}

	FVector GetFallingBoxStart(int32 Index)
	{
		// Box 37 starts at X 420, Y 180. Boxes 40 cm wide set 60 cm apart leave gaps of 20 cm, so
		// they do not touch at the start.
		return FVector(60.f * (Index % 10), 60.f * (Index / 10), 150.f);
	}

	void AddScatteredBoxes(FTestWorld& Level)
	{
		for (const FBoxPlacement& Placement : GetScatteredBoxes())
		{
			const FTransform Transform(FRotator(0.f, Placement.YawDegrees, 0.f), Placement.Center);
			AActor* Actor = Level.Spawn<AActor>(Transform);
			UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
			Box->InitBoxExtent(FVector(BoxHalfExtent));
			Box->SetCollisionProfileName(TEXT("BlockAll"));
			Box->SetMobility(EComponentMobility::Static);
			Actor->SetRootComponent(Box);
			// The new box has no placement of its own, so it gets the transform here, before it is
			// registered.
			Box->SetWorldTransform(Transform);
			Box->RegisterComponent();
		}
	}

	UBoxComponent* AddFallingBoxes(FTestWorld& Level)
	{
		UBoxComponent* First = nullptr;
		// The centre at -50 with a half height of 50 puts the floor's top at z = 0.
		AActor* FloorActor = Level.Spawn<AActor>(FVector(0.f, 0.f, -50.f));
		UBoxComponent* Floor = NewObject<UBoxComponent>(FloorActor);
		Floor->InitBoxExtent(FVector(2000.f, 2000.f, 50.f));
		Floor->SetCollisionProfileName(TEXT("BlockAll"));
		FloorActor->SetRootComponent(Floor);
		Floor->RegisterComponent();
		FloorActor->SetActorLocation(FVector(0.f, 0.f, -50.f));

		for (int32 Index = 0; Index < NumFallingBoxes; ++Index)
		{
			const FVector Start = GetFallingBoxStart(Index);
			AActor* Actor = Level.Spawn<AActor>(Start);
			UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
			Box->InitBoxExtent(FVector(BoxHalfExtent));
			Box->SetCollisionProfileName(TEXT("PhysicsActor"));
			Actor->SetRootComponent(Box);
			Box->RegisterComponent();
			// Places the actor through its root, which exists only now that the box has been set.
			Actor->SetActorLocation(Start);
			// Simulation is switched on last, with the box registered and standing at its start.
			Box->SetSimulatePhysics(true);
			First = First ? First : Box;
		}
		return First;
	}

	// The world keeps plain pointers to the four helpers, which are therefore declared, and so
	// built, before it and destroyed after it.
	FRawBulletScene::FRawBulletScene()
		: Configuration(std::make_unique<btDefaultCollisionConfiguration>())
		, Dispatcher(std::make_unique<btCollisionDispatcher>(Configuration.get()))
		, Broadphase(std::make_unique<btDbvtBroadphase>())
		, Solver(std::make_unique<btSequentialImpulseConstraintSolver>())
		, World(std::make_unique<btDiscreteDynamicsWorld>(Dispatcher.get(), Broadphase.get(), Solver.get(), Configuration.get()))
	{
		World->setGravity(btVector3(0, 0, -9.8f));
	}

	FRawBulletScene::~FRawBulletScene()
	{
		// Members are destroyed in reverse order, so Objects would be freed before World. Taking
		// them out first keeps the world from reaching freed objects in its own destructor.
		for (const std::unique_ptr<btCollisionObject>& Object : Objects)
		{
			World->removeCollisionObject(Object.get());
		}
	}

	btCollisionShape* FRawBulletScene::MakeBox(float HalfExtentCm)
	{
		// The scene owns the shape and hands out a plain pointer, which stays valid as the vector
		// grows because only the unique_ptr moves.
		Shapes.push_back(std::make_unique<btBoxShape>(btVector3(HalfExtentCm, HalfExtentCm, HalfExtentCm) * MetresPerCm));
		return Shapes.back().get();
	}

	void FRawBulletScene::AddStatic(btCollisionShape* Shape, const FVector& CenterCm, float YawDegrees)
	{
		auto Object = std::make_unique<btCollisionObject>();
		Object->setCollisionShape(Shape);
		// Shape and transform are set before the object is added, since Bullet computes its
		// broadphase bounds at that point.
		Object->setWorldTransform(btTransform(btQuaternion(btVector3(0, 0, 1), FMath::DegreesToRadians(YawDegrees)), ToMetres(CenterCm)));
		World->addCollisionObject(Object.get());
		Objects.push_back(std::move(Object));
	}

	void FRawBulletScene::AddScatteredBoxes()
	{
		// One shape serves all the boxes, as they differ only in their transforms.
		btCollisionShape* Box = MakeBox(BoxHalfExtent);
		for (const FBoxPlacement& Placement : GetScatteredBoxes())
		{
			AddStatic(Box, Placement.Center, Placement.YawDegrees);
		}
	}

	void FRawBulletScene::AddFallingBoxes()
	{
		// Given directly in metres: 20 x 20 x 0.5 is the world's floor of 2,000 x 2,000 x 50 cm
		// half extent.
		Shapes.push_back(std::make_unique<btBoxShape>(btVector3(20.f, 20.f, 0.5f)));
		AddStatic(Shapes.back().get(), FVector(0.f, 0.f, -50.f), 0.f);

		btCollisionShape* Box = MakeBox(BoxHalfExtent);
		btVector3 Inertia;
		// Computed once for all bodies, which share mass and shape. Without inertia they could not
		// rotate.
		Box->calculateLocalInertia(FallingBoxMassKg, Inertia);
		for (int32 Index = 0; Index < NumFallingBoxes; ++Index)
		{
			MotionStates.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), ToMetres(GetFallingBoxStart(Index)))));
			auto Body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(FallingBoxMassKg, MotionStates.back().get(), Box, Inertia));
			World->addRigidBody(Body.get());
			// A plain pointer, taken before Body is moved away. Objects also holds the floor, so
			// its indices would not match those of the falling boxes.
			FallingBodies.push_back(Body.get());
			Objects.push_back(std::move(Body));
		}
	}

	bool FRawBulletScene::RayTest(const FSegment& Segment) const
	{
		const btVector3 From = ToMetres(Segment.Start);
		const btVector3 To = ToMetres(Segment.End);
		btCollisionWorld::ClosestRayResultCallback Callback(From, To);
		World->rayTest(From, To, Callback);
		return Callback.hasHit();
	}

	bool FRawBulletScene::SphereSweep(const FSegment& Segment, float RadiusCm) const
	{
		const btSphereShape Sphere(RadiusCm * MetresPerCm);
		const btVector3 From = ToMetres(Segment.Start);
		const btVector3 To = ToMetres(Segment.End);
		btCollisionWorld::ClosestConvexResultCallback Callback(From, To);
		World->convexSweepTest(&Sphere, btTransform(btQuaternion::getIdentity(), From), btTransform(btQuaternion::getIdentity(), To), Callback);
		return Callback.hasHit();
	}

	int32 FRawBulletScene::SphereOverlap(const FVector& Center, float RadiusCm) const
	{
		btSphereShape Sphere(RadiusCm * MetresPerCm);
		// A temporary object that is never added to the world; contactTest checks it against the
		// objects that are there.
		btCollisionObject Query;
		Query.setCollisionShape(&Sphere);
		Query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToMetres(Center)));
		FContactCounter Counter;
		Counter.Query = &Query;
		World->contactTest(&Query, Counter);
		return Counter.Touched.size();
	}

	void FRawBulletScene::Step(float DeltaSeconds)
	{
		// With zero as the maximum number of substeps, Bullet advances by exactly DeltaSeconds and
		// carries no remainder into the next call.
		World->stepSimulation(DeltaSeconds, 0, DeltaSeconds);
	}

	float FRawBulletScene::GetBodyHeight(int32 Index) const
	{
		// Index counts falling boxes from 0 and is not checked, so AddFallingBoxes must have run.
		// A body at 0.2 m gives 20 cm, the height of a box resting on the floor.
		return FallingBodies[Index]->getWorldTransform().getOrigin().z() / MetresPerCm;
	}
}
