/*
 * Sets up the player's pawn, spawns its two hands and turns input into calls on them. Each input
 * handler looks its hand up through GetHand, which filters out missing or destroyed hands, and
 * hands the work to a shared helper or to the controller itself. Tick polls the thumbsticks to
 * steer a running aim, then checks whether a two-handed hold has been stretched far enough to
 * tear. That check depends on bTwoHandGlueHold and TwoHandStartDistance, which UpdateTwoHandHold
 * refreshes whenever a hand grabs or releases.
 */
#include "Actors/Player/PaperPawn.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Player/NativeMotionController.h"
#include "Actors/Tools/GlueBlop.h"
#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/World.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "MotionControllerComponent.h"
#include "PaperGamemode.h"

// Construction, begin play, input routing, tick and the two-hand hold. Teleports are in PaperPawnTeleport.cpp.

APaperPawn::APaperPawn()
	: MotionControllerClass(nullptr)
	, LeftController(nullptr)
	, RightController(nullptr)
	, bTransportHeldActors(false)
	, FadeToBlackDuration(0.1f)
	, FadeToScreenDuration(0.2f)
	, ThumbDeadzone(0.7f)
	, GrabLeftAction(TEXT("GrabLeft"))
	, GrabRightAction(TEXT("GrabRight"))
	, ActivateLeftAction(TEXT("ActivateLeft"))
	, ActivateRightAction(TEXT("ActivateRight"))
	, TeleportLeftAction(TEXT("TeleportLeft"))
	, TeleportRightAction(TEXT("TeleportRight"))
	, MotionControllerThumbLeftXAxis(TEXT("MotionControllerThumbLeftX"))
	, MotionControllerThumbLeftYAxis(TEXT("MotionControllerThumbLeftY"))
	, MotionControllerThumbRightXAxis(TEXT("MotionControllerThumbRightX"))
	, MotionControllerThumbRightYAxis(TEXT("MotionControllerThumbRightY"))
	, TearDistance(50.f)
	, bIsTeleporting(false)
	, TwoHandStartDistance(0.f)
	, bTwoHandGlueHold(false)
{
	// Without this the engine would not call Tick, and neither the thumbstick facing nor the glue
	// check would run.
	PrimaryActorTick.bCanEverTick = true;
	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("ROOT"));
	SetRootComponent(Root);
	// The chain is root, tracking origin, camera, head sphere. Moving the root therefore carries
	// the tracked space along, while the headset moves the camera within it. The subobject names
	// identify these components in saved assets, so renaming one can lose the settings stored for
	// it.
	VROrigin = CreateDefaultSubobject<USceneComponent>(TEXT("VRORIGIN"));
	VROrigin->SetupAttachment(Root);
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("CAMERA"));
	Camera->SetupAttachment(VROrigin);
	HeadPrimitive = CreateDefaultSubobject<USphereComponent>(TEXT("HEAD_PRIMITIVE"));
	HeadPrimitive->SetupAttachment(Camera);
}

// Returns null when there is no world, no usable class or no spawned actor; BeginPlay and GetHand
// both accept a null hand.
ANativeMotionController* APaperPawn::SpawnHand(bool bLeft)
{
	UWorld* World = GetWorld();
	UClass* Class = MotionControllerClass.Get();
	if (World == nullptr || Class == nullptr || !Class->IsChildOf(ANativeMotionController::StaticClass()))
	{
		return nullptr;
	}
	FActorSpawnParameters Parameters;
	Parameters.Owner = this;
	// Spawns even when the spot is blocked, since the hand starts at the world origin and is moved
	// to the pawn afterwards.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	const FTransform Origin = FTransform::Identity;
	ANativeMotionController* Hand = Cast<ANativeMotionController>(World->SpawnActor(Class, &Origin, Parameters));
	if (Hand == nullptr)
	{
		return nullptr;
	}
	// Set after the spawn, so a begin play that runs inside SpawnActor does not see the side yet.
	// Both fields name the same side and have to agree.
	Hand->Hand = bLeft ? 0 : 1;
	Hand->Motion->Hand = bLeft ? EControllerHand::Left : EControllerHand::Right;
	if (bLeft)
	{
		// Mirrors the right hand's model.
		Hand->HandMesh->SetWorldScale3D(FVector(1.f, 1.f, -1.f));
	}
	return Hand;
}

