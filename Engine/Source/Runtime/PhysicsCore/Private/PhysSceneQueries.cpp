#include "Physics/PhysScene.h"

#include "BulletConversion.h"
#include "PhysSceneData.h"
#include "PhysicsQueryCallbacks.h"
#include "PhysicsShapeBuilder.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace
{
	/** Queries shorter than this (in metres) do not move. */
	constexpr btScalar MinQueryLength = 1.e-6f;

	/** Radius of the probe that finds the shapes a line starts in, in metres. */
	constexpr btScalar LineProbeRadius = 1.e-4f;

	/** Unit vector from From towards To; zero when they meet. */
	btVector3 GetDirection(const btVector3& From, const btVector3& To)
	{
		btVector3 Direction = To - From;
		return Direction.length2() > MinQueryLength * MinQueryLength ? Direction.normalized() : btVector3(0, 0, 0);
	}

	FPhysicsHit MakeHit(const FRawHit& Raw, const FVector& Start, const FVector& End, bool bLine)
	{
		FPhysicsHit Hit;
		Hit.Body = Raw.Shape.Body->Handle;
		Hit.ShapeBody = Raw.Shape.ShapeBody->Handle;
		Hit.UserData = Raw.Shape.ShapeBody->UserData;
		Hit.TraceStart = Start;
		Hit.TraceEnd = End;
		Hit.Time = Raw.Fraction;
		Hit.ImpactPoint = PhysicsUnits::ToEnginePosition(Raw.Point);
		Hit.Location = bLine ? Hit.ImpactPoint : Start + (End - Start) * Raw.Fraction;
		Hit.Distance = (Hit.Location - Start).Size();
		Hit.Normal = PhysicsUnits::ToEngineVector(Raw.Normal);
		Hit.ImpactNormal = PhysicsUnits::ToEngineVector(Raw.ImpactNormal);
		Hit.FaceIndex = Raw.Shape.FaceIndex;
		Hit.ElementIndex = Raw.Shape.ElementIndex;
		Hit.bBlockingHit = Raw.Shape.Response == EPhysicsResponse::Block;
		Hit.bStartPenetrating = Raw.bStartPenetrating;
		Hit.PenetrationDepth = Raw.Depth * PhysicsUnits::UnitsPerMetre;
		return Hit;
	}

	/** Earlier first; at the same time, touches before blocks, then by body. */
	bool IsHitBefore(const FRawHit& A, const FRawHit& B)
	{
		if (A.Fraction != B.Fraction)
		{
			return A.Fraction < B.Fraction;
		}
		if (A.Shape.Response != B.Shape.Response)
		{
			return A.Shape.Response == EPhysicsResponse::Overlap;
		}
		return A.Shape.ShapeBody->Handle.Index < B.Shape.ShapeBody->Handle.Index;
	}

	/**
	 * Merges the hits at the start and along the way (one per shape body, the start's first), keeps the touches
	 * before the first block and that block, in order. Returns whether there is a block.
	 */
	bool FinishMultiHits(const TArray<FRawHit>& Hits, const TArray<FRawHit>& StartHits, TArray<FPhysicsHit>& OutHits, const FVector& Start, const FVector& End, bool bLine)
	{
		TArray<FRawHit> All = StartHits;
		for (const FRawHit& Hit : Hits)
		{
			if (!All.ContainsByPredicate([&Hit](const FRawHit& Existing) { return Existing.Shape.ShapeBody == Hit.Shape.ShapeBody; }))
			{
				All.Add(Hit);
			}
		}
		All.StableSort(&IsHitBefore);

		const int32 BlockIndex = All.IndexOfByPredicate([](const FRawHit& Hit) { return Hit.Shape.Response == EPhysicsResponse::Block; });
		if (BlockIndex != INDEX_NONE)
		{
			All.SetNum(BlockIndex + 1);
		}
		OutHits.Reset();
		for (const FRawHit& Hit : All)
		{
			OutHits.Add(MakeHit(Hit, Start, End, bLine));
		}
		return BlockIndex != INDEX_NONE;
	}

	/** Penetrations of a shape at a pose. */
	TArray<FRawHit> FindPenetrations(const FPhysSceneData& Scene, const FPhysicsQueryContext& Context, btCollisionShape& Shape, const btTransform& Pose)
	{
		btCollisionObject QueryObject;
		QueryObject.setCollisionShape(&Shape);
		QueryObject.setWorldTransform(Pose);
		FShapeOverlapCallback Callback(Context, &QueryObject);
		Scene.World->contactTest(&QueryObject, Callback);
		return Callback.Hits;
	}

	/** The deepest blocking penetration, or null. */
	const FRawHit* FindDeepestBlock(const TArray<FRawHit>& Hits)
	{
		const FRawHit* Deepest = nullptr;
		for (const FRawHit& Hit : Hits)
		{
			if (Hit.Shape.Response == EPhysicsResponse::Block && (!Deepest || Hit.Depth > Deepest->Depth))
			{
				Deepest = &Hit;
			}
		}
		return Deepest;
	}

	/**
	 * Solid simple shapes that a line starts inside, as hits at time 0 (meshes are hollow). The normal points back
	 * along the line.
	 */
	TArray<FRawHit> FindLineStartOverlaps(const FPhysSceneData& Scene, const FPhysicsQueryContext& Context, const btVector3& From, const btVector3& To)
	{
		btSphereShape Probe(LineProbeRadius);
		TArray<FRawHit> Hits = FindPenetrations(Scene, Context, Probe, btTransform(btQuaternion::getIdentity(), From));
		Hits.RemoveAll([](const FRawHit& Hit) { return Hit.Shape.ElementIndex == INDEX_NONE; });
		const btVector3 Back = GetDirection(To, From);
		for (FRawHit& Hit : Hits)
		{
			Hit.Point = From;
			Hit.Normal = Back;
			Hit.ImpactNormal = Back;
			Hit.Depth = 0;
		}
		return Hits;
	}

	void ConvexSweep(const FPhysSceneData& Scene, const btConvexShape& Shape, const btTransform& From, const btTransform& To, FSweepQueryCallback& Callback)
	{
		if ((To.getOrigin() - From.getOrigin()).length() > MinQueryLength)
		{
			Scene.World->convexSweepTest(&Shape, From, To, Callback, 0);
		}
	}
}

