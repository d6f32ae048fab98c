/*
 * Finds strokes around the owner and moves the owner between paper objects; each tick of an active
 * component hands the walking itself to FollowStroke. StartSearch runs QueryNewStroke at once and
 * then on a timer until FindStrokeCandidates yields a stroke and a start index. The target stroke,
 * the current index and the direction flag are the state that search and walk share. Attaching to
 * a paper object also binds its cut event, which leads through OnParentCut to one of the halves
 * and a new search.
 */
#include "Components/StrokeFollowMovementComponent.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"

UStrokeFollowMovementComponent::UStrokeFollowMovementComponent()
	: StrokeTraceChannel(ECC_WorldStatic)
	, TraceSphereRadius(25.f)
	, WalkSpeed(10.f)
	, RotationInterpolationSpeed(0.8f)
	, QueryInterval(1.25f)
	, bCastAttachRay(true)
	, Samples(1)
	, bAbortOnStrokeMove(true)
	, TargetStroke(nullptr)
	, LastWalkedStroke(nullptr)
	, CurrentIndex(0)
	, bReverse(false)
	, bMoving(false)
	, LastTargetLocation(FVector::ZeroVector)
	, OverrideComponent(nullptr)
	, OverrideLocation(FVector::ZeroVector)
	, bOverrideTarget(false)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UStrokeFollowMovementComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UStrokeFollowMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (IsActive())
	{
		FollowStroke(DeltaTime);
	}
}

AStroke* UStrokeFollowMovementComponent::GetCurrentTarget() const
{
	return TargetStroke;
}

float UStrokeFollowMovementComponent::GetSpeed() const
{
	return WalkSpeed;
}

bool UStrokeFollowMovementComponent::IsMoving() const
{
	return bMoving;
}

int32 UStrokeFollowMovementComponent::GetCurrentIndex() const
{
	return CurrentIndex;
}

void UStrokeFollowMovementComponent::OverrideTargetedLocation(bool bTarget, FVector TargetedLocation, USceneComponent* TargetedComponent)
{
	bOverrideTarget = bTarget;
	OverrideComponent = TargetedComponent;
	OverrideLocation = TargetedLocation;
	if (bTarget && TargetStroke)
	{
		// ForgetTarget dereferences the target, so it may run only when there is one. It also
		// records the stroke as last walked, which steers the next search.
		ForgetTarget();
	}
}

void UStrokeFollowMovementComponent::StartSearch()
{
	// The timer is armed before the immediate query because a successful query clears it. In the
	// reverse order the timer would keep running after a success and could replace the target at
	// every interval.
	GetWorld()->GetTimerManager().SetTimer(QueryTimer, this, &UStrokeFollowMovementComponent::QueryNewStroke, QueryInterval, true);
	QueryNewStroke();
}

void UStrokeFollowMovementComponent::ForgetTarget()
{
	LastWalkedStroke = TargetStroke;
	TargetStroke->OnEndPlay.RemoveDynamic(this, &UStrokeFollowMovementComponent::TargetStrokeEndPlay);
	TargetStroke = nullptr;
}

void UStrokeFollowMovementComponent::QueryNewStroke()
{
	int32 Index = INDEX_NONE;
	AStroke* Stroke = FindStrokeCandidates(Index);
	if (!Stroke || Index == INDEX_NONE)
	{
		CurrentIndex = INDEX_NONE;
		return;
	}
	// Finding the same stroke again flips the direction, so an owner that ran off the end of a
	// lone stroke turns back; any other stroke starts forward. On a ten-point stroke the index
	// ends at 10 going forward, and the next pass counts down to -1.
	bReverse = Stroke == LastWalkedStroke ? !bReverse : false;
	CurrentIndex = Index;
	TargetStroke = Stroke;
	LastTargetLocation = GetLocationOnStroke(Stroke, Index);
	WalkedStrokes.Add(Stroke);
	Stroke->OnEndPlay.AddUniqueDynamic(this, &UStrokeFollowMovementComponent::TargetStrokeEndPlay);
	GetWorld()->GetTimerManager().ClearTimer(QueryTimer);
}

