/*
 * Spawns the scrap's tool, carries it on a physics handle and lets go when the tool reports a
 * grab. AssociatedTool is the spawned tool and outlasts a release, while GrabbedTool is set only
 * between GrabTool and ReleaseTool. GrabTool binds ReleaseTool to the tool's OnGrab, which is how
 * a grab by someone else ends the hold. While bFetchingTool is set, the movement overrides switch
 * off the inherited following so that it cannot divert the flight to the tool.
 */
#include "Actors/Scraps/ToolScrap.h"

#include "Actors/Player/PaperPawn.h"
#include "Actors/Tools/Tool.h"
#include "Camera/CameraComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/ScrapMovementComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Interfaces/Grabable.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"

AToolScrap::AToolScrap()
	: ToolSpawnTransform(1.f, 1.f, 1.f)
	, ToolClass(nullptr)
	, MaximumDistanceToTool(200.f)
	, ToolGrabSocketName(TEXT("ToolPosition"))
	, MaximumToolDistanceToPlayer(2500.f)
	, ToolPickupDistance(20.f)
	, GrabbedToolCollisionPreset(TEXT("GrabbedTool"))
	, UngrabbedToolCollisionPreset(TEXT("BlockAllDynamic"))
	, bFetchingTool(false)
{
	ToolConstraintPosition = CreateDefaultSubobject<USceneComponent>(TEXT("TOOL_CONSTRAINT_POS"));
	ToolConstraintPosition->SetupAttachment(MainMesh);
	PhysicsHandle = CreateDefaultSubobject<UPhysicsHandleComponent>(TEXT("TOOL_GRAB_HANDLE"));
}

void AToolScrap::BeginPlay()
{
	Super::BeginPlay();
	if (!AssociatedTool.IsValid())
	{
		SpawnTool();
	}
	GiveRandomVoice();
}

void AToolScrap::SetScrapActive(bool bInActive)
{
	Super::SetScrapActive(bInActive);
	// Runs on activation and deactivation alike, so a tool destroyed in the meantime is replaced
	// on either.
	if (!AssociatedTool.IsValid())
	{
		SpawnTool();
	}
}

void AToolScrap::SpawnTool()
{
	if (!ToolClass)
	{
		return;
	}
	FActorSpawnParameters Parameters;
	// Spawn even where the tool overlaps something, since the spawn point sits on the scrap's own
	// mesh.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	const FTransform Transform(ToolConstraintPosition->GetComponentRotation(), ToolConstraintPosition->GetComponentLocation(),
		ToolSpawnTransform);
	ATool* Tool = Cast<ATool>(GetWorld()->SpawnActor(ToolClass, &Transform, Parameters));
	AssociatedTool = Tool;
	if (!Tool)
	{
		return;
	}
	GrabTool(Tool, nullptr);
	// Keeps the tool from blocking the sweep that looks for room to back away.
	IgnoredActors.Add(Tool);
}

void AToolScrap::GrabTool(APaperActor* ReleasedActor, ANativeMotionController* /*ReleasingController*/)
{
	ATool* Tool = Cast<ATool>(ReleasedActor);
	if (!IsValid(Tool))
	{
		return;
	}
	GrabbedTool = Tool;
	USceneComponent* HandleComponent = nullptr;
	FName HandleSocket = NAME_None;
	Tool->GetHandleTransform(HandleComponent, HandleSocket);
	if (UPrimitiveComponent* HandlePrimitive = Cast<UPrimitiveComponent>(HandleComponent))
	{
		// Gripping at the handle socket makes that point, rather than the component's origin,
		// follow the handle target.
		PhysicsHandle->GrabComponentAtLocationWithRotation(HandlePrimitive, NAME_None,
			HandlePrimitive->GetSocketLocation(HandleSocket), HandlePrimitive->GetSocketRotation(HandleSocket));
	}
	// The unique add keeps a single binding when the same tool is grabbed again without a release.
	Tool->OnGrab.AddUniqueDynamic(this, &AToolScrap::ReleaseTool);
	Tool->SetMeshCollisionPreset(GrabbedToolCollisionPreset);
	OnGrab();
}

void AToolScrap::ReleaseTool(APaperActor* /*GrabbedActor*/, ANativeMotionController* /*GrabbingController*/)
{
	// Works from GrabbedTool and ignores both arguments, so callers may pass null. A second call
	// finds no tool and raises no second OnRelease.
	ATool* Tool = GrabbedTool.Get();
	if (!Tool)
	{
		return;
	}
	PhysicsHandle->ReleaseComponent();
	Tool->OnGrab.RemoveDynamic(this, &AToolScrap::ReleaseTool);
	Tool->SetMeshCollisionPreset(UngrabbedToolCollisionPreset);
	GrabbedTool = nullptr;
	OnRelease();
}

bool AToolScrap::InterceptTeleport(const FTeleportArguments& OldLocation, const FTeleportArguments& NewLocation,
	FVector& OutLocation, FRotator& OutRotation)
{
	// During a fetch the out parameters stay untouched and the answer is false; otherwise it is
	// true, whatever the base class returns.
	if (bFetchingTool)
	{
		return false;
	}
	Super::InterceptTeleport(OldLocation, NewLocation, OutLocation, OutRotation);
	if (ATool* Tool = GrabbedTool.Get())
	{
		bVoiceActive = false;
		// Released first so that the handle does not pull on the tool while it is placed. Both
		// calls raise their events as usual, with bVoiceActive off meanwhile.
		ReleaseTool(nullptr, nullptr);
		// Keeps the tool's offset from the scrap: with the scrap at (0, 0, 100), the tool at (10,
		// 0, 90) and a destination of (500, 0, 100), the tool lands at (510, 0, 90).
		Tool->SetActorLocation(OutLocation + (Tool->GetActorLocation() - GetActorLocation()));
		GrabTool(Tool, nullptr);
		bVoiceActive = true;
	}
	return true;
}

bool AToolScrap::ShouldBrake(float HorizontalDistance)
{
	return !bFetchingTool && Super::ShouldBrake(HorizontalDistance);
}

bool AToolScrap::ShouldCatchUp(float HorizontalDistance)
{
	// Catching up would replace the tool as movement target with a spot near the camera.
	return !bFetchingTool && HorizontalDistance >= LeashDistance;
}

bool AToolScrap::CanSkipAvoidance()
{
	return bFetchingTool;
}

USceneComponent* AToolScrap::GetFocusComponent()
{
	if (bFetchingTool)
	{
		// Without a live tool the scrap faces the base class's focus again.
		if (ATool* Tool = AssociatedTool.Get())
		{
			return Tool->GetMainMesh();
		}
	}
	return Super::GetFocusComponent();
}

bool AToolScrap::IsFetchingTool() const
{
	return bFetchingTool;
}

bool AToolScrap::IsHoldingTool() const
{
	return GrabbedTool.IsValid();
}

ATool* AToolScrap::GetGrabbedTool() const
{
	return GrabbedTool.Get();
}

ATool* AToolScrap::GetAssociatedTool() const
{
	return AssociatedTool.Get();
}
