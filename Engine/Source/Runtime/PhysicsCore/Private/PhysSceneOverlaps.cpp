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

	/** Whether a pair of bodies can give overlap events: both generate them and their pair response is Overlap. */
	bool CanPairGenerateOverlapEvents(const FPhysicsBody& A, const FPhysicsBody& B)
	{
		return A.Filter.bGenerateOverlapEvents && B.Filter.bGenerateOverlapEvents && GetBodyPairResponse(A, B) == EPhysicsResponse::Overlap;
	}

	/** Penetrations of one body's own simple shapes with other bodies' simple shapes. */
	struct FBodyOverlapCallback : public FPenetrationCallback
	{
		const FPhysicsBody& Body;

		/** Only this body's shapes count, when set. */
		const FPhysicsBody* OnlyOther = nullptr;

		/** Only pairs that can give overlap events count. */
		bool bOnlyOverlapEvents = false;

		TArray<FPhysicsOverlap> Overlaps;

		FBodyOverlapCallback(const FPhysicsBody& InBody, const btCollisionObject* InQueryObject)
			: FPenetrationCallback(InQueryObject)
			, Body(InBody)
		{
		}

		/** Whether a shape made for Other may count, before its shape is tested. */
		bool AcceptsShapeBody(const FPhysicsBody& Other) const
		{
			return !bOnlyOverlapEvents || CanPairGenerateOverlapEvents(Body, Other);
		}

		virtual bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			const FPhysicsBody* Other = GetObjectBody(Object);
			if (!Other || GetObjectRole(Object) == EPhysicsObjectRole::Complex || &Other->GetWeldRoot() == &Body.GetWeldRoot())
			{
				return false;
			}
			if (AcceptsShapeBody(*Other))
			{
				return true;
			}
			// Welded shapes have responses of their own.
			for (const FPhysicsBody* Child : Other->WeldChildren)
			{
				if (AcceptsShapeBody(*Child))
				{
					return true;
				}
			}
			return false;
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
			if (Response == EPhysicsResponse::Ignore || !AcceptsShapeBody(*Source.Body)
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

void FPhysScene::GetOverlappingBodies(FPhysicsBodyHandle Handle, TArray<FPhysicsOverlap>& OutOverlaps, bool bOnlyOverlapEvents) const
{
	OutOverlaps.Reset();
	const FPhysicsBody* Body = Data->FindBody(Handle);
	btCollisionObject* Object = Body && Body->Filter.HasQuery() ? GetSimpleObject(*Body) : nullptr;
	if (!Object || (bOnlyOverlapEvents && !Body->Filter.bGenerateOverlapEvents))
	{
		return;
	}
	FProbeObject Probe(*Object);
	FBodyOverlapCallback Callback(*Body, &Probe);
	Callback.bOnlyOverlapEvents = bOnlyOverlapEvents;
	Data->World->contactTest(&Probe, Callback);
	OutOverlaps = MoveTemp(Callback.Overlaps);
	OutOverlaps.Sort([](const FPhysicsOverlap& A, const FPhysicsOverlap& B) { return A.ShapeBody.Index < B.ShapeBody.Index; });
}
