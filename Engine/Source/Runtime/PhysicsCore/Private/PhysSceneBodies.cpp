/*
 * Creates, destroys and edits bodies by handle. An edit first changes the body's record and then
 * picks the cheapest way to bring Bullet in line: nothing more for plain flags, a move for a new
 * pose, new bounds for moved vertices, or a full rebuild of the weld root for geometry, scale,
 * type and filter roles. Changes that can disturb the simulation also wake the bodies nearby,
 * since sleeping ones would not notice them. An unknown handle makes a setter do nothing and a
 * getter return a default.
 */
#include "Physics/PhysScene.h"

#include "BulletConversion.h"
#include "PhysSceneData.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace
{
	/** Slack around a body's bounds when looking for the bodies it pairs with, in metres. */
	constexpr btScalar PairSlack = 0.01f;

	/** Looks for a simulated pair with a nearby body whose response the body's new filter changes. */
	struct FChangedPairCallback : public btBroadphaseAabbCallback
	{
		// Body must already carry its new filter, and OldFilter must be a copy of the previous
		// one. Both are held by reference, so they have to outlive the query.
		FChangedPairCallback(const FPhysicsBody& InBody, const FBodyCollisionFilter& InOldFilter)
			: Body(InBody)
			, OldFilter(InOldFilter)
		{
		}

		virtual bool process(const btBroadphaseProxy* Proxy) override
		{
			const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			const FPhysicsBody* Other = GetObjectBody(Object);
			if (!Other || Other == &Body || GetObjectRole(Object) == EPhysicsObjectRole::Complex || Other->WeldParent != nullptr
				|| !Other->Filter.HasPhysics())
			{
				return true;
			}
			bChanged = FBodyCollisionFilter::GetPairResponse(OldFilter, Other->Filter)
				!= FBodyCollisionFilter::GetPairResponse(Body.Filter, Other->Filter);
			return !bChanged;
		}

		const FPhysicsBody& Body;
		const FBodyCollisionFilter& OldFilter;
		bool bChanged = false;
	};

	/**
	 * Whether new responses of a body change how it pairs with a body near it in the simulation: a response on a
	 * channel no neighbour is seen as leaves the simulation alone. Welded bodies are always taken as changed.
	 */
	bool ChangesSimulationPairs(FPhysSceneData& Data, const FPhysicsBody& Body, const FBodyCollisionFilter& OldFilter)
	{
		if (Body.WeldParent != nullptr || !Body.WeldChildren.IsEmpty())
		{
			return true;
		}
		// The caller has already ruled out a change of HasPhysics, so the body had no simulated
		// pairs under the old filter either.
		if (!Body.Filter.HasPhysics())
		{
			return false;
		}
		btVector3 Min;
		btVector3 Max;
		// With no object in the world there is nothing to pair with.
		if (!Data.GetBodyAabb(Body, Min, Max))
		{
			return false;
		}
		const btVector3 Slack(PairSlack, PairSlack, PairSlack);
		FChangedPairCallback Callback(Body, OldFilter);
		Data.Broadphase->aabbTest(Min - Slack, Max + Slack, Callback);
		return Callback.bChanged;
	}

	void CopyDesc(const FPhysicsBodyDesc& Desc, FPhysicsBody& Body)
	{
		Body.UserData = Desc.UserData;
		Body.BodyType = Desc.BodyType;
		Body.Filter = Desc.Filter;
		Body.bUseComplexAsSimple = Desc.bUseComplexAsSimple;
		Body.bEnableGravity = Desc.bEnableGravity;
		Body.bNotifyRigidBodyCollision = Desc.bNotifyRigidBodyCollision;
		Body.bOverrideMass = Desc.bOverrideMass;
		Body.MassInKgOverride = Desc.MassInKgOverride;
		Body.MassScale = Desc.MassScale;
		Body.Density = Desc.Density;
		Body.RaiseMassToPower = Desc.RaiseMassToPower;
		Body.LinearDamping = Desc.LinearDamping;
		Body.AngularDamping = Desc.AngularDamping;
		Body.Friction = Desc.Friction;
		Body.Restitution = Desc.Restitution;
		Body.SleepLinearThreshold = Desc.SleepLinearThreshold;
		Body.SleepAngularThreshold = Desc.SleepAngularThreshold;
		Body.Transform = Desc.Transform;
		// Normalized on entry, as in SetBodyTransform, because the transform is later composed
		// with weld offsets.
		Body.Transform.NormalizeRotation();
		Body.AggGeom = Desc.AggGeom;
	}
}

