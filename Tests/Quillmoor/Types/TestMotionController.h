#pragma once

#include "Actors/Player/NativeMotionController.h"
#include "CoreMinimal.h"

#include "TestMotionController.generated.h"

class APaperActor;
class USceneComponent;

/** A motion controller with a hand to hold things at, which takes hold of an object as its grab does. */
UCLASS()
class ATestMotionController : public ANativeMotionController
{
	GENERATED_BODY()

public:
	ATestMotionController();

	/** Picks Object up at the hand; it is held when it accepts. Returns its answer. */
	bool Hold(APaperActor* Object);

	/** The object the controller holds, or null. */
	APaperActor* GetHeld() const
	{
		return HeldActor;
	}

	/** Where held objects are attached and grabbed. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	USceneComponent* Hand;
};
