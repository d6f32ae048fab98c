#pragma once

#include "CoreTypes.h"
#include "CollisionShape.h"
#include "Containers/Array.h"
#include "Math/Vector.h"
#include "PhysicsBody.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsTriangleMesh.h"
#include "Templates/UniquePtr.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btTransform.h>

#include <optional>

/** One simple shape of a body, placed in the rigid frame of the body whose compound it joins. */
struct FPhysicsShapePart
{
	TUniquePtr<btCollisionShape> Shape;
	btTransform LocalTransform = btTransform::getIdentity();

	/** Volume in m^3. */
	btScalar Volume = 0;

	FPhysicsShapeSource Source;
};

/** Room for the Bullet shape of one query, made in place so that a query allocates nothing. */
struct FQueryShapeStorage
{
	std::optional<btSphereShape> Sphere;
	std::optional<btBoxShape> Box;
	std::optional<btCapsuleShapeZ> Capsule;
};

// Bullet shapes from engine geometry, with the engine's scaling rules.
namespace PhysicsShapeBuilder
{
	/** Rounding of boxes, in metres; faces stay exact, edges are rounded by it. */
	constexpr btScalar ConvexMargin = 0.001f;

	/** Rounding of convex hulls, in metres (their faces are moved in by it first). */
	constexpr btScalar HullMargin = 0.0005f;

	/**
	 * Appends a shape per element (spheres, boxes, capsules, convex hulls in element order) under Scale3D, placed at Offset.
	 * An element that makes no solid (a flat hull) gets no part.
	 */
	void AppendElementParts(const FKAggregateGeom& AggGeom, const FVector& Scale3D, const btTransform& Offset, FPhysicsBody* Source, TArray<FPhysicsShapePart>& OutParts);

	/** The Bullet shape of a query shape, made in Storage; null for a line or a nearly zero shape. */
	btConvexShape* MakeQueryShape(const FCollisionShape& Shape, FQueryShapeStorage& Storage);

	/** The mesh under a scale; the tree is shared. */
	TUniquePtr<btCollisionShape> MakeScaledMeshShape(const FPhysicsTriangleMesh& Mesh, const FVector& Scale3D);

	/** The mass of a body of the given volume (cm^3): its override, or from density, raised to its power and scaled. */
	float ComputeMassKg(const FPhysicsBody& Body, float VolumeCm3);
}
