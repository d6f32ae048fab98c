/*
 * Answers queries for the Tip socket itself, leaves the transforms of other sockets to the base
 * class, and counts transform updates.
 */
#include "TestSceneComponent.h"

const FName UTestSceneComponent::TipSocket(TEXT("Tip"));

FTransform UTestSceneComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	if (InSocketName != TipSocket)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	if (TransformSpace == RTS_Component)
	{
		return TipRelativeTransform;
	}
	// The left transform applies first: with an unrotated, unscaled component at (100, 0, 0), the
	// default Tip lies at (100, 0, 50).
	return TipRelativeTransform * GetComponentTransform();
}

bool UTestSceneComponent::DoesSocketExist(FName InSocketName) const
{
	return InSocketName == TipSocket;
}

bool UTestSceneComponent::HasAnySockets() const
{
	return true;
}

void UTestSceneComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	++NumTransformUpdates;
}
