/*
 * Places one glue blob per successful press, on top of the trail that the base drawer begins. The
 * press traces along the arrow for gluable paper, sizes the blob by probing the paper around the
 * aim, spawns it and links it to the paper and to this tool. Any failed step ends the placement
 * without a blob but leaves the trail alone.
 */
#include "Actors/Tools/Glue.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Tools/GlueBlop.h"
#include "CollisionQueryParams.h"
#include "Components/ArrowComponent.h"
#include "Engine/World.h"
#include "Math/RotationMatrix.h"

AGlue::AGlue()
	: BlopClass(nullptr)
	, BlopOffset(2.f)
	, BlopScaleMin(0.075f)
	, BlopScaleMax(0.15f)
	, BlopSizeTraces(4)
{
	// Replaces the channel set by the ADrawer constructor; a base member cannot be set in this
	// initialiser list.
	TraceChannel = ECC_Visibility;
}

void AGlue::Press_Implementation(ANativeMotionController* Controller)
{
	Super::Press_Implementation(Controller);

	const FVector Start = TraceDirectionArrow->GetComponentLocation();
	const FVector End = Start + TraceDirectionArrow->GetForwardVector() * TraceLength;
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(this);
	FHitResult Hit(1.f);
	const UWorld* World = GetWorld();
	if (World == nullptr || !World->LineTraceSingleByChannel(Hit, Start, End, TraceChannel, Params))
	{
		return;
	}
	APaperActor* Target = Cast<APaperActor>(Hit.GetActor());
	if (Target == nullptr || !Target->CanBeGlued())
	{
		return;
	}

	const float Scale = GetValidBlopScale(Start, End, Target, Params);
	AGlueBlop* Blop = SpawnBlop(Hit, Target, Scale);
	if (Blop == nullptr)
	{
		return;
	}
	Blop->SetGluedTo(Target, Hit.GetComponent());
	Blop->OriginGlue = this;
	// Raised last, so the event sees a blob that is already attached and knows its tool.
	OnGlue(Blop);
}

float AGlue::GetValidBlopScale(const FVector& Start, const FVector& End, APaperActor* Target, const FCollisionQueryParams& Params)
{
	const USceneComponent* Root = GetRootComponent();
	const FVector Right = Root != nullptr ? Root->GetRightVector() : FVector(0.f, 1.f, 0.f);
	const FVector Up = Root != nullptr ? Root->GetUpVector() : FVector(0.f, 0.f, 1.f);

	// The offset the probes reached: each complete ring adds one step, in the scale's own units.
	float Alpha = 0.f;
	// Fewer than one ring would make the step's division invalid; the scale then stays at
	// BlopScaleMin.
	if (BlopSizeTraces >= 1 && Target != nullptr)
	{
		const float Step = BlopScaleMax / static_cast<float>(BlopSizeTraces);
		int32 CompleteRings = 0;
		for (int32 Ring = 1; Ring <= BlopSizeTraces; ++Ring)
		{
			if (!RingHits(Start, End, Target, Params, Right, Up, Step * static_cast<float>(Ring)))
			{
				// Rings count from the inside out, so a wider ring beyond a gap adds nothing.
				break;
			}
			CompleteRings = Ring;
		}
		Alpha = static_cast<float>(CompleteRings) * Step;
	}
	// Content with BlopScaleMax above 1 gets the widest blob instead of ending the game.
	Alpha = FMath::Clamp(Alpha, 0.f, 1.f);
	// With the defaults the step is 0.0375; two complete rings give Alpha 0.075 and a scale of
	// 0.080625, four give 0.15 and 0.08625.
	return BlopScaleMin + (BlopScaleMax - BlopScaleMin) * Alpha;
}

bool AGlue::RingHits(const FVector& Start, const FVector& End, const APaperActor* Target, const FCollisionQueryParams& Params,
	const FVector& Right, const FVector& Up, float Offset) const
{
	// Start and End shift by the same vector, so the probes run parallel to the aim. They test
	// Target alone, so other objects in between do not break a ring.
	const FVector Offsets[] = { Right * Offset, Up * Offset, -Right * Offset, -Up * Offset };
	for (const FVector& Probe : Offsets)
	{
		FHitResult Hit(1.f);
		if (!Target->ActorLineTraceSingle(Hit, Start + Probe, End + Probe, TraceChannel, Params))
		{
			return false;
		}
	}
	return true;
}

AGlueBlop* AGlue::SpawnBlop(const FHitResult& Hit, APaperActor* Target, float Scale) const
{
	UWorld* World = GetWorld();
	if (World == nullptr || BlopClass.Get() == nullptr)
	{
		return nullptr;
	}
	const FVector Location = Hit.Location + Hit.Normal * BlopOffset;
	// The blob's Z axis follows the surface normal.
	const FTransform Transform(FRotationMatrix::MakeFromZ(Hit.Normal).ToQuat(), Location, FVector(Scale));
	FActorSpawnParameters Parameters;
	// The blob reads its owner as one half of the pair; without a paper owner CanGlue would refuse
	// every overlap.
	Parameters.Owner = Target;
	// The blob sits close to the paper, so overlap must not prevent the spawn.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	return World->SpawnActor<AGlueBlop>(BlopClass.Get(), Transform, Parameters);
}
