/*
 * Sets up the defaults of a primitive component, passes blocking hits on and keeps its override
 * materials. Setters compare before they write, so an unchanged value does not dirty the render
 * state.
 */
#include "Components/PrimitiveComponent.h"

#include "GameFramework/Actor.h"

UPrimitiveComponent::UPrimitiveComponent()
	: bGenerateOverlapEvents(true)
	, CastShadow(false)
	, bReceivesDecals(true)
	, WeldParent(nullptr)
	, bUpdatingOverlaps(false)
	, bPendingOverlapUpdate(false)
{
	bCanEverAffectNavigation = true;
	BodyInstance.OwnerComponent = this;
}

bool UPrimitiveComponent::ShouldCreatePhysicsState() const
{
	return IsRegistered() && !IsBeingDestroyed();
}

void UPrimitiveComponent::OnActorEnableCollisionChanged()
{
	// IsCollisionEnabled also depends on the actor's switch, so flipping it has the same effects
	// as changing this component's own settings.
	OnComponentCollisionSettingsChanged();
}

void UPrimitiveComponent::DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit)
{
	UPrimitiveComponent* OtherComponent = BlockingHit.GetComponent();
	Owner.NotifyHit(this, BlockingHit.GetActor(), OtherComponent, true, BlockingHit.ImpactPoint, BlockingHit.ImpactNormal, FVector::ZeroVector,
		BlockingHit);
	// The actor is told first, and its handler may destroy this component, so validity is checked
	// again before the broadcast.
	if (IsValid(this))
	{
		OnComponentHit.Broadcast(this, BlockingHit.GetActor(), OtherComponent, FVector::ZeroVector, BlockingHit);
	}
}

void UPrimitiveComponent::SetCastShadow(bool NewCastShadow)
{
	if (static_cast<bool>(CastShadow) != NewCastShadow)
	{
		CastShadow = NewCastShadow;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetReceivesDecals(bool bNewReceivesDecals)
{
	if (static_cast<bool>(bReceivesDecals) != bNewReceivesDecals)
	{
		bReceivesDecals = bNewReceivesDecals;
		MarkRenderStateDirty();
	}
}

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32 ElementIndex) const
{
	// An index outside the array, negative ones included, gives null.
	return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex] : nullptr;
}

void UPrimitiveComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (ElementIndex >= OverrideMaterials.Num())
	{
		// Fills the gap with null: setting slot 2 of an empty array makes three entries, with 0
		// and 1 empty. GetNumMaterials then returns 3.
		OverrideMaterials.SetNumZeroed(ElementIndex + 1);
	}
	if (OverrideMaterials[ElementIndex] != Material)
	{
		OverrideMaterials[ElementIndex] = Material;
		MarkRenderStateDirty();
	}
}

int32 UPrimitiveComponent::GetNumMaterials() const
{
	return OverrideMaterials.Num();
}