AStroke* UStrokeFollowMovementComponent::FindStrokeCandidates(int32& OutIndex) const
{
	OutIndex = INDEX_NONE;
	FCollisionQueryParams Params;
	Params.bTraceComplex = true;
	Params.AddIgnoredActor(GetOwner());
	const FVector Location = GetOwnerLocation();
	TArray<FHitResult> Hits;
	const bool bBlocked = GetWorld()->SweepMultiByChannel(Hits, Location, Location, FQuat::Identity, StrokeTraceChannel,
		FCollisionShape::MakeSphere(TraceSphereRadius), Params);
	// The sweep returns true only for a blocking hit, so strokes that merely overlap on this
	// channel are not found.
	if (!bBlocked)
	{
		return nullptr;
	}

	TArray<AStroke*> Candidates;
	TMap<AStroke*, FVector> ImpactPoints;
	for (const FHitResult& Hit : Hits)
	{
		if (AStroke* Stroke = Cast<AStroke>(Hit.GetActor()))
		{
			Candidates.AddUnique(Stroke);
			// A stroke hit several times stays one candidate, and its last impact point replaces
			// the earlier ones.
			ImpactPoints.Add(Stroke, Hit.ImpactPoint);
		}
	}
	AStroke* Chosen = nullptr;
	for (AStroke* Candidate : Candidates)
	{
		if (!WalkedStrokes.Contains(Candidate))
		{
			Chosen = Candidate;
			break;
		}
	}
	// When every candidate has been walked before, the last walked one is passed over unless it is
	// alone: with A and B both walked and A last, B is chosen; with only A, A is chosen again.
	if (!Chosen)
	{
		for (AStroke* Candidate : Candidates)
		{
			if (Candidate != LastWalkedStroke || Candidates.Num() == 1)
			{
				Chosen = Candidate;
				break;
			}
		}
	}
	if (Chosen)
	{
		OutIndex = Chosen->GetNearestLocationIndex(ImpactPoints[Chosen]);
	}
	return Chosen;
}

void UStrokeFollowMovementComponent::TargetStrokeEndPlay(AActor* Actor, EEndPlayReason::Type /*EndPlayReason*/)
{
	if (Actor != nullptr && Actor == TargetStroke)
	{
		TargetStroke->OnEndPlay.RemoveDynamic(this, &UStrokeFollowMovementComponent::TargetStrokeEndPlay);
		TargetStroke = nullptr;
	}
}

void UStrokeFollowMovementComponent::OnParentCut(APaperActor* /*PaperActor*/, const FCutEvent& Event)
{
	const FVector Location = GetOwnerLocation();
	// The sign tells the owner's side of the plane: with normal (0, 0, 1), the plane at height 10
	// and the owner at 12, the value is 2 and selects the front half. Zero also counts as front.
	const float Side = FVector::DotProduct(Event.PlaneNormal, Location) - FVector::DotProduct(Event.PlaneNormal, Event.PlanePosition);
	APaperActor* Half = Side >= 0.f ? static_cast<APaperActor*>(Event.FrontHalf) : static_cast<APaperActor*>(Event.BackHalf);
	// Detaching comes first because it finds the old paper object, whose cut event has to be
	// unbound, through the current attachment.
	DetachFromPaper();
	AttachToPaper(Half);
	TargetStroke = nullptr;
	QueryNewStroke();
}

void UStrokeFollowMovementComponent::AttachToPaper(APaperActor* Paper)
{
	if (!IsValid(Paper) || Paper == GetOwnerAttachParent())
	{
		return;
	}
	GetOwner()->AttachToActor(Paper, FAttachmentTransformRules(EAttachmentRule::KeepWorld, true));
	Paper->OnCutEvent.AddUniqueDynamic(this, &UStrokeFollowMovementComponent::OnParentCut);
}

void UStrokeFollowMovementComponent::DetachFromPaper()
{
	if (APaperActor* Paper = Cast<APaperActor>(GetOwnerAttachParent()))
	{
		Paper->OnCutEvent.RemoveDynamic(this, &UStrokeFollowMovementComponent::OnParentCut);
		GetOwner()->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	}
}

FVector UStrokeFollowMovementComponent::GetLocationOnStroke(const AStroke* Stroke, int32 Index) const
{
	// Points are stored relative to the stroke's root, so the result follows a stroke that moves.
	// The index must be in range.
	return Stroke->GetRootComponent()->GetComponentTransform().TransformPosition(Stroke->GetLocations()[Index]);
}

FVector UStrokeFollowMovementComponent::GetWorldNormalOnStroke(const AStroke* Stroke, int32 Index) const
{
	return Stroke->GetRootComponent()->GetComponentQuat().RotateVector(Stroke->GetNormals()[Index]);
}

FVector UStrokeFollowMovementComponent::GetOwnerLocation() const
{
	const USceneComponent* Root = GetOwner() ? GetOwner()->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

FQuat UStrokeFollowMovementComponent::GetOwnerRotation() const
{
	const USceneComponent* Root = GetOwner() ? GetOwner()->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentQuat() : FQuat::Identity;
}

AActor* UStrokeFollowMovementComponent::GetOwnerAttachParent() const
{
	return GetOwner() ? GetOwner()->GetAttachParentActor() : nullptr;
}
