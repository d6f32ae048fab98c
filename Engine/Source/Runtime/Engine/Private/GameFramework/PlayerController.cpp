/*
 * Drives one player's input, camera and vibration. Events are queued in PlayerInput as they arrive
 * and handed to the bound components once per tick, while the camera waits for the end of the
 * frame. Vibration is kept as a list of running pulses, from which the motor values are recomputed
 * after each change or tick. Initialization registers the controller with the world and creates
 * the camera manager and input objects; EndPlay and Destroyed undo the registration and remove the
 * camera manager.
 */
#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/UObjectGlobals.h"

namespace PlayerController
{
	/** At the end of every frame of a world that is not paused, each player controller updates its camera. */
	static const FDelegateHandle CameraUpdateHook = FWorldDelegates::AddFrameHook(EWorldFrameStep::EndOfFrame,
		[](UWorld& World, float DeltaSeconds)
		{
			if (World.IsPaused())
			{
				return;
			}
			for (TActorIterator<APlayerController> It(&World); It; ++It)
			{
				It->UpdateCameraManager(DeltaSeconds);
			}
		});
}

APlayerController::APlayerController()
	: PlayerCameraManager(nullptr)
	, PlayerInput(nullptr)
{
	bIsPlayerController = true;
	PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
	PrimaryActorTick.bCanEverTick = true;
	// Needed so that bindings marked bExecuteWhenPaused still get input, such as one that ends the
	// pause.
	PrimaryActorTick.bTickEvenWhenPaused = true;
}

void APlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UWorld* World = GetWorld())
	{
		// Paired with RemoveTickFirstActor in EndPlay, so the world does not keep an actor that
		// has left play.
		World->AddTickFirstActor(this);
	}
	SpawnPlayerCameraManager();
	InitInputSystem();
}

void APlayerController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->RemoveTickFirstActor(this);
	}
	Super::EndPlay(EndPlayReason);
}

void APlayerController::Destroyed()
{
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->Destroy();
		PlayerCameraManager = nullptr;
	}
	Super::Destroyed();
}

void APlayerController::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	// A controller already being destroyed no longer runs input handlers, though the base tick
	// still runs.
	if (!IsActorBeingDestroyed())
	{
		PlayerTick(DeltaTime);
	}
	Super::TickActor(DeltaTime, TickType, ThisTickFunction);
}

void APlayerController::PlayerTick(float DeltaTime)
{
	const bool bGamePaused = GetWorld() != nullptr && GetWorld()->IsPaused();
	ProcessPlayerInput(bGamePaused);
	// A delta of zero freezes the pulses' clocks during a pause; the motor values are still
	// recomputed.
	UpdateForceFeedback(bGamePaused ? 0.f : DeltaTime);
}

void APlayerController::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	// The base class may refuse the pawn, so its input is set up only if the possession took
	// effect. Possessing the current pawn again also gets here, but PawnClientRestart then finds
	// the component in place.
	if (InPawn != nullptr && GetPawn() == InPawn)
	{
		InPawn->PawnClientRestart();
	}
}

// Input.

void APlayerController::InitInputSystem()
{
	if (PlayerInput == nullptr)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UPlayerInput::StaticClass(), TEXT("PlayerInput"));
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (InputComponent == nullptr)
	{
		InputComponent = NewObject<UInputComponent>(this, UInputComponent::StaticClass(), TEXT("PC_InputComponent0"));
		InputComponent->RegisterComponent();
	}
}

void APlayerController::InputAction(FName ActionName, EInputEvent Event)
{
	if (PlayerInput != nullptr)
	{
		PlayerInput->InputAction(ActionName, Event);
	}
}

void APlayerController::InputAxis(FName AxisName, float Value)
{
	if (PlayerInput != nullptr)
	{
		PlayerInput->InputAxis(AxisName, Value);
	}
}

// Later entries have higher priority, because ProcessInputStack reads from the end. The
// controller's own component therefore sees input before the pawn's and can consume it.
void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	APawn* ControlledPawn = GetPawn();
	if (IsValid(ControlledPawn) && ControlledPawn->InputComponent != nullptr)
	{
		InputStack.Add(ControlledPawn->InputComponent);
	}
	if (InputComponent != nullptr)
	{
		InputStack.Add(InputComponent);
	}
}

void APlayerController::ProcessPlayerInput(bool bGamePaused)
{
	if (PlayerInput == nullptr)
	{
		return;
	}
	TArray<UInputComponent*> InputStack;
	BuildInputStack(InputStack);
	PlayerInput->ProcessInputStack(InputStack, bGamePaused);
}

// Camera.

