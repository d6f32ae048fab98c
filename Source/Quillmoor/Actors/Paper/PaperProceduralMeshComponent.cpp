/*
 * Forwards the start of play to the base component, adding nothing.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"

void UPaperProceduralMeshComponent::BeginPlay()
{
	Super::BeginPlay();
}
