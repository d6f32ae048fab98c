/*
 * Gives the actor a bare scene component as its root.
 */
#include "Actors/Player/TeleportBlocker.h"

#include "Components/SceneComponent.h"

ATeleportBlocker::ATeleportBlocker()
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("ROOT")));
}
