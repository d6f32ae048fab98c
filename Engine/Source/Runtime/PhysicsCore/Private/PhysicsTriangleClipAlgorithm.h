#pragma once

#include "CoreTypes.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btAlignedObjectArray.h>
#include <LinearMath/btVector3.h>

class btCollisionDispatcher;
class btCollisionConfiguration;
class btPersistentManifold;

/**
 * Face clipping of a box or hull with faces against one triangle of a mesh, as Bullet's convex algorithm does it
 * when separating-axis tests are on, but without making the triangle a polyhedron of its own with Bullet's slow
 * search for a box inside it (a flat triangle has none): contacts are the same, at a fraction of the cost.
 */
class FPhysicsTriangleClipAlgorithm : public btActivatingCollisionAlgorithm
{
public:
	FPhysicsTriangleClipAlgorithm(const btCollisionAlgorithmConstructionInfo& Info, const btCollisionObjectWrapper* Body0Wrap, const btCollisionObjectWrapper* Body1Wrap);
	virtual ~FPhysicsTriangleClipAlgorithm();

	virtual void processCollision(const btCollisionObjectWrapper* Body0Wrap, const btCollisionObjectWrapper* Body1Wrap, const btDispatcherInfo& DispatchInfo, btManifoldResult* ResultOut) override;
	virtual btScalar calculateTimeOfImpact(btCollisionObject* Body0, btCollisionObject* Body1, const btDispatcherInfo& DispatchInfo, btManifoldResult* ResultOut) override;
	virtual void getAllContactManifolds(btManifoldArray& ManifoldArray) override;

	/** Makes this algorithm for a convex shape with faces against a triangle, and Bullet's own for anything else. */
	struct FCreateFunc : public btCollisionAlgorithmCreateFunc
	{
		/** Bullet's own function for the pair. */
		btCollisionAlgorithmCreateFunc* Fallback = nullptr;

		virtual btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& Info, const btCollisionObjectWrapper* Body0Wrap, const btCollisionObjectWrapper* Body1Wrap) override;
	};

	/**
	 * Puts the algorithm in place for boxes and hulls (first) against triangles, for contacts and closest points.
	 * The create functions live as long as the dispatcher uses them. Only for scenes with separating-axis tests on.
	 */
	static void Register(btCollisionDispatcher& Dispatcher, btCollisionConfiguration& Configuration, FCreateFunc (&OutContactFuncs)[2], FCreateFunc (&OutClosestFuncs)[2]);

private:
	btPersistentManifold* Manifold = nullptr;
	bool bOwnManifold = false;
	btAlignedObjectArray<btVector3> ClipVertices;
};
