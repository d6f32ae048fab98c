/*
 * Builds the Bullet world behind a scene, empties it on destruction and keeps its gravity current.
 * The scene object forwards to one owned data record that holds the settings, the Bullet parts,
 * the bodies and the constraints. Settings keep gravity in engine units, while the world and the
 * bodies get it in metres.
 */
#include "Physics/PhysScene.h"

#include "BulletConversion.h"
#include "PhysSceneData.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace
{
	// Materials meet with the average of their friction and of their restitution.
	btScalar CombineFrictionAverage(const btCollisionObject* Body0, const btCollisionObject* Body1)
	{
		return (Body0->getFriction() + Body1->getFriction()) * btScalar(0.5);
	}

	btScalar CombineRestitutionAverage(const btCollisionObject* Body0, const btCollisionObject* Body1)
	{
		return (Body0->getRestitution() + Body1->getRestitution()) * btScalar(0.5);
	}
}

FPhysSceneData::FPhysSceneData(const FPhysSceneSettings& InSettings)
	: Settings(InSettings)
{
	// Bullet holds these two hooks as globals, so the averages apply to every Bullet world in the
	// process. Frictions of 0.2 and 0.8 meet as 0.5.
	gCalculateCombinedFrictionCallback = &CombineFrictionAverage;
	gCalculateCombinedRestitutionCallback = &CombineRestitutionAverage;

	CollisionConfiguration = MakeUnique<btDefaultCollisionConfiguration>();
	Dispatcher = MakeUnique<FPhysicsCollisionDispatcher>(CollisionConfiguration.Get());
	FPhysicsTriangleClipAlgorithm::Register(*Dispatcher, *CollisionConfiguration, TriangleClipContactFuncs, TriangleClipClosestFuncs);
	Broadphase = MakeUnique<btDbvtBroadphase>();
	Solver = MakeUnique<btSequentialImpulseConstraintSolver>();
	// The world keeps plain pointers to the four parts built above, so they must exist first and
	// outlive it.
	World = MakeUnique<btDiscreteDynamicsWorld>(Dispatcher.Get(), Broadphase.Get(), Solver.Get(), CollisionConfiguration.Get());
	World->getPairCache()->setOverlapFilterCallback(&PairFilter);
	// Objects that do not move keep their bounds; every move of one updates them itself.
	World->setForceUpdateAllAabbs(false);
	// Polyhedral shapes against hulls and triangles are clipped face to face (contact patches, not single points).
	World->getDispatchInfo().m_enableSatConvex = true;
	World->getSolverInfo().m_numIterations = 20;
	Gravity = PhysicsUnits::ToBulletPosition(Settings.Gravity);
	World->setGravity(Gravity);
	World->setInternalTickCallback(&FPhysSceneData::OnPreTick, this, true);
	World->setInternalTickCallback(&FPhysSceneData::OnPostTick, this, false);
}

FPhysSceneData::~FPhysSceneData()
{
	// A Bullet constraint refers to its two rigid bodies and wakes them on release, so constraints
	// go while the bodies still exist.
	for (int32 Index = 0; Index < Constraints.GetMaxIndex(); ++Index)
	{
		if (FPhysicsConstraint* Constraint = Constraints.GetAt(Index))
		{
			ReleaseBulletConstraint(*Constraint);
		}
	}
	for (int32 Index = 0; Index < Bodies.GetMaxIndex(); ++Index)
	{
		if (FPhysicsBody* Body = Bodies.GetAt(Index))
		{
			RemoveBodyObjects(*Body);
		}
	}
}

FPhysScene::FPhysScene(const FPhysSceneSettings& InSettings)
	: Data(MakeUnique<FPhysSceneData>(InSettings))
{
}

FPhysScene::~FPhysScene() = default;

const FPhysSceneSettings& FPhysScene::GetSettings() const
{
	return Data->Settings;
}

void FPhysScene::SetGravity(const FVector& Gravity)
{
	Data->Settings.Gravity = Gravity;
	Data->Gravity = PhysicsUnits::ToBulletPosition(Gravity);
	Data->World->setGravity(Data->Gravity);
	// RebuildBody opts bodies out of world gravity, so the world does not hand them the new value
	// and they get it here. Sleeping bodies take it without being woken.
	for (int32 Index = 0; Index < Data->Bodies.GetMaxIndex(); ++Index)
	{
		FPhysicsBody* Body = Data->Bodies.GetAt(Index);
		if (Body && Body->bSimulatingNow)
		{
			Body->Rigid->setGravity(Body->bEnableGravity ? Data->Gravity : btVector3(0, 0, 0));
		}
	}
}