bool FPhysScene::LineTraceSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FPhysicsQueryFilter& Filter) const
{
	OutHit = FPhysicsHit();
	const btVector3 From = PhysicsUnits::ToBulletPosition(Start);
	const btVector3 To = PhysicsUnits::ToBulletPosition(End);
	if ((To - From).length() <= MinQueryLength)
	{
		return false;
	}
	const FPhysicsQueryContext Context(Filter, false);
	if (Filter.bFindInitialOverlaps)
	{
		const TArray<FRawHit> StartHits = FindLineStartOverlaps(*Data, Context, From, To);
		if (StartHits.Num() > 0)
		{
			OutHit = MakeHit(StartHits[0], Start, End, true);
			return true;
		}
	}
	FRayQueryCallback Callback(Context, From, To);
	Data->World->rayTest(From, To, Callback);
	if (Callback.Hits.Num() == 0)
	{
		return false;
	}
	OutHit = MakeHit(Callback.Hits[0], Start, End, true);
	return true;
}

bool FPhysScene::LineTraceMulti(TArray<FPhysicsHit>& OutHits, const FVector& Start, const FVector& End, const FPhysicsQueryFilter& Filter) const
{
	OutHits.Reset();
	const btVector3 From = PhysicsUnits::ToBulletPosition(Start);
	const btVector3 To = PhysicsUnits::ToBulletPosition(End);
	if ((To - From).length() <= MinQueryLength)
	{
		return false;
	}
	const FPhysicsQueryContext Context(Filter, true);
	const TArray<FRawHit> StartHits = Filter.bFindInitialOverlaps ? FindLineStartOverlaps(*Data, Context, From, To) : TArray<FRawHit>();
	FRayQueryCallback Callback(Context, From, To);
	Data->World->rayTest(From, To, Callback);
	return FinishMultiHits(Callback.Hits, StartHits, OutHits, Start, End, true);
}

bool FPhysScene::SweepSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysicsQueryFilter& Filter) const
{
	TUniquePtr<btConvexShape> QueryShape = PhysicsShapeBuilder::MakeQueryShape(Shape);
	if (!QueryShape)
	{
		return LineTraceSingle(OutHit, Start, End, Filter);
	}
	OutHit = FPhysicsHit();
	const btQuaternion BulletRotation = PhysicsUnits::ToBulletQuat(Rotation.GetNormalized());
	const btTransform From(BulletRotation, PhysicsUnits::ToBulletPosition(Start));
	const btTransform To(BulletRotation, PhysicsUnits::ToBulletPosition(End));
	const FPhysicsQueryContext Context(Filter, false);

	if (Filter.bFindInitialOverlaps)
	{
		const TArray<FRawHit> StartHits = FindPenetrations(*Data, Context, *QueryShape, From);
		if (const FRawHit* Deepest = FindDeepestBlock(StartHits))
		{
			OutHit = MakeHit(*Deepest, Start, End, false);
			return true;
		}
	}

	FSweepQueryCallback Callback(Context, GetDirection(From.getOrigin(), To.getOrigin()));
	ConvexSweep(*Data, *QueryShape, From, To, Callback);
	if (Callback.Hits.Num() == 0)
	{
		return false;
	}
	OutHit = MakeHit(Callback.Hits[0], Start, End, false);
	return true;
}

