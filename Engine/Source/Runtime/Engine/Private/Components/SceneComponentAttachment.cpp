/*
 * Links components into a tree through AttachParent on the child and AttachChildren on the parent.
 * SetupAttachment writes just the child's side before registration, while AttachToComponent and
 * DetachFromComponent change both sides, convert the relative transform by the given rules, then
 * refresh the world transform, physics and overlaps. The walks up the tree end at a null parent,
 * so they depend on the cycle checks made before linking.
 */
#include "Components/SceneComponent.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	if (!ensureMsgf(!IsRegistered(), TEXT("SetupAttachment cannot be used on %s: it is registered"), *GetName()))
	{
		return;
	}
	if (!ensureMsgf(InParent != this, TEXT("%s cannot be attached to itself"), *GetName()))
	{
		return;
	}
	// If the new parent already sits below this component, the parent walks would never end.
	if (!ensureMsgf(InParent == nullptr || !InParent->IsAttachedTo(this), TEXT("Attaching %s would form a cycle"), *GetName()))
	{
		return;
	}
	// The parent's AttachChildren is not touched until OnRegister calls AttachToComponent.
	AttachParent = InParent;
	AttachSocketName = InSocketName;
}

bool USceneComponent::AttachToComponentChecks(USceneComponent* InParent, FName) const
{
	if (InParent == nullptr || InParent == this)
	{
		return false;
	}
	const AActor* MyActor = GetOwner();
	// An actor's root may not hang under a component of the same actor, though it may attach to
	// another actor's component.
	if (MyActor != nullptr && MyActor == InParent->GetOwner() && MyActor->GetRootComponent() == this)
	{
		return false;
	}
	return !InParent->IsAttachedTo(this);
}

bool USceneComponent::AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules, FName InSocketName)
{
	// The Contains test tells a completed link from one that SetupAttachment merely recorded; the
	// latter must carry on to be entered in the list.
	if (InParent == AttachParent && InSocketName == AttachSocketName && InParent != nullptr && InParent->AttachChildren.Contains(this))
	{
		return true;
	}
	if (!AttachToComponentChecks(InParent, InSocketName))
	{
		return false;
	}
	// The KeepWorld rules read ComponentToWorld after the link has changed, so it has to be
	// computed beforehand.
	ConditionalUpdateComponentToWorld();

	if (AttachParent != nullptr && AttachParent->AttachChildren.Contains(this))
	{
		DetachFromComponent(FDetachmentTransformRules(AttachmentRules, false));
	}

	AttachParent = InParent;
	AttachSocketName = InSocketName;
	OnAttachmentChanged();
	InParent->AttachChildren.Add(this);
	InParent->OnChildAttached(this);

	// The rules rewrite the relative values while ComponentToWorld still holds the old placement;
	// the update must therefore come after them.
	ApplyAttachmentRules(AttachmentRules);
	UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);

	if (UPrimitiveComponent* PrimitiveComponent = Cast<UPrimitiveComponent>(this))
	{
		if (AttachmentRules.bWeldSimulatedBodies)
		{
			PrimitiveComponent->WeldTo(InParent, InSocketName);
		}
		else if (PrimitiveComponent->BodyInstance.bSimulatePhysics && IsRegistered())
		{
			if (PrimitiveComponent->KeepsSimulatingWhenAttached())
			{
				// It keeps simulating; its body follows the parent while attached.
				PrimitiveComponent->BodyInstance.UpdateBodyType();
			}
			else
			{
				// Attached without welding, a simulated body stops simulating and follows its parent.
				PrimitiveComponent->SetSimulatePhysics(false);
			}
		}
	}
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
	return true;
}

