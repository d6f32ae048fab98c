#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "NativeMotionController.generated.h"

class APaperActor;
class UPhysicsHandleComponent;

/** One tracked hand of the VR pawn. */
UCLASS()
class QUILLMOOR_API ANativeMotionController : public AActor
{
	GENERATED_BODY()

public:
	ANativeMotionController();

	/** Mass in kg that a grabbed paper object takes while it is held. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Grab")
	float GetGrabbedObjectMass() const;

	/** Lets go of the held object: it is dropped when it names this controller as its holder. */
	UFUNCTION(BlueprintCallable, Category = "Grab")
	void ReleaseActor();

	/** The handle that holds grabbed static and procedural paper objects and tools. */
	UPhysicsHandleComponent* GetPhysicsHandle() const;

protected:
	/** Handle that holds grabbed static and procedural paper objects and tools. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Grab")
	UPhysicsHandleComponent* PhysicsHandle;

	/** Mass in kg given to a grabbed paper object while it is held. */
	UPROPERTY(EditAnywhere, Category = "Grab")
	float GrabbedObjectMass;

	/** The object held now. */
	UPROPERTY()
	APaperActor* HeldActor;
};