FPhysicsBodyHandle FPhysScene::CreateBody(const FPhysicsBodyDesc& Desc)
{
	TUniquePtr<FPhysicsBody> Record = MakeUnique<FPhysicsBody>();
	CopyDesc(Desc, *Record);
	Record->TriMesh = FPhysicsTriangleMesh::Build(Desc.TriMesh);
	// Only a massless placeholder with an empty shape; RebuildBody below fills in shape, mass,
	// flags and pose from the record.
	btRigidBody::btRigidBodyConstructionInfo Info(0.f, nullptr, &Data->EmptyShape);
	Record->Rigid = MakeUnique<btRigidBody>(Info);

	// The pointer is taken before the move, which empties Record and hands ownership to the
	// scene's body list.
	FPhysicsBody* Body = Record.Get();
	Body->Handle = Data->Bodies.Add(MoveTemp(Record));
	Data->RebuildBody(*Body);
	// RebuildBody leaves a newly simulating body awake, so a sleeping start can only be applied
	// after it. bWasAwake is kept in step with the state.
	if (Body->bSimulatingNow && !Desc.bStartAwake)
	{
		Body->Rigid->forceActivationState(ISLAND_SLEEPING);
		Body->bWasAwake = false;
	}
	return Body->Handle;
}

void FPhysScene::DestroyBody(FPhysicsBodyHandle Handle)
{
	// Teardown runs from the outside in: grabs, constraints and welds end while the record and its
	// rigid body still exist, then the Bullet objects go, and the record goes last.
	FPhysicsBody* Body = Data->FindBody(Handle);
	if (!Body)
	{
		return;
	}
	Data->ReleaseGrabsOf(*Body);
	if (Body->WeldParent)
	{
		Data->RestoreSleepAfterGrab(*Body->WeldParent);
	}
	Data->EndConstraintsOf(*Body);
	// Unwelding takes the child out of WeldChildren, which is what ends this loop.
	while (Body->WeldChildren.Num() > 0)
	{
		Data->Unweld(*Body->WeldChildren.Last());
	}
	if (Body->WeldParent)
	{
		Data->Unweld(*Body);
	}
	btVector3 Min;
	btVector3 Max;
	// Read after the welds are undone, so the bounds no longer include weld partners, and before
	// the removal, after which no bounds would be found. Bodies that rested on this one can then
	// be woken.
	const bool bHadBounds = Data->GetBodyAabb(*Body, Min, Max);
	Data->RemoveBodyObjects(*Body);
	if (bHadBounds)
	{
		Data->WakeBodiesInBounds(Min, Max);
	}
	// A key packs two body indices, one in the upper and one in the lower 32 bits. For index 5
	// this drops both (5, 9) and (2, 5), whichever half holds it.
	Data->TouchingPairs.RemoveAll([Index = static_cast<uint64>(Handle.Index)](uint64 Key) { return (Key >> 32) == Index || (Key & 0xffffffffu) == Index; });
	Data->Bodies.Remove(Handle);
}

bool FPhysScene::IsValidBody(FPhysicsBodyHandle Handle) const
{
	return Data->FindBody(Handle) != nullptr;
}

int32 FPhysScene::GetNumBodies() const
{
	return Data->Bodies.Num();
}

void FPhysScene::SetBodyGeometry(FPhysicsBodyHandle Handle, const FKAggregateGeom& AggGeom, const FTriMeshCollisionData& TriMesh)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		Body->AggGeom = AggGeom;
		// Declared outside the branch so that a replaced mesh survives RebuildBody, up to which
		// the old Bullet shapes still use it.
		TUniquePtr<FPhysicsTriangleMesh> OldMesh;
		if (!Body->TriMesh || !Body->TriMesh->UpdateVertices(TriMesh))
		{
			OldMesh = MoveTemp(Body->TriMesh);
			Body->TriMesh = FPhysicsTriangleMesh::Build(TriMesh);
		}
		Data->RebuildBody(*Body);
		Data->WakeBodiesAround(*Body);
	}
}

void FPhysScene::SetBodySimpleGeometry(FPhysicsBodyHandle Handle, const FKAggregateGeom& AggGeom)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		Body->AggGeom = AggGeom;
		Data->RebuildBody(*Body);
		Data->WakeBodiesAround(*Body);
	}
}