void USceneComponent::ApplyAttachmentRules(const FAttachmentTransformRules& AttachmentRules)
{
	const FTransform ParentToWorld = GetParentSocketTransform();
	// With unrotated, unscaled transforms, a parent at X 100 and this component at X 150 give a
	// relative X of 50.
	const FTransform RelativeTM = ComponentToWorld.GetRelativeTransform(ParentToWorld);

	switch (AttachmentRules.LocationRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		RelativeLocation = RelativeTM.GetTranslation();
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeLocation = FVector::ZeroVector;
		break;
	}

	switch (AttachmentRules.RotationRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		// Rotation goes through the helper instead of RelativeTM, so without mirroring it is a
		// plain quaternion product unaffected by scale.
		SetRelativeRotationExact(GetRelativeRotationFromWorld(ComponentToWorld.GetRotation()));
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeRotation = FRotator::ZeroRotator;
		break;
	}

	switch (AttachmentRules.ScaleRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		RelativeScale3D = RelativeTM.GetScale3D();
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeScale3D = FVector(1.f);
		break;
	}
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (AttachParent == nullptr)
	{
		return;
	}
	ConditionalUpdateComponentToWorld();
	if (UPrimitiveComponent* PrimitiveComponent = Cast<UPrimitiveComponent>(this))
	{
		// Done while AttachParent still names the old parent, which is cleared further down.
		PrimitiveComponent->UnWeldFromParent();
	}

	USceneComponent* OldParent = AttachParent;
	// A link that was only recorded has no entry to remove; the rest of the detach still clears
	// it.
	OldParent->AttachChildren.RemoveSingle(this);
	OldParent->OnChildDetached(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	// The old parent's hook ran with AttachParent still set; this one runs with the link already
	// cleared.
	OnAttachmentChanged();

	// Without a parent, relative and world values coincide, so KeepWorld copies the world part
	// over. A part that keeps its relative value has that number read as a world value from now
	// on.
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		RelativeLocation = ComponentToWorld.GetTranslation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		SetRelativeRotationExact(ComponentToWorld.GetRotation());
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		RelativeScale3D = ComponentToWorld.GetScale3D();
	}
	UpdateComponentToWorld();
	if (UPrimitiveComponent* PrimitiveComponent = Cast<UPrimitiveComponent>(this))
	{
		if (PrimitiveComponent->KeepsSimulatingWhenAttached())
		{
			// Let go by its parent, a simulating body moves by itself again.
			PrimitiveComponent->BodyInstance.UpdateBodyType();
		}
	}
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

void USceneComponent::OnAttachmentChanged()
{
}

void USceneComponent::OnChildAttached(USceneComponent*)
{
}

void USceneComponent::OnChildDetached(USceneComponent*)
{
}

int32 USceneComponent::GetNumChildrenComponents() const
{
	return AttachChildren.Num();
}

USceneComponent* USceneComponent::GetChildComponent(int32 ChildIndex) const
{
	return AttachChildren.IsValidIndex(ChildIndex) ? AttachChildren[ChildIndex] : nullptr;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	Children.Reset();
	Children.Append(AttachChildren);
	if (bIncludeAllDescendants)
	{
		// Num() is read again on each pass, so the appended entries are visited too, level by
		// level. If this component has children B and C, and B has child D, the result is B, C, D.
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			Children.Append(Children[Index]->AttachChildren);
		}
	}
}

void USceneComponent::GetParentComponents(TArray<USceneComponent*>& Parents) const
{
	Parents.Reset();
	for (USceneComponent* Parent = AttachParent; Parent != nullptr; Parent = Parent->AttachParent)
	{
		Parents.Add(Parent);
	}
}

bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	if (TestComp == nullptr)
	{
		return false;
	}
	// The walk starts at the parent, so a component does not count as attached to itself; the
	// attach checks test that case separately.
	for (const USceneComponent* Parent = AttachParent; Parent != nullptr; Parent = Parent->AttachParent)
	{
		if (Parent == TestComp)
		{
			return true;
		}
	}
	return false;
}

USceneComponent* USceneComponent::GetAttachmentRoot() const
{
	const USceneComponent* Top = this;
	while (Top->AttachParent != nullptr)
	{
		Top = Top->AttachParent;
	}
	return const_cast<USceneComponent*>(Top);
}

AActor* USceneComponent::GetAttachmentRootActor() const
{
	return GetAttachmentRoot()->GetOwner();
}
