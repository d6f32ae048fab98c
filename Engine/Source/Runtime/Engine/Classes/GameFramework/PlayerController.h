#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "Engine/LatentActionManager.h"
#include "GameFramework/Controller.h"
#include "Templates/SubclassOf.h"

#include "PlayerController.generated.h"

class APlayerCameraManager;
class UPlayerInput;

/** What a PlayDynamicForceFeedback call does to the vibration it names. */
UENUM()
namespace EDynamicForceFeedbackAction
{
	enum Type
	{
		/** Starts it (or starts it again). */
		Start,
		/** Changes its strength, duration and motors. */
		Update,
		/** Ends it. */
		Stop,
	};
}

/** Strengths of the player's four vibration motors, 0 to 1: the left motors drive the left hand, the right ones the right hand. */
struct FForceFeedbackValues
{
	float LeftLarge = 0.f;
	float LeftSmall = 0.f;
	float RightLarge = 0.f;
	float RightSmall = 0.f;
};

/** One PlayDynamicForceFeedback call, as the player controller received it. */
struct FDynamicForceFeedbackRecord
{
	float Intensity = 0.f;
	/** In seconds; negative runs until stopped. */
	float Duration = 0.f;
	bool bAffectsLeftLarge = false;
	bool bAffectsLeftSmall = false;
	bool bAffectsRightLarge = false;
	bool bAffectsRightSmall = false;
	EDynamicForceFeedbackAction::Type Action = EDynamicForceFeedbackAction::Start;
	/** The call's latent identifier; INDEX_NONE for an untracked call. */
	int32 LatentUUID = INDEX_NONE;
	/** World game seconds of the call. */
	float TimeSeconds = 0.f;

	/** Whether the pulse reaches the left hand (a left motor). */
	bool AffectsLeftHand() const
	{
		return bAffectsLeftLarge || bAffectsLeftSmall;
	}

	/** Whether the pulse reaches the right hand (a right motor). */
	bool AffectsRightHand() const
	{
		return bAffectsRightLarge || bAffectsRightSmall;
	}
};

/**
 * The controller of the local player. It ticks first in every frame: the input that arrived since the last frame
 * reaches the bindings of its input stack (its own input component, then the possessed pawn's). At the end of the
 * frame it updates its camera manager. It also drives the player's vibration motors.
 */
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController();

	void PostInitializeComponents() override;
	void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
	void Possess(APawn* InPawn) override;
	void Destroyed() override;

	/** The per-frame work of the local player: input, then vibration. */
	virtual void PlayerTick(float DeltaTime);

	// Input.

	/** Queues an event of a named action; it fires at the start of the next frame. */
	void InputAction(FName ActionName, EInputEvent Event);

	/** Holds a named axis at Value from the next frame on. */
	void InputAxis(FName AxisName, float Value);

	/** The components input reaches, bottom (last served) first: the possessed pawn's, then the controller's own. */
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);

	// Camera.

	/** Advances the camera manager; the world calls it for every player controller at the end of the frame. */
	virtual void UpdateCameraManager(float DeltaSeconds);

	// Vibration.

	/**
	 * Drives the vibration motors: Start begins a pulse of Intensity for Duration seconds (negative: until stopped)
	 * on the motors named, Update changes the running pulse of the same latent call, Stop ends it. Calls without a
	 * latent identifier start independent pulses. Each motor runs at the strongest pulse that drives it.
	 */
	UFUNCTION(BlueprintCallable, Category = "Game|Feedback")
	void PlayDynamicForceFeedback(float Intensity, float Duration, bool bAffectsLeftLarge, bool bAffectsLeftSmall,
		bool bAffectsRightLarge, bool bAffectsRightSmall,
		EDynamicForceFeedbackAction::Type Action = EDynamicForceFeedbackAction::Start,
		FLatentActionInfo LatentInfo = FLatentActionInfo());

	/** The motor strengths of the running pulses, as of the last frame or call. */
	const FForceFeedbackValues& GetForceFeedbackValues() const
	{
		return ForceFeedbackValues;
	}

	/** Every PlayDynamicForceFeedback call, in order. */
	const TArray<FDynamicForceFeedbackRecord>& GetDynamicForceFeedbackHistory() const
	{
		return DynamicForceFeedbackHistory;
	}

	/** The camera of this player; spawned with the controller. */
	UPROPERTY(BlueprintReadOnly, Category = "PlayerController")
	APlayerCameraManager* PlayerCameraManager;

	/** The class of the camera manager spawned with the controller. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "PlayerController")
	TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;

	/** The player's input: queued actions and held axes. */
	UPROPERTY(Transient)
	UPlayerInput* PlayerInput;

protected:
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Creates PlayerInput and the controller's own input component. */
	virtual void InitInputSystem();

	/** Creates the controller's own input component; subclasses add bindings after calling the base. */
	virtual void SetupInputComponent();

	/** Spawns the camera manager of PlayerCameraManagerClass. */
	virtual void SpawnPlayerCameraManager();

	/** Runs the input that arrived since the last frame through the input stack. */
	virtual void ProcessPlayerInput(bool bGamePaused);

private:
	struct FActivePulse
	{
		FDynamicForceFeedbackRecord Pulse;
		/** The callback target of the latent call that started it. */
		const UObject* LatentTarget = nullptr;
		float TimeElapsed = 0.f;
	};

	/** Ages the running pulses and recomputes the motor strengths. */
	void UpdateForceFeedback(float DeltaTime);
	void ComputeForceFeedbackValues();

	TArray<FActivePulse> ActivePulses;
	FForceFeedbackValues ForceFeedbackValues;
	TArray<FDynamicForceFeedbackRecord> DynamicForceFeedbackHistory;
};
