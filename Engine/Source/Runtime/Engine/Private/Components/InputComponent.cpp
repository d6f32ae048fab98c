/*
 * Keeps axis and action bindings in separate lists and answers queries about them.
 */
#include "Components/InputComponent.h"

FInputAxisBinding& UInputComponent::BindAxis(const FName AxisName)
{
	// The reference points into the array's storage, so it does not outlive growth of
	// AxisBindings.
	return AxisBindings.Emplace_GetRef(AxisName);
}

FInputActionBinding& UInputComponent::AddActionBinding(const FInputActionBinding& Binding)
{
	// Each action binding is a shared copy, so the returned reference survives growth of the
	// array.
	ActionBindings.Add(MakeShared<FInputActionBinding>(Binding));
	return *ActionBindings.Last();
}

void UInputComponent::ClearActionBindings()
{
	ActionBindings.Reset();
}

float UInputComponent::GetAxisValue(const FName AxisName) const
{
	for (const FInputAxisBinding& Binding : AxisBindings)
	{
		if (Binding.AxisName == AxisName)
		{
			return Binding.AxisValue;
		}
	}
	// An axis without a binding reads as 0, like one at rest.
	return 0.f;
}

bool UInputComponent::HasBindings() const
{
	return ActionBindings.Num() > 0 || AxisBindings.Num() > 0;
}
