#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "HMDLocomotionPawn.generated.h"

class APlayerCameraManager;
class UArrowComponent;
class UCameraComponent;
class UInputComponent;
class UMaterialInstanceDynamic;
class USceneComponent;
class UStaticMeshComponent;

/**
 * The pawn for headsets without tracked hands: the player looks at a spot, pins it with one action, picks the
 * facing by looking away from the pin or with a stick, and teleports there on release through a camera fade.
 */
UCLASS()
class QUILLMOOR_API AHMDLocomotionPawn : public APawn
{
	GENERATED_BODY()

public:
	AHMDLocomotionPawn();

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	/**
	 * Sweeps the gaze: the surface it meets, its normal, and whether it is a teleport target (a blocking hit on a
	 * surface no steeper than the slope limit).
	 */
	bool GetTeleportDestination(FVector& OutLocation, FVector& OutNormal);

	/** The stick's direction, 400 cm long when deflected, turned to the yaw from the camera to the pin. */
	FVector GetTeleportDirection() const;

	/** Whether the facing chosen while pinned applies: the stick is deflected, or the gaze is far enough from the pin. */
	bool ShouldApplyRotation() const;

	/** Chooses the facing while pinned: from the stick, or from the pin toward the gaze. */
	void UpdateTeleportRotation();

	/** Recentres the headset. */
	void InputResetHMD();

	/** Pins the gaze target when it is valid. */
	void InputHMDTeleportPressed();

	/** Lets go of the pin: fades out and teleports at the height of the fade. */
	void InputHMDTeleportReleased();

protected:
	/** The tracked space: the camera moves within it. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	USceneComponent* VROrigin;

	/** The headset's view. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UCameraComponent* Camera;

	/** The direction of the gaze sweep, along the camera. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UArrowComponent* TraceDirection;

	/** The marker of the teleport target; its glow material is driven each frame. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* TeleportPin;

	/** The ring around the pin. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* Ring;

	/** The arrow of the chosen facing, shown while it applies. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* Arrow;

	/** The stick, not the gaze, chooses the facing. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	bool bUseGamepad;

	/** The action that recentres the headset. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName HMDResetAction;

	/** The action that pins the target when pressed and teleports when released. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName HMDTeleportAction;

	/** The stick axis pointing away from the player. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName TeleportDirectionUpAxis;

	/** The stick axis pointing to the player's right. */
	UPROPERTY(EditAnywhere, Category = "Input")
	FName TeleportDirectionRightAxis;

	/** Length of the gaze sweep, in cm. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float TraceDistance;

	/** Radius of the gaze sweep, in cm. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float TraceSphereRadius;

	/** Least upward component of a surface's normal that makes it a teleport target (1 is flat). */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float TeleportationMaximumSlope;

	/** Distance in cm of the gaze from the pin beyond which the gaze chooses the facing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float RotationLengthThreshold;

	/** Height in cm of the tracking origin above the pawn for an eye-level headset. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float DefaultPlayerHeight;

	/** Colour the screen fades to around a teleport. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	FLinearColor TeleportFadeColor;

	/** Seconds of the fade-out, and of the wait until the move. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float FadeOutDuration;

	/** Seconds of the fade-in after the move. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float FadeInDuration;

	/** The scalar parameter of the pin's material that shows whether a target is pinned. */
	UPROPERTY(EditDefaultsOnly, Category = "Teleport")
	FName RingGlowMaterialHeightScaleParameter;

	/** The parameter's value while a target is pinned. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float HeightScalePinned;

	/** The parameter's value while no target is pinned. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float HeightScaleUnpinned;

	/** The pin's dynamic material. */
	UPROPERTY()
	UMaterialInstanceDynamic* RingGlowMaterialInstance;

private:
	/** The move at the height of the fade: the head lands on the pin; then the fade-in on CameraManager. */
	void TeleportAtFadePeak(TWeakObjectPtr<APlayerCameraManager> CameraManager);

	/** The value of a stick axis; 0 when nothing bound it. */
	float GetAxisValue(FName AxisName) const;

	/** This tick's gaze target. */
	FVector GazeLocation;

	/** This tick's gaze target is a teleport target. */
	bool bGazeTargetValid;

	/** This tick's gaze sweep met a blocking surface. */
	bool bGazeBlockingHit;

	/** The pinned teleport target. */
	FVector PinLocation;

	/** A target is pinned, from the press to the release. */
	bool bPinned;

	/** The facing chosen while pinned. */
	FRotator PinnedTeleportRotation;
};
