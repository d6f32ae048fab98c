/*
 * Connects Bullet's ray, sweep and contact callbacks to the engine's query filter. For each query,
 * needsCollision first drops whole objects through AcceptsObject; each reported hit then goes
 * through ResolveShape, which finds the body its shape was made for and that body's response.
 * Accepted hits get their normals corrected and land in the caller's array, at most one per shape
 * body. Contexts keep pointers to the filter or body, and callbacks keep references to the context
 * and array, so all of these must outlive the query.
 */
#include "PhysicsQueryCallbacks.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace
{
	/** Whether the object's shapes are a compound of simple shapes (as opposed to a mesh). */
	bool IsCompoundObject(const btCollisionObject* Object)
	{
		return Object->getCollisionShape()->isCompound();
	}

	// Null for compounds even when the body has a mesh, so callers can take a non-null result to
	// mean that the hit index is a triangle.
	const FPhysicsTriangleMesh* GetObjectMesh(const btCollisionObject* Object)
	{
		const FPhysicsBody* Body = GetObjectBody(Object);
		return Body && !IsCompoundObject(Object) ? Body->TriMesh.Get() : nullptr;
	}

	btVector3 GetMeshScale(const btCollisionObject* Object)
	{
		const btCollisionShape* Shape = Object->getCollisionShape();
		if (Shape->getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE)
		{
			return static_cast<const btScaledBvhTriangleMeshShape*>(Shape)->getLocalScaling();
		}
		return btVector3(1, 1, 1);
	}

	/** The source triangle of a triangle of an object's mesh. */
	int32 GetSourceFace(const btCollisionObject* Object, int32 Triangle)
	{
		const FPhysicsTriangleMesh* Mesh = GetObjectMesh(Object);
		return Mesh ? Mesh->GetSourceFace(Triangle) : Triangle;
	}

	/** Keeps the nearest hit of every shape body, and for single queries only the nearest block. */
	void KeepHit(TArray<FRawHit>& Hits, const FRawHit& Hit, bool bMulti)
	{
		// A single query holds at most one hit; on equal fractions the earlier one stays.
		if (!bMulti)
		{
			if (Hits.Num() == 0 || Hit.Fraction < Hits[0].Fraction)
			{
				Hits.Reset();
				Hits.Add(Hit);
			}
			return;
		}
		// A body can be hit through many triangles or children but is listed once: fractions 0.6
		// and then 0.4 leave 0.4. The list stays in order of arrival, not of distance.
		for (FRawHit& Existing : Hits)
		{
			if (Existing.Shape.ShapeBody == Hit.Shape.ShapeBody)
			{
				if (Hit.Fraction < Existing.Fraction)
				{
					Existing = Hit;
				}
				return;
			}
		}
		Hits.Add(Hit);
	}
}

FPhysicsShapeSource GetShapeSource(const btCollisionObject* Object, int32 Index)
{
	FPhysicsBody* Body = GetObjectBody(Object);
	if (Body && IsCompoundObject(Object) && GetObjectRole(Object) != EPhysicsObjectRole::Complex)
	{
		// ChildSources runs parallel to the compound's children, so the child index looks up the
		// body and element directly.
		return Body->ChildSources.IsValidIndex(Index) ? Body->ChildSources[Index] : FPhysicsShapeSource();
	}
	FPhysicsShapeSource Source;
	Source.Body = Body;
	return Source;
}

FPhysicsQueryContext::FPhysicsQueryContext(const FPhysicsQueryFilter& InFilter, bool bInMulti)
	: Filter(&InFilter)
	, bMulti(bInMulti)
	, bTraceComplex(InFilter.bTraceComplex)
{
}

// Filter stays null in this mode, so GetResponse has to answer before it reads the filter.
FPhysicsQueryContext::FPhysicsQueryContext(const FPhysicsBody& InOnlyBody, bool bInTraceComplex)
	: OnlyBody(&InOnlyBody)
	, bTraceComplex(bInTraceComplex)
{
}

