#pragma once

#include "CoreTypes.h"
#include "BulletConversion.h"
#include "Containers/Array.h"
#include "Math/Transform.h"
#include "Physics/BodyCollisionFilter.h"
#include "Physics/PhysicsBodyDesc.h"
#include "Physics/PhysicsHandles.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsTriangleMesh.h"
#include "Templates/UniquePtr.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransform.h>

struct FPhysicsBody;

/** Which collision a Bullet object of a body answers; kept in the object's user index. */
enum class EPhysicsObjectRole : int32
{
	Simple = 0,
	Complex = 1,
	SimpleAndComplex = 2
};

/** Where a child shape of a body's compound comes from: the body it was made for and its element there. */
struct FPhysicsShapeSource
{
	FPhysicsBody* Body = nullptr;
	int32 ElementIndex = INDEX_NONE;
};

/**
 * A body of the scene: the settings it was made with and its Bullet objects. The rigid body carries the simple
 * collision (or the mesh, for complex as simple) and simulates; a second, query-only object carries the mesh for
 * complex queries. Bullet objects point back here through their user pointer.
 */
struct FPhysicsBody
{
	FPhysicsBodyHandle Handle;
	void* UserData = nullptr;

	EPhysicsBodyType BodyType = EPhysicsBodyType::Static;
	FBodyCollisionFilter Filter;
	bool bUseComplexAsSimple = false;
	bool bEnableGravity = true;
	bool bNotifyRigidBodyCollision = false;
	bool bOverrideMass = false;
	float MassInKgOverride = 100.f;
	float MassScale = 1.f;
	float Density = 1.f;
	float RaiseMassToPower = 0.75f;
	float LinearDamping = 0.f;
	float AngularDamping = 0.f;
	float Friction = 0.f;
	float Restitution = 0.f;
	float SleepLinearThreshold = 0.f;
	float SleepAngularThreshold = 0.f;

	/** World transform with scale; for a welded child, WeldRelative placed on its parent. */
	FTransform Transform;

	FKAggregateGeom AggGeom;
	TUniquePtr<FPhysicsTriangleMesh> TriMesh;

	TUniquePtr<btRigidBody> Rigid;
	TUniquePtr<btCollisionShape> RigidShape;
	TArray<TUniquePtr<btCollisionShape>> ChildShapes;
	TArray<FPhysicsShapeSource> ChildSources;
	bool bRigidInWorld = false;

	/** Whether the rigid body simulates since the last rebuild. */
	bool bSimulatingNow = false;

	/** The centre of mass frame in the body's rigid frame (metres); identity unless simulating. */
	btTransform CenterOfMassLocal = btTransform::getIdentity();

	/** Mass of the whole rigid body, welded children included, in kg; 0 unless simulating. */
	float MassKg = 0.f;

	TUniquePtr<btCollisionObject> ComplexObject;
	TUniquePtr<btCollisionShape> ComplexShape;

	FPhysicsBody* WeldParent = nullptr;
	FTransform WeldRelative;
	TArray<FPhysicsBody*> WeldChildren;

	/** Awake at the end of the previous step. */
	bool bWasAwake = false;

	/** A kinematic body moved since the last step. */
	bool bKinematicMoved = false;

	/** Forces, torques and accelerations for the substeps of the next step, in Bullet units. */
	btVector3 PendingForce = btVector3(0, 0, 0);
	btVector3 PendingTorque = btVector3(0, 0, 0);
	btVector3 PendingAcceleration = btVector3(0, 0, 0);
	btVector3 PendingAngularAcceleration = btVector3(0, 0, 0);

	/** Simulated and able to: simple collision, a physics part, not complex as simple. */
	bool CanSimulate() const
	{
		return BodyType == EPhysicsBodyType::Simulated && !bUseComplexAsSimple && Filter.HasPhysics() && AggGeom.GetElementCount() > 0;
	}

	/** Has a mesh of its own for complex queries (the mesh is not its simple collision). */
	bool HasSeparateComplex() const { return TriMesh.IsValid() && !bUseComplexAsSimple; }

	/**
	 * Welded, with its mesh as its simple collision: a mesh cannot join the root's simulated shapes, so the mesh
	 * answers simple and complex queries from an object of its own that follows the root.
	 */
	bool HasWeldedQueryMesh() const { return TriMesh.IsValid() && bUseComplexAsSimple && WeldParent != nullptr; }

	FPhysicsBody& GetWeldRoot() { return WeldParent ? *WeldParent : *this; }
	const FPhysicsBody& GetWeldRoot() const { return WeldParent ? *WeldParent : *this; }

	/** The body's rotation and translation (its transform record without scale), in metres. */
	btTransform GetRigidFrame() const { return PhysicsUnits::ToBulletRigid(Transform); }
};

/** The body record a Bullet object belongs to. */
inline FPhysicsBody* GetObjectBody(const btCollisionObject* Object)
{
	return Object ? static_cast<FPhysicsBody*>(Object->getUserPointer()) : nullptr;
}

inline EPhysicsObjectRole GetObjectRole(const btCollisionObject* Object)
{
	return static_cast<EPhysicsObjectRole>(Object->getUserIndex());
}
