/*
 * Declares a grabbable and carryable object without any actor or component behind it, whose public
 * fields show what the interface calls did. Pickup and press set state that drop and release undo.
 */
#pragma once

#include "CoreMinimal.h"
#include "Interfaces/Carryable.h"
#include "Interfaces/Grabable.h"
#include "UObject/Object.h"

#include "TestGrabable.generated.h"

/** A plain object implementing both interfaces natively, recording each call. */
UCLASS()
class UTestGrabable : public UObject, public IGrabable, public ICarryable
{
	GENERATED_BODY()

public:
	virtual bool Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint) override;
	virtual bool Drop_Implementation(ANativeMotionController* InController) override;
	virtual ANativeMotionController* GetHoldingActor_Implementation() const override;

	virtual void Press_Implementation(ANativeMotionController* Controller) override;
	virtual void Release_Implementation(ANativeMotionController* Controller) override;
	virtual void PressedTick_Implementation(float DeltaSeconds) override;
	virtual bool IsPressed_Implementation() const override;

	/* The controller of the latest pickup, or null before one and after a drop. */
	ANativeMotionController* Holder = nullptr;
	bool bPressed = false;
	/* The sum of all DeltaSeconds passed to PressedTick. */
	float TickedSeconds = 0.f;
	/* Holds pickups, drops, presses and releases in call order; ticks and queries are left out. */
	TArray<FString> Calls;
};
