/*
 * Turns body records into Bullet objects and keeps the two in step. A full rebuild works on the
 * weld root: it takes the rigid body out of the world, makes one shape from the root and its
 * children, sets mass and pose, adds it again and restores its motion. Meshes that only queries
 * meet live in a separate collision object per body. Moves and vertex edits skip the rebuild and
 * update poses and bounds directly. The rigid body's own frame is the centre of mass, so
 * CenterOfMassLocal must be applied or undone whenever poses cross between record and Bullet.
 */
#include "PhysSceneData.h"

#include "BulletConversion.h"
#include "Math/UnrealMathUtility.h"
#include "PhysicsShapeBuilder.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

namespace
{
	/** Bodies with more shapes than this get a bounding volume tree over their shapes. */
	constexpr int32 MinShapesForTree = 8;

	/** Slack added around bounds when looking for bodies to wake, in metres. */
	constexpr btScalar WakeSlack = 0.01f;

	/** Per-second damping as the fraction of speed Bullet takes away each second. */
	btScalar ToBulletDamping(float Damping)
	{
		// Bullet scales speed by (1 - d) to the power of the time step, so d = 1 - exp(-Damping)
		// gives a decay of exp(-Damping * t). Damping 1 becomes about 0.632. Negative input counts
		// as 0, and the cap at 0.999 takes hold from a damping of about 6.9.
		return btClamped(btScalar(1) - btExp(-btScalar(FMath::Max(Damping, 0.f))), btScalar(0), btScalar(0.999));
	}

	/** Shares each source body's mass out to its shapes by volume. */
	TArray<btScalar> ComputePartMasses(const TArray<FPhysicsShapePart>& Parts)
	{
		TArray<btScalar> Masses;
		Masses.SetNumZeroed(Parts.Num());
		for (int32 First = 0; First < Parts.Num(); ++First)
		{
			const FPhysicsBody* Source = Parts[First].Source.Body;
			// A positive mass means an earlier part of the same source has already filled in the
			// whole group.
			if (Masses[First] > 0)
			{
				continue;
			}
			btScalar Volume = 0;
			int32 Count = 0;
			for (int32 Index = First; Index < Parts.Num(); ++Index)
			{
				if (Parts[Index].Source.Body == Source)
				{
					Volume += Parts[Index].Volume;
					++Count;
				}
			}
			// Part volumes are in cubic metres and the factor turns them into cubic centimetres:
			// 0.002 becomes 2000.
			const btScalar SourceMass = PhysicsShapeBuilder::ComputeMassKg(*Source, Volume * 1.e6f);
			for (int32 Index = First; Index < Parts.Num(); ++Index)
			{
				if (Parts[Index].Source.Body == Source)
				{
					// A source of 6 kg with volumes 1 and 2 gives its parts 2 kg and 4 kg. Without
					// any volume the parts share equally, which avoids a division by zero.
					Masses[Index] = Volume > 0 ? SourceMass * Parts[Index].Volume / Volume : SourceMass / Count;
				}
			}
		}
		return Masses;
	}

	struct FWakeCallback : public btBroadphaseAabbCallback
	{
		virtual bool process(const btBroadphaseProxy* Proxy) override
		{
			// The upcast gives null for plain collision objects, such as the query meshes, so
			// these are passed over.
			btRigidBody* Rigid = btRigidBody::upcast(static_cast<btCollisionObject*>(Proxy->m_clientObject));
			if (Rigid && !Rigid->isStaticOrKinematicObject())
			{
				Rigid->activate(true);
			}
			return true;
		}
	};
}