void FPhysScene::SetBodyTriMesh(FPhysicsBodyHandle Handle, const FTriMeshCollisionData& TriMesh)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		// On success the bounds are refreshed and the neighbours woken where needed, so no shape
		// has to be rebuilt.
		if (Body->TriMesh && Data->MoveMeshVertices(*Body, TriMesh))
		{
			return;
		}
		// The old mesh lives until the objects using it are rebuilt.
		TUniquePtr<FPhysicsTriangleMesh> OldMesh = MoveTemp(Body->TriMesh);
		Body->TriMesh = FPhysicsTriangleMesh::Build(TriMesh);
		if (Body->bUseComplexAsSimple)
		{
			Data->RebuildBody(*Body);
			Data->WakeBodiesAround(*Body);
		}
		else
		{
			// Only complex queries meet this mesh.
			Data->RebuildComplexObject(*Body);
		}
	}
}

void FPhysScene::SetBodyTransform(FPhysicsBodyHandle Handle, const FTransform& InTransform, bool bTeleport)
{
	FPhysicsBody* Body = Data->FindBody(Handle);
	if (!Body)
	{
		return;
	}
	FTransform NewTransform = InTransform;
	NewTransform.NormalizeRotation();

	// Moving a welded body changes its offset in the weld and leaves the root where it is. With
	// unrotated, unscaled transforms, a parent at X 100 and a child set to X 130 give a
	// WeldRelative of X 30. The rebuild is needed because the child's shapes sit inside the root's
	// compound; bTeleport has no part in it.
	if (Body->WeldParent)
	{
		Body->WeldRelative = NewTransform.GetRelativeTransform(Body->WeldParent->Transform);
		Body->Transform = NewTransform;
		Data->RebuildBody(*Body);
		return;
	}

	btVector3 OldMin;
	btVector3 OldMax;
	// The old bounds must be read before the move, so that bodies resting at the old place can be
	// woken below.
	const bool bHadBounds = Data->GetBodyAabb(*Body, OldMin, OldMax);
	// Scale is baked into the shapes, so a new scale needs a rebuild, while a change of place or
	// rotation only moves the existing objects.
	const bool bScaleChanged = !NewTransform.GetScale3D().Equals(Body->Transform.GetScale3D(), KINDA_SMALL_NUMBER);
	Body->Transform = NewTransform;
	if (bScaleChanged)
	{
		// RebuildBody reads the children's transforms, so they have to follow the root first. On
		// the other branch PlaceBody does this itself.
		for (FPhysicsBody* Child : Body->WeldChildren)
		{
			Child->Transform = Child->WeldRelative * Body->Transform;
		}
		Data->RebuildBody(*Body);
	}
	else
	{
		Data->PlaceBody(*Body, bTeleport);
	}

	// What rested on a body that does not simulate would sleep on after it left or arrived, so
	// both the old and the new surroundings are woken.
	if (!Body->bSimulatingNow)
	{
		if (bHadBounds)
		{
			Data->WakeBodiesInBounds(OldMin, OldMax);
		}
		Data->WakeBodiesAround(*Body);
	}
}

FTransform FPhysScene::GetBodyTransform(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Data->FindBody(Handle);
	return Body ? Body->Transform : FTransform::Identity;
}

void FPhysScene::SetBodyType(FPhysicsBodyHandle Handle, EPhysicsBodyType BodyType)
{
	FPhysicsBody* Body = Data->FindBody(Handle);
	// An unchanged type returns early, which spares the rebuild and leaves the neighbours asleep.
	if (Body && Body->BodyType != BodyType)
	{
		Body->BodyType = BodyType;
		Data->RebuildBody(*Body);
		Data->WakeBodiesAround(*Body);
	}
}

EPhysicsBodyType FPhysScene::GetBodyType(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Data->FindBody(Handle);
	return Body ? Body->BodyType : EPhysicsBodyType::Static;
}

bool FPhysScene::IsSimulating(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Data->FindBody(Handle);
	// A welded child answers false even while its root simulates, because it has no motion of its
	// own.
	return Body && !Body->WeldParent && Body->bSimulatingNow;
}

