/*
 * Sets a paper object's defaults, derives its weight from its mesh, answers whether it may be
 * drawn on, cut or glued, and lists its strokes. The constructor leaves the mesh null; a concrete
 * kind has to supply it before BeginPlay, which then computes the weight, turns on hit
 * notifications and places the sound emitter. Later weight changes go through the same calculation
 * or are set directly. One untouchable flag overrules the three separate permissions.
 */
#include "Actors/Paper/PaperActor.h"

#include "Actors/Strokes/Stroke.h"
#include "AkComponent.h"
#include "Components/MeshComponent.h"
#include "Engine/World.h"
#include "PaperGamemode.h"

#include <limits>

APaperActor::APaperActor()
	: Mesh(nullptr)
	, bIsDynamic(true)
	, Weight(1)
	, WeightMultiplier(1.f)
	, UniformVertexColor(0.f, 0.f, 0.f, 0.f)
	, bCanBeDrawnOn(true)
	, HitGracePeriod(0.6f)
	, MinimumHitSoundDistance(20.f)
	, bPreventCapGeometry(false)
	, bCanBeCut(true)
	, CutCapMaterialIndex(0)
	, bCutPiecesAffectNavigation(false)
	, bOverrideCutChildCollision(false)
	, bCanBeGlued(true)
	, bGrabRotation(true)
	, Holder(nullptr)
	, bBlockedTeleportTraceChannel(false)
	, LastHitLocation(FVector::ZeroVector)
	, bIsUntouchable(false)
	, bTeleportTraceResponseRecorded(false)
{
	SoundComponent = CreateDefaultSubobject<UAkComponent>(TEXT("AUDIO_COMP"));
	// The root is still null while this base constructor runs, so a concrete kind attaches the
	// emitter itself or leaves that to AttachSoundComponent.
	SoundComponent->SetupAttachment(GetRootComponent());
	SoundComponent->SetRelativeLocation(FVector::ZeroVector);
	SoundComponent->SetRelativeRotation(FRotator::ZeroRotator);
}

void APaperActor::BeginPlay()
{
	Super::BeginPlay();
	if (Mesh != nullptr)
	{
		// This replaces a weight entered in the editor; only an object without a mesh keeps it.
		Weight = ComputeWeight(WeightMultiplier);
		// Simulated contacts raise NotifyHit only with this flag on.
		Mesh->SetNotifyRigidBodyCollision(true);
		AttachSoundComponent();
	}
}

