/*
 * Answers line traces, shape sweeps and overlap tests against the Bullet world. Each query
 * converts its input to metres, builds a context from the filter, gathers raw hits through
 * callbacks and turns them into engine hits with MakeHit. Traces and sweeps first look for shapes
 * they start in, if the filter asks for that, and then for hits along the way; multi queries merge
 * the two sets and cut them at the first block. Raw hits go into QueryStartHits and QueryHits of
 * the scene, so a query must not start another while it still needs them.
 */
#include "Physics/PhysScene.h"

#include "BulletConversion.h"
#include "PhysSceneData.h"
#include "PhysicsQueryCallbacks.h"
#include "PhysicsShapeBuilder.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

namespace
{
	/** Queries shorter than this (in metres) do not move. */
	constexpr btScalar MinQueryLength = 1.e-6f;

	/** How far outside a shape (in metres) a line may start and still start in it. */
	constexpr btScalar LineStartSlack = 1.e-4f - PhysicsPenetrationTolerance;

	/** Unit vector from From towards To; zero when they meet. */
	btVector3 GetDirection(const btVector3& From, const btVector3& To)
	{
		btVector3 Direction = To - From;
		// Squared lengths are compared, and the test comes before normalizing so that a zero
		// vector is never divided by its length.
		return Direction.length2() > MinQueryLength * MinQueryLength ? Direction.normalized() : btVector3(0, 0, 0);
	}

	// Converts a raw hit to engine units. Body is the hit body's handle, while ShapeBody and the
	// user data belong to the body the shape was made for.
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
		// A line's location is the point it hit, a sweep's is where the shape's origin was at that
		// time: from x = 0 to 200 with fraction 0.25 it is 50, even if the surface touched lies at
		// 60. Distance follows from this.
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
		// The order decides what FinishMultiHits keeps. Touches at the block's own time must sort
		// before it or they would be cut off, and the handle index makes ties independent of the
		// order in which Bullet found them.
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

	/** Adds the hits along the way to the hits at the start (one per shape body, the start's first), in order. */
	void MergeHits(TArray<FRawHit>& StartHits, const TArray<FRawHit>& Hits)
	{
		// Fixed before the loop, so new hits are compared with the start hits only and not with
		// each other. Hits must be a different array from StartHits, which grows while Hits is
		// being read.
		const int32 NumStartHits = StartHits.Num();
		for (const FRawHit& Hit : Hits)
		{
			bool bFound = false;
			for (int32 Index = 0; Index < NumStartHits && !bFound; ++Index)
			{
				bFound = StartHits[Index].Shape.ShapeBody == Hit.Shape.ShapeBody;
			}
			if (!bFound)
			{
				StartHits.Add(Hit);
			}
		}
		StartHits.StableSort(&IsHitBefore);
	}

	/**
	 * Merges the hits at the start and along the way (the start's merged into), keeps the touches before the first
	 * block and that block, in order. Returns whether there is a block.
	 */
	bool FinishMultiHits(const TArray<FRawHit>& Hits, TArray<FRawHit>& StartHits, TArray<FPhysicsHit>& OutHits, const FVector& Start, const FVector& End, bool bLine)
	{
		MergeHits(StartHits, Hits);
		const int32 BlockIndex = StartHits.IndexOfByPredicate([](const FRawHit& Hit) { return Hit.Shape.Response == EPhysicsResponse::Block; });
		// With a touch at 0.1, a block at 0.4 and a touch at 0.6, the block has index 1 and two
		// hits are kept. Without a block all are kept.
		const int32 NumKept = BlockIndex != INDEX_NONE ? BlockIndex + 1 : StartHits.Num();
		OutHits.Reset(NumKept);
		for (int32 Index = 0; Index < NumKept; ++Index)
		{
			OutHits.Add(MakeHit(StartHits[Index], Start, End, bLine));
		}
		return BlockIndex != INDEX_NONE;
	}

	/** Hands the contacts of one pair of shapes to a contact callback, as the contact tests of the world do. */
	struct FPairContactResult : public btManifoldResult
	{
		btCollisionWorld::ContactResultCallback& Callback;

