/*
 * Points Root at the component the parent constructor left as root.
 */
#include "TestPaperPawn.h"

#include "Components/SceneComponent.h"

ATestPaperPawn::ATestPaperPawn()
{
	Root = GetRootComponent();
}
