#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "UObject/Object.h"

#include "PlayerInput.generated.h"

/**
 * The input of a player: the events of named actions that arrived since the last frame, and the value each named
 * axis is held at. The headless platform has no keys: tests and the player program send actions and axes by name,
 * and they reach the bindings at the start of the next frame, when the player controller processes its input stack.
 */
UCLASS(Transient, config = Input)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	/** Queues an event of an action for the next frame. */
	void InputAction(FName ActionName, EInputEvent Event);

	/** Holds an axis at Value from the next frame on, until another value is sent. */
	void InputAxis(FName AxisName, float Value);

	/**
	 * Runs the queued events and the held axes through an input stack, the top component (last) first: each
	 * axis binding takes the held value (or 0 below a component that consumed that axis); then the action
	 * bindings of the queued events fire, event by event in arrival order, and within an event from the top of the
	 * stack down in binding order (a binding that consumes stops the components below it); then the axis
	 * handlers run. While the game is paused only bindings that execute when paused take part.
	 */
	void ProcessInputStack(const TArray<UInputComponent*>& InputStack, bool bGamePaused);

	/** Drops the queued events and releases every held axis. */
	void FlushPressedKeys();

	/** The value an axis is held at; 0 when it is not held. */
	float GetHeldAxisValue(FName AxisName) const;

private:
	struct FQueuedAction
	{
		FName ActionName;
		EInputEvent Event;
	};

	TArray<FQueuedAction> QueuedActions;
	TMap<FName, float> HeldAxes;
	TMap<FName, float> PendingAxes;
};
