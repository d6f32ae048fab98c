#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Pawn.h"
#include "QuillmoorDelegates.h"
#include "QuillmoorTypes.h"
#include "Templates/SubclassOf.h"

#include "PaperPawn.generated.h"

class ANativeMotionController;
class APaperActor;
class UCameraComponent;
class USceneComponent;
class USphereComponent;

/**
 * The player's pawn for room-scale play with two tracked motion controllers: routes the hands' actions, turns an
 * aimed teleport into a fade-to-black teleport of the whole pawn, and tears the glue of a two-handed hold when the
 * hands are pulled apart.
 */
UCLASS()
class QUILLMOOR_API APaperPawn : public APawn
{
	GENERATED_BODY()

public:
	APaperPawn();

	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void Tick(float DeltaSeconds) override;

	/** Fades out, moves the pawn to Location and Rotation at the fade peak (running OnFadePeak), then fades in. */
	UFUNCTION(BlueprintCallable, Category = "Teleport")
	void TeleportMotionPawn(FVector Location, FRotator Rotation, FAction OnFadePeak);

	/** Teleports the pawn to where Controller aims, when its aim is valid. */
	void ExecuteTeleport(ANativeMotionController* Controller);

	/** The yaw-only facing the thumbstick gives relative to the pawn's heading; the pawn's rotation in the dead zone. */
	FRotator GetRotationFromThumbstick(float Y, float X) const;

	/** Tears the glue of a two-handed hold stretched by TearDistance. */
	void CheckGlueDistance();

	/** Notes whether both hands hold objects glued to each other, and the hands' distance then. */
	void UpdateTwoHandHold();

	/** Moves the glued clusters held by the hands with the tracking space. */
	void TransportHeldActors(const FTeleportArguments& Old, const FTeleportArguments& New);

	// Input handlers.

	void InputGrabLeftPressed();
	void InputGrabLeftReleased();
	void InputGrabRightPressed();
	void InputGrabRightReleased();
	void InputTeleportLeftPressed();
	void InputTeleportLeftReleased();
	void InputTeleportRightPressed();
	void InputTeleportRightReleased();
	void InputActivateLeftPressed();
	void InputActivateLeftReleased();
	void InputActivateRightPressed();
	void InputActivateRightReleased();

	/** Whether a teleport request was accepted and its fade peak has not come yet. */
	bool IsTeleporting() const
	{
		return bIsTeleporting;
	}

	/** Whether both hands hold paper objects glued to each other. */
	bool IsTwoHandGlueHold() const
	{
		return bTwoHandGlueHold;
	}

protected:
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	/** Re-evaluates the two-hand hold after either hand grabbed or released. */
	UFUNCTION()
	void OnControllerGrab(const ANativeMotionController* GrabbingController, const APaperActor* Actor);

	/** Fade-peak callback of the pawn's own teleports: the teleport is over. */
	UFUNCTION()
	void PostTeleportation();

	/** Raised after every completed teleport, just before OnTeleport. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Teleport")
	void ReceiveOnTeleport();

public:
	/** Tracking origin; the controllers hang under it. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	USceneComponent* VROrigin;

	/** Head camera. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UCameraComponent* Camera;

	/** Collision sphere that follows the head. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	USphereComponent* HeadPrimitive;

protected:
	/** Class spawned for each hand. */
	UPROPERTY(EditAnywhere, Category = "Player")
	TSubclassOf<ANativeMotionController> MotionControllerClass;

public:
	/** Left hand, set at begin play. */
	UPROPERTY(BlueprintReadOnly, Category = "Player")
	ANativeMotionController* LeftController;

	/** Right hand, set at begin play. */
	UPROPERTY(BlueprintReadOnly, Category = "Player")
	ANativeMotionController* RightController;

	/** Raised after every completed teleport with the old and new poses. */
	UPROPERTY(BlueprintAssignable, Category = "Teleport")
	FTeleportSignature OnTeleport;

protected:
	/** Carry the held glued clusters along on a teleport. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	bool bTransportHeldActors;

	/** Fade-out time and delay until the fade peak, in seconds. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float FadeToBlackDuration;

	/** Fade-in time after the peak, in seconds. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float FadeToScreenDuration;

	/** Dead zone of the thumbstick, compared with the sum of the absolute axis values. */
	UPROPERTY(EditAnywhere, Category = "Input")
	float ThumbDeadzone;

	/** Action of the left grab. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName GrabLeftAction;

	/** Action of the right grab. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName GrabRightAction;

	/** Action that presses a tool in the left hand. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName ActivateLeftAction;

	/** Action that presses a tool in the right hand. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName ActivateRightAction;

	/** Action that aims and teleports with the left hand. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName TeleportLeftAction;

	/** Action that aims and teleports with the right hand. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName TeleportRightAction;

	/** Sideways axis of the left thumbstick. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName MotionControllerThumbLeftXAxis;

	/** Forward axis of the left thumbstick. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName MotionControllerThumbLeftYAxis;

	/** Sideways axis of the right thumbstick. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName MotionControllerThumbRightXAxis;

	/** Forward axis of the right thumbstick. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName MotionControllerThumbRightYAxis;

	/** Stretch in cm at which a two-hand hold tears the glue. */
	UPROPERTY(EditAnywhere, Category = "Grab")
	float TearDistance;

private:
	/** The hand of a side and the opposite one; either may be null. */
	ANativeMotionController* GetHand(bool bLeft) const;

	void GrabPressed(ANativeMotionController* HandController);
	void TeleportPressed(ANativeMotionController* HandController, ANativeMotionController* OtherController);
	void TeleportReleased(ANativeMotionController* HandController);

	/** A hand's object: the one stashed across a teleport, else the held one; null without a hand. */
	static APaperActor* GetHandObject(const ANativeMotionController* HandController);

	/** Spawns and sets up one hand; null when the class is missing or the spawn fails. */
	ANativeMotionController* SpawnHand(bool bLeft);

	/** The fade-peak step of a teleport: move, events and re-grab. */
	void RunFadePeak(const FVector& Location, const FRotator& Rotation, const FAction& OnFadePeak, class APlayerCameraManager* CameraManager);

	/** The pending fade-peak step of the last teleport. */
	FTimerHandle FadeTimerHandle;

	/** A teleport request was accepted and its fade peak has not come yet. */
	bool bIsTeleporting;

	/** Distance between the two hands' grab collisions when the glued two-hand hold began. */
	float TwoHandStartDistance;

	/** Both hands hold paper objects glued to each other. */
	bool bTwoHandGlueHold;
};
