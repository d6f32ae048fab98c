/*
 * Backs a paper actor with a procedural mesh that is both its root and the base's Mesh, so the
 * shared grab code acts on it. Pickup and drop use the base's physics handle methods, and the
 * dynamic flag switches simulation along with it.
 */
#include "Actors/Paper/ProceduralPaperActor.h"

#include "Actors/Paper/PaperProceduralMeshComponent.h"

AProceduralPaperActor::AProceduralPaperActor()
{
	ProceduralMesh = CreateDefaultSubobject<UPaperProceduralMeshComponent>(TEXT("PROCEDURAL_MESH"));
	SetRootComponent(ProceduralMesh);
	ProceduralMesh->bUseComplexAsSimpleCollision = false;
	ProceduralMesh->bReceivesDecals = false;
	// Without this, physics contacts raise no NotifyHit, and the hit sound stays silent.
	ProceduralMesh->SetNotifyRigidBodyCollision(true);
	PrimaryActorTick.bCanEverTick = true;
	Mesh = ProceduralMesh;
}

void AProceduralPaperActor::OnDrawn_Implementation(FDrawEvent&)
{
}

void AProceduralPaperActor::SetIsDynamic(bool NewDynamic)
{
	Super::SetIsDynamic(NewDynamic);
	ProceduralMesh->SetSimulatePhysics(NewDynamic);
}

bool AProceduralPaperActor::Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint)
{
	// A non-dynamic object refuses first, so an earlier holder is not made to let go.
	return bIsDynamic && ConnectToPhysicsHandle(ProceduralMesh, InController, AttachPoint);
}

bool AProceduralPaperActor::Drop_Implementation(ANativeMotionController*)
{
	DisconnectFromPhysicsHandle(ProceduralMesh);
	return true;
}

UPaperProceduralMeshComponent* AProceduralPaperActor::GetProceduralMesh() const
{
	return ProceduralMesh;
}
