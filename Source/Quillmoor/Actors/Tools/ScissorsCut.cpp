/*
 * Carries out one cut: it takes the plane from the tip arrow, lets the function library slice the
 * object, and reports both halves to the object through a cut event. A static object is replaced
 * by two new procedural halves and destroyed, whereas a procedural object stays in the world as
 * its own front half.
 */
#include "Actors/Tools/Scissors.h"

#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Components/ArrowComponent.h"
#include "Components/MeshComponent.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "Materials/MaterialInterface.h"
#include "QuillmoorTypes.h"

void AScissors::Cut_Implementation(APaperActor* Actor)
{
	if (!IsValid(Actor))
	{
		return;
	}
	const FVector PlanePosition = TraceDirectionArrow->GetComponentLocation();
	const FVector PlaneNormal = TraceDirectionArrow->GetRightVector();
	// Both sides must agree: the scissors ask for caps and the object does not forbid them.
	const bool bCap = bCreateCap && !Actor->bPreventCapGeometry;
	UMeshComponent* TargetMesh = Actor->GetMesh();
	UMaterialInterface* CapMaterial = TargetMesh != nullptr ? TargetMesh->GetMaterial(Actor->GetCutCapMaterialIndex()) : nullptr;

	AProceduralPaperActor* Front = nullptr;
	AProceduralPaperActor* Back = nullptr;
	FCutEvent Event;
	Event.Scissors = this;
	Event.Original = Actor;
	Event.PlanePosition = PlanePosition;
	Event.PlaneNormal = PlaneNormal;

	if (AStaticPaperActor* StaticTarget = Cast<AStaticPaperActor>(Actor))
	{
		if (bDelayedCut)
		{
			UPaperFunctionLibrary::SliceStaticPaperActorDelayed(this, StaticTarget, PlanePosition, PlaneNormal, Front, Back, bCap, CapMaterial);
			// On this path the method itself neither reports the cut nor destroys the target.
			return;
		}
		UPaperFunctionLibrary::SliceStaticPaperActor(StaticTarget, PlanePosition, PlaneNormal, Front, Back, bCap, CapMaterial);
		Event.FrontHalf = Front;
		Event.BackHalf = Back;
		// The report comes before the destruction so that listeners can still read the original.
		// They may destroy it themselves, hence the check that follows.
		StaticTarget->OnCut(Event);
		if (IsValid(StaticTarget))
		{
			StaticTarget->Destroy();
		}
	}
	else if (AProceduralPaperActor* ProceduralTarget = Cast<AProceduralPaperActor>(Actor))
	{
		UPaperFunctionLibrary::SliceProceduralPaperActor(ProceduralTarget, PlanePosition, PlaneNormal, Back, bCap, CapMaterial);
		Event.FrontHalf = ProceduralTarget;
		Event.BackHalf = Back;
		ProceduralTarget->OnCut(Event);
	}
}
