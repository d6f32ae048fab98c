/*
 * Gives the start a plain scene component as its root, which holds its place and rotation in the
 * world.
 */
#include "GameFramework/PlayerStart.h"

#include "Components/SceneComponent.h"

APlayerStart::APlayerStart()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}
