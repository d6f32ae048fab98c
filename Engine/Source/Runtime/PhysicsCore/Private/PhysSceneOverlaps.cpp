#include "Physics/PhysScene.h"

#include "PhysSceneData.h"
#include "PhysicsQueryCallbacks.h"

namespace
{
	/** The object carrying a body's simple collision (its weld root's rigid body), or null. */
	btCollisionObject* GetSimpleObject(const FPhysicsBody& Body)
	{
		const FPhysicsBody& Root = Body.GetWeldRoot();
		return Root.bRigidInWorld ? Root.Rigid.Get() : nullptr;
	}

	/**
	 * A stand-in for a body's object in contact tests: Bullet skips pairs of objects that are both asleep or
	 * static, and overlaps are wanted between those too.
	 */
	struct FProbeObject : public btCollisionObject
	{
		explicit FProbeObject(const btCollisionObject& Object)
		{
			setCollisionShape(const_cast<btCollisionShape*>(Object.getCollisionShape()));
			setWorldTransform(Object.getWorldTransform());
			setUserPointer(Object.getUserPointer());
			setUserIndex(Object.getUserIndex());
		}
	};

	/** The pair response of two bodies whose shapes overlap: Ignore when either has no query collision. */
	EPhysicsResponse GetBodyPairResponse(const FPhysicsBody& A, const FPhysicsBody& B)
	{
		if (!A.Filter.HasQuery() || !B.Filter.HasQuery())
		{
			return EPhysicsResponse::Ignore;
		}
		return FBodyCollisionFilter::GetPairResponse(A.Filter, B.Filter);
	}

	/** Penetrations of one body's own simple shapes with other bodies' simple shapes. */
	struct FBodyOverlapCallback : public FPenetrationCallback
	{
		const FPhysicsBody& Body;

		/** Only this body's shapes count, when set. */
		const FPhysicsBody* OnlyOther = nullptr;

		TArray<FPhysicsOverlap> Overlaps;

		FBodyOverlapCallback(const FPhysicsBody& InBody, const btCollisionObject* InQueryObject)
			: FPenetrationCallback(InQueryObject)
			, Body(InBody)
		{
		}

		virtual bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			const FPhysicsBody* Other = GetObjectBody(Object);
			return Other && GetObjectRole(Object) != EPhysicsObjectRole::Complex && &Other->GetWeldRoot() != &Body.GetWeldRoot();
		}

		virtual void OnPenetration(const btCollisionObject* Other, int32 OtherIndex, int32 QueryIndex, btScalar, const btVector3&, const btVector3&) override
		{
			if (GetShapeSource(QueryObject, QueryIndex).Body != &Body)
			{
				return;
			}
			const FPhysicsShapeSource Source = GetShapeSource(Other, OtherIndex);
			if (!Source.Body || (OnlyOther && Source.Body != OnlyOther) || Source.Body == &Body)
			{
				return;
			}
			const EPhysicsResponse Response = GetBodyPairResponse(Body, *Source.Body);
			if (Response == EPhysicsResponse::Ignore
				|| Overlaps.ContainsByPredicate([&Source](const FPhysicsOverlap& Existing) { return Existing.ShapeBody == Source.Body->Handle; }))
			{
				return;
			}
			FPhysicsOverlap& Overlap = Overlaps[Overlaps.AddDefaulted()];
			Overlap.Body = Source.Body->GetWeldRoot().Handle;
			Overlap.ShapeBody = Source.Body->Handle;
			Overlap.UserData = Source.Body->UserData;
			Overlap.ElementIndex = Source.ElementIndex;
			Overlap.Response = Response;
		}
	};
}

EPhysicsResponse FPhysScene::GetBodyOverlap(FPhysicsBodyHandle HandleA, FPhysicsBodyHandle HandleB) const
{
	const FPhysicsBody* BodyA = Data->FindBody(HandleA);
	const FPhysicsBody* BodyB = Data->FindBody(HandleB);
	if (!BodyA || !BodyB || &BodyA->GetWeldRoot() == &BodyB->GetWeldRoot() || GetBodyPairResponse(*BodyA, *BodyB) == EPhysicsResponse::Ignore)
	{
		return EPhysicsResponse::Ignore;
	}
	btCollisionObject* ObjectA = GetSimpleObject(*BodyA);
	btCollisionObject* ObjectB = GetSimpleObject(*BodyB);
	if (!ObjectA || !ObjectB)
	{
		return EPhysicsResponse::Ignore;
	}
	FProbeObject Probe(*ObjectA);
	FBodyOverlapCallback Callback(*BodyA, &Probe);
	Callback.OnlyOther = BodyB;
	Data->World->contactPairTest(&Probe, ObjectB, Callback);
	return Callback.Overlaps.Num() > 0 ? Callback.Overlaps[0].Response : EPhysicsResponse::Ignore;
}

void FPhysScene::GetOverlappingBodies(FPhysicsBodyHandle Handle, TArray<FPhysicsOverlap>& OutOverlaps) const
{
	OutOverlaps.Reset();
	const FPhysicsBody* Body = Data->FindBody(Handle);
	btCollisionObject* Object = Body && Body->Filter.HasQuery() ? GetSimpleObject(*Body) : nullptr;
	if (!Object)
	{
		return;
	}
	FProbeObject Probe(*Object);
	FBodyOverlapCallback Callback(*Body, &Probe);
	Data->World->contactTest(&Probe, Callback);
	OutOverlaps = MoveTemp(Callback.Overlaps);
	OutOverlaps.Sort([](const FPhysicsOverlap& A, const FPhysicsOverlap& B) { return A.ShapeBody.Index < B.ShapeBody.Index; });
}
