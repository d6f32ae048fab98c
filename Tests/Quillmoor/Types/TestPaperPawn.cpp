#include "TestPaperPawn.h"

#include "Components/SceneComponent.h"

ATestPaperPawn::ATestPaperPawn()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
}
