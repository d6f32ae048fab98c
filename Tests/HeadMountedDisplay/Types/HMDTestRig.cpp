/*
 * Builds a rig whose camera and controllers hang off one origin, and copies relative transforms in
 * its tick. Tracked poses are thus in the origin's space, and moving the actor carries them along.
 */
#include "HMDTestRig.h"

#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"
#include "MotionControllerComponent.h"
#include "SteamVRChaperoneComponent.h"

AHMDTestRig::AHMDTestRig()
{
	PrimaryActorTick.bCanEverTick = true;
	Origin = CreateDefaultSubobject<USceneComponent>(TEXT("Origin"));
	RootComponent = Origin;
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(Origin);
	LeftHand = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("LeftHand"));
	LeftHand->SetupAttachment(Origin);
	// Tells the component which controller to follow; the component's name does not decide it.
	LeftHand->Hand = EControllerHand::Left;
	RightHand = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("RightHand"));
	RightHand->SetupAttachment(Origin);
	RightHand->Hand = EControllerHand::Right;
	Chaperone = CreateDefaultSubobject<USteamVRChaperoneComponent>(TEXT("Chaperone"));
}

void AHMDTestRig::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Copied during the tick, so a test can tell whether tracking was applied before the actor
	// ticked or only later in the frame.
	CameraAtTick = Camera->GetRelativeTransform();
	LeftHandAtTick = LeftHand->GetRelativeTransform();
}
