/*
 * Maps the local Destination to world space through the root: an unrotated root at (100,0,0) with
 * scale 2 turns (10,0,0) into (120,0,0).
 */
#include "Actors/Player/TeleportationPortalActor.h"

#include "Components/SceneComponent.h"

ATeleportationPortalActor::ATeleportationPortalActor()
	: CollisionObject(nullptr)
	, Destination(FVector::ZeroVector)
{
}

FVector ATeleportationPortalActor::GetDestinationLocation() const
{
	const USceneComponent* Root = GetRootComponent();
	return Root != nullptr ? Root->GetComponentTransform().TransformPosition(Destination) : Destination;
}
