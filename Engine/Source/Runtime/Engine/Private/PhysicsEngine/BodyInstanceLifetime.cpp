/*
 * Manages the body's life in a physics scene, from InitBody to TermBody, and its geometry,
 * placement, traces and welds. SceneState holds the link: scene, handle, setup and weld relations.
 * Methods check IsValidBodyInstance before using the scene, and return neutral values or do
 * nothing when there is no body. Weld links are kept on both sides, parent and child, and must
 * change together.
 */
#include "PhysicsEngine/BodyInstance.h"

#include "Collision/CollisionConversions.h"
#include "Components/PrimitiveComponent.h"
#include "Physics/PhysScene.h"
#include "PhysicsEngine/BodySetup.h"

// The body in the scene: making and destroying it, its geometry, its transform, traces and welds.

namespace
{
	/** How a body that does not simulate moves: kinematic when its component may move, static otherwise. */
	EPhysicsBodyType GetBodyType(const FBodyInstance& Body)
	{
		if (Body.ShouldBodyMoveBySimulation())
		{
			return EPhysicsBodyType::Simulated;
		}
		const UPrimitiveComponent* Component = Body.OwnerComponent.Get();
		return Component != nullptr && !Component->IsMoveable() ? EPhysicsBodyType::Static : EPhysicsBodyType::Kinematic;
	}
}

void FBodyInstance::InitBody(UBodySetup* Setup, const FTransform& Transform, UPrimitiveComponent* PrimComp, FPhysScene* InScene)
{
	// Both the setup and the scene are required; the component may be null.
	check(Setup != nullptr && InScene != nullptr);
	if (IsValidBodyInstance())
	{
		TermBody();
	}
	// The owner must be set before the description is filled, since GetBodyType and
	// MakeCollisionFilter read it.
	OwnerComponent = PrimComp;
	SceneState.Scene = InScene;
	SceneState.BodySetup = Setup;

	FPhysicsBodyDesc Desc;
	Desc.AggGeom = Setup->AggGeom;
	Setup->GetTriMeshCollisionData(Desc.TriMesh);
	Desc.bUseComplexAsSimple = Setup->UsesComplexAsSimple();
	Desc.Transform = Transform;
	Desc.BodyType = GetBodyType(*this);
	Desc.Filter = MakeCollisionFilter();
	Desc.bEnableGravity = bEnableGravity;
	Desc.bStartAwake = bStartAwake;
	Desc.bNotifyRigidBodyCollision = bNotifyRigidBodyCollision;
	Desc.bOverrideMass = bOverrideMass;
	Desc.MassInKgOverride = MassInKgOverride;
	Desc.MassScale = MassScale;
	Desc.LinearDamping = LinearDamping;
	Desc.AngularDamping = AngularDamping;
	Desc.UserData = PrimComp;
	SceneState.Handle = InScene->CreateBody(Desc);
}

void FBodyInstance::TermBody()
{
	// Links are raw pointers, so both directions are cut before this body goes; otherwise a parent
	// or child would keep pointing at it.
	if (SceneState.WeldParent != nullptr)
	{
		SceneState.WeldParent->SceneState.WeldChildren.Remove(this);
		SceneState.WeldParent = nullptr;
	}
	// The scene welds the children out with the body.
	for (FBodyInstance* Child : SceneState.WeldChildren)
	{
		Child->SceneState.WeldParent = nullptr;
	}
	SceneState.WeldChildren.Reset();
	if (SceneState.Scene != nullptr)
	{
		SceneState.Scene->DestroyBody(SceneState.Handle);
	}
	// Cleared state makes a second call harmless, as the scene is then null.
	SceneState.Scene = nullptr;
	SceneState.Handle.Invalidate();
	SceneState.BodySetup = nullptr;
}

bool FBodyInstance::IsValidBodyInstance() const
{
	// The scene is asked as well, because a handle can outlive the body it named.
	return SceneState.Scene != nullptr && SceneState.Scene->IsValidBody(SceneState.Handle);
}

UBodySetup* FBodyInstance::GetBodySetup() const
{
	return SceneState.BodySetup.Get();
}

void FBodyInstance::UpdateBodyGeometry(UBodySetup* Setup)
{
	if (!IsValidBodyInstance() || Setup == nullptr)
	{
		return;
	}
	SceneState.BodySetup = Setup;
	FTriMeshCollisionData TriMesh;
	Setup->GetTriMeshCollisionData(TriMesh);
	SceneState.Scene->SetUseComplexAsSimple(SceneState.Handle, Setup->UsesComplexAsSimple());
	SceneState.Scene->SetBodyGeometry(SceneState.Handle, Setup->AggGeom, TriMesh);
}