void APaperPawn::BeginPlay()
{
	Super::BeginPlay();
	// Measures head and hand poses from the floor, which puts the tracking origin at the pawn's
	// foot level.
	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);
	LeftController = SpawnHand(true);
	RightController = SpawnHand(false);
	// Takes over the origin's location and rotation but keeps the hand's world scale, so a scaled
	// pawn does not resize its hands.
	const FAttachmentTransformRules Snap(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
	for (ANativeMotionController* Hand : { LeftController, RightController })
	{
		if (Hand != nullptr)
		{
			Hand->AttachToComponent(VROrigin, Snap);
		}
	}
	for (ANativeMotionController* Hand : { LeftController, RightController })
	{
		if (Hand != nullptr)
		{
			// Grab and release share one handler, because OnControllerGrab ignores its arguments
			// and works the state out afresh from what both hands hold.
			Hand->OnActorGrabbed.AddDynamic(this, &APaperPawn::OnControllerGrab);
			Hand->OnActorReleased.AddDynamic(this, &APaperPawn::OnControllerGrab);
		}
	}
	// Comes last, so the gamemode receives a pawn whose hands are already spawned and attached.
	// The game mode exists on the server alone; on a client the cast gives null and nothing is
	// registered.
	if (APaperGamemode* GameMode = Cast<APaperGamemode>(GetWorld()->GetAuthGameMode()))
	{
		GameMode->RegisterPaperPawn(this);
	}
}

void APaperPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	if (PlayerInputComponent == nullptr)
	{
		return;
	}
	PlayerInputComponent->BindAction(GrabLeftAction, IE_Pressed, this, &APaperPawn::InputGrabLeftPressed);
	PlayerInputComponent->BindAction(GrabLeftAction, IE_Released, this, &APaperPawn::InputGrabLeftReleased);
	PlayerInputComponent->BindAction(GrabRightAction, IE_Pressed, this, &APaperPawn::InputGrabRightPressed);
	PlayerInputComponent->BindAction(GrabRightAction, IE_Released, this, &APaperPawn::InputGrabRightReleased);
	PlayerInputComponent->BindAction(TeleportLeftAction, IE_Pressed, this, &APaperPawn::InputTeleportLeftPressed);
	PlayerInputComponent->BindAction(TeleportLeftAction, IE_Released, this, &APaperPawn::InputTeleportLeftReleased);
	PlayerInputComponent->BindAction(TeleportRightAction, IE_Pressed, this, &APaperPawn::InputTeleportRightPressed);
	PlayerInputComponent->BindAction(TeleportRightAction, IE_Released, this, &APaperPawn::InputTeleportRightReleased);
	PlayerInputComponent->BindAction(ActivateLeftAction, IE_Pressed, this, &APaperPawn::InputActivateLeftPressed);
	PlayerInputComponent->BindAction(ActivateLeftAction, IE_Released, this, &APaperPawn::InputActivateLeftReleased);
	PlayerInputComponent->BindAction(ActivateRightAction, IE_Pressed, this, &APaperPawn::InputActivateRightPressed);
	PlayerInputComponent->BindAction(ActivateRightAction, IE_Released, this, &APaperPawn::InputActivateRightReleased);
	// Axes bound without a handler are merely tracked, which lets Tick read them through
	// GetAxisValue. An axis left out here would read as 0 and keep its stick in the dead zone.
	PlayerInputComponent->BindAxis(MotionControllerThumbLeftXAxis);
	PlayerInputComponent->BindAxis(MotionControllerThumbLeftYAxis);
	PlayerInputComponent->BindAxis(MotionControllerThumbRightXAxis);
	PlayerInputComponent->BindAxis(MotionControllerThumbRightYAxis);
}

