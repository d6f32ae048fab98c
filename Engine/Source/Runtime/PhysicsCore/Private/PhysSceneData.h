#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Physics/PhysSceneSettings.h"
#include "Physics/PhysicsHandleSettings.h"
#include "Physics/PhysicsHandles.h"
#include "Physics/PhysicsStepEvents.h"
#include "PhysicsEngine/TriMeshCollisionData.h"
#include "PhysicsBody.h"
#include "PhysicsCollisionFilters.h"
#include "PhysicsQueryCallbacks.h"
#include "PhysicsSlotArray.h"
#include "PhysicsTriangleClipAlgorithm.h"
#include "Templates/UniquePtr.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

/** A fixed constraint: BodyA held at FrameAInB in BodyB's rigid frame (in the world's when BodyB is invalid). */
struct FPhysicsConstraint
{
	FPhysicsConstraintHandle Handle;
	FPhysicsBodyHandle BodyA;
	FPhysicsBodyHandle BodyB;
	btTransform FrameAInB = btTransform::getIdentity();

	/** Null while nothing is to be held (both sides static, or welded together). */
	TUniquePtr<btTypedConstraint> Bullet;

	/** False once one of its bodies was destroyed. */
	bool bActive = true;
};

/** A body held by a physics handle. Frames in metres. */
struct FPhysicsGrab
{
	FPhysicsGrabHandle Handle;
	FPhysicsBodyHandle Body;

	/** The grab frame in the grabbed body's rigid frame. */
	btTransform GrabInBody = btTransform::getIdentity();

	/** Where the grab frame should go, and where it is driven to now. */
	btTransform Target = btTransform::getIdentity();
	btTransform DrivenTarget = btTransform::getIdentity();

	FPhysicsHandleSettings Settings;
	bool bConstrainRotation = false;
};

/** Everything behind a physics scene. Its helpers are defined by concern across the scene's source files. */
struct FPhysSceneData
{
	FPhysSceneSettings Settings;

	/** Gravity in m/s^2. */
	btVector3 Gravity = btVector3(0, 0, 0);

	TUniquePtr<btDefaultCollisionConfiguration> CollisionConfiguration;
	TUniquePtr<FPhysicsCollisionDispatcher> Dispatcher;
	FPhysicsTriangleClipAlgorithm::FCreateFunc TriangleClipContactFuncs[2];
	FPhysicsTriangleClipAlgorithm::FCreateFunc TriangleClipClosestFuncs[2];
	TUniquePtr<btDbvtBroadphase> Broadphase;
	TUniquePtr<btSequentialImpulseConstraintSolver> Solver;
	TUniquePtr<btDiscreteDynamicsWorld> World;
	FPhysicsPairFilter PairFilter;

	/** The shape of rigid bodies that have no collision. */
	btCompoundShape EmptyShape;

	TPhysicsSlotArray<FPhysicsBody, FPhysicsBodyHandle> Bodies;
	TPhysicsSlotArray<FPhysicsConstraint, FPhysicsConstraintHandle> Constraints;
	TPhysicsSlotArray<FPhysicsGrab, FPhysicsGrabHandle> Grabs;

	/** Time not yet simulated, in s. */
	double TimeAccumulator = 0.0;

	FPhysicsStepEvents Events;

	/** Blocking pairs in contact after the last substep, as sorted pair keys. */
	TArray<uint64> TouchingPairs;

	/** Storage that queries reuse for their hits (queries do not nest), so that they allocate nothing once it has grown. */
	mutable TArray<FRawHit> QueryHits;
	mutable TArray<FRawHit> QueryStartHits;

	explicit FPhysSceneData(const FPhysSceneSettings& InSettings);
	~FPhysSceneData();

	FPhysicsBody* FindBody(FPhysicsBodyHandle Handle) const { return Bodies.Find(Handle); }

	// Building bodies (PhysSceneBuild.cpp).

	/** Rebuilds the Bullet side of the body's weld root from the records, keeping the motion of a simulated body. */
	void RebuildBody(FPhysicsBody& Body);

	/** Moves the vertices of a body's mesh in place when only they changed; false when the mesh must be built anew. */
	bool MoveMeshVertices(FPhysicsBody& Body, const FTriMeshCollisionData& Data);

	/** Rebuilds the query-only object of a body's own mesh (or drops it when the mesh is gone or is the simple collision). */
	void RebuildComplexObject(FPhysicsBody& Body);

	/** Moves the Bullet objects of a weld root and its children to the records' transforms. */
	void PlaceBody(FPhysicsBody& Root, bool bTeleport);

	/** Moves what follows a weld root's transform record: its mesh for complex queries and its welded children. */
	void PlaceFollowers(FPhysicsBody& Root);

	/** Takes all of a body's own Bullet objects out of the world. */
	void RemoveBodyObjects(FPhysicsBody& Body);

	/** World bounds of a body's Bullet objects in metres; false when it has none in the world. */
	bool GetBodyAabb(const FPhysicsBody& Body, btVector3& OutMin, btVector3& OutMax) const;

	/** Wakes the simulated bodies whose bounds touch the box (metres). */
	void WakeBodiesInBounds(const btVector3& Min, const btVector3& Max);

	/** Wakes the simulated bodies touching a body's bounds. */
	void WakeBodiesAround(const FPhysicsBody& Body);

	/** The rigid frame of a body in the world, from its weld root's rigid body when it simulates. */
	btTransform GetBodyRigidFrame(const FPhysicsBody& Body) const;

	// Constraints (PhysSceneConstraints.cpp).

	/** Takes the Bullet constraints acting on a weld root out of the world; returns them for ReattachConstraints. */
	TArray<FPhysicsConstraint*> DetachConstraints(const FPhysicsBody& Root);
	void ReattachConstraints(const TArray<FPhysicsConstraint*>& Detached);

	/** Makes the constraint's Bullet constraint from its bodies' current state and adds it to the world. */
	void AttachConstraint(FPhysicsConstraint& Constraint);
	void ReleaseBulletConstraint(FPhysicsConstraint& Constraint);

	/** Deactivates every constraint of a body that is going away. */
	void EndConstraintsOf(const FPhysicsBody& Body);

	// Welding (PhysSceneWelding.cpp).

	/** Takes a welded child out of its parent, at its place now. */
	void Unweld(FPhysicsBody& Child);

	// Simulation (PhysSceneSimulation.cpp, PhysSceneEvents.cpp, PhysSceneHandles.cpp).

	static void OnPreTick(btDynamicsWorld* World, btScalar TimeStep);
	static void OnPostTick(btDynamicsWorld* World, btScalar TimeStep);

	void ApplyPendingForces();
	void DriveGrabs(btScalar TimeStep);
	void RecordContactBegins();

	/** After the substeps: new transforms, sleep and wake events, cleared forces. */
	void GatherStepResults();

	/** Ends the grabs of a body that is going away. */
	void ReleaseGrabsOf(const FPhysicsBody& Body);

	/** Whether a physics handle holds the weld root or one of its children. */
	bool IsHeld(const FPhysicsBody& Root) const;

	/** Lets a weld root that no handle holds any more fall asleep again. */
	void RestoreSleepAfterGrab(FPhysicsBody& Root);
};