bool FBodyInstance::UpdateTriMeshVertices(UBodySetup* Setup)
{
	// Moving vertices in place works just for the setup and complex-as-simple mode the body
	// already has. On false the caller can rebuild through UpdateBodyGeometry.
	if (!IsValidBodyInstance() || Setup == nullptr || Setup != SceneState.BodySetup.Get() || Setup->UsesComplexAsSimple() != SceneState.Scene->GetUseComplexAsSimple(SceneState.Handle))
	{
		return false;
	}
	FTriMeshCollisionData TriMesh;
	Setup->GetTriMeshCollisionData(TriMesh);
	return SceneState.Scene->MoveBodyTriMeshVertices(SceneState.Handle, TriMesh);
}

void FBodyInstance::SetBodyTransform(const FTransform& NewTransform, ETeleportType Teleport)
{
	if (!IsValidBodyInstance())
	{
		return;
	}
	SceneState.Scene->SetBodyTransform(SceneState.Handle, NewTransform, Teleport != ETeleportType::None);
	// Both teleport kinds move the body as a teleport, but ResetPhysics also stops it, if it is
	// simulating.
	if (Teleport == ETeleportType::ResetPhysics && SceneState.Scene->IsSimulating(SceneState.Handle))
	{
		SceneState.Scene->SetLinearVelocity(SceneState.Handle, FVector::ZeroVector);
		SceneState.Scene->SetAngularVelocityInDegrees(SceneState.Handle, FVector::ZeroVector);
	}
}

FTransform FBodyInstance::GetUnrealWorldTransform() const
{
	return IsValidBodyInstance() ? SceneState.Scene->GetBodyTransform(SceneState.Handle) : FTransform::Identity;
}

FBox FBodyInstance::GetBodyBounds() const
{
	// Without a body the box is marked invalid, unlike a zero-sized box at the origin.
	return IsValidBodyInstance() ? SceneState.Scene->GetBodyBounds(SceneState.Handle) : FBox(ForceInit);
}

bool FBodyInstance::LineTrace(FHitResult& OutHit, const FVector& Start, const FVector& End, bool bTraceComplex, bool bReturnFaceIndex) const
{
	// The result is reset before any test, so a miss still carries the ray and a time of 1.
	OutHit = FHitResult(1.f);
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	FPhysicsHit Hit;
	if (!IsValidBodyInstance() || !SceneState.Scene->LineTraceBody(Hit, SceneState.Handle, Start, End, bTraceComplex))
	{
		return false;
	}
	CollisionConversions::ConvertHit(Hit, bReturnFaceIndex, OutHit);
	return true;
}

bool FBodyInstance::Weld(FBodyInstance* Body, const FTransform& RelativeTM)
{
	if (Body == nullptr || Body == this || !IsValidBodyInstance() || !Body->IsValidBodyInstance() || Body->SceneState.Scene != SceneState.Scene)
	{
		return false;
	}
	// Bodies weld into the top of a weld chain, as the scene does.
	FBodyInstance* Root = this;
	while (Root->SceneState.WeldParent != nullptr)
	{
		Root = Root->SceneState.WeldParent;
	}
	// Reached when this body is already welded into Body; going on would make a loop.
	if (Root == Body)
	{
		return false;
	}
	// RelativeTM places Body relative to this body, but the scene needs it relative to the root.
	// With the root at X 100, this at 150 and an offset of 20, Body belongs at 170, which is 70
	// from the root.
	const FTransform RootRelative = (RelativeTM * GetUnrealWorldTransform()).GetRelativeTransform(Root->GetUnrealWorldTransform());
	// The links change after the scene has agreed, so a refusal leaves them as they were.
	if (!SceneState.Scene->WeldBody(Root->SceneState.Handle, Body->SceneState.Handle, RootRelative))
	{
		return false;
	}
	// Body may still be listed under an earlier parent and must leave that list first.
	if (Body->SceneState.WeldParent != nullptr)
	{
		Body->SceneState.WeldParent->SceneState.WeldChildren.Remove(Body);
	}
	Body->SceneState.WeldParent = Root;
	Root->SceneState.WeldChildren.AddUnique(Body);
	// What was welded into Body is now part of Root.
	for (FBodyInstance* Grandchild : Body->SceneState.WeldChildren)
	{
		// Children move directly under the root, which keeps weld trees one level deep.
		Grandchild->SceneState.WeldParent = Root;
		Root->SceneState.WeldChildren.AddUnique(Grandchild);
	}
	Body->SceneState.WeldChildren.Reset();
	return true;
}

void FBodyInstance::UnWeld(FBodyInstance* Body)
{
	// Weld records the root as the parent, so this has to be called on the root, not on the body
	// Weld was called on if that was itself welded. Bodies that came in with Body stay with the
	// root.
	if (Body == nullptr || Body->SceneState.WeldParent != this)
	{
		return;
	}
	if (Body->IsValidBodyInstance())
	{
		Body->SceneState.Scene->UnweldBody(Body->SceneState.Handle);
	}
	SceneState.WeldChildren.Remove(Body);
	Body->SceneState.WeldParent = nullptr;
}
