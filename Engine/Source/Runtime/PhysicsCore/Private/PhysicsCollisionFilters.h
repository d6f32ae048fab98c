#pragma once

#include "CoreTypes.h"
#include "Physics/PhysicsResponseContainer.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

class btCollisionObject;

/** The response two Bullet objects of the simulation have to each other: Ignore unless both take part in physics. */
EPhysicsResponse GetSimulationPairResponse(const btCollisionObject* ObjectA, const btCollisionObject* ObjectB);

/** Keeps pairs that ignore each other, query-only meshes and pairs with nothing simulating out of the simulation. */
struct FPhysicsPairFilter : public btOverlapFilterCallback
{
	virtual bool needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const override;
};

/** Lets overlapping pairs pass through each other: only blocking pairs get a contact response. */
class FPhysicsCollisionDispatcher : public btCollisionDispatcher
{
public:
	explicit FPhysicsCollisionDispatcher(btCollisionConfiguration* Configuration)
		: btCollisionDispatcher(Configuration)
	{
	}

	virtual bool needsResponse(const btCollisionObject* Body0, const btCollisionObject* Body1) override;
};
