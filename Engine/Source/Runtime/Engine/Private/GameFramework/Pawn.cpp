/*
 * Keeps the pawn's side of possession and the input component that lives as long as it. The
 * controller calls PossessedBy and UnPossessed, and a player controller also calls
 * PawnClientRestart, which builds the input component.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"
#include "UObject/UObjectGlobals.h"

APawn::APawn()
	: AutoPossessPlayer(EAutoReceiveInput::Disabled)
	, Controller(nullptr)
{
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
	DestroyPlayerInputComponent();
}

void APawn::PawnClientRestart()
{
	// Repeated restarts keep the existing component, so the bindings are not set up twice.
	if (InputComponent != nullptr)
	{
		return;
	}
	InputComponent = CreatePlayerInputComponent();
	if (InputComponent != nullptr)
	{
		SetupPlayerInputComponent(InputComponent);
		InputComponent->RegisterComponent();
	}
}

bool APawn::IsControlled() const
{
	return Controller != nullptr;
}

bool APawn::IsPlayerControlled() const
{
	return Controller != nullptr && Controller->IsPlayerController();
}

bool APawn::IsLocallyControlled() const
{
	return Controller != nullptr && Controller->IsLocalController();
}

void APawn::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (Controller != nullptr)
	{
		// Goes through the controller so that its Pawn pointer is cleared too; it calls back into
		// UnPossessed, which clears Controller and destroys the input component.
		Controller->UnPossess();
	}
	Super::EndPlay(EndPlayReason);
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	// A destroyed input component keeps its name until the world is torn down.
	const FName Name = MakeUniqueObjectName(this, UInputComponent::StaticClass(), TEXT("PawnInputComponent"));
	return NewObject<UInputComponent>(this, UInputComponent::StaticClass(), Name);
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent != nullptr)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}

void APawn::SetupPlayerInputComponent(UInputComponent*)
{
}