// Input handlers.

ANativeMotionController* APaperPawn::GetHand(bool bLeft) const
{
	ANativeMotionController* Hand = bLeft ? LeftController : RightController;
	return IsValid(Hand) ? Hand : nullptr;
}

// The grip flag is set even when nothing is in reach. GetActorToGrab fills bRemote, which
// GrabActor needs, so the two calls have to stay in this order.
void APaperPawn::GrabPressed(ANativeMotionController* HandController)
{
	if (HandController == nullptr)
	{
		return;
	}
	HandController->bGripPressed = true;
	bool bRemote = false;
	if (APaperActor* Candidate = HandController->GetActorToGrab(bRemote))
	{
		HandController->GrabActor(Candidate, bRemote);
	}
}

// Lets one hand aim at a time: a press on one side takes the aim away from the other. Either hand
// may be null.
void APaperPawn::TeleportPressed(ANativeMotionController* HandController, ANativeMotionController* OtherController)
{
	if (HandController != nullptr)
	{
		HandController->ActivateTeleportation();
	}
	if (OtherController != nullptr)
	{
		OtherController->DeactivateTeleportation();
	}
}

void APaperPawn::TeleportReleased(ANativeMotionController* HandController)
{
	// A hand that lost its aim to the other one is ignored here. Press left, press right, release
	// left: nothing happens; releasing right then teleports.
	if (HandController != nullptr && HandController->bIsTeleportActive)
	{
		ExecuteTeleport(HandController);
	}
}

void APaperPawn::InputGrabLeftPressed()
{
	GrabPressed(GetHand(true));
}

void APaperPawn::InputGrabLeftReleased()
{
	if (ANativeMotionController* Hand = GetHand(true))
	{
		Hand->ReleaseActor();
	}
}

void APaperPawn::InputGrabRightPressed()
{
	GrabPressed(GetHand(false));
}

void APaperPawn::InputGrabRightReleased()
{
	if (ANativeMotionController* Hand = GetHand(false))
	{
		Hand->ReleaseActor();
	}
}

void APaperPawn::InputTeleportLeftPressed()
{
	TeleportPressed(GetHand(true), GetHand(false));
}

void APaperPawn::InputTeleportLeftReleased()
{
	TeleportReleased(GetHand(true));
}

void APaperPawn::InputTeleportRightPressed()
{
	TeleportPressed(GetHand(false), GetHand(true));
}

void APaperPawn::InputTeleportRightReleased()
{
	TeleportReleased(GetHand(false));
}

void APaperPawn::InputActivateLeftPressed()
{
	if (ANativeMotionController* Hand = GetHand(true))
	{
		Hand->ActivateHeldActor();
	}
}

void APaperPawn::InputActivateLeftReleased()
{
	if (ANativeMotionController* Hand = GetHand(true))
	{
		Hand->DeactivateHeldActor();
	}
}

void APaperPawn::InputActivateRightPressed()
{
	if (ANativeMotionController* Hand = GetHand(false))
	{
		Hand->ActivateHeldActor();
	}
}

void APaperPawn::InputActivateRightReleased()
{
	if (ANativeMotionController* Hand = GetHand(false))
	{
		Hand->DeactivateHeldActor();
	}
}

// Tick.

void APaperPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (InputComponent != nullptr)
	{
		struct FHandAxes
		{
			ANativeMotionController* Hand;
			FName YAxis;
			FName XAxis;
		};
		const FHandAxes Hands[] = {
			{ GetHand(true), MotionControllerThumbLeftYAxis, MotionControllerThumbLeftXAxis },
			{ GetHand(false), MotionControllerThumbRightYAxis, MotionControllerThumbRightXAxis },
		};
		for (const FHandAxes& Axes : Hands)
		{
			// A hand that is not aiming keeps its last TeleportRotation. ExecuteTeleport still
			// reads that value after it has ended the aim.
			if (Axes.Hand != nullptr && Axes.Hand->bIsTeleportActive)
			{
				Axes.Hand->TeleportRotation = GetRotationFromThumbstick(InputComponent->GetAxisValue(Axes.YAxis),
					InputComponent->GetAxisValue(Axes.XAxis));
			}
		}
	}
	CheckGlueDistance();
}

