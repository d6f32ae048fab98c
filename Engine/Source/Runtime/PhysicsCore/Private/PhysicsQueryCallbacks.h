#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Physics/PhysicsQueryFilter.h"
#include "Physics/PhysicsResponseContainer.h"
#include "PhysicsBody.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

/** Contacts shallower than this (in metres) are touching, not overlapping. */
constexpr btScalar PhysicsPenetrationTolerance = 1.e-5f;

/** A shape met by a query: the body reported, the body the shape was made for, and which part of it. */
struct FResolvedShape
{
	FPhysicsBody* Body = nullptr;
	FPhysicsBody* ShapeBody = nullptr;
	int32 ElementIndex = INDEX_NONE;
	int32 FaceIndex = INDEX_NONE;
	EPhysicsResponse Response = EPhysicsResponse::Ignore;
};

/** One raw result of a Bullet query, in metres. */
struct FRawHit
{
	FResolvedShape Shape;
	btScalar Fraction = 1;
	btVector3 Point = btVector3(0, 0, 0);
	btVector3 Normal = btVector3(0, 0, 1);
	btVector3 ImpactNormal = btVector3(0, 0, 1);
	bool bStartPenetrating = false;
	btScalar Depth = 0;
};

/** What a query meets: responses from its filter, simple or complex shapes. */
class FPhysicsQueryContext
{
public:
	/** A scene query; single queries see only blocks. */
	FPhysicsQueryContext(const FPhysicsQueryFilter& InFilter, bool bInMulti);

	/** A query of one body's own shapes, whatever their responses. */
	FPhysicsQueryContext(const FPhysicsBody& InOnlyBody, bool bInTraceComplex);

	bool IsMulti() const { return bMulti; }

	/** The query's response to a shape made for ShapeBody. */
	EPhysicsResponse GetResponse(const FPhysicsBody& ShapeBody) const;

	/** Whether any shape of the object can be met (checked before its shapes). */
	bool AcceptsObject(const btCollisionObject* Object) const;

	/**
	 * Resolves a shape of an object from Bullet's part and index (compound child, or triangle of a mesh).
	 * False when the query does not meet it.
	 */
	bool ResolveShape(const btCollisionObject* Object, int32 Index, FResolvedShape& OutShape) const;

private:
	const FPhysicsQueryFilter* Filter = nullptr;
	const FPhysicsBody* OnlyBody = nullptr;
	bool bMulti = false;
	bool bTraceComplex = false;
};

/**
 * Ray hits: the nearest block for single queries; every hit up to the nearest block for multi queries. Hits go to
 * an array of the caller's (emptied first), so that a query reusing its storage allocates nothing.
 */
struct FRayQueryCallback : public btCollisionWorld::RayResultCallback
{
	const FPhysicsQueryContext& Context;
	btVector3 From;
	btVector3 To;
	TArray<FRawHit>& Hits;

	FRayQueryCallback(const FPhysicsQueryContext& InContext, const btVector3& InFrom, const btVector3& InTo, TArray<FRawHit>& OutHits);

	virtual bool needsCollision(btBroadphaseProxy* Proxy) const override;
	virtual btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override;
};

/** Shape sweep hits, kept like ray hits. */
struct FSweepQueryCallback : public btCollisionWorld::ConvexResultCallback
{
	const FPhysicsQueryContext& Context;
	btVector3 Direction;
	TArray<FRawHit>& Hits;

	FSweepQueryCallback(const FPhysicsQueryContext& InContext, const btVector3& InDirection, TArray<FRawHit>& OutHits);

	virtual bool needsCollision(btBroadphaseProxy* Proxy) const override;
	virtual btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override;
};

/**
 * Penetrating contacts of one object (the query object) with others. Each contact comes with the other object,
 * the other side's shape index and this side's shape index, the depth, the normal pushing the query object out
 * and the point on the other object.
 */
struct FPenetrationCallback : public btCollisionWorld::ContactResultCallback
{
	const btCollisionObject* QueryObject;

	explicit FPenetrationCallback(const btCollisionObject* InQueryObject)
		: QueryObject(InQueryObject)
	{
	}

	virtual btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int32 Part0, int32 Index0,
		const btCollisionObjectWrapper* Wrap1, int32 Part1, int32 Index1) override;

	virtual void OnPenetration(const btCollisionObject* Other, int32 OtherIndex, int32 QueryIndex, btScalar Depth, const btVector3& NormalOut, const btVector3& PointOnOther) = 0;
};

/** Penetrations of a query shape, as raw hits at time 0 with the query's responses, into an array of the caller's. */
struct FShapeOverlapCallback : public FPenetrationCallback
{
	const FPhysicsQueryContext& Context;
	TArray<FRawHit>& Hits;

	FShapeOverlapCallback(const FPhysicsQueryContext& InContext, const btCollisionObject* InQueryObject, TArray<FRawHit>& OutHits)
		: FPenetrationCallback(InQueryObject)
		, Context(InContext)
		, Hits(OutHits)
	{
		Hits.Reset();
	}

	virtual bool needsCollision(btBroadphaseProxy* Proxy) const override;
	virtual void OnPenetration(const btCollisionObject* Other, int32 OtherIndex, int32 QueryIndex, btScalar Depth, const btVector3& NormalOut, const btVector3& PointOnOther) override;
};

/** The body a shape of an object's compound (or the object itself) was made for. */
FPhysicsShapeSource GetShapeSource(const btCollisionObject* Object, int32 Index);
