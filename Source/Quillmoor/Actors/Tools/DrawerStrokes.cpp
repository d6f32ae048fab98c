/*
 * Turns the pressed state of the tool into strokes. Press tries to begin one; each pressed tick
 * then traces the tip and passes a hit to Draw, which begins, continues or splits the stroke,
 * while a miss or a release ends it. CurrentStroke, LastNormal and LastTip carry the state between
 * frames. Because a stroke can be destroyed from outside at any time, the entry points call
 * ForgetDestroyedStroke before they test CurrentStroke.
 */
#include "Actors/Tools/Drawer.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "CollisionQueryParams.h"
#include "Components/ArrowComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "Libraries/PaperFunctionLibrary.h"

namespace
{
	constexpr float DegreesPerRadian = 57.295776f;
	constexpr float NormalChangeTolerance = 0.01f;

	/** Whether some component of the two normals differs by more than the tolerance. */
	bool NormalChanged(const FVector& A, const FVector& B)
	{
		return FMath::Abs(A.X - B.X) > NormalChangeTolerance || FMath::Abs(A.Y - B.Y) > NormalChangeTolerance
			|| FMath::Abs(A.Z - B.Z) > NormalChangeTolerance;
	}
}

void ADrawer::Press_Implementation(ANativeMotionController*)
{
	bPressed = true;
	ForgetDestroyedStroke();
	FHitResult Hit(1.f);
	if (GetTraceHit(Hit))
	{
		BeginStroke(Hit);
	}
}

void ADrawer::PressedTick_Implementation(float)
{
	ForgetDestroyedStroke();
	FHitResult Hit(1.f);
	if (GetTraceHit(Hit))
	{
		Draw(Hit);
		// Stored after Draw, which needs the previous frame's normal and tip to measure the turn
		// and place subsamples.
		LastNormal = Hit.ImpactNormal;
		LastTip = TraceDirectionArrow->GetComponentLocation();
		return;
	}
	if (CurrentStroke != nullptr)
	{
		EndStroke();
	}
}

void ADrawer::Release_Implementation(ANativeMotionController*)
{
	bPressed = false;
	ForgetDestroyedStroke();
	if (CurrentStroke != nullptr)
	{
		EndStroke();
	}
}

void ADrawer::Draw_Implementation(const FHitResult& Hit)
{
	ForgetDestroyedStroke();
	if (CurrentStroke == nullptr)
	{
		BeginStroke(Hit);
		return;
	}
	const FVector ImpactNormal = Hit.ImpactNormal;
	// With the default limit of 15 degrees, a dot product of 0.97 (about 14.1 degrees) continues
	// the stroke and 0.96 (about 16.3) splits it.
	const float Turn = FMath::Acos(FMath::Clamp(FVector::DotProduct(ImpactNormal, LastNormal), -1.f, 1.f)) * DegreesPerRadian;
	APaperActor* const HitPaper = Cast<APaperActor>(Hit.GetActor());
	if (Hit.GetActor() != CurrentStroke->GetDrawnOnActor() || Turn >= MaxNormalDeviation)
	{
		// The old stroke is ended first because BeginStroke overwrites CurrentStroke. If the new
		// surface cannot be drawn on, no stroke remains.
		EndStroke();
		BeginStroke(Hit);
		return;
	}
	if (Subsamples > 0 && NormalChanged(LastNormal, ImpactNormal))
	{
		const FVector Tip = TraceDirectionArrow->GetComponentLocation();
		for (int32 Sample = 1; Sample <= Subsamples; ++Sample)
		{
			// Dividing by Subsamples + 1 leaves out both tips: three subsamples lie at 0.25, 0.5
			// and 0.75 of the way.
			const float Fraction = static_cast<float>(Sample) / static_cast<float>(Subsamples + 1);
			SubsampleStroke(HitPaper, LastTip + Fraction * (Tip - LastTip), LastTip, Tip);
		}
	}
	// The real hit comes after the subsamples, so points reach the stroke in the order the tip
	// travelled.
	UpdateStroke(Hit);
}

void ADrawer::BeginStroke(const FHitResult& Hit)
{
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	APaperActor* const PaperActor = Cast<APaperActor>(Hit.GetActor());
	if (PaperActor == nullptr || !PaperActor->CanBeDrawnOn())
	{
		return;
	}
	UClass* const Class = StrokeClass.Get();
	UWorld* const World = GetWorld();
	if (Class == nullptr || !Class->IsChildOf(AStroke::StaticClass()) || World == nullptr)
	{
		return;
	}
	const FTransform SpawnTransform = FTransform::Identity;
	CurrentStroke = Cast<AStroke>(World->SpawnActor(Class, &SpawnTransform, SpawnParameters));
	if (CurrentStroke == nullptr)
	{
		return;
	}
	if (CurrentStroke->BeginStroke(PaperActor, Hit.Location, Hit.ImpactNormal))
	{
		// Set before StrokeSpawned, so an override can already read the stroke's drawer.
		CurrentStroke->Drawer = this;
		StrokeSpawned(CurrentStroke);
		return;
	}
	// A stroke that refused to begin is removed, so CurrentStroke holds only strokes that have
	// started.
	CurrentStroke->Destroy();
	CurrentStroke = nullptr;
}

void ADrawer::SubsampleStroke(APaperActor* PaperActor, const FVector& Sample, const FVector& PreviousTip, const FVector& CurrentTip)
{
	if (PaperActor == nullptr)
	{
		return;
	}
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(this);
	Params.bTraceComplex = bTraceComplex;
	const FVector End = Sample + TraceDirectionArrow->GetForwardVector() * TraceLength;
	FHitResult SampleHit(1.f);
	if (!PaperActor->ActorLineTraceSingle(SampleHit, Sample, End, TraceChannel, Params))
	{
		return;
	}
	// With tips 10 cm apart, three subsamples and a limit of 4, the samples at 2.5 and 7.5 pass
	// and the one at 5 is dropped.
	if (FVector::Dist(Sample, PreviousTip) <= SubsampleMaxDistance || FVector::Dist(Sample, CurrentTip) <= SubsampleMaxDistance)
	{
		UPaperFunctionLibrary::PrintVR(this, TEXT("Sub"), 0.1f);
		UpdateStroke(SampleHit);
	}
}

void ADrawer::UpdateStroke(const FHitResult& Hit)
{
	ForgetDestroyedStroke();
	if (CurrentStroke == nullptr)
	{
		return;
	}
	if (bUseStrokeThicknessCurve && StrokeThicknessCurve != nullptr)
	{
		// Must precede the update, which uses the thickness for the vertices it places.
		CurrentStroke->SetThickness(StrokeThicknessCurve->GetFloatValue(Hit.Distance));
	}
	CurrentStroke->UpdateStroke(Hit.Location, Hit.ImpactNormal);
}

void ADrawer::EndStroke()
{
	ForgetDestroyedStroke();
	if (CurrentStroke != nullptr)
	{
		CurrentStroke->EndStroke();
	}
	// Cleared after the stroke's end is broadcast, so listeners still find it as the current
	// stroke.
	CurrentStroke = nullptr;
}

void ADrawer::StrokeSpawned(AStroke*)
{
}
