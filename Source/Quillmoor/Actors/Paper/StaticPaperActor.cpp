/*
 * Backs a paper actor with a static mesh that simulates from construction on and is held through
 * the base's physics handle methods. SetIsDynamic keeps simulation in step with the flag, and
 * Pickup refuses while the flag is off.
 */
#include "Actors/Paper/StaticPaperActor.h"

#include "AkComponent.h"
#include "Components/StaticMeshComponent.h"

AStaticPaperActor::AStaticPaperActor()
{
	StaticMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("STATIC_MESH"));
	SetRootComponent(StaticMesh);
	StaticMesh->SetSimulatePhysics(true);
	StaticMesh->bReceivesDecals = false;
	StaticMesh->SetNotifyRigidBodyCollision(true);
	// The base constructor must have created SoundComponent by now; attached to the mesh, it moves
	// with the object.
	SoundComponent->SetupAttachment(StaticMesh);
	PrimaryActorTick.bCanEverTick = false;
	Mesh = StaticMesh;
}

void AStaticPaperActor::OnDrawn_Implementation(FDrawEvent&)
{
}

void AStaticPaperActor::SetIsDynamic(bool NewDynamic)
{
	Super::SetIsDynamic(NewDynamic);
	StaticMesh->SetSimulatePhysics(NewDynamic);
}

bool AStaticPaperActor::Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint)
{
	return bIsDynamic && ConnectToPhysicsHandle(StaticMesh, InController, AttachPoint);
}

bool AStaticPaperActor::Drop_Implementation(ANativeMotionController*)
{
	// bIsDynamic is not consulted, so an object made non-dynamic while held can still be let go.
	DisconnectFromPhysicsHandle(StaticMesh);
	return true;
}

UStaticMeshComponent* AStaticPaperActor::GetStaticMesh() const
{
	return StaticMesh;
}
