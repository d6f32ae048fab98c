/*
 * Builds an actor from a bare root and the stroke-following component, with no mesh or collision.
 */
#include "TestStrokeWalker.h"

#include "Components/SceneComponent.h"
#include "Components/StrokeFollowMovementComponent.h"

ATestStrokeWalker::ATestStrokeWalker()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	Walker = CreateDefaultSubobject<UStrokeFollowMovementComponent>(TEXT("Walker"));
}