		FPairContactResult(const btCollisionObjectWrapper* Wrap0, const btCollisionObjectWrapper* Wrap1, btCollisionWorld::ContactResultCallback& InCallback)
			: btManifoldResult(Wrap0, Wrap1)
			, Callback(InCallback)
		{
		}

		// Bullet's algorithms call this for each contact they find. It passes the contact straight
		// to the callback instead of storing it in a manifold.
		virtual void addContactPoint(const btVector3& NormalOnB, const btVector3& PointOnB, btScalar Depth) override
		{
			// An algorithm's manifold may hold the two objects in the opposite order to the
			// wrappers. Wrappers, part ids and indices must then all be swapped together, or the
			// callback would credit a contact to the wrong shape.
			const bool bSwapped = m_manifoldPtr && m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
			const btCollisionObjectWrapper* Wrap0 = bSwapped ? m_body1Wrap : m_body0Wrap;
			const btCollisionObjectWrapper* Wrap1 = bSwapped ? m_body0Wrap : m_body1Wrap;
			// Depth is a signed distance, negative in penetration: a point on B at height 1 with
			// an upward normal and depth -0.2 puts the point on A at 0.8.
			const btVector3 PointOnA = PointOnB + NormalOnB * Depth;
			btManifoldPoint Point(Wrap0->getWorldTransform().invXform(PointOnA), Wrap1->getWorldTransform().invXform(PointOnB), NormalOnB, Depth);
			Point.m_positionWorldOnA = PointOnA;
			Point.m_positionWorldOnB = PointOnB;
			Point.m_partId0 = bSwapped ? m_partId1 : m_partId0;
			Point.m_partId1 = bSwapped ? m_partId0 : m_partId1;
			Point.m_index0 = bSwapped ? m_index1 : m_index0;
			Point.m_index1 = bSwapped ? m_index0 : m_index1;
			Callback.addSingleResult(Point, Wrap0, Point.m_partId0, Point.m_index0, Wrap1, Point.m_partId1, Point.m_index1);
		}
	};

	/**
	 * Contacts of a query object with the objects whose bounds meet its bounds. A compound's shapes are tested one
	 * by one, those whose own bounds meet the query's, with the algorithm Bullet's compound test would pick for
	 * them; other objects go through Bullet's pair test.
	 */
	struct FPenetrationBroadphaseCallback : public btBroadphaseAabbCallback
	{
		const FPhysSceneData& Scene;
		btCollisionObject& Query;
		btCollisionWorld::ContactResultCallback& Callback;
		// The query's world bounds, computed once in the constructor. FindPenetrations passes them
		// to the broadphase, and process tests each compound child against them.
		btVector3 QueryMin;
		btVector3 QueryMax;

		FPenetrationBroadphaseCallback(const FPhysSceneData& InScene, btCollisionObject& InQuery, btCollisionWorld::ContactResultCallback& InCallback)
			: Scene(InScene)
			, Query(InQuery)
			, Callback(InCallback)
		{
			Query.getCollisionShape()->getAabb(Query.getWorldTransform(), QueryMin, QueryMax);
		}

