#pragma once

#include "Actors/Paper/StaticPaperActor.h"
#include "CoreMinimal.h"
#include "Interfaces/Carryable.h"

#include "TestCarriedSheet.generated.h"

class ANativeMotionController;

/** A sheet that is carried like a tool: it records presses and releases as "Press:<controller>" and so on. */
UCLASS()
class ATestCarriedSheet : public AStaticPaperActor, public ICarryable
{
	GENERATED_BODY()

public:
	virtual void Press_Implementation(ANativeMotionController* Controller) override;
	virtual void Release_Implementation(ANativeMotionController* Controller) override;
	virtual void PressedTick_Implementation(float DeltaSeconds) override;
	virtual bool IsPressed_Implementation() const override;

	bool bPressed = false;
	TArray<FString> Log;
};