bool FPhysScene::SweepMulti(TArray<FPhysicsHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysicsQueryFilter& Filter) const
{
	TUniquePtr<btConvexShape> QueryShape = PhysicsShapeBuilder::MakeQueryShape(Shape);
	if (!QueryShape)
	{
		return LineTraceMulti(OutHits, Start, End, Filter);
	}
	OutHits.Reset();
	const btQuaternion BulletRotation = PhysicsUnits::ToBulletQuat(Rotation.GetNormalized());
	const btTransform From(BulletRotation, PhysicsUnits::ToBulletPosition(Start));
	const btTransform To(BulletRotation, PhysicsUnits::ToBulletPosition(End));
	const FPhysicsQueryContext Context(Filter, true);

	TArray<FRawHit> StartHits;
	if (Filter.bFindInitialOverlaps)
	{
		StartHits = FindPenetrations(*Data, Context, *QueryShape, From);
	}
	FSweepQueryCallback Callback(Context, GetDirection(From.getOrigin(), To.getOrigin()));
	ConvexSweep(*Data, *QueryShape, From, To, Callback);
	return FinishMultiHits(Callback.Hits, StartHits, OutHits, Start, End, false);
}

bool FPhysScene::OverlapMulti(TArray<FPhysicsOverlap>& OutOverlaps, const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysicsQueryFilter& Filter) const
{
	OutOverlaps.Reset();
	TUniquePtr<btConvexShape> QueryShape = PhysicsShapeBuilder::MakeQueryShape(Shape);
	if (!QueryShape)
	{
		return false;
	}
	const FPhysicsQueryContext Context(Filter, true);
	TArray<FRawHit> Hits = FindPenetrations(*Data, Context, *QueryShape, btTransform(PhysicsUnits::ToBulletQuat(Rotation.GetNormalized()), PhysicsUnits::ToBulletPosition(Position)));
	Hits.Sort([](const FRawHit& A, const FRawHit& B) { return A.Shape.ShapeBody->Handle.Index < B.Shape.ShapeBody->Handle.Index; });

	bool bAnyBlock = false;
	for (const FRawHit& Hit : Hits)
	{
		FPhysicsOverlap& Overlap = OutOverlaps[OutOverlaps.AddDefaulted()];
		Overlap.Body = Hit.Shape.Body->Handle;
		Overlap.ShapeBody = Hit.Shape.ShapeBody->Handle;
		Overlap.UserData = Hit.Shape.ShapeBody->UserData;
		Overlap.ElementIndex = Hit.Shape.ElementIndex;
		Overlap.Response = Hit.Shape.Response;
		bAnyBlock |= Overlap.IsBlocking();
	}
	return bAnyBlock;
}

bool FPhysScene::LineTraceBody(FPhysicsHit& OutHit, FPhysicsBodyHandle Handle, const FVector& Start, const FVector& End, bool bTraceComplex) const
{
	OutHit = FPhysicsHit();
	const FPhysicsBody* Body = Data->FindBody(Handle);
	const btVector3 From = PhysicsUnits::ToBulletPosition(Start);
	const btVector3 To = PhysicsUnits::ToBulletPosition(End);
	if (!Body || !Body->Filter.HasQuery() || (To - From).length() <= MinQueryLength)
	{
		return false;
	}
	const FPhysicsBody& Root = Body->GetWeldRoot();
	const bool bOwnObject = (bTraceComplex || Body->HasWeldedQueryMesh()) && Body->ComplexObject;
	btCollisionObject* Object = bOwnObject ? Body->ComplexObject.Get() : (Root.bRigidInWorld ? Root.Rigid.Get() : nullptr);
	if (!Object)
	{
		return false;
	}
	const FPhysicsQueryContext Context(*Body, bTraceComplex);
	FRayQueryCallback Callback(Context, From, To);
	btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), From), btTransform(btQuaternion::getIdentity(), To), Object, Object->getCollisionShape(),
		Object->getWorldTransform(), Callback);
	if (Callback.Hits.Num() == 0)
	{
		return false;
	}
	OutHit = MakeHit(Callback.Hits[0], Start, End, true);
	return true;
}