EPhysicsResponse FPhysicsQueryContext::GetResponse(const FPhysicsBody& ShapeBody) const
{
	// Comes before the OnlyBody test, so a body without query collision is not met even by a query
	// made for it alone.
	if (!ShapeBody.Filter.HasQuery())
	{
		return EPhysicsResponse::Ignore;
	}
	if (OnlyBody)
	{
		return &ShapeBody == OnlyBody ? EPhysicsResponse::Block : EPhysicsResponse::Ignore;
	}
	if (Filter->IgnoredBodies.Contains(ShapeBody.Handle))
	{
		return EPhysicsResponse::Ignore;
	}
	EPhysicsResponse Response;
	if (Filter->IsObjectQuery())
	{
		// The range check keeps the shift defined, as shifting a 32-bit value by 32 or more is
		// not. Channel 3 tests mask bit 8.
		const bool bWanted = ShapeBody.Filter.ObjectChannel < 32 && (Filter->ObjectTypesMask & (1u << ShapeBody.Filter.ObjectChannel)) != 0;
		// Multi object queries answer Overlap so that no match cuts the query short and everything
		// along it is collected; single ones answer Block to get the nearest.
		Response = !bWanted ? EPhysicsResponse::Ignore : (bMulti ? EPhysicsResponse::Overlap : EPhysicsResponse::Block);
	}
	else
	{
		Response = MinResponse(ShapeBody.Filter.GetResponse(Filter->Channel), Filter->ResponseToObjects.GetResponse(ShapeBody.Filter.ObjectChannel));
	}
	// Multi object matches are overlaps by now, so bIgnoreTouches drops them while bIgnoreBlocks
	// leaves them.
	if (Response == EPhysicsResponse::Overlap && (!bMulti || Filter->bIgnoreTouches))
	{
		return EPhysicsResponse::Ignore;
	}
	if (Response == EPhysicsResponse::Block && Filter->bIgnoreBlocks)
	{
		return EPhysicsResponse::Ignore;
	}
	return Response;
}

// A coarse test on the object: it may accept one whose shapes ResolveShape then refuses one by
// one.
bool FPhysicsQueryContext::AcceptsObject(const btCollisionObject* Object) const
{
	const FPhysicsBody* Body = GetObjectBody(Object);
	if (!Body)
	{
		return false;
	}
	switch (GetObjectRole(Object))
	{
	case EPhysicsObjectRole::Complex:
		return bTraceComplex && GetResponse(*Body) != EPhysicsResponse::Ignore;
	case EPhysicsObjectRole::Simple:
		// One object carries the shapes of several bodies here, so the root's own response cannot
		// rule it out.
		if (Body->WeldChildren.Num() > 0)
		{
			// Welded shapes have responses of their own.
			return true;
		}
		if (bTraceComplex && Body->HasSeparateComplex())
		{
			return false;
		}
		return GetResponse(*Body) != EPhysicsResponse::Ignore;
	default:
		return GetResponse(*Body) != EPhysicsResponse::Ignore;
	}
}

// OutShape may be partly or wholly filled even when the result is false, so it is to be read only
// on true.
bool FPhysicsQueryContext::ResolveShape(const btCollisionObject* Object, int32 Index, FResolvedShape& OutShape) const
{
	FPhysicsBody* Body = GetObjectBody(Object);
	if (!Body)
	{
		return false;
	}
	const EPhysicsObjectRole Role = GetObjectRole(Object);
	if (Role == EPhysicsObjectRole::Complex)
	{
		if (!bTraceComplex)
		{
			return false;
		}
		OutShape.ShapeBody = Body;
		OutShape.FaceIndex = GetSourceFace(Object, Index);
	}
	else if (IsCompoundObject(Object))
	{
		const FPhysicsShapeSource Source = GetShapeSource(Object, Index);
		// Asked per child, since each welded body may or may not have complex geometry of its own.
		if (!Source.Body || (bTraceComplex && Source.Body->HasSeparateComplex()))
		{
			return false;
		}
		OutShape.ShapeBody = Source.Body;
		OutShape.ElementIndex = Source.ElementIndex;
	}
	else
	{
		OutShape.ShapeBody = Body;
		OutShape.FaceIndex = GetSourceFace(Object, Index);
	}
	// The response is that of the body the shape was made for, while the body reported is the root
	// it is welded to.
	OutShape.Response = GetResponse(*OutShape.ShapeBody);
	OutShape.Body = &OutShape.ShapeBody->GetWeldRoot();
	return OutShape.Response != EPhysicsResponse::Ignore;
}

