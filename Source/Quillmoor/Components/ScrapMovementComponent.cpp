/*
 * Moves its owner every tick in one of two modes. A move request sets the target and the moving
 * flag; arrival clears the flag, and the owner then wanders around the point it reached, which
 * each moving step stores as the idle centre. It needs the paper game mode, whose swarm height
 * sets the Z of location targets.
 */
#include "Components/ScrapMovementComponent.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PaperGamemode.h"

namespace
{
	/** Whether A and B differ by at most Tolerance on each axis. */
	bool IsWithinPerAxis(const FVector& A, const FVector& B, float Tolerance)
	{
		return FMath::Abs(A.X - B.X) <= Tolerance && FMath::Abs(A.Y - B.Y) <= Tolerance && FMath::Abs(A.Z - B.Z) <= Tolerance;
	}

	constexpr float ArrivalTolerance = 0.01f;
	constexpr float WanderPointTolerance = 0.1f;
}

UScrapMovementComponent::UScrapMovementComponent()
	: HeightOffset(0.f)
	, Speed(500.f)
	, IdleTargetMaximumDistance(25.f)
	, bMovingToTarget(false)
	, TargetLocation(FVector::ZeroVector)
	, TargetComponent(nullptr)
	, PaperGameMode(nullptr)
	, IdleCenter(FVector::ZeroVector)
	, IdleOffset(FVector::ZeroVector)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UScrapMovementComponent::BeginPlay()
{
	Super::BeginPlay();

	IdleCenter = GetOwnerLocation();
	UWorld* World = GetWorld();
	PaperGameMode = World ? Cast<APaperGamemode>(World->GetAuthGameMode()) : nullptr;
	// The moving mode reads the game mode without a null test, so its absence is caught here. The
	// engine gives none to network clients.
	checkf(PaperGameMode, TEXT("PaperGameMode"));
}

void UScrapMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UpdateMovement(DeltaTime);
}

void UScrapMovementComponent::MoveToLocation(const FVector& Location)
{
	bMovingToTarget = true;
	// Must be cleared, since a component left from an earlier request would win over the location.
	TargetComponent = nullptr;
	TargetLocation = Location;
}

void UScrapMovementComponent::MoveToComponent(USceneComponent* Component)
{
	bMovingToTarget = true;
	TargetComponent = Component;
}

void UScrapMovementComponent::UpdateMovement(float DeltaTime)
{
	if (!IsActive())
	{
		return;
	}
	if (bMovingToTarget)
	{
		MoveTowardsTarget(DeltaTime);
	}
	else
	{
		Wander(DeltaTime);
	}
}

void UScrapMovementComponent::MoveTowardsTarget(float DeltaTime)
{
	const FVector Target = TargetComponent
		? TargetComponent->GetComponentLocation()
		: FVector(TargetLocation.X, TargetLocation.Y, PaperGameMode->GetScrapSwarmHeight() + HeightOffset);

	// Each step covers DeltaTime times Speed of the remaining distance, at most all of it. At the
	// default 500, any frame of 0.002 s or longer lands on the target at once; a speed of 5 at
	// 0.02 s covers a tenth.
	GetOwner()->SetActorLocation(FMath::VInterpTo(GetOwnerLocation(), Target, DeltaTime, Speed));
	if (IsWithinPerAxis(GetOwnerLocation(), Target, ArrivalTolerance))
	{
		bMovingToTarget = false;
	}
	// Updated on every step, so clearing the flag from outside in mid-flight makes the owner
	// wander around the target it was flying to.
	IdleCenter = Target;
}

void UScrapMovementComponent::Wander(float DeltaTime)
{
	FVector WanderPoint = IdleCenter + IdleOffset;
	// The offset starts at zero, so the first idle tick after begin play already counts as arrived
	// and draws a new point. At the default distance of 25, each axis gets an offset from 0 to 25.
	if (IsWithinPerAxis(GetOwnerLocation(), WanderPoint, WanderPointTolerance))
	{
		const float X = FMath::FRand() * IdleTargetMaximumDistance;
		const float Y = FMath::FRand() * IdleTargetMaximumDistance;
		const float Z = FMath::FRand() * IdleTargetMaximumDistance;
		IdleOffset = FVector(X, Y, Z);
		WanderPoint = IdleCenter + IdleOffset;
	}
	GetOwner()->SetActorLocation(FMath::VInterpTo(GetOwnerLocation(), WanderPoint, DeltaTime, Speed));
}

FVector UScrapMovementComponent::GetOwnerLocation() const
{
	const AActor* Owner = GetOwner();
	return Owner ? Owner->GetActorLocation() : FVector::ZeroVector;
}