void APlayerController::SpawnPlayerCameraManager()
{
	UWorld* World = GetWorld();
	// An existing camera manager is kept, so a second call does not spawn another.
	if (World == nullptr || PlayerCameraManager != nullptr)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Owner = this;
	SpawnInfo.Instigator = GetInstigator();
	SpawnInfo.ObjectFlags = RF_Transient;
	PlayerCameraManager = World->SpawnActor<APlayerCameraManager>(
		*PlayerCameraManagerClass != nullptr ? *PlayerCameraManagerClass : APlayerCameraManager::StaticClass(), SpawnInfo);
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->InitializeFor(this);
	}
}

void APlayerController::UpdateCameraManager(float DeltaSeconds)
{
	if (IsValid(PlayerCameraManager))
	{
		PlayerCameraManager->UpdateCamera(DeltaSeconds);
	}
}

// Vibration.

void APlayerController::PlayDynamicForceFeedback(float Intensity, float Duration, bool bAffectsLeftLarge, bool bAffectsLeftSmall,
	bool bAffectsRightLarge, bool bAffectsRightSmall, EDynamicForceFeedbackAction::Type Action, FLatentActionInfo LatentInfo)
{
	// Each call is recorded, including a Stop that matches no pulse.
	FDynamicForceFeedbackRecord& Record = DynamicForceFeedbackHistory.AddDefaulted_GetRef();
	Record.Intensity = Intensity;
	Record.Duration = Duration;
	Record.bAffectsLeftLarge = bAffectsLeftLarge;
	Record.bAffectsLeftSmall = bAffectsLeftSmall;
	Record.bAffectsRightLarge = bAffectsRightLarge;
	Record.bAffectsRightSmall = bAffectsRightSmall;
	Record.Action = Action;
	Record.LatentUUID = LatentInfo.UUID;
	Record.TimeSeconds = GetWorld() != nullptr ? GetWorld()->GetTimeSeconds() : 0.f;

	// A pulse is identified by callback target and UUID together, so two objects may use the same
	// UUID. With INDEX_NONE nothing matches: each Start adds a separate pulse, and a Stop has no
	// effect.
	const int32 Existing = LatentInfo.UUID == INDEX_NONE ? INDEX_NONE : ActivePulses.IndexOfByPredicate([&LatentInfo](const FActivePulse& Active)
	{
		return Active.LatentTarget == LatentInfo.CallbackTarget && Active.Pulse.LatentUUID == LatentInfo.UUID;
	});
	if (Existing != INDEX_NONE)
	{
		if (Action == EDynamicForceFeedbackAction::Stop)
		{
			ActivePulses.RemoveAt(Existing);
		}
		else
		{
			// Both Start and an update replace the settings, but only Start rewinds the clock. A
			// pulse that has run 1.5 s and is updated to a Duration of 1 s is therefore dropped at
			// the next UpdateForceFeedback.
			ActivePulses[Existing].Pulse = Record;
			if (Action == EDynamicForceFeedbackAction::Start)
			{
				ActivePulses[Existing].TimeElapsed = 0.f;
			}
		}
	}
	else if (Action == EDynamicForceFeedbackAction::Start)
	{
		FActivePulse& Active = ActivePulses.AddDefaulted_GetRef();
		Active.Pulse = Record;
		Active.LatentTarget = LatentInfo.CallbackTarget;
	}
	ComputeForceFeedbackValues();
}

void APlayerController::UpdateForceFeedback(float DeltaTime)
{
	for (FActivePulse& Active : ActivePulses)
	{
		Active.TimeElapsed += DeltaTime;
	}
	ActivePulses.RemoveAll([](const FActivePulse& Active)
	{
		// A negative Duration runs until stopped. With a Duration of 0.5 and ticks of 0.2, the
		// elapsed time goes 0.2, 0.4, 0.6, and the pulse ends on the third tick.
		return Active.Pulse.Duration >= 0.f && Active.TimeElapsed >= Active.Pulse.Duration;
	});
	ComputeForceFeedbackValues();
}

void APlayerController::ComputeForceFeedbackValues()
{
	// Rebuilt from nothing each time, so a motor falls back as soon as its strongest pulse is
	// gone.
	ForceFeedbackValues = FForceFeedbackValues();
	for (const FActivePulse& Active : ActivePulses)
	{
		const FDynamicForceFeedbackRecord& Pulse = Active.Pulse;
		const auto Drive = [&Pulse](bool bAffects, float& Motor)
		{
			if (bAffects)
			{
				// The motor's current value is the lower bound, so the strongest pulse wins and
				// pulses do not add up: 0.3 and 0.7 give 0.7 in either order, and 1.5 is cut to 1.
				Motor = FMath::Clamp(Pulse.Intensity, Motor, 1.f);
			}
		};
		Drive(Pulse.bAffectsLeftLarge, ForceFeedbackValues.LeftLarge);
		Drive(Pulse.bAffectsLeftSmall, ForceFeedbackValues.LeftSmall);
		Drive(Pulse.bAffectsRightLarge, ForceFeedbackValues.RightLarge);
		Drive(Pulse.bAffectsRightSmall, ForceFeedbackValues.RightSmall);
	}
}