// Turns the stick into a facing relative to the pawn's heading. With a heading of yaw 90, a stick
// pushed fully right (X 1, Y 0) gives direction (0, 1), which is yaw 90, and the result is yaw
// 180.
FRotator APaperPawn::GetRotationFromThumbstick(float Y, float X) const
{
	const USceneComponent* Root = GetRootComponent();
	const FRotator RootRotation = Root != nullptr ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	// The sum of both axes counts, so at 0.7 a diagonal of 0.4 and 0.4 passes while 0.5 and 0.1
	// does not. ThumbDeadzone has to stay above 0: a centred stick would otherwise pass and give
	// yaw 0 instead of the pawn's heading.
	if (FMath::Abs(X) + FMath::Abs(Y) < ThumbDeadzone)
	{
		return RootRotation;
	}
	const FVector Direction = FVector(Y, X, 0.f).GetSafeNormal();
	return FRotator(0.f, RootRotation.Yaw, 0.f).RotateVector(Direction).Rotation();
}

// Two-hand hold.

APaperActor* APaperPawn::GetHandObject(const ANativeMotionController* HandController)
{
	return HandController != nullptr ? HandController->GetHeldActor() : nullptr;
}

void APaperPawn::OnControllerGrab(const ANativeMotionController*, const APaperActor*)
{
	UpdateTwoHandHold();
}

// Each call that finds the objects glued measures the starting distance again, so a new grab
// during a hold restarts the stretch from the hands' current distance.
void APaperPawn::UpdateTwoHandHold()
{
	ANativeMotionController* Left = GetHand(true);
	ANativeMotionController* Right = GetHand(false);
	APaperActor* LeftObject = GetHandObject(Left);
	APaperActor* RightObject = GetHandObject(Right);
	// Two non-null objects imply two non-null hands, which is why Left and Right are used below
	// without a test.
	if (LeftObject != nullptr && RightObject != nullptr && RightObject->IsGluedTo(LeftObject))
	{
		bTwoHandGlueHold = true;
		TwoHandStartDistance = FVector::Dist(Left->GrabCollision->GetComponentLocation(), Right->GrabCollision->GetComponentLocation());
		return;
	}
	bTwoHandGlueHold = false;
}

void APaperPawn::CheckGlueDistance()
{
	ANativeMotionController* Left = GetHand(true);
	ANativeMotionController* Right = GetHand(false);
	APaperActor* LeftObject = GetHandObject(Left);
	APaperActor* RightObject = GetHandObject(Right);
	if (!bTwoHandGlueHold || LeftObject == nullptr || RightObject == nullptr)
	{
		return;
	}
	// Negative while the hands are closer than at the start. With a start of 30 and a TearDistance
	// of 50, the glue holds at 79 and tears at 80.
	const float Stretch = FVector::Dist(Left->GrabCollision->GetComponentLocation(), Right->GrabCollision->GetComponentLocation())
		- TwoHandStartDistance;
	UPaperFunctionLibrary::PrintVR(this, FString::SanitizeFloat(Stretch), 0.1f);
	if (Stretch < TearDistance)
	{
		return;
	}
	for (AGlueBlop* Blob : RightObject->GetGlueConnectionsTo(LeftObject))
	{
		if (IsValid(Blob))
		{
			Blob->Destroy(false, true);
		}
	}
	// Works the hold out again after the tear. If the objects still count as glued, the hands must
	// move a further TearDistance apart before the next one.
	UpdateTwoHandHold();
}
