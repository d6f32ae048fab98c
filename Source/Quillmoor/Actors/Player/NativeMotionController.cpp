/*
 * Builds one hand's components and runs its grabbing: each tick updates the teleport aim, steers
 * the physics handle, derives the grip state and checks whether held glue tears. GrabActor and
 * ReleaseActor carry the pickup and drop, and cuts and teleports go through them too, so events,
 * measurements and the cut binding stay in step with HeldActor. PreTeleport and PostTeleport must
 * be called as a pair, since the object is parked in TheoreticallyGrabbedActor between them.
 */
#include "Actors/Player/NativeMotionController.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Player/TeleportationPortalActor.h"
#include "Actors/Tools/GlueBlop.h"
#include "Components/ArrowComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SplineComponent.h"
#include "Components/SplineMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Interfaces/Carryable.h"
#include "Interfaces/Grabable.h"
#include "MotionControllerComponent.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "SteamVRChaperoneComponent.h"

// Construction, tick and the hand's grab work. Teleport aiming is in NativeMotionControllerTeleport.cpp.

ANativeMotionController::ANativeMotionController()
	: TargetRotationSetDistance(50.f)
	, GrabbedObjectMass(0.00001f)
	, bGrabRemoteEnabled(true)
	, HeldActor(nullptr)
	, TearDistance(50.f)
	, TeleporterLaunchVelocity(900.f)
	, TeleporterTraceTypes(ECC_WorldStatic)
	, ProjectionNavigationExtends(500.f)
	, TeleportationArcMaterial(nullptr)
	, TeleportationArcMesh(nullptr)
	, TargetedPortal(nullptr)
	, TheoreticallyGrabbedActor(nullptr)
	, ChaperoneMeshHeight(100.f)
	, GrabRumbleIntensity(0.7f)
	, ReleaseRumbleIntensity(0.2f)
	, ValidTeleportationRumble(0.3f)
	, ForceFeedbackDuration(0.04f)
	, Hand(0)
	, GrabOffset(FVector::ZeroVector)
	, GrabDistance(0.f)
	, GripState(EGrip::OPEN)
	, bGripPressed(false)
	, TheoreticallyGrabbedOffset(FVector::ZeroVector)
	, TeleportRotation(FRotator::ZeroRotator)
	, AimStartRotation(FRotator::ZeroRotator)
	, bIsTeleportActive(false)
	, bIsValidTeleportDestination(false)
	, bWasValidTeleportDestination(false)
	, bRoomScaleMeshValid(false)
{
	PrimaryActorTick.bCanEverTick = true;

	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("ROOT"));
	SetRootComponent(Root);
	Motion = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("MOTION"));
	Motion->SetupAttachment(Root);
	HandMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("HANDMESH_SKEL"));
	HandMesh->SetupAttachment(Motion);
	ArcDirection = CreateDefaultSubobject<UArrowComponent>(TEXT("ARCDIRECTION"));
	ArcDirection->SetupAttachment(HandMesh);
	ArcSpline = CreateDefaultSubobject<USplineComponent>(TEXT("ARCSPLINE"));
	ArcSpline->SetupAttachment(HandMesh);
	GrabCollision = CreateDefaultSubobject<UCapsuleComponent>(TEXT("GRABCOLLISION"));
	GrabCollision->SetupAttachment(HandMesh);
	RemoteGrabCollision = CreateDefaultSubobject<UCapsuleComponent>(TEXT("REMOTEGRABCOLLISION"));
	RemoteGrabCollision->SetupAttachment(HandMesh);
	// The end marker and the teleport target hang on the root, not on Motion, so tracked hand
	// movement does not drag them along. The outline hangs on the arrow and turns with it.
	ArcEndPoint = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ARCENDPOINT"));
	ArcEndPoint->SetupAttachment(Root);
	TeleportCylinder = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("TELEPORTCYLINDER"));
	TeleportCylinder->SetupAttachment(Root);
	Ring = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("RING"));
	Ring->SetupAttachment(TeleportCylinder);
	Arrow = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ARROW"));
	Arrow->SetupAttachment(TeleportCylinder);
	RoomScaleMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ROOMSCALEMESH"));
	RoomScaleMesh->SetupAttachment(Arrow);
	SteamVRChaperone = CreateDefaultSubobject<USteamVRChaperoneComponent>(TEXT("STEAMVRCHAPERONE"));
	PhysicsHandle = CreateDefaultSubobject<UPhysicsHandleComponent>(TEXT("PHYSICSHANDLE"));
}

void ANativeMotionController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UpdateTeleportation();
	UpdatePhysicsHandle();
	CheckStaticGlueTear();
}

