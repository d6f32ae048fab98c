#pragma once

#include "CoreMinimal.h"

#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btMotionState;
class FTestWorld;
class UBoxComponent;

// Scenes built twice, once through the world and once in Bullet alone, so that benchmarks can set the cost of the
// world's queries and steps beside the library's doing the same work. Units: cm on the world's side, m in Bullet.
namespace CollisionBench
{
	constexpr int32 NumScatteredBoxes = 1000;
	constexpr int32 NumFallingBoxes = 200;

	/** Half extent of every box, in cm. */
	constexpr float BoxHalfExtent = 20.f;

	/** A box of the scattered field: its centre and yaw. */
	struct FBoxPlacement
	{
		FVector Center;
		float YawDegrees;
	};

	/** A segment a query runs along, in cm. */
	struct FSegment
	{
		FVector Start;
		FVector End;
	};

	/** 1,000 boxes scattered over 20 x 20 x 4 m from a fixed seed. */
	const std::vector<FBoxPlacement>& GetScatteredBoxes();

	/** Segments of Length cm from points in the field, in directions from a fixed seed. */
	std::vector<FSegment> MakeSegments(float Length, int32 Num);

	/** Points in the field from a fixed seed. */
	std::vector<FVector> MakePoints(int32 Num);

	/** Where the falling boxes start: a 10 x 20 grid 60 cm apart, 1.5 m above a floor whose top is at z = 0. */
	FVector GetFallingBoxStart(int32 Index);

	/** The scattered boxes as static blocking box components of actors in a world. */
	void AddScatteredBoxes(FTestWorld& Level);

	/** A floor and the falling boxes, simulated box components of actors in a world; returns the first box. */
	UBoxComponent* AddFallingBoxes(FTestWorld& Level);

	/** The same scenes in Bullet alone: a dynamics world of plain boxes, as a new user of the library builds it. */
	class FRawBulletScene
	{
	public:
		FRawBulletScene();
		~FRawBulletScene();
		FRawBulletScene(const FRawBulletScene&) = delete;
		FRawBulletScene& operator=(const FRawBulletScene&) = delete;

		void AddScatteredBoxes();
		void AddFallingBoxes();

		/** Closest-hit ray test; true on a hit. */
		bool RayTest(const FSegment& Segment) const;

		/** Closest-hit sphere sweep; true on a hit. */
		bool SphereSweep(const FSegment& Segment, float RadiusCm) const;

		/** Contact test of a sphere; the number of objects it touches. */
		int32 SphereOverlap(const FVector& Center, float RadiusCm) const;

		/** One step of the simulation in one fixed substep. */
		void Step(float DeltaSeconds);

		/** Height of a falling box, in cm. */
		float GetBodyHeight(int32 Index) const;

	private:
		btCollisionShape* MakeBox(float HalfExtentCm);
		void AddStatic(btCollisionShape* Shape, const FVector& CenterCm, float YawDegrees);

		std::unique_ptr<btDefaultCollisionConfiguration> Configuration;
		std::unique_ptr<btCollisionDispatcher> Dispatcher;
		std::unique_ptr<btDbvtBroadphase> Broadphase;
		std::unique_ptr<btSequentialImpulseConstraintSolver> Solver;
		std::unique_ptr<btDiscreteDynamicsWorld> World;
		std::vector<std::unique_ptr<btCollisionShape>> Shapes;
		std::vector<std::unique_ptr<btCollisionObject>> Objects;
		std::vector<std::unique_ptr<btMotionState>> MotionStates;
		std::vector<btRigidBody*> FallingBodies;
	};
}