void FPhysScene::SetCollisionFilter(FPhysicsBodyHandle Handle, const FBodyCollisionFilter& Filter)
{
	FPhysicsBody* Body = Data->FindBody(Handle);
	if (!Body)
	{
		return;
	}
	// HasPhysics and the object channel decide what the body is to others, so a change in either
	// rebuilds without looking at the neighbours.
	const bool bRoleChanged = Body->Filter.HasPhysics() != Filter.HasPhysics() || Body->Filter.ObjectChannel != Filter.ObjectChannel;
	const bool bResponsesChanged = !(Body->Filter.Responses == Filter.Responses);
	// A copy, because the next line overwrites the filter that the comparison still needs.
	const FBodyCollisionFilter OldFilter = Body->Filter;
	Body->Filter = Filter;
	// A sleeping body whose query responses change stays asleep, and so do its neighbours.
	if (bRoleChanged || (bResponsesChanged && ChangesSimulationPairs(*Data, *Body, OldFilter)))
	{
		// Simulation pairs were filtered with the old settings.
		Data->RebuildBody(*Body);
		Data->WakeBodiesAround(*Body);
	}
}

FBodyCollisionFilter FPhysScene::GetCollisionFilter(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Data->FindBody(Handle);
	return Body ? Body->Filter : FBodyCollisionFilter();
}

void FPhysScene::SetUseComplexAsSimple(FPhysicsBodyHandle Handle, bool bUseComplexAsSimple)
{
	FPhysicsBody* Body = Data->FindBody(Handle);
	if (Body && Body->bUseComplexAsSimple != bUseComplexAsSimple)
	{
		Body->bUseComplexAsSimple = bUseComplexAsSimple;
		Data->RebuildBody(*Body);
		Data->WakeBodiesAround(*Body);
	}
}

// Unlike SetBodyTriMesh, this does not fall back to building a new mesh. It returns false for an
// unknown body, a body without a mesh, or data the existing mesh does not accept.
bool FPhysScene::MoveBodyTriMeshVertices(FPhysicsBodyHandle Handle, const FTriMeshCollisionData& TriMesh)
{
	FPhysicsBody* Body = Data->FindBody(Handle);
	return Body && Body->TriMesh && Data->MoveMeshVertices(*Body, TriMesh);
}

bool FPhysScene::GetUseComplexAsSimple(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Data->FindBody(Handle);
	return Body && Body->bUseComplexAsSimple;
}

void FPhysScene::SetUserData(FPhysicsBodyHandle Handle, void* UserData)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		Body->UserData = UserData;
	}
}

void* FPhysScene::GetUserData(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Data->FindBody(Handle);
	return Body ? Body->UserData : nullptr;
}

void FPhysScene::SetNotifyRigidBodyCollision(FPhysicsBodyHandle Handle, bool bNotify)
{
	if (FPhysicsBody* Body = Data->FindBody(Handle))
	{
		// Lives on the record alone, so no Bullet object has to be rebuilt.
		Body->bNotifyRigidBodyCollision = bNotify;
	}
}

FBox FPhysScene::GetBodyBounds(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Data->FindBody(Handle);
	if (!Body)
	{
		return FBox(ForceInit);
	}
	// Starts as an empty box that grows with each shape added; a body with nothing in the world
	// returns it empty.
	FBox Bounds(ForceInit);
	auto AddAabb = [&Bounds](const btCollisionShape* Shape, const btTransform& Transform)
	{
		btVector3 Min;
		btVector3 Max;
		Shape->getAabb(Transform, Min, Max);
		Bounds += FBox(PhysicsUnits::ToEnginePosition(Min), PhysicsUnits::ToEnginePosition(Max));
	};

	// A welded body's simple shapes live in its root's rigid body, so the search starts there and
	// keeps only the shapes that came from this body.
	const FPhysicsBody& Root = Body->GetWeldRoot();
	if (Root.bRigidInWorld)
	{
		const btTransform& RigidWorld = Root.Rigid->getWorldTransform();
		if (Root.RigidShape && Root.RigidShape->isCompound())
		{
			const btCompoundShape* Compound = static_cast<const btCompoundShape*>(Root.RigidShape.Get());
			for (int32 Child = 0; Child < Compound->getNumChildShapes(); ++Child)
			{
				// ChildSources runs parallel to the compound's children, so the same index names a
				// shape and the body it came from.
				if (Root.ChildSources[Child].Body == Body)
				{
					AddAabb(Compound->getChildShape(Child), RigidWorld * Compound->getChildTransform(Child));
				}
			}
		}
		else if (Root.RigidShape && &Root == Body)
		{
			// A shape that is not a compound is the root's own mesh, so a welded child gets
			// nothing from it.
			AddAabb(Root.RigidShape.Get(), RigidWorld);
		}
	}
	if (Body->ComplexObject)
	{
		AddAabb(Body->ComplexObject->getCollisionShape(), Body->ComplexObject->getWorldTransform());
	}
	return Bounds;
}
