#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "HMDTestRig.generated.h"

class UCameraComponent;
class UMotionControllerComponent;
class USceneComponent;
class USteamVRChaperoneComponent;

/**
 * A room-scale rig: a tracking origin "Origin" (the root) with a head camera and a motion controller per hand
 * attached, and a chaperone. Its tick keeps what it saw of the tracked components.
 */
UCLASS()
class HEADMOUNTEDDISPLAYTESTTYPES_API AHMDTestRig : public AActor
{
	GENERATED_BODY()

public:
	AHMDTestRig();

	void Tick(float DeltaSeconds) override;

	/** The origin of the tracking space. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	USceneComponent* Origin;

	/** The head camera. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	UCameraComponent* Camera;

	/** The left hand. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	UMotionControllerComponent* LeftHand;

	/** The right hand. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	UMotionControllerComponent* RightHand;

	/** The play area. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	USteamVRChaperoneComponent* Chaperone;

	/** The relative transforms of the camera and the left hand in the last tick. */
	FTransform CameraAtTick;
	FTransform LeftHandAtTick;
};
