/*
 * Adds a hand component and a direct way to pick an object up.
 */
#include "TestMotionController.h"

#include "Actors/Paper/PaperActor.h"
#include "Components/SceneComponent.h"
#include "Interfaces/Grabable.h"

ATestMotionController::ATestMotionController()
{
	Hand = CreateDefaultSubobject<USceneComponent>(TEXT("HAND"));
	Hand->SetupAttachment(GetRootComponent());
}

bool ATestMotionController::Hold(APaperActor* Object)
{
	const bool bAccepted = IGrabable::Execute_Pickup(Object, this, Hand);
	if (bAccepted)
	{
		// Set only on acceptance, so a refused pickup leaves the previous held object in place.
		HeldActor = Object;
	}
	return bAccepted;
}