// Accepts any member of a weld and rebuilds the whole group through its root. Every step below
// reads the records, so callers change the record first and then call this.
void FPhysSceneData::RebuildBody(FPhysicsBody& InBody)
{
	FPhysicsBody& Body = InBody.GetWeldRoot();
	btRigidBody& Rigid = *Body.Rigid;
	// Constraint frames are relative to the rigid body's centre of mass, which may shift here, so
	// constraints come off first and go back on at the very end.
	const TArray<FPhysicsConstraint*> Detached = DetachConstraints(Body);

	const bool bWasSimulating = Body.bRigidInWorld && Body.bSimulatingNow;
	const btVector3 OldCenter = Rigid.getCenterOfMassPosition();
	const btVector3 OldLinear = Rigid.getLinearVelocity();
	const btVector3 OldAngular = Rigid.getAngularVelocity();
	const int OldActivation = Rigid.getActivationState();
	const btScalar OldDeactivationTime = Rigid.getDeactivationTime();

	// Bullet files a body by its flags and bounds when it is added, so it has to leave the world
	// before these change.
	if (Body.bRigidInWorld)
	{
		World->removeRigidBody(&Rigid);
		Body.bRigidInWorld = false;
	}
	// Points the rigid body at the shared empty shape before its old shape is freed, so it is not
	// left with a dangling pointer.
	Rigid.setCollisionShape(&EmptyShape);
	Body.RigidShape.Reset();
	Body.ChildShapes.Reset();
	Body.ChildSources.Reset();
	// Settled before the shapes are made, because mass, inertia, flags and gravity below all
	// depend on it.
	Body.bSimulatingNow = Body.CanSimulate();
	Body.CenterOfMassLocal.setIdentity();
	Body.MassKg = 0.f;
	btVector3 Inertia(0, 0, 0);

	if (Body.bUseComplexAsSimple)
	{
		// The mesh then stands alone: neither the body's own elements nor those of welded children
		// join it, and MassKg stays 0.
		if (Body.TriMesh)
		{
			Body.RigidShape = PhysicsShapeBuilder::MakeScaledMeshShape(*Body.TriMesh, Body.Transform.GetScale3D());
		}
	}
	else
	{
		TArray<FPhysicsShapePart> Parts;
		PhysicsShapeBuilder::AppendElementParts(Body.AggGeom, Body.Transform.GetScale3D(), btTransform::getIdentity(), &Body, Parts);
		// Brings a child's shapes into the root's frame. With no rotation, a root at X 1 m and a
		// child at X 1.5 m give an offset of X 0.5 m.
		const btTransform ToRoot = Body.GetRigidFrame().inverse();
		for (FPhysicsBody* Child : Body.WeldChildren)
		{
			PhysicsShapeBuilder::AppendElementParts(Child->AggGeom, Child->Transform.GetScale3D(), ToRoot * Child->GetRigidFrame(), Child, Parts);
		}

		if (Parts.Num() > 0)
		{
			// Eight parts still go without a tree; the ninth brings one.
			TUniquePtr<btCompoundShape> Compound = MakeUnique<btCompoundShape>(Parts.Num() > MinShapesForTree, Parts.Num());
			for (FPhysicsShapePart& Part : Parts)
			{
				Compound->addChildShape(Part.LocalTransform, Part.Shape.Get());
				Body.ChildSources.Add(Part.Source);
			}
			if (Body.bSimulatingNow)
			{
				// The rigid body's frame is the centre of mass on the principal axes.
				const TArray<btScalar> Masses = ComputePartMasses(Parts);
				btTransform Principal;
				Compound->calculatePrincipalAxisTransform(Masses.GetData(), Principal, Inertia);
				// The body's origin moves to the centre of mass, so the shapes move the opposite
				// way to stay put in the world. With the centre at X 0.2, a shape at X 0.5 goes to
				// X 0.3, and the world transform below adds the 0.2 back.
				const btTransform FromPrincipal = Principal.inverse();
				for (int32 Child = 0; Child < Compound->getNumChildShapes(); ++Child)
				{
					// Passing false puts off the bounds update, which is then done once after the
					// loop.
					Compound->updateChildTransform(Child, FromPrincipal * Compound->getChildTransform(Child), false);
				}
				Compound->recalculateLocalAabb();
				Body.CenterOfMassLocal = Principal;
				for (const btScalar Mass : Masses)
				{
					Body.MassKg += Mass;
				}
				// Bullet reads zero inertia as an axis that cannot turn, so each axis gets a small
				// floor: 10 kg gives at least 0.00001 kg m².
				const btScalar MinInertia = Body.MassKg * btScalar(1.e-6);
				Inertia.setMax(btVector3(MinInertia, MinInertia, MinInertia));
			}
			for (FPhysicsShapePart& Part : Parts)
			{
				// The compound holds only plain pointers to its parts, so the record owns them and
				// must keep them as long as the compound.
				Body.ChildShapes.Add(MoveTemp(Part.Shape));
			}
			Body.RigidShape = MoveTemp(Compound);
		}
	}

	Rigid.setCollisionShape(Body.RigidShape ? Body.RigidShape.Get() : &EmptyShape);
	Rigid.setMassProps(Body.bSimulatingNow ? Body.MassKg : 0.f, Inertia);
	// Must follow setMassProps, which itself marks a massless body static. A kinematic body swaps
	// that for its own flag, and a simulating body carries neither.
	int Flags = Rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
	if (!Body.bSimulatingNow)
	{
		Flags |= Body.BodyType == EPhysicsBodyType::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
	}
	Rigid.setCollisionFlags(Flags);
	// Set before addRigidBody, which would otherwise overwrite the body's own gravity with the
	// world's.
	Rigid.setFlags(Rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
	const btTransform WorldTransform = Body.GetRigidFrame() * Body.CenterOfMassLocal;
	Rigid.setWorldTransform(WorldTransform);
	// Bullet derives a kinematic body's velocity from the gap between the two transforms, so
	// setting both keeps a rebuild from looking like a move.
	Rigid.setInterpolationWorldTransform(WorldTransform);
	// The world-space tensor depends on both the inertia and the rotation, so it comes after both
	// are set.
	Rigid.updateInertiaTensor();
	Rigid.setDamping(ToBulletDamping(Body.LinearDamping), ToBulletDamping(Body.AngularDamping));
	Rigid.setFriction(Body.Friction);
	Rigid.setRestitution(Body.Restitution);
	// Linear thresholds go from cm to m per second and angular ones from degrees to radians: 5
	// degrees becomes about 0.087.
	Rigid.setSleepingThresholds(Body.SleepLinearThreshold * PhysicsUnits::MetresPerUnit, FMath::DegreesToRadians(Body.SleepAngularThreshold));
	Rigid.setUserPointer(&Body);
	Rigid.setUserIndex(static_cast<int32>(Body.bUseComplexAsSimple ? EPhysicsObjectRole::SimpleAndComplex : EPhysicsObjectRole::Simple));
	Rigid.setGravity(Body.bSimulatingNow && Body.bEnableGravity ? Gravity : btVector3(0, 0, 0));

	// Without a shape the body stays out of the world, and bRigidInWorld records that for the code
	// that would remove or move it.
	if (Body.RigidShape)
	{
		World->addRigidBody(&Rigid);
		Body.bRigidInWorld = true;
	}

	if (Body.bSimulatingNow)
	{
		if (bWasSimulating)
		{
			const btVector3 NewCenter = Rigid.getCenterOfMassPosition();
			// Carries the velocity over to the new centre of mass. At 2 rad/s about Z, a centre
			// shifted by 0.5 m along X gains 1 m/s along Y.
			Rigid.setLinearVelocity(OldLinear + OldAngular.cross(NewCenter - OldCenter));
			Rigid.setAngularVelocity(OldAngular);
			// DISABLE_DEACTIVATION belongs to held bodies; if the hold has ended, the body goes
			// back to plain active so that it can sleep again.
			Rigid.forceActivationState(OldActivation == DISABLE_DEACTIVATION && !IsHeld(Body) ? ACTIVE_TAG : OldActivation);
			Rigid.setDeactivationTime(OldDeactivationTime);
		}
		else
		{
			Rigid.setLinearVelocity(btVector3(0, 0, 0));
			Rigid.setAngularVelocity(btVector3(0, 0, 0));
			Rigid.forceActivationState(ACTIVE_TAG);
			Rigid.setDeactivationTime(0);
			Body.bWasAwake = true;
		}
		if (IsHeld(Body))
		{
			Rigid.forceActivationState(DISABLE_DEACTIVATION);
		}
	}
	else
	{
		Rigid.setLinearVelocity(btVector3(0, 0, 0));
		Rigid.setAngularVelocity(btVector3(0, 0, 0));
		// Bodies that do not simulate sleep unless moved: an awake kinematic body keeps what touches it awake.
		Rigid.forceActivationState(ISLAND_SLEEPING);
		Body.bWasAwake = false;
	}

	RebuildComplexObject(Body);
	for (FPhysicsBody* Child : Body.WeldChildren)
	{
		RebuildComplexObject(*Child);
	}

	ReattachConstraints(Detached);
}

void FPhysSceneData::RebuildComplexObject(FPhysicsBody& Owner)
{
	// An existing ComplexObject is in the world by rule, so it can be removed without a check. It
	// must come out before its shape changes.
	if (Owner.ComplexObject)
	{
		World->removeCollisionObject(Owner.ComplexObject.Get());
	}
	if (!Owner.HasSeparateComplex() && !Owner.HasWeldedQueryMesh())
	{
		// The object goes before the shape it points to.
		Owner.ComplexObject.Reset();
		Owner.ComplexShape.Reset();
		return;
	}
	if (!Owner.ComplexObject)
	{
		Owner.ComplexObject = MakeUnique<btCollisionObject>();
		Owner.ComplexObject->setUserPointer(&Owner);
		Owner.ComplexObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
	}
	// A welded query mesh has to answer simple queries as well, so it takes both roles.
	const EPhysicsObjectRole Role = Owner.HasWeldedQueryMesh() ? EPhysicsObjectRole::SimpleAndComplex : EPhysicsObjectRole::Complex;
	Owner.ComplexObject->setUserIndex(static_cast<int32>(Role));
	TUniquePtr<btCollisionShape> NewShape = PhysicsShapeBuilder::MakeScaledMeshShape(*Owner.TriMesh, Owner.Transform.GetScale3D());
	// The object switches to the new shape before the assignment below frees the old one.
	Owner.ComplexObject->setCollisionShape(NewShape.Get());
	Owner.ComplexShape = MoveTemp(NewShape);
	Owner.ComplexObject->setWorldTransform(Owner.GetRigidFrame());
	// Filed as static and masked against static, so these objects do not pair with each other or
	// with bodies that do not move.
	World->addCollisionObject(Owner.ComplexObject.Get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
	Owner.ComplexObject->forceActivationState(DISABLE_SIMULATION);
}

bool FPhysSceneData::MoveMeshVertices(FPhysicsBody& Body, const FTriMeshCollisionData& Data)
{
	btVector3 OldMin;
	btVector3 OldMax;
	// Taken before the vertices change, since the shapes read the mesh and would afterwards report
	// the new bounds.
	const bool bHadBounds = GetBodyAabb(Body, OldMin, OldMax);
	if (!Body.TriMesh->UpdateVertices(Data))
	{
		return false;
	}
	// The objects keep their shapes; only their bounds changed.
	const FPhysicsBody& Root = Body.GetWeldRoot();
	if (Body.bUseComplexAsSimple && &Root == &Body && Body.bRigidInWorld)
	{
		World->updateSingleAabb(Body.Rigid.Get());
	}
	if (Body.ComplexObject)
	{
		World->updateSingleAabb(Body.ComplexObject.Get());
	}
	// Only a mesh used as the simple shape can carry other bodies, so a query-only mesh wakes
	// nobody.
	if (Body.bUseComplexAsSimple)
	{
		if (bHadBounds)
		{
			WakeBodiesInBounds(OldMin, OldMax);
		}
		WakeBodiesAround(Body);
	}
	return true;
}

void FPhysSceneData::PlaceBody(FPhysicsBody& Root, bool bTeleport)
{
	btRigidBody& Rigid = *Root.Rigid;
	const btTransform WorldTransform = Root.GetRigidFrame() * Root.CenterOfMassLocal;
	Rigid.setWorldTransform(WorldTransform);
	// A kinematic body that is not teleported keeps its old interpolation transform, so the next
	// step sees the gap as motion: 0.1 m over a 0.02 s step is 5 m/s. A teleport closes the gap
	// and yields no velocity from the move.
	if (bTeleport || !Rigid.isKinematicObject())
	{
		Rigid.setInterpolationWorldTransform(WorldTransform);
	}
	if (Root.bSimulatingNow)
	{
		Rigid.updateInertiaTensor();
		Rigid.activate(true);
	}
	else if (Rigid.isKinematicObject())
	{
		// Awake through the next step, so that it takes its velocity from the move and pushes what it meets.
		Rigid.forceActivationState(ACTIVE_TAG);
		Root.bKinematicMoved = true;
	}
	// The world refreshes bounds by itself only for active objects, so a moved body updates its
	// own.
	if (Root.bRigidInWorld)
	{
		World->updateSingleAabb(&Rigid);
	}
	PlaceFollowers(Root);
}

void FPhysSceneData::PlaceFollowers(FPhysicsBody& Root)
{
	// The children's simple shapes ride inside the root's compound, so only the separate query
	// objects need placing.
	auto PlaceComplex = [this](FPhysicsBody& Owner)
	{
		if (Owner.ComplexObject)
		{
			Owner.ComplexObject->setWorldTransform(Owner.GetRigidFrame());
			World->updateSingleAabb(Owner.ComplexObject.Get());
		}
	};
	PlaceComplex(Root);
	for (FPhysicsBody* Child : Root.WeldChildren)
	{
		// Must come before PlaceComplex, which reads the child's transform.
		Child->Transform = Child->WeldRelative * Root.Transform;
		PlaceComplex(*Child);
	}
}

void FPhysSceneData::RemoveBodyObjects(FPhysicsBody& Body)
{
	if (Body.bRigidInWorld)
	{
		World->removeRigidBody(Body.Rigid.Get());
		Body.bRigidInWorld = false;
	}
	if (Body.ComplexObject)
	{
		World->removeCollisionObject(Body.ComplexObject.Get());
		Body.ComplexObject.Reset();
	}
}

// In metres. For a welded body this covers the root's entire rigid body, not just the shapes that
// came from it. When it returns false, the outputs are left unset.
bool FPhysSceneData::GetBodyAabb(const FPhysicsBody& Body, btVector3& OutMin, btVector3& OutMax) const
{
	bool bAny = false;
	auto AddObject = [&](const btCollisionObject* Object)
	{
		btVector3 Min;
		btVector3 Max;
		Object->getCollisionShape()->getAabb(Object->getWorldTransform(), Min, Max);
		if (bAny)
		{
			OutMin.setMin(Min);
			OutMax.setMax(Max);
		}
		else
		{
			OutMin = Min;
			OutMax = Max;
			bAny = true;
		}
	};
	const FPhysicsBody& Root = Body.GetWeldRoot();
	if (Root.bRigidInWorld)
	{
		AddObject(Root.Rigid.Get());
	}
	if (Body.ComplexObject)
	{
		AddObject(Body.ComplexObject.Get());
	}
	return bAny;
}

// The slack of 1 cm also catches bodies that merely touch the bounds.
void FPhysSceneData::WakeBodiesInBounds(const btVector3& Min, const btVector3& Max)
{
	const btVector3 Slack(WakeSlack, WakeSlack, WakeSlack);
	FWakeCallback Callback;
	Broadphase->aabbTest(Min - Slack, Max + Slack, Callback);
}

void FPhysSceneData::WakeBodiesAround(const FPhysicsBody& Body)
{
	btVector3 Min;
	btVector3 Max;
	if (GetBodyAabb(Body, Min, Max))
	{
		WakeBodiesInBounds(Min, Max);
	}
}

btTransform FPhysSceneData::GetBodyRigidFrame(const FPhysicsBody& Body) const
{
	if (Body.WeldParent)
	{
		// The records of a root and its children move together, so their offset is the weld's.
		const FPhysicsBody& Root = *Body.WeldParent;
		// The root's recorded pose cancels out and leaves only the weld offset, which is then
		// applied to the root's current pose.
		return GetBodyRigidFrame(Root) * (Root.GetRigidFrame().inverse() * Body.GetRigidFrame());
	}
	if (Body.bSimulatingNow && Body.bRigidInWorld)
	{
		// While simulating, Bullet holds the current pose. Its transform is the rigid frame times
		// CenterOfMassLocal, so the inverse takes that back out.
		return Body.Rigid->getWorldTransform() * Body.CenterOfMassLocal.inverse();
	}
	return Body.GetRigidFrame();
}