		virtual bool process(const btBroadphaseProxy* Proxy) override
		{
			btCollisionObject* Object = static_cast<btCollisionObject*>(Proxy->m_clientObject);
			// Filtering by object comes first, so a rejected object costs no narrow-phase work.
			if (Object == &Query || !Callback.needsCollision(Object->getBroadphaseHandle()))
			{
				return true;
			}
			if (!Object->getCollisionShape()->isCompound())
			{
				// Shapes that are not compounds have no children to pick from, so Bullet's own
				// test handles them whole.
				Scene.World->contactPairTest(&Query, Object, Callback);
				return true;
			}
			const btCompoundShape& Compound = *static_cast<const btCompoundShape*>(Object->getCollisionShape());
			const btCollisionObjectWrapper QueryWrap(nullptr, Query.getCollisionShape(), &Query, Query.getWorldTransform(), -1, -1);
			const btCollisionObjectWrapper ObjectWrap(nullptr, &Compound, Object, Object->getWorldTransform(), -1, -1);
			for (int32 Child = 0; Child < Compound.getNumChildShapes(); ++Child)
			{
				const btCollisionShape* ChildShape = Compound.getChildShape(Child);
				const btTransform ChildWorld = Object->getWorldTransform() * Compound.getChildTransform(Child);
				btVector3 ChildMin;
				btVector3 ChildMax;
				// The child's bounds are taken in world space to match the query's. In a large
				// compound this leaves only the children near the query for the costly test.
				ChildShape->getAabb(ChildWorld, ChildMin, ChildMax);
				if (!TestAabbAgainstAabb2(QueryMin, QueryMax, ChildMin, ChildMax))
				{
					continue;
				}
				// Carries the child's own shape and world transform but still names the compound's
				// object, with ObjectWrap as its parent.
				const btCollisionObjectWrapper ChildWrap(&ObjectWrap, ChildShape, Object, ChildWorld, -1, Child);
				btCollisionAlgorithm* Algorithm = Scene.Dispatcher->findAlgorithm(&QueryWrap, &ChildWrap, nullptr, BT_CONTACT_POINT_ALGORITHMS);
				if (!Algorithm)
				{
					continue;
				}
				FPairContactResult Result(&QueryWrap, &ChildWrap, Callback);
				Result.setShapeIdentifiersA(-1, -1);
				// Gives the contacts the child's index, which lets the callback tell which shape
				// of the compound was touched.
				Result.setShapeIdentifiersB(-1, Child);
				Algorithm->processCollision(&QueryWrap, &ChildWrap, Scene.World->getDispatchInfo(), &Result);
				// The dispatcher builds algorithms in memory of its own, so they are destroyed
				// explicitly and the memory is then handed back; delete must not be used.
				Algorithm->~btCollisionAlgorithm();
				Scene.Dispatcher->freeCollisionAlgorithm(Algorithm);
			}
			return true;
		}
	};

	/** Penetrations of a shape at a pose, into OutHits: a broad-phase test of the shape's bounds, then its contacts. */
	void FindPenetrations(const FPhysSceneData& Scene, const FPhysicsQueryContext& Context, btCollisionShape& Shape, const btTransform& Pose, TArray<FRawHit>& OutHits)
	{
		// The query object lives only on the stack and is never added to the world, so the
		// simulation does not see it.
		btCollisionObject QueryObject;
		QueryObject.setCollisionShape(&Shape);
		QueryObject.setWorldTransform(Pose);
		FShapeOverlapCallback Callback(Context, &QueryObject, OutHits);
		FPenetrationBroadphaseCallback Broadphase(Scene, QueryObject, Callback);
		Scene.Broadphase->aabbTest(Broadphase.QueryMin, Broadphase.QueryMax, Broadphase);
	}