void APaperActor::AttachSoundComponent()
{
	// Kinds whose constructor leaves the emitter unattached still sound from the object, not the world origin.
	if (SoundComponent != nullptr && SoundComponent->GetAttachParent() == nullptr && SoundComponent != GetRootComponent())
	{
		// An emitter that is itself the root is excluded above, since the mesh may hang below it
		// and attaching would form a loop.
		SoundComponent->AttachToComponent(Mesh, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	}
}

APaperGamemode* APaperActor::GetPaperGamemode() const
{
	const UWorld* World = GetWorld();
	// Clients have no game mode, so callers must expect null there too.
	return World != nullptr ? Cast<APaperGamemode>(World->GetAuthGameMode()) : nullptr;
}

void APaperActor::OnCut_Implementation(FCutEvent& Event)
{
	// An override that skips this base version also silences OnCutEvent for its listeners.
	OnCutEvent.Broadcast(this, Event);
}

void APaperActor::OnErased_Implementation(FErasedEvent&)
{
}

void APaperActor::OnDrawn_Implementation(FDrawEvent&)
{
}

void APaperActor::SetIsDynamic(bool NewDynamic)
{
	// Only the flag changes; the mesh's physics simulation is left as it was.
	bIsDynamic = NewDynamic;
}

bool APaperActor::IsDynamic() const
{
	return bIsDynamic;
}

bool APaperActor::IsRelevantForHold(bool bIncludeStatic) const
{
	return bIsDynamic || bIncludeStatic;
}

bool APaperActor::CanBeDrawnOn() const
{
	return bCanBeDrawnOn && !bIsUntouchable;
}

bool APaperActor::CanBeCut() const
{
	return bCanBeCut && !bIsUntouchable;
}

bool APaperActor::CanBeGlued() const
{
	return bCanBeGlued && !bIsUntouchable;
}

bool APaperActor::IsUntouchable() const
{
	return bIsUntouchable;
}

void APaperActor::SetIsUntouchable(bool bUntouchable)
{
	// The separate permissions keep their values, so clearing the flag restores whatever each one
	// allowed.
	bIsUntouchable = bUntouchable;
}

UMeshComponent* APaperActor::GetMesh() const
{
	return Mesh;
}

int32 APaperActor::GetWeight() const
{
	return Weight;
}

void APaperActor::SetWeight(int32 NewWeight)
{
	// Holds until the next recalculation overwrites it.
	Weight = NewWeight;
}

float APaperActor::GetWeightMultiplier() const
{
	return WeightMultiplier;
}

void APaperActor::SetWeightMultiplier(float NewMultiplier, bool bRecalculate)
{
	// Without bRecalculate the old weight stays in force until RecalculateWeight runs.
	WeightMultiplier = NewMultiplier;
	if (bRecalculate && Mesh != nullptr)
	{
		Weight = ComputeWeight(NewMultiplier);
	}
}

void APaperActor::RecalculateWeight()
{
	if (Mesh != nullptr)
	{
		Weight = ComputeWeight(WeightMultiplier);
	}
}

// Callers must check Mesh first. A radius of 50 with a multiplier of 0.25 gives 12.5, which
// becomes 12.
int32 APaperActor::ComputeWeight(float Multiplier) const
{
	// Truncated toward zero, clamped to the integer range; no number at all weighs nothing.
	const float Product = Mesh->Bounds.SphereRadius * Multiplier;
	// NaN fails both range comparisons below, so it has to be caught before them.
	if (FMath::IsNaN(Product))
	{
		return 0;
	}
	// As a float the integer maximum rounds up to 2147483648, so the test needs >= to stop that
	// value from reaching the conversion.
	if (Product >= static_cast<float>(std::numeric_limits<int32>::max()))
	{
		return std::numeric_limits<int32>::max();
	}
	if (Product <= static_cast<float>(std::numeric_limits<int32>::lowest()))
	{
		return std::numeric_limits<int32>::lowest();
	}
	return FMath::TruncToInt(Product);
}

TArray<FVector> APaperActor::GetAnchorPoints()
{
	return AnchorPoints;
}

void APaperActor::SetAnchorPoints(const TArray<FVector>& InAnchorPoints)
{
	AnchorPoints = InAnchorPoints;
}

int32 APaperActor::GetCutCapMaterialIndex() const
{
	return CutCapMaterialIndex;
}

TArray<FCollisionOverride> APaperActor::GetCutOverrideCollisionResponses()
{
	return CutOverrideCollisionResponses;
}

bool APaperActor::GetCutPiecesAffectNavigation() const
{
	return bCutPiecesAffectNavigation;
}

void APaperActor::SetCutPiecesAffectNavigation(bool bAffect)
{
	bCutPiecesAffectNavigation = bAffect;
}

bool APaperActor::GetOverrideCutChildCollision() const
{
	return bOverrideCutChildCollision;
}

TSet<AStroke*> APaperActor::GetDrawStrokes()
{
	TSet<AStroke*> Strokes;
	for (const TWeakObjectPtr<AStroke>& Stroke : DrawStrokes)
	{
		// Destroyed strokes are left out of the result, but their entries stay in DrawStrokes.
		if (AStroke* Live = Stroke.Get())
		{
			Strokes.Add(Live);
		}
	}
	return Strokes;
}

void APaperActor::AddDrawStroke(AStroke* Stroke)
{
	if (Stroke != nullptr)
	{
		DrawStrokes.Add(TWeakObjectPtr<AStroke>(Stroke));
	}
}

void APaperActor::RemoveDrawStroke(AStroke* Stroke)
{
	// Weak pointers to the same stroke compare equal, so a freshly made one finds the stored
	// entry.
	DrawStrokes.Remove(TWeakObjectPtr<AStroke>(Stroke));
}
