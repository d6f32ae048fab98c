/*
 * Changes the inherited mesh's response at construction, before any drawing.
 */
#include "TestColorStroke.h"

#include "Actors/Paper/PaperProceduralMeshComponent.h"

ATestColorStroke::ATestColorStroke()
{
	ProceduralMesh->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Ignore);
}