FRayQueryCallback::FRayQueryCallback(const FPhysicsQueryContext& InContext, const btVector3& InFrom, const btVector3& InTo, TArray<FRawHit>& OutHits)
	: Context(InContext)
	, From(InFrom)
	, To(InTo)
	, Hits(OutHits)
{
	Hits.Reset();
	// Back faces are told apart here, per mesh.
	m_flags = btTriangleRaycastCallback::kF_KeepUnflippedNormal | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

// Replaces Bullet's own group and mask test, so the context alone decides.
bool FRayQueryCallback::needsCollision(btBroadphaseProxy* Proxy) const
{
	return Context.AcceptsObject(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
}

btScalar FRayQueryCallback::addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace)
{
	// Bullet puts the child index of a compound in the same field as a mesh's triangle index.
	const int32 Index = Result.m_localShapeInfo ? Result.m_localShapeInfo->m_triangleIndex : INDEX_NONE;
	FRawHit Hit;
	if (!Context.ResolveShape(Result.m_collisionObject, Index, Hit.Shape))
	{
		// Returning the current fraction unchanged leaves the ray as long as it was, so a refused
		// shape hides nothing behind it.
		return m_closestHitFraction;
	}

	const btVector3 Direction = (To - From).normalized();
	btVector3 Normal = Result.m_hitNormalLocal;
	if (const FPhysicsTriangleMesh* Mesh = GetObjectMesh(Result.m_collisionObject))
	{
		// Mesh normals come back in the mesh's unscaled space.
		const btVector3 Scale = GetMeshScale(Result.m_collisionObject);
		// Normals scale by the inverse: with scale (2, 1, 1), (0.71, 0.71, 0) becomes (0.35, 0.71,
		// 0), then (0.45, 0.89, 0) at unit length.
		Normal = Result.m_collisionObject->getWorldTransform().getBasis() * (Normal / Scale);
		Normal.safeNormalize();
		// Works only because the constructor asks for unflipped normals. A back face is passed
		// through on a single-sided mesh and turned towards the ray on a double-sided one.
		if (Normal.dot(Direction) > 0)
		{
			if (!Mesh->bDoubleSided)
			{
				return m_closestHitFraction;
			}
			Normal = -Normal;
		}
	}
	else if (!bNormalInWorldSpace)
	{
		Normal = Result.m_collisionObject->getWorldTransform().getBasis() * Normal;
	}

	Hit.Fraction = Result.m_hitFraction;
	Hit.Point = From.lerp(To, Result.m_hitFraction);
	Hit.Normal = Normal;
	Hit.ImpactNormal = Normal;
	KeepHit(Hits, Hit, Context.IsMulti());
	// Only a block shortens the query for later objects; an overlap must leave what lies behind it
	// reachable.
	if (Hit.Shape.Response == EPhysicsResponse::Block)
	{
		m_closestHitFraction = Result.m_hitFraction;
		m_collisionObject = Result.m_collisionObject;
	}
	return Result.m_hitFraction;
}

FSweepQueryCallback::FSweepQueryCallback(const FPhysicsQueryContext& InContext, const btVector3& InDirection, TArray<FRawHit>& OutHits)
	: Context(InContext)
	, Direction(InDirection)
	, Hits(OutHits)
{
	Hits.Reset();
}

bool FSweepQueryCallback::needsCollision(btBroadphaseProxy* Proxy) const
{
	return Context.AcceptsObject(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
}

btScalar FSweepQueryCallback::addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace)
{
	const int32 Index = Result.m_localShapeInfo ? Result.m_localShapeInfo->m_triangleIndex : INDEX_NONE;
	FRawHit Hit;
	if (!Context.ResolveShape(Result.m_hitCollisionObject, Index, Hit.Shape))
	{
		return m_closestHitFraction;
	}
	// The contact normal, which on an edge or corner can differ from the face's; ImpactNormal
	// takes the face's normal for meshes.
	btVector3 Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Result.m_hitCollisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
	Normal.safeNormalize();
	btVector3 ImpactNormal = Normal;
	if (const FPhysicsTriangleMesh* Mesh = GetObjectMesh(Result.m_hitCollisionObject))
	{
		// Takes Bullet's triangle index, not the source face already stored in Hit.Shape.
		ImpactNormal = Mesh->GetWorldFaceNormal(Index, Result.m_hitCollisionObject->getWorldTransform(), GetMeshScale(Result.m_hitCollisionObject));
		if (ImpactNormal.dot(Direction) > 0)
		{
			if (!Mesh->bDoubleSided)
			{
				return m_closestHitFraction;
			}
			ImpactNormal = -ImpactNormal;
		}
		// A zero face normal passes the back face test above, as its dot product is 0, and is
		// replaced by the contact normal.
		if (ImpactNormal.isZero())
		{
			ImpactNormal = Normal;
		}
	}

	Hit.Fraction = Result.m_hitFraction;
	// Despite the field's name, Bullet gives sweep hit points in world space.
	Hit.Point = Result.m_hitPointLocal;
	Hit.Normal = Normal;
	Hit.ImpactNormal = ImpactNormal;
	KeepHit(Hits, Hit, Context.IsMulti());
	if (Hit.Shape.Response == EPhysicsResponse::Block)
	{
		m_closestHitFraction = Result.m_hitFraction;
	}
	return Result.m_hitFraction;
}

btScalar FPenetrationCallback::addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int32, int32 Index0,
	const btCollisionObjectWrapper* Wrap1, int32, int32 Index1)
{
	// Distance is negative when penetrating: -0.002 is reported as depth 0.002, while -0.000005
	// counts as touching.
	if (Point.getDistance() >= -PhysicsPenetrationTolerance)
	{
		return 0;
	}
	// The normal points from side 1 to side 0.
	if (Wrap0->getCollisionObject() == QueryObject)
	{
		OnPenetration(Wrap1->getCollisionObject(), Index1, Index0, -Point.getDistance(), Point.m_normalWorldOnB, Point.getPositionWorldOnB());
	}
	else
	{
		// With the query object on side 1 everything swaps: the normal is negated to push it out,
		// and the point is taken on side 0.
		OnPenetration(Wrap0->getCollisionObject(), Index0, Index1, -Point.getDistance(), -Point.m_normalWorldOnB, Point.getPositionWorldOnA());
	}
	return 0;
}

bool FShapeOverlapCallback::needsCollision(btBroadphaseProxy* Proxy) const
{
	return Context.AcceptsObject(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
}

void FShapeOverlapCallback::OnPenetration(const btCollisionObject* Other, int32 OtherIndex, int32, btScalar Depth, const btVector3& NormalOut, const btVector3& PointOnOther)
{
	FRawHit Hit;
	if (!Context.ResolveShape(Other, OtherIndex, Hit.Shape))
	{
		return;
	}
	Hit.Fraction = 0;
	Hit.Point = PointOnOther;
	Hit.Normal = NormalOut;
	Hit.ImpactNormal = NormalOut;
	Hit.bStartPenetrating = true;
	Hit.Depth = Depth;
	// Keeps the deepest contact per shape body: depths 0.01 and then 0.03 leave 0.03, with its
	// point and normal.
	for (FRawHit& Existing : Hits)
	{
		if (Existing.Shape.ShapeBody == Hit.Shape.ShapeBody)
		{
			if (Depth > Existing.Depth)
			{
				Existing = Hit;
			}
			return;
		}
	}
	Hits.Add(Hit);
}
