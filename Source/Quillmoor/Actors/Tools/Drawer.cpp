/*
 * Sets the drawer's defaults and supplies the tip trace and stroke bookkeeping that the drawing
 * code relies on. A trace runs from the arrow, or from a given start, along the arrow's forward
 * axis for TraceLength.
 */
#include "Actors/Tools/Drawer.h"

#include "Actors/Strokes/Stroke.h"
#include "CollisionQueryParams.h"
#include "Components/ArrowComponent.h"
#include "Engine/World.h"

ADrawer::ADrawer()
	: TraceLength(20.f)
	, bTraceComplex(false)
	, MaxNormalDeviation(15.f)
	, TraceChannel(ECC_WorldStatic)
	, StrokeClass(nullptr)
	, Subsamples(0)
	, SubsampleMaxDistance(4.f)
	, bUseStrokeThicknessCurve(false)
	, StrokeThicknessCurve(nullptr)
	, CurrentStroke(nullptr)
	, LastNormal(FVector::ZeroVector)
	, LastTip(FVector::ZeroVector)
{
	TraceDirectionArrow = CreateDefaultSubobject<UArrowComponent>(TEXT("TRACE_DIRECTION_ARROW"));
	TraceDirectionArrow->SetupAttachment(GetRootComponent());
}

// IsValid also rejects a stroke that is already marked for destruction, even while CurrentStroke
// still points to it.
AStroke* ADrawer::GetCurrentStroke() const
{
	return IsValid(CurrentStroke) ? CurrentStroke : nullptr;
}

UArrowComponent* ADrawer::GetTraceDirectionArrow() const
{
	return TraceDirectionArrow;
}

bool ADrawer::GetTraceHit(FHitResult& OutHit)
{
	return GetTraceHit(TraceDirectionArrow->GetComponentLocation(), OutHit);
}

bool ADrawer::GetTraceHit(const FVector& Start, FHitResult& OutHit)
{
	FCollisionQueryParams Params;
	// Keeps the tool's own collision from blocking its tip.
	Params.AddIgnoredActor(this);
	Params.bTraceComplex = bTraceComplex;
	const FVector End = Start + TraceDirectionArrow->GetForwardVector() * TraceLength;
	UWorld* World = GetWorld();
	return World != nullptr && World->LineTraceSingleByChannel(OutHit, Start, End, TraceChannel, Params);
}

void ADrawer::ForgetDestroyedStroke()
{
	// A stroke erased or cut while it was drawn is gone: nothing more is asked of it.
	if (CurrentStroke != nullptr && !IsValid(CurrentStroke))
	{
		// Once this has run, a plain null test on CurrentStroke is enough for the callers.
		CurrentStroke = nullptr;
	}
}
