/*
 * Creates and destroys the component's physics body and keeps body and component in the same
 * place. Component moves reach the body through OnUpdateTransform, and simulated motion comes back
 * through SyncComponentToRBPhysics. A weld is remembered in WeldParent and carried out by
 * ApplyWeld, so it can be requested before the body exists and is applied again when bodies are
 * made.
 */
#include "Components/PrimitiveComponent.h"

#include "AI/Navigation/NavigationSystem.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"
#include "PhysicsEngine/BodySetup.h"

// The component's body: made at registration from GetBodySetup, moved with the component, welded to its parent.

UBodySetup* UPrimitiveComponent::GetBodySetup()
{
	// Null means no body: OnCreatePhysicsState then stops before InitBody.
	return nullptr;
}

void UPrimitiveComponent::OnCreatePhysicsState()
{
	Super::OnCreatePhysicsState();
	UWorld* World = GetWorld();
	FPhysScene* Scene = World != nullptr ? World->GetPhysicsScene() : nullptr;
	UBodySetup* Setup = Scene != nullptr ? GetBodySetup() : nullptr;
	if (Setup == nullptr)
	{
		return;
	}
	BodyInstance.InitBody(Setup, GetComponentTransform(), this, Scene);

	// A simulated body moves by itself: in a game it stays attached only when welded.
	if (BodyInstance.bSimulatePhysics && GetAttachParent() != nullptr && !IsWelded() && !KeepsSimulatingWhenAttached() && World->IsGameWorld())
	{
		// The world transform is kept, so the body just created there still matches the component.
		DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	// Needs the body from InitBody. The component's own weld comes before its children's, so that
	// they find the body it is now welded into.
	ApplyWeld();
	WeldChildrenAgain();

	// A body made again during play (new geometry) takes up its overlaps at once.
	if (HasBegunPlay())
	{
		UpdateOwnOverlaps(true);
	}
}

bool UPrimitiveComponent::MovePhysicsTriMeshVertices()
{
	// On failure nothing else is refreshed, and the caller learns from false that the vertices
	// were not moved.
	if (!IsPhysicsStateCreated() || !BodyInstance.UpdateTriMeshVertices(GetBodySetup()))
	{
		return false;
	}
	if (HasBegunPlay())
	{
		UpdateOwnOverlaps(true);
	}
	UNavigationSystem::UpdateComponentInNavOctree(*this);
	return true;
}

void UPrimitiveComponent::OnDestroyPhysicsState()
{
	BodyInstance.TermBody();
	Super::OnDestroyPhysicsState();
}

void UPrimitiveComponent::SendPhysicsTransform(ETeleportType Teleport)
{
	BodyInstance.SetBodyTransform(GetComponentTransform(), Teleport);
}

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	// SkipPhysicsUpdate marks moves that must not be sent to the body.
	if (EnumHasAnyFlags(UpdateTransformFlags, EUpdateTransformFlags::SkipPhysicsUpdate) || !BodyInstance.IsValidBodyInstance())
	{
		return;
	}
	// A welded body moves with the body it is welded into.
	if (BodyInstance.GetWeldParent() != nullptr && EnumHasAnyFlags(UpdateTransformFlags, EUpdateTransformFlags::PropagateFromParent))
	{
		// Other moves of a welded component are its own and still go to the body below.
		return;
	}
	SendPhysicsTransform(Teleport);
}

void UPrimitiveComponent::SyncComponentToRBPhysics()
{
	// A welded body does not drive its component, which follows its attach parent instead.
	if (!IsRegistered() || !BodyInstance.IsValidBodyInstance() || BodyInstance.GetWeldParent() != nullptr)
	{
		return;
	}
	const FTransform BodyTransform = BodyInstance.GetUnrealWorldTransform();
	// Only location and rotation come from the body. The true argument skips the physics update,
	// otherwise the pose would be sent straight back to the body it came from.
	InternalSetWorldLocationAndRotation(BodyTransform.GetTranslation(), BodyTransform.GetRotation(), true, ETeleportType::None);
}

// Welding.

void UPrimitiveComponent::WeldTo(USceneComponent* InParent, FName InSocketName)
{
	// Attach first: ApplyWeld searches the attach parents and uses WeldParent just as a sign that
	// a weld is wanted. Without a body the request waits for OnCreatePhysicsState.
	WeldParent = InParent;
	WeldSocketName = InSocketName;
	ApplyWeld();
}

void UPrimitiveComponent::UnWeldFromParent()
{
	if (FBodyInstance* Parent = BodyInstance.GetWeldParent())
	{
		// Done before the request is cleared and the children are welded again, so that they no
		// longer find the old parent body through this one.
		Parent->UnWeld(&BodyInstance);
	}
	WeldParent = nullptr;
	WeldSocketName = NAME_None;
	// What was welded to this component is welded into its body now.
	WeldChildrenAgain();
}

void UPrimitiveComponent::ApplyWeld()
{
	if (WeldParent == nullptr || !BodyInstance.IsValidBodyInstance())
	{
		return;
	}
	UPrimitiveComponent* ParentPrimitive = nullptr;
	// Takes the nearest attach ancestor with a valid body. For a box under a plain scene component
	// under a hull, the scene component is passed over and the hull is used.
	for (USceneComponent* Parent = GetAttachParent(); Parent != nullptr; Parent = Parent->GetAttachParent())
	{
		UPrimitiveComponent* Candidate = Cast<UPrimitiveComponent>(Parent);
		if (Candidate != nullptr && Candidate->BodyInstance.IsValidBodyInstance())
		{
			ParentPrimitive = Candidate;
			break;
		}
	}
	if (ParentPrimitive == nullptr)
	{
		return;
	}
	// If the ancestor is itself welded, this is the body it is welded into, so a chain of welds
	// shares one target.
	FBodyInstance* Target = ParentPrimitive->GetBodyInstance(NAME_None, true);
	FBodyInstance* Current = BodyInstance.GetWeldParent();
	// Makes repeated calls harmless, which WeldChildrenAgain relies on.
	if (Current == Target)
	{
		return;
	}
	if (Current != nullptr)
	{
		// Leave the old body before joining the new one, so that the shape does not belong to
		// both.
		Current->UnWeld(&BodyInstance);
	}
	// The offset is relative to the ancestor: with no rotation or scale, a child at X 150 under a
	// parent at X 100 gets 50.
	ParentPrimitive->BodyInstance.Weld(&BodyInstance, GetComponentTransform().GetRelativeTransform(ParentPrimitive->GetComponentTransform()));
}

void UPrimitiveComponent::WeldChildrenAgain()
{
	TArray<USceneComponent*> Descendants;
	// True includes children of children, since a weld can reach past components without a body.
	GetChildrenComponents(true, Descendants);
	for (USceneComponent* Descendant : Descendants)
	{
		UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Descendant);
		if (Primitive != nullptr && Primitive->IsWelded())
		{
			Primitive->ApplyWeld();
		}
	}
}

FBodyInstance* UPrimitiveComponent::GetBodyInstance(FName, bool bGetWelded) const
{
	FBodyInstance* WeldedInto = BodyInstance.GetWeldParent();
	// Returns the body welded into when asked for and present, otherwise the component's own, even
	// if that is not valid yet. The const_cast lets const readers and the setters share this one
	// lookup.
	return bGetWelded && WeldedInto != nullptr ? WeldedInto : const_cast<FBodyInstance*>(&BodyInstance);
}
