/*
 * Changes the inherited mesh's response at construction, before any drawing.
 */
#include "TestStroke.h"

#include "Actors/Paper/PaperProceduralMeshComponent.h"

ATestStroke::ATestStroke()
{
	ProceduralMesh->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Ignore);
}
