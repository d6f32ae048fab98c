/*
 * Collects action events and axis values between ticks, then delivers them to a stack of input
 * components. Actions are delivered once, while an axis holds its last value until a new one
 * arrives or the keys are flushed. Delivery first decides which handlers to call, from the top of
 * the stack down, and only then calls them.
 */
#include "GameFramework/PlayerInput.h"

void UPlayerInput::InputAction(FName ActionName, EInputEvent Event)
{
	QueuedActions.Add({ActionName, Event});
}

void UPlayerInput::InputAxis(FName AxisName, float Value)
{
	// Several values for one axis before the next processing collapse into the last one.
	PendingAxes.Add(AxisName, Value);
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputStack, bool bGamePaused)
{
	for (const TPair<FName, float>& Pending : PendingAxes)
	{
		HeldAxes.Add(Pending.Key, Pending.Value);
	}
	PendingAxes.Reset();
	// Emptied before any handler runs, so an action queued by a handler waits for the next call.
	const TArray<FQueuedAction> Actions = MoveTemp(QueuedActions);
	QueuedActions.Reset();

	TArray<UInputComponent*> Stack;
	// The top of the stack is the last entry, so the order is reversed here.
	for (int32 Index = InputStack.Num() - 1; Index >= 0; --Index)
	{
		if (IsValid(InputStack[Index]))
		{
			Stack.Add(InputStack[Index]);
		}
	}

	TArray<TPair<FInputAxisHandlerSignature, float>> AxisCalls;
	TSet<FName> ConsumedAxes;
	for (UInputComponent* Component : Stack)
	{
		for (FInputAxisBinding& Binding : Component->AxisBindings)
		{
			if (bGamePaused && !Binding.bExecuteWhenPaused)
			{
				continue;
			}
			// An axis consumed higher up reads 0 here, and the delegate is still called with that
			// 0.
			Binding.AxisValue = ConsumedAxes.Contains(Binding.AxisName) ? 0.f : GetHeldAxisValue(Binding.AxisName);
			if (Binding.AxisDelegate.IsBound())
			{
				AxisCalls.Emplace(Binding.AxisDelegate, Binding.AxisValue);
			}
		}
		// A second pass, so that consuming an axis hides it from lower components but not from
		// other bindings of the same component.
		for (const FInputAxisBinding& Binding : Component->AxisBindings)
		{
			if (Binding.bConsumeInput && (!bGamePaused || Binding.bExecuteWhenPaused))
			{
				ConsumedAxes.Add(Binding.AxisName);
			}
		}
	}

	TArray<FInputActionHandlerSignature> ActionHandlers;
	for (const FQueuedAction& Action : Actions)
	{
		for (UInputComponent* Component : Stack)
		{
			bool bConsumed = false;
			for (int32 Index = 0; Index < Component->GetNumActionBindings(); ++Index)
			{
				const FInputActionBinding& Binding = Component->GetActionBinding(Index);
				if (Binding.GetActionName() != Action.ActionName || Binding.KeyEvent != Action.Event
					|| (bGamePaused && !Binding.bExecuteWhenPaused))
				{
					continue;
				}
				ActionHandlers.Add(Binding.ActionDelegate);
				bConsumed |= Binding.bConsumeInput;
			}
			// Checked after the whole component, so all its matching bindings fire before lower
			// ones are cut off.
			if (bConsumed)
			{
				break;
			}
		}
	}

	// Handlers run last, from copied delegates, because they may change bindings or possess
	// another pawn, which destroys an input component.
	for (const FInputActionHandlerSignature& Handler : ActionHandlers)
	{
		Handler.ExecuteIfBound();
	}
	for (const TPair<FInputAxisHandlerSignature, float>& Call : AxisCalls)
	{
		Call.Key.ExecuteIfBound(Call.Value);
	}
}

void UPlayerInput::FlushPressedKeys()
{
	QueuedActions.Reset();
	HeldAxes.Reset();
	PendingAxes.Reset();
}

float UPlayerInput::GetHeldAxisValue(FName AxisName) const
{
	const float* Value = HeldAxes.Find(AxisName);
	return Value != nullptr ? *Value : 0.f;
}
