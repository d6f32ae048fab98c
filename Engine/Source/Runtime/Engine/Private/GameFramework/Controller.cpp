/*
 * Links a controller and a pawn from both ends: the controller's Pawn and the pawn's controller
 * are set and cleared together. A new link is made only after both sides have dropped their old
 * partners.
 */
#include "GameFramework/Controller.h"

#include "GameFramework/Pawn.h"

AController::AController()
	: bIsPlayerController(false)
	, Pawn(nullptr)
{
}

void AController::Possess(APawn* InPawn)
{
	if (!IsValid(InPawn) || InPawn->IsActorBeingDestroyed())
	{
		return;
	}
	if (Pawn == InPawn)
	{
		return;
	}
	if (Pawn != nullptr)
	{
		UnPossess();
	}
	if (AController* Previous = InPawn->GetController())
	{
		Previous->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
}

void AController::UnPossess()
{
	APawn* Released = Pawn;
	if (Released == nullptr)
	{
		return;
	}
	// Cleared before the pawn is told, so code run by UnPossessed already sees a controller
	// without a pawn.
	SetPawn(nullptr);
	Released->UnPossessed();
}

bool AController::IsLocalController() const
{
	return bIsPlayerController;
}

void AController::SetPawn(APawn* InPawn)
{
	Pawn = InPawn;
}

void AController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	UnPossess();
	Super::EndPlay(EndPlayReason);
}