void ANativeMotionController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Only the reference and the cut binding go here; the object is not dropped and no release
	// event is raised.
	ClearHeldActor();
	TheoreticallyGrabbedActor = nullptr;
	Super::EndPlay(EndPlayReason);
}

float ANativeMotionController::GetGrabbedObjectMass() const
{
	return GrabbedObjectMass;
}

EGrip ANativeMotionController::GetGripState() const
{
	return GripState;
}

UPhysicsHandleComponent* ANativeMotionController::GetPhysicsHandle() const
{
	return PhysicsHandle;
}

APaperActor* ANativeMotionController::GetLiveHeldActor() const
{
	return IsValid(HeldActor) ? HeldActor : nullptr;
}

APaperActor* ANativeMotionController::GetHeldActor() const
{
	// Between PreTeleport and PostTeleport the hand has already released the object, yet callers
	// such as GetAllHeldActors must still see it as held.
	if (IsValid(TheoreticallyGrabbedActor))
	{
		return TheoreticallyGrabbedActor;
	}
	return GetLiveHeldActor();
}

void ANativeMotionController::ClearHeldActor()
{
	if (IsValid(HeldActor))
	{
		HeldActor->OnCutEvent.RemoveDynamic(this, &ANativeMotionController::OnAttachedActorCut);
	}
	HeldActor = nullptr;
}

void ANativeMotionController::BindCutHandler(APaperActor* Object)
{
	// Adding uniquely matters because a re-grab binds again without unbinding first; a plain add
	// would trip the engine's check against duplicate bindings.
	Object->OnCutEvent.AddUniqueDynamic(this, &ANativeMotionController::OnAttachedActorCut);
}

// Finding what to grab.

APaperActor* ANativeMotionController::FindNearestActor(const TArray<APaperActor*>& Actors, const FVector& Location)
{
	APaperActor* Nearest = nullptr;
	float NearestDistance = MAX_FLT;
	for (APaperActor* Candidate : Actors)
	{
		if (Candidate == nullptr)
		{
			continue;
		}
		const float Distance = FVector::Dist(Candidate->GetActorLocation(), Location);
		if (Distance < NearestDistance)
		{
			NearestDistance = Distance;
			Nearest = Candidate;
		}
	}
	return Nearest;
}

void ANativeMotionController::GetDynamicOverlaps(const UCapsuleComponent* Collision, TArray<APaperActor*>& OutActors) const
{
	OutActors.Reset();
	if (Collision == nullptr)
	{
		return;
	}
	TArray<AActor*> Overlapping;
	Collision->GetOverlappingActors(Overlapping, APaperActor::StaticClass());
	for (AActor* Actor : Overlapping)
	{
		APaperActor* Paper = Cast<APaperActor>(Actor);
		if (IsValid(Paper) && Paper->IsDynamic())
		{
			OutActors.Add(Paper);
		}
	}
}

APaperActor* ANativeMotionController::GetActorToGrab(bool& bOutRemote) const
{
	bOutRemote = false;
	TArray<APaperActor*> Candidates;
	GetDynamicOverlaps(GrabCollision, Candidates);
	APaperActor* Found = FindNearestActor(Candidates, GetActorLocation());
	if (Found == nullptr && bGrabRemoteEnabled)
	{
		bOutRemote = true;
		// GetDynamicOverlaps empties the array first, so nothing from the near search carries
		// over.
		GetDynamicOverlaps(RemoteGrabCollision, Candidates);
		Found = FindNearestActor(Candidates, GetActorLocation());
	}
	return Found;
}

// Grab and release.

void ANativeMotionController::MeasureGrab(const APaperActor* Object, bool bGrabRemote)
{
	const FVector GrabPoint = GrabCollision->GetComponentLocation();
	GrabDistance = FVector::Dist(Object->GetActorLocation(), GrabPoint);
	// The offset is in world axes and is not turned with the object later. An object at (0, 0, 0)
	// grabbed at (10, 0, 0) gives distance 10 and offset (10, 0, 0); a remote grab keeps the
	// distance but has a zero offset.
	GrabOffset = bGrabRemote ? FVector::ZeroVector : GrabPoint - Object->GetActorLocation();
}

