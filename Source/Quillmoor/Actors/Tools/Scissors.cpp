/*
 * Finds the paper object to cut and ties the cut to the press state. Each pressed tick drops the
 * previous target, sweeps a capsule ahead of the blades and stores a cuttable hit; release hands
 * the stored target to Cut and then forgets it. The two target pointers carry the result from tick
 * to release, and the highlight and the decal follow them. Blocking stops both the search and the
 * cut.
 */
#include "Actors/Tools/Scissors.h"

#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "CollisionQueryParams.h"
#include "Components/ArrowComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/DecalComponent.h"
#include "Components/StaticMeshComponent.h"
#include "DrawDebugHelpers.h"
#include "Engine/World.h"

namespace
{
	constexpr float AnchorSphereRadius = 10.f;
	constexpr int32 AnchorSphereSegments = 12;
	// The spheres are drawn again on every pressed tick, so this short life in seconds bridges the
	// gap between frames and lets them fade soon after the target is lost.
	constexpr float AnchorSphereLifeTime = 0.1f;
	constexpr uint8 AnchorSphereDepthPriority = 255;
	constexpr float AnchorSphereThickness = 3.f;
}

AScissors::AScissors()
	: TargetedStaticActor(nullptr)
	, TargetedProceduralActor(nullptr)
	, TraceChannel(ECC_WorldStatic)
	, TraceLength(25.f)
	, bCreateCap(false)
	, bShowAnchors(false)
	, bDelayedCut(false)
	, bCutBlocked(false)
{
	CutDecal = CreateDefaultSubobject<UDecalComponent>(TEXT("CUTDECAL"));
	CutDecal->SetupAttachment(GetRootComponent());
	TraceDirectionArrow = CreateDefaultSubobject<UArrowComponent>(TEXT("TRACE_DIRECTION_ARROW"));
	TraceDirectionArrow->SetupAttachment(GetRootComponent());
	MainArm = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("MAIN_ARM"));
	// Both blades hang on StaticMesh, the component that the physics handle holds, so they move
	// along with the held tool.
	MainArm->SetupAttachment(StaticMesh);
	SideArm = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("SIDE_ARM"));
	SideArm->SetupAttachment(StaticMesh);
	SweepCapsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("SWEEP_CAPSULE"));
	SweepCapsule->SetupAttachment(GetRootComponent());
}

bool AScissors::ShouldOverrideGrabMass() const
{
	return false;
}

UPrimitiveComponent* AScissors::GetMainMesh() const
{
	return MainArm;
}

void AScissors::GetHandleTransform(USceneComponent*& OutComponent, FName& OutSocketName) const
{
	OutComponent = MainArm;
	OutSocketName = FName(TEXT("Handle"));
}

void AScissors::SetMeshCollisionPreset(const FName& ProfileName)
{
	StaticMesh->SetCollisionProfileName(ProfileName);
	MainArm->SetCollisionProfileName(ProfileName);
	SideArm->SetCollisionProfileName(ProfileName);
}

void AScissors::Press_Implementation(ANativeMotionController* Controller)
{
	Super::Press_Implementation(Controller);
	// Starts the press without a target; the pressed ticks that follow search for one.
	ResetHighlight();
}

void AScissors::PressedTick_Implementation(float)
{
	// The target is found anew on every tick, so an object the blades have moved away from loses
	// its highlight and can't be cut on release.
	ResetHighlight();
	if (bCutBlocked)
	{
		return;
	}
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}

	const FVector Start = TraceDirectionArrow->GetComponentLocation();
	const FVector End = Start + TraceDirectionArrow->GetForwardVector() * TraceLength;
	// The smallest absolute axis scale is applied, so a radius of 2 at scale (1, 0.5, 3) becomes
	// 1.
	const float Radius = SweepCapsule->GetUnscaledCapsuleRadius() * SweepCapsule->GetComponentScale().GetAbsMin();
	const FCollisionShape Shape = FCollisionShape::MakeCapsule(Radius, SweepCapsule->GetUnscaledCapsuleHalfHeight());
	FCollisionQueryParams Params;
	// The sweep starts at the tool's own tip, where its blades could otherwise be the first hit.
	Params.AddIgnoredActor(this);
	FHitResult Hit;
	// Only the first blocking hit counts: an object of another kind in front of a paper object
	// keeps it from being targeted.
	if (World->SweepSingleByChannel(Hit, Start, End, SweepCapsule->GetComponentQuat(), TraceChannel, Shape, Params) && Hit.bBlockingHit)
	{
		AActor* HitActor = Hit.GetActor();
		AStaticPaperActor* StaticTarget = Cast<AStaticPaperActor>(HitActor);
		// Other tools are static paper objects too and pass the cast; CanBeCut is what turns them
		// away.
		if (StaticTarget != nullptr && StaticTarget->CanBeCut())
		{
			TargetedStaticActor = StaticTarget;
			Highlight(StaticTarget->GetStaticMesh());
			ShowAnchors(StaticTarget);
		}
		AProceduralPaperActor* ProceduralTarget = Cast<AProceduralPaperActor>(HitActor);
		if (ProceduralTarget != nullptr && ProceduralTarget->CanBeCut())
		{
			TargetedProceduralActor = ProceduralTarget;
			Highlight(ProceduralTarget->GetProceduralMesh());
			ShowAnchors(ProceduralTarget);
		}
	}
	// The decal is shown only while there is a target. The second argument passes the visibility
	// on to attached children.
	CutDecal->SetHiddenInGame(!HasTarget(), true);
}

