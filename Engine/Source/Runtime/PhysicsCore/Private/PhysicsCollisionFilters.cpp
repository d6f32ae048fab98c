/*
 * Decides which Bullet pairs enter the simulation and which of them push each other apart. Both
 * hooks rest on GetSimulationPairResponse: the broadphase filter drops pairs that answer Ignore,
 * and the dispatcher grants a contact response only to Block. An overlapping pair therefore passes
 * the first and fails the second.
 */
#include "PhysicsCollisionFilters.h"

#include "PhysicsBody.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

EPhysicsResponse GetSimulationPairResponse(const btCollisionObject* ObjectA, const btCollisionObject* ObjectB)
{
	// An object without a body record in its user pointer yields null and is ignored below.
	const FPhysicsBody* BodyA = GetObjectBody(ObjectA);
	const FPhysicsBody* BodyB = GetObjectBody(ObjectB);
	// Complex objects, and the query objects of welded bodies (their shapes simulate in the root), never simulate.
	if (!BodyA || !BodyB || GetObjectRole(ObjectA) == EPhysicsObjectRole::Complex || GetObjectRole(ObjectB) == EPhysicsObjectRole::Complex
		|| BodyA->WeldParent != nullptr || BodyB->WeldParent != nullptr)
	{
		return EPhysicsResponse::Ignore;
	}
	if (!BodyA->Filter.HasPhysics() || !BodyB->Filter.HasPhysics())
	{
		return EPhysicsResponse::Ignore;
	}
	return FBodyCollisionFilter::GetPairResponse(BodyA->Filter, BodyB->Filter);
}

bool FPhysicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const
{
	const btCollisionObject* Object0 = static_cast<const btCollisionObject*>(Proxy0->m_clientObject);
	const btCollisionObject* Object1 = static_cast<const btCollisionObject*>(Proxy1->m_clientObject);
	// At least one side must be dynamic, so two static or kinematic objects are dropped before
	// their filters are read.
	if (Object0->isStaticOrKinematicObject() && Object1->isStaticOrKinematicObject())
	{
		return false;
	}
	return GetSimulationPairResponse(Object0, Object1) != EPhysicsResponse::Ignore;
}

bool FPhysicsCollisionDispatcher::needsResponse(const btCollisionObject* Body0, const btCollisionObject* Body1)
{
	// Bullet's own test still applies, so objects flagged as having no contact response stay
	// without one.
	return btCollisionDispatcher::needsResponse(Body0, Body1) && GetSimulationPairResponse(Body0, Body1) == EPhysicsResponse::Block;
}