void ANativeMotionController::GrabActor(APaperActor* ToGrab, bool bGrabRemote)
{
	if (!IsValid(ToGrab))
	{
		return;
	}
	// PostTeleport reaches this branch by setting HeldActor beforehand. It picks up and measures
	// again, but gives no pulse and does not raise ActorGrabbed, as the object is not new to the
	// hand.
	if (ToGrab == GetLiveHeldActor())
	{
		IGrabable::Execute_Pickup(ToGrab, this, Motion);
		ToGrab->Grabbed(this);
		MeasureGrab(ToGrab, bGrabRemote);
		// A re-grab (after a teleport) follows cuts as a first grab does.
		BindCutHandler(ToGrab);
		OnActorGrabbed.Broadcast(this, ToGrab);
		return;
	}
	if (GetLiveHeldActor() != nullptr)
	{
		ReleaseActor();
	}
	if (!IGrabable::Execute_Pickup(ToGrab, this, Motion))
	{
		return;
	}
	// Set before Grabbed and the broadcast, so that code reacting to them already finds the object
	// in this hand. Those calls may also change HeldActor, hence the check after them.
	HeldActor = ToGrab;
	ToGrab->Grabbed(this);
	OnActorGrabbed.Broadcast(this, ToGrab);
	if (!IsValid(ToGrab) || HeldActor != ToGrab)
	{
		// A listener let go of it or destroyed it.
		return;
	}
	MeasureGrab(ToGrab, bGrabRemote);
	ActorGrabbed(ToGrab);
	Rumble(GrabRumbleIntensity);
	BindCutHandler(ToGrab);
}

void ANativeMotionController::GrabActorWithOffset(APaperActor* ToGrab, FVector OffsetOverride)
{
	GrabActor(ToGrab, false);
	// Has to follow GrabActor, which measures its own offset and would overwrite this one.
	GrabOffset = OffsetOverride;
}

void ANativeMotionController::ReleaseActor()
{
	bGripPressed = false;
	APaperActor* Held = GetLiveHeldActor();
	// When the object names another holder, it is neither dropped nor announced as released; this
	// hand just forgets it.
	if (Held != nullptr && IGrabable::Execute_GetHoldingActor(Held) == this)
	{
		// A refused drop leaves HeldActor and the cut binding in place, so the hand goes on
		// holding the object.
		if (!IGrabable::Execute_Drop(Held, this))
		{
			return;
		}
		// Must come before ClearHeldActor, because it finds the pressed tool through HeldActor.
		DeactivateHeldActor();
		Held->Released(this);
		Held->OnCutEvent.RemoveDynamic(this, &ANativeMotionController::OnAttachedActorCut);
		Rumble(ReleaseRumbleIntensity);
		OnActorReleased.Broadcast(this, Held);
		ActorReleased(Held);
	}
	ClearHeldActor();
}

void ANativeMotionController::ActivateHeldActor()
{
	APaperActor* Held = GetLiveHeldActor();
	if (Held != nullptr && Cast<ICarryable>(Held) != nullptr && !ICarryable::Execute_IsPressed(Held))
	{
		ICarryable::Execute_Press(Held, this);
	}
}

void ANativeMotionController::DeactivateHeldActor()
{
	APaperActor* Held = GetLiveHeldActor();
	if (Held != nullptr && Cast<ICarryable>(Held) != nullptr && ICarryable::Execute_IsPressed(Held))
	{
		ICarryable::Execute_Release(Held, this);
	}
}

void ANativeMotionController::OnAttachedActorCut(APaperActor* CutActor, const FCutEvent& Event)
{
	APaperActor* Held = GetLiveHeldActor();
	// Compares with the raw HeldActor instead of Held, so a cut object already marked for
	// destruction still matches and its piece can be taken.
	if (CutActor == nullptr || CutActor != HeldActor)
	{
		return;
	}
	// The sign tells the hand's side of the plane. With normal (0, 0, 1), the plane at height 100
	// and the hand at 120, Side is 20 and the front half is chosen; a hand exactly on the plane
	// also gets the front half.
	const float Side = FVector::DotProduct(Event.PlaneNormal, Motion->GetComponentLocation() - Event.PlanePosition);
	APaperActor* Piece = Side >= 0.f ? static_cast<APaperActor*>(Event.FrontHalf) : static_cast<APaperActor*>(Event.BackHalf);
	if (!IsValid(Piece))
	{
		// No piece on the hand's side: keep the object when it is one of the pieces, else let go.
		const bool bStillHeld = Held != nullptr
			&& (static_cast<APaperActor*>(Event.FrontHalf) == Held || static_cast<APaperActor*>(Event.BackHalf) == Held);
		if (!bStillHeld)
		{
			ReleaseActor();
		}
		return;
	}
	GrabActor(Piece, false);
}

// Physics handle, grip and tear.

