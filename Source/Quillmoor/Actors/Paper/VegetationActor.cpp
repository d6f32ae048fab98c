/*
 * Gives a plant a random rotation and scale at construction, settles its pivot onto a close
 * surface, and lists the plant with the game state while it is in play. The three construction
 * steps run only when randomising is on. The rotation step stores its result in
 * ConstructionRotation, and RotateAboutAxis turns from that rather than from the current rotation.
 */
#include "Actors/Paper/VegetationActor.h"

#include "CollisionQueryParams.h"
#include "Engine/World.h"
#include "PaperGameState.h"

namespace
{
	/** Height above the pivot the settling trace starts from, in cm. */
	constexpr float RelocationTraceHeight = 50.f;

	/** A value in [Minimum, Maximum] from one draw of the generator; the formula holds for inverted limits too. */
	float DrawInRange(float Minimum, float Maximum)
	{
		// With limits -10 and 10, a draw of 0.75 gives -10 + 20 * 0.75 = 5; with the limits
		// swapped it gives -5.
		return Minimum + (Maximum - Minimum) * FMath::FRand();
	}

	APaperGameState* GetPaperGameState(const AActor& Actor)
	{
		const UWorld* World = Actor.GetWorld();
		// Null without a world or when the game state is of another class; callers then skip the
		// listing.
		return World != nullptr ? Cast<APaperGameState>(World->GetGameState()) : nullptr;
	}
}

AVegetationActor::AVegetationActor()
	: bRandomTransformation(false)
	, bUniformScaling(false)
	, RelocationTraceChannel(ECC_WorldStatic)
	, MinimumPitch(-10.f)
	, MaximumPitch(10.f)
	, MinimumYaw(0.f)
	, MaximumYaw(360.f)
	, MinimumScale(1.f, 1.f, 1.f)
	, MaximumScale(1.f, 1.f, 1.f)
	, ConstructionRotation(FQuat::Identity)
{
}

void AVegetationActor::OnConstruction(const FTransform&)
{
	if (!bRandomTransformation)
	{
		return;
	}
	RandomizeRotation();
	RandomizeScale();
	SettleOntoSurface();
}

void AVegetationActor::RandomizeRotation()
{
	const float Yaw = DrawInRange(MinimumYaw, MaximumYaw);
	const float Pitch = DrawInRange(MinimumPitch, MaximumPitch);
	// Roll stays 0, so the plant leans by pitch alone, in the direction yaw gives.
	ConstructionRotation = FRotator(Pitch, Yaw, 0.f).Quaternion();
	SetActorRotation(ConstructionRotation, ETeleportType::None);
}

void AVegetationActor::RandomizeScale()
{
	FVector Scale;
	if (bUniformScaling)
	{
		const float Factor = DrawInRange(MinimumScale.X, MaximumScale.X);
		Scale = FVector(Factor, Factor, Factor);
	}
	else
	{
		Scale.X = DrawInRange(MinimumScale.X, MaximumScale.X);
		Scale.Y = DrawInRange(MinimumScale.Y, MaximumScale.Y);
		Scale.Z = DrawInRange(MinimumScale.Z, MaximumScale.Z);
	}
	SetActorScale3D(Scale);
}

void AVegetationActor::SettleOntoSurface()
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	const FVector Location = GetActorLocation();
	FCollisionQueryParams Params;
	// The trace ends at the plant's own pivot and could otherwise hit its own mesh.
	Params.AddIgnoredActor(this);
	FHitResult Hit;
	// Runs from 50 cm above the pivot down to the pivot and no further. A pivot at height 100 is
	// raised to a surface at 130, but a surface at 90 is not found.
	if (World->LineTraceSingleByChannel(Hit, Location + FVector(0.f, 0.f, RelocationTraceHeight), Location,
			RelocationTraceChannel, Params)
		&& Hit.bBlockingHit)
	{
		SetActorLocation(Hit.Location, false, nullptr, ETeleportType::None);
	}
}

void AVegetationActor::RotateAboutAxis(const FVector& Axis, float Angle)
{
	// The inverse of the actor's rotation takes the world axis into its frame; it is normalised
	// because FQuat expects a unit axis.
	const FVector LocalAxis = GetActorQuat().Inverse().RotateVector(Axis).GetSafeNormal();
	const FQuat Turn(LocalAxis, FMath::DegreesToRadians(Angle));
	SetActorRotation(Turn * ConstructionRotation, ETeleportType::None);
}

void AVegetationActor::BeginPlay()
{
	Super::BeginPlay();
	if (APaperGameState* GameState = GetPaperGameState(*this))
	{
		GameState->AddVegetation(this);
	}
}

void AVegetationActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	// The game state can be gone already when the world shuts down; then there is no set to leave.
	if (APaperGameState* GameState = GetPaperGameState(*this))
	{
		GameState->RemoveVegetation(this);
	}
}
