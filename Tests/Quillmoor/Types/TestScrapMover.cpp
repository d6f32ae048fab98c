/*
 * Builds a bare root and a movement component that stays idle until a test activates it.
 */
#include "TestScrapMover.h"

#include "Components/SceneComponent.h"
#include "Components/ScrapMovementComponent.h"

ATestScrapMover::ATestScrapMover()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	Movement = CreateDefaultSubobject<UScrapMovementComponent>(TEXT("Movement"));
	Movement->bAutoActivate = false;
}