void AScissors::Release_Implementation(ANativeMotionController* Controller)
{
	// The base clears the pressed state first, so no further pressed tick runs after this release.
	Super::Release_Implementation(Controller);
	CutDecal->SetHiddenInGame(true, true);
	// A block set during the press also holds here: the target is dropped uncut.
	if (bCutBlocked)
	{
		ResetHighlight();
		return;
	}
	// A target destroyed since the last pressed tick is not cut.
	if (IsValid(TargetedProceduralActor))
	{
		Cut(TargetedProceduralActor);
	}
	else if (IsValid(TargetedStaticActor))
	{
		Cut(TargetedStaticActor);
	}
	// This must come after the cut, which needs the target pointers. A static target has usually
	// been destroyed by now and is skipped, while a procedural one lives on as a half and has its
	// highlight removed.
	ResetHighlight();
}

void AScissors::Highlight(UMeshComponent* TargetMesh)
{
	TargetMesh->bReceivesDecals = true;
	// The renderer keeps its own copy of the decal flag, so the render state must be rebuilt for
	// the change to show.
	TargetMesh->MarkRenderStateDirty();
}

void AScissors::ResetHighlight()
{
	// The casts to the common base let one loop serve both pointers. Null or destroyed targets are
	// skipped, but both pointers are cleared in any case.
	for (APaperActor* Target : {static_cast<APaperActor*>(TargetedProceduralActor), static_cast<APaperActor*>(TargetedStaticActor)})
	{
		UMeshComponent* TargetMesh = IsValid(Target) ? Target->GetMesh() : nullptr;
		if (TargetMesh != nullptr)
		{
			TargetMesh->bReceivesDecals = false;
			TargetMesh->MarkRenderStateDirty();
		}
	}
	TargetedProceduralActor = nullptr;
	TargetedStaticActor = nullptr;
}

void AScissors::ShowAnchors(APaperActor* Target) const
{
	if (!bShowAnchors)
	{
		return;
	}
	const USceneComponent* Root = Target->GetRootComponent();
	const FTransform TargetTransform = Root != nullptr ? Root->GetComponentTransform() : FTransform::Identity;
	for (const FVector& Anchor : Target->GetAnchorPoints())
	{
		// Anchors are taken as local to the root: with an unrotated, unscaled root at (100, 0, 0),
		// the anchor (5, 0, 0) is drawn at (105, 0, 0). Without a root they are used as world
		// positions.
		DrawDebugSphere(GetWorld(), TargetTransform.TransformPosition(Anchor), AnchorSphereRadius, AnchorSphereSegments, FColor::Red, false,
			AnchorSphereLifeTime, AnchorSphereDepthPriority, AnchorSphereThickness);
	}
}

bool AScissors::HasTarget() const
{
	return TargetedStaticActor != nullptr || TargetedProceduralActor != nullptr;
}

void AScissors::SetCutBlocked(bool bBlocked)
{
	// A target already stored is not dropped here; the next pressed tick or the release does that.
	bCutBlocked = bBlocked;
}

bool AScissors::IsCutBlocked() const
{
	return bCutBlocked;
}

AStaticPaperActor* AScissors::GetTargetedStaticActor() const
{
	return TargetedStaticActor;
}

AProceduralPaperActor* AScissors::GetTargetedProceduralActor() const
{
	return TargetedProceduralActor;
}