	/** The deepest blocking penetration, or null. */
	const FRawHit* FindDeepestBlock(const TArray<FRawHit>& Hits)
	{
		// Null when nothing blocks. Among equally deep hits the first wins, and the result points
		// into Hits, so it is valid only until that array changes.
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
	 * How far a point is inside a simple shape (negative outside), in metres. Boxes are sharp here (their margin is
	 * inside their extents); spheres, capsules and hulls are rounded by their margin.
	 */
	btScalar GetDepthInside(const btConvexShape& Shape, const btTransform& ShapeWorld, const btVector3& Point)
	{
		if (Shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
		{
			const btVector3 Local = ShapeWorld.invXform(Point);
			const btVector3 HalfExtent = static_cast<const btBoxShape&>(Shape).getHalfExtentsWithMargin();
			// Per axis, how far the point lies beyond the face; negative means inside. For half
			// extents of 1, the local point (0.7, 0, 0) gives (-0.3, -1, -1), so the nearest face
			// is 0.3 away and the depth is 0.3.
			const btVector3 Outside = Local.absolute() - HalfExtent;
			const btScalar Largest = Outside[Outside.maxAxis()];
			if (Largest <= 0)
			{
				return -Largest;
			}
			// Outside, only the axes on which the point is beyond a face count: excesses of (3, 4,
			// -1) give a distance of 5 and a result of -5.
			return -btVector3(btMax(Outside.x(), btScalar(0)), btMax(Outside.y(), btScalar(0)), btMax(Outside.z(), btScalar(0))).length();
		}
		btGjkEpaSolver2::sResults Results;
		// Bullet's distance is positive outside, so the sign is turned. The zero is the radius of
		// the probe sphere, which makes it a point.
		return -btGjkEpaSolver2::SignedDistance(Point, 0, &Shape, ShapeWorld, Results);
	}

	/**
	 * Finds the solid simple shapes a line starts in: the objects whose bounds contain the start, then the shapes
	 * of those whose own bounds contain it, then the shapes' own test. Meshes are hollow.
	 */
	struct FLineStartCallback : public btBroadphaseAabbCallback
	{
		const FPhysicsQueryContext& Context;
		btVector3 Point;
		TArray<FRawHit>& Hits;

		FLineStartCallback(const FPhysicsQueryContext& InContext, const btVector3& InPoint, TArray<FRawHit>& OutHits)
			: Context(InContext)
			, Point(InPoint)
			, Hits(OutHits)
		{
			// OutHits is reused storage, so hits of an earlier query are dropped here.
			Hits.Reset();
		}

		virtual bool process(const btBroadphaseProxy* Proxy) override
		{
			const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			// Only convex children of compounds are looked at, so an object whose shape is a bare
			// mesh is passed over.
			if (!Object->getCollisionShape()->isCompound() || !Context.AcceptsObject(Object))
			{
				return true;
			}
			const btCompoundShape& Compound = *static_cast<const btCompoundShape*>(Object->getCollisionShape());
			const btTransform& ObjectWorld = Object->getWorldTransform();
			// Brought into the object's space once, so each child's bounds need only its local
			// transform.
			const btVector3 LocalPoint = ObjectWorld.invXform(Point);
			for (int32 Child = 0; Child < Compound.getNumChildShapes(); ++Child)
			{
				const btCollisionShape* ChildShape = Compound.getChildShape(Child);
				if (!ChildShape->isConvex())
				{
					continue;
				}
				btVector3 Min;
				btVector3 Max;
				ChildShape->getAabb(Compound.getChildTransform(Child), Min, Max);
				const btVector3 Slack(LineStartSlack, LineStartSlack, LineStartSlack);
				// The cheap bounds test runs before the filter and the distance test. It uses the
				// same slack as the final depth test, so it does not reject a start that test
				// would accept.
				if (!TestPointAgainstAabb2(Min - Slack, Max + Slack, LocalPoint))
				{
					continue;
				}
				FResolvedShape Shape;
				// Shapes the filter turns down, and those without an element index, do not count
				// as something to start in.
				if (!Context.ResolveShape(Object, Child, Shape) || Shape.ElementIndex == INDEX_NONE)
				{
					continue;
				}
				const btScalar Depth = GetDepthInside(*static_cast<const btConvexShape*>(ChildShape), ObjectWorld * Compound.getChildTransform(Child), Point);
				// Depth is negative outside, so this also accepts starts up to LineStartSlack away
				// from the surface.
				if (Depth > -LineStartSlack)
				{
					AddStartHit(Shape, Depth);
				}
			}
			return true;
		}

		/** One hit per shape body: the shape the start is deepest in. */
		void AddStartHit(const FResolvedShape& Shape, btScalar Depth)
		{
			// Several shapes of one body may contain the start, but callers expect one hit per
			// shape body. Only the shape and its depth are replaced, since the other fields are
			// the same for all start hits.
			for (FRawHit& Existing : Hits)
			{
				if (Existing.Shape.ShapeBody == Shape.ShapeBody)
				{
					if (Depth > Existing.Depth)
					{
						Existing.Shape = Shape;
						Existing.Depth = Depth;
					}
					return;
				}
			}
			FRawHit& Hit = Hits[Hits.AddDefaulted()];
			Hit.Shape = Shape;
			Hit.Fraction = 0;
			Hit.bStartPenetrating = true;
			Hit.Depth = Depth;
		}
	};

	/**
	 * Solid simple shapes that a line starts inside (or within LineStartSlack of), as hits at time 0, into OutHits.
	 * The normal points back along the line.
	 */
	void FindLineStartOverlaps(const FPhysSceneData& Scene, const FPhysicsQueryContext& Context, const btVector3& From, const btVector3& To, TArray<FRawHit>& OutHits)
	{
		FLineStartCallback Callback(Context, From, OutHits);
		const btVector3 Slack(LineStartSlack, LineStartSlack, LineStartSlack);
		Scene.Broadphase->aabbTest(From - Slack, From + Slack, Callback);
		// The arguments are swapped on purpose, to get the direction from the end back to the
		// start.
		const btVector3 Back = GetDirection(To, From);
		for (FRawHit& Hit : OutHits)
		{
			Hit.Point = From;
			Hit.Normal = Back;
			Hit.ImpactNormal = Back;
			// The depth has done its work of choosing between shapes; line hits report no
			// penetration depth.
			Hit.Depth = 0;
		}
	}

	/**
	 * Runs a ray query over the broadphase's candidates like Bullet's own ray test, but first drops objects whose
	 * bounds the ray enters only past the nearest block found so far: their hits could not be kept.
	 */
	struct FRayBroadphaseCallback : public btBroadphaseRayCallback
	{
		/** How far (in metres) a hit may lie outside an object's bounds: the convex caster stops short of a surface. */
		static constexpr btScalar BoundsSlack = 0.01f;

		btCollisionWorld::RayResultCallback& Callback;
		btTransform FromTransform;
		btTransform ToTransform;
		btVector3 From;
		btVector3 Delta;

		FRayBroadphaseCallback(const btVector3& InFrom, const btVector3& InTo, btCollisionWorld::RayResultCallback& InCallback)
			: Callback(InCallback)
			, FromTransform(btQuaternion::getIdentity(), InFrom)
			, ToTransform(btQuaternion::getIdentity(), InTo)
			, From(InFrom)
			, Delta(InTo - InFrom)
		{
			// Needs a line of some length. Both traces that come here return early for lines no
			// longer than MinQueryLength.
			const btVector3 Direction = Delta.normalized();
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				// Bullet's bounds test multiplies by the inverse direction. A zero component gets
				// a very large value instead of a division by zero.
				m_rayDirectionInverse[Axis] = Direction[Axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / Direction[Axis];
				m_signs[Axis] = m_rayDirectionInverse[Axis] < btScalar(0);
			}
			// This is the ray's length in metres: a Delta of (3, 4, 0) has the direction (0.6,
			// 0.8, 0), and 1.8 + 3.2 = 5.
			m_lambda_max = Direction.dot(Delta);
		}

		/** Whether the ray enters the bounds (grown by the slack) only after Fraction. */
		bool EntersAfter(const btVector3& Min, const btVector3& Max, btScalar Fraction) const
		{
			// Enter and Leave are fractions of the ray, narrowed axis by axis to the stretch
			// inside the bounds. With a ray from x = 0 to 10 and bounds from 4 to 6, the slack
			// makes it 0.399 to 0.601: a nearest hit at 0.3 drops the object, one at 0.5 does not.
			btScalar Enter = 0;
			btScalar Leave = 1;
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				const btScalar Low = Min[Axis] - BoundsSlack - From[Axis];
				const btScalar High = Max[Axis] + BoundsSlack - From[Axis];
				if (Delta[Axis] == btScalar(0))
				{
					// A ray parallel to these two faces either stays between them all the way or
					// never gets there.
					if (Low > 0 || High < 0)
					{
						return true;
					}
					continue;
				}
				const btScalar Inverse = btScalar(1) / Delta[Axis];
				// A ray going down the axis meets the upper bound first, so the two bounds change
				// roles.
				const btScalar Near = (Inverse > 0 ? Low : High) * Inverse;
				const btScalar Far = (Inverse > 0 ? High : Low) * Inverse;
				Enter = btMax(Enter, Near);
				Leave = btMin(Leave, Far);
			}
			// Enter past Leave means that the ray misses the bounds altogether, which drops the
			// object too.
			return Enter > Fraction || Enter > Leave;
		}

		virtual bool process(const btBroadphaseProxy* Proxy) override
		{
			// A hit at the very start cannot be beaten by another object.
			if (Callback.m_closestHitFraction == btScalar(0))
			{
				return false;
			}
			btCollisionObject* Object = static_cast<btCollisionObject*>(Proxy->m_clientObject);
			// The closest fraction is read afresh for each object, so a hit found in one object
			// narrows the search in the next.
			if (!Callback.needsCollision(Object->getBroadphaseHandle()) || EntersAfter(Proxy->m_aabbMin, Proxy->m_aabbMax, Callback.m_closestHitFraction))
			{
				return true;
			}
			btCollisionWorld::rayTestSingle(FromTransform, ToTransform, Object, Object->getCollisionShape(), Object->getWorldTransform(), Callback);
			return true;
		}
	};

	void RayTest(const FPhysSceneData& Scene, const btVector3& From, const btVector3& To, btCollisionWorld::RayResultCallback& Callback)
	{
		FRayBroadphaseCallback Candidates(From, To, Callback);
		Scene.World->getBroadphase()->rayTest(From, To, Candidates);
	}

	void ConvexSweep(const FPhysSceneData& Scene, const btConvexShape& Shape, const btTransform& From, const btTransform& To, FSweepQueryCallback& Callback)
	{
		// Too short a sweep runs no test and leaves the callback as it was constructed, so
		// sweeping in place can report only what the shape starts in.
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
	// Checked before anything else, since the ray set-up divides by the length. Such a line does
	// not even report the shapes it starts in.
	if ((To - From).length() <= MinQueryLength)
	{
		return false;
	}
	const FPhysicsQueryContext Context(Filter, false);
	if (Filter.bFindInitialOverlaps)
	{
		FindLineStartOverlaps(*Data, Context, From, To, Data->QueryStartHits);
		// These hits are at time 0 and nothing along the line can come earlier, so the ray test is
		// skipped.
		if (Data->QueryStartHits.Num() > 0)
		{
			OutHit = MakeHit(Data->QueryStartHits[0], Start, End, true);
			return true;
		}
	}
	FRayQueryCallback Callback(Context, From, To, Data->QueryHits);
	RayTest(*Data, From, To, Callback);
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
	// FinishMultiHits reads this array even when the filter asks for no initial overlaps, so hits
	// left by an earlier query must go.
	Data->QueryStartHits.Reset();
	if (Filter.bFindInitialOverlaps)
	{
		FindLineStartOverlaps(*Data, Context, From, To, Data->QueryStartHits);
	}
	// The ray's hits go into the second array, because the start hits are still needed for the
	// merge.
	FRayQueryCallback Callback(Context, From, To, Data->QueryHits);
	RayTest(*Data, From, To, Callback);
	return FinishMultiHits(Callback.Hits, Data->QueryStartHits, OutHits, Start, End, true);
}

bool FPhysScene::SweepSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysicsQueryFilter& Filter) const
{
	// Storage is handed to the shape builder and must stay in scope for as long as QueryShape is
	// used.
	FQueryShapeStorage Storage;
	btConvexShape* QueryShape = PhysicsShapeBuilder::MakeQueryShape(Shape, Storage);
	// Without a query shape the sweep becomes a line trace: Rotation no longer matters, and hits
	// then take the impact point as their location.
	if (!QueryShape)
	{
		return LineTraceSingle(OutHit, Start, End, Filter);
	}
	OutHit = FPhysicsHit();
	const btQuaternion BulletRotation = PhysicsUnits::ToBulletQuat(Rotation.GetNormalized());
	// Both ends share one rotation, so the shape slides without turning.
	const btTransform From(BulletRotation, PhysicsUnits::ToBulletPosition(Start));
	const btTransform To(BulletRotation, PhysicsUnits::ToBulletPosition(End));
	const FPhysicsQueryContext Context(Filter, false);

	if (Filter.bFindInitialOverlaps)
	{
		FindPenetrations(*Data, Context, *QueryShape, From, Data->QueryStartHits);
		// Only a block ends a single sweep at its start. If the shape merely touches something
		// there, those hits are ignored and the sweep goes on.
		if (const FRawHit* Deepest = FindDeepestBlock(Data->QueryStartHits))
		{
			OutHit = MakeHit(*Deepest, Start, End, false);
			return true;
		}
	}

	FSweepQueryCallback Callback(Context, GetDirection(From.getOrigin(), To.getOrigin()), Data->QueryHits);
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
	FQueryShapeStorage Storage;
	btConvexShape* QueryShape = PhysicsShapeBuilder::MakeQueryShape(Shape, Storage);
	if (!QueryShape)
	{
		return LineTraceMulti(OutHits, Start, End, Filter);
	}
	OutHits.Reset();
	const btQuaternion BulletRotation = PhysicsUnits::ToBulletQuat(Rotation.GetNormalized());
	const btTransform From(BulletRotation, PhysicsUnits::ToBulletPosition(Start));
	const btTransform To(BulletRotation, PhysicsUnits::ToBulletPosition(End));
	const FPhysicsQueryContext Context(Filter, true);

	// Emptied for the same reason as in LineTraceMulti: the merge below reads it whether or not
	// start overlaps were wanted.
	Data->QueryStartHits.Reset();
	if (Filter.bFindInitialOverlaps)
	{
		// Unlike in SweepSingle, a block found here does not end the query. The sweep still runs,
		// and the merge then drops what lies behind the block.
		FindPenetrations(*Data, Context, *QueryShape, From, Data->QueryStartHits);
	}
	FSweepQueryCallback Callback(Context, GetDirection(From.getOrigin(), To.getOrigin()), Data->QueryHits);
	ConvexSweep(*Data, *QueryShape, From, To, Callback);
	return FinishMultiHits(Callback.Hits, Data->QueryStartHits, OutHits, Start, End, false);
}

bool FPhysScene::OverlapMulti(TArray<FPhysicsOverlap>& OutOverlaps, const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysicsQueryFilter& Filter) const
{
	OutOverlaps.Reset();
	FQueryShapeStorage Storage;
	btConvexShape* QueryShape = PhysicsShapeBuilder::MakeQueryShape(Shape, Storage);
	// There is no fallback to a line here: without a shape nothing overlaps, and the output stays
	// empty.
	if (!QueryShape)
	{
		return false;
	}
	const FPhysicsQueryContext Context(Filter, true);
	TArray<FRawHit>& Hits = Data->QueryHits;
	FindPenetrations(*Data, Context, *QueryShape, btTransform(PhysicsUnits::ToBulletQuat(Rotation.GetNormalized()), PhysicsUnits::ToBulletPosition(Position)), Hits);
	// Puts the result in handle order, so that it does not depend on how the broadphase visits
	// objects.
	Hits.Sort([](const FRawHit& A, const FRawHit& B) { return A.Shape.ShapeBody->Handle.Index < B.Shape.ShapeBody->Handle.Index; });

	bool bAnyBlock = false;
	OutOverlaps.Reserve(Hits.Num());
	for (const FRawHit& Hit : Hits)
	{
		FPhysicsOverlap& Overlap = OutOverlaps[OutOverlaps.AddDefaulted()];
		Overlap.Body = Hit.Shape.Body->Handle;
		Overlap.ShapeBody = Hit.Shape.ShapeBody->Handle;
		Overlap.UserData = Hit.Shape.ShapeBody->UserData;
		Overlap.ElementIndex = Hit.Shape.ElementIndex;
		Overlap.Response = Hit.Shape.Response;
		// The return value tells whether something blocks, not whether something was found: with
		// touches only it is false although OutOverlaps has entries.
		bAnyBlock |= Overlap.IsBlocking();
	}
	return bAnyBlock;
}

// Tests one body directly, without the broadphase. There is no search for shapes the line starts
// in.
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
	// The body's own mesh object is used when complex collision is asked for or HasWeldedQueryMesh
	// says so, provided it exists. Otherwise the line is tested against the weld root's rigid
	// body, which carries the simple shapes of its welded children too.
	const bool bOwnObject = (bTraceComplex || Body->HasWeldedQueryMesh()) && Body->ComplexObject;
	btCollisionObject* Object = bOwnObject ? Body->ComplexObject.Get() : (Root.bRigidInWorld ? Root.Rigid.Get() : nullptr);
	if (!Object)
	{
		return false;
	}
	// Built from the body instead of a filter, since the object tested may also hold shapes of
	// other bodies in the weld.
	const FPhysicsQueryContext Context(*Body, bTraceComplex);
	FRayQueryCallback Callback(Context, From, To, Data->QueryHits);
	btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), From), btTransform(btQuaternion::getIdentity(), To), Object, Object->getCollisionShape(),
		Object->getWorldTransform(), Callback);
	if (Callback.Hits.Num() == 0)
	{
		return false;
	}
	OutHit = MakeHit(Callback.Hits[0], Start, End, true);
	return true;
}