void ANativeMotionController::UpdatePhysicsHandle()
{
	const APaperActor* Held = GetLiveHeldActor();
	const FVector HandLocation = Motion->GetComponentLocation();
	// The gap runs from the object's grab point to the hand. With offset (10, 0, 0), the object at
	// the origin and the grab collision at (70, 0, 0), it is 60, above the default 50, so only the
	// location target moves and the rotation target keeps its last value.
	if (Held != nullptr
		&& FVector::Dist(Held->GetActorLocation() + GrabOffset, GrabCollision->GetComponentLocation()) > TargetRotationSetDistance)
	{
		PhysicsHandle->SetTargetLocation(HandLocation);
	}
	else
	{
		PhysicsHandle->SetTargetLocationAndRotation(HandLocation, Motion->GetComponentRotation());
	}

	if (bGripPressed || Held != nullptr)
	{
		GripState = EGrip::GRAB;
	}
	else
	{
		// The overlap search runs only for an empty hand with the grip not pressed, and CAN_GRAB
		// covers remote finds as well as near ones.
		bool bRemote = false;
		GripState = GetActorToGrab(bRemote) != nullptr ? EGrip::CAN_GRAB : EGrip::OPEN;
	}
}

void ANativeMotionController::CheckStaticGlueTear()
{
	APaperActor* Held = GetLiveHeldActor();
	if (Held == nullptr)
	{
		return;
	}
	// Measured against the distance at grab time, so an object grabbed off-centre does not start
	// with pull. Grabbed at 10 and now at 65, the pull is 55, which reaches the default limit of
	// 50.
	const float Pull = FVector::Dist(Held->GetActorLocation(), GrabCollision->GetComponentLocation()) - GrabDistance;
	if (Pull < TearDistance)
	{
		return;
	}
	AGlueBlop* StaticBlob = Held->GetStaticGlueConnection();
	if (StaticBlob == nullptr)
	{
		return;
	}
	APaperActor* Other = StaticBlob->GetOtherActor(Held);
	// Every blob joining the two objects goes, not just the one found above, since a remaining one
	// would still connect them.
	for (AGlueBlop* Blob : Held->GetGlueConnectionsTo(Other))
	{
		if (IsValid(Blob))
		{
			Blob->Destroy(false, true);
		}
	}
}

void ANativeMotionController::Rumble(float Intensity) const
{
	const UWorld* World = GetWorld();
	APlayerController* Player = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	if (Player == nullptr)
	{
		return;
	}
	// Hand picks the motor pair: 0 drives both left motors, 1 both right ones, and another value
	// drives none.
	const bool bLeft = Hand == 0;
	const bool bRight = Hand == 1;
	Player->PlayDynamicForceFeedback(Intensity, ForceFeedbackDuration, bLeft, bLeft, bRight, bRight,
		EDynamicForceFeedbackAction::Start, FLatentActionInfo());
}

// Teleport stash.

void ANativeMotionController::PreTeleport()
{
	// The stash is taken before ReleaseActor, which clears HeldActor. An empty hand stashes null,
	// and PostTeleport then grabs nothing.
	TheoreticallyGrabbedActor = GetLiveHeldActor();
	TheoreticallyGrabbedOffset = GrabOffset;
	ReleaseActor();
}

void ANativeMotionController::PostTeleport()
{
	APaperActor* Stashed = IsValid(TheoreticallyGrabbedActor) ? TheoreticallyGrabbedActor : nullptr;
	TheoreticallyGrabbedActor = nullptr;
	ClearHeldActor();
	// Setting HeldActor first sends GrabActor down its re-grab branch.
	HeldActor = Stashed;
	if (Stashed != nullptr)
	{
		GrabActor(Stashed, false);
		// Restored last because GrabActor has just measured a new offset at the new place;
		// GrabDistance keeps that new measurement.
		GrabOffset = TheoreticallyGrabbedOffset;
	}
}

// Held cluster.

TSet<APaperActor*> ANativeMotionController::GetAllHeldActors(bool bIncludeStatic, int32& OutStaticCount) const
{
	TSet<APaperActor*> Result;
	OutStaticCount = 0;
	APaperActor* Start = GetHeldActor();
	if (Start == nullptr)
	{
		return Result;
	}
	TArray<APaperActor*> WorkList;
	WorkList.Add(Start);
	// The list is worked from the front until it is empty, so the walk ends only if
	// CollectGluedActors stops adding actors already reached. Invalid entries are removed without
	// being expanded or counted.
	while (WorkList.Num() > 0)
	{
		APaperActor* Entry = WorkList[0];
		if (IsValid(Entry))
		{
			Entry->CollectGluedActors(WorkList, Result, bIncludeStatic);
			if (!Entry->IsDynamic())
			{
				++OutStaticCount;
			}
		}
		WorkList.RemoveAt(0);
	}
	return Result;
}
