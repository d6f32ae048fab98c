/*
 * Binds two actions that the test pawn also binds, so the log shows which presses reach both.
 */
#include "FrameworkTestPlayerController.h"

#include "Components/InputComponent.h"
#include "TestEventLog.h"

void AFrameworkTestPlayerController::SetupInputComponent()
{
	// The base class creates InputComponent, so it must run before the bindings.
	Super::SetupInputComponent();
	InputComponent->BindAction(TEXT("Use"), IE_Pressed, this, &AFrameworkTestPlayerController::Use);
	InputComponent->BindAction(TEXT("Look"), IE_Pressed, this, &AFrameworkTestPlayerController::Look).bConsumeInput = false;
}

void AFrameworkTestPlayerController::Use()
{
	FTestEventLog::Add(TEXT("Controller.Use"));
}

void AFrameworkTestPlayerController::Look()
{
	FTestEventLog::Add(TEXT("Controller.Look"));
}
