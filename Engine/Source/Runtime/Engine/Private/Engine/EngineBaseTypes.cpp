/*
 * Holds a tick function's enabled state in three values, so the start-up default counts until the
 * state is set explicitly or registration settles it.
 */
#include "Engine/EngineBaseTypes.h"

FTickFunction::FTickFunction()
	: TickGroup(TG_PrePhysics)
	, bTickEvenWhenPaused(false)
	, bCanEverTick(false)
	, bStartWithTickEnabled(true)
	, TickInterval(0.f)
	, TickState(ETickState::Unset)
	, bRegistered(false)
{
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	TickState = bInEnabled ? ETickState::Enabled : ETickState::Disabled;
}

bool FTickFunction::IsTickFunctionEnabled() const
{
	if (TickState == ETickState::Unset)
	{
		return bStartWithTickEnabled;
	}
	return TickState == ETickState::Enabled;
}

void FTickFunction::RegisterTickFunction(bool bRegister)
{
	if (bRegister && TickState == ETickState::Unset)
	{
		// Settles the default once: later changes to bStartWithTickEnabled no longer matter, and
		// unregistering keeps the state.
		TickState = bStartWithTickEnabled ? ETickState::Enabled : ETickState::Disabled;
	}
	bRegistered = bRegister;
}
