/*
 * Keeps a pressed flag and a log of presses and releases, with "None" for a null controller.
 */
#include "TestCarriedSheet.h"

#include "Actors/Player/NativeMotionController.h"

void ATestCarriedSheet::Press_Implementation(ANativeMotionController* Controller)
{
	bPressed = true;
	Log.Add(FString(TEXT("Press:")) + (Controller != nullptr ? Controller->GetName() : FString(TEXT("None"))));
}

void ATestCarriedSheet::Release_Implementation(ANativeMotionController* Controller)
{
	bPressed = false;
	Log.Add(FString(TEXT("Release:")) + (Controller != nullptr ? Controller->GetName() : FString(TEXT("None"))));
}

// Ticks while pressed change neither the flag nor the log, so Log holds only presses and releases.
void ATestCarriedSheet::PressedTick_Implementation(float)
{
}

bool ATestCarriedSheet::IsPressed_Implementation() const
{
	return bPressed;
}
