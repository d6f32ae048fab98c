/*
 * Backs a paper actor with a skeletal mesh and holds it by attachment, not by a physics handle.
 * Pickup and Drop therefore write Holder themselves, and neither broadcasts OnGrab or OnRelease as
 * the base's handle methods do.
 */
#include "Actors/Paper/SkeletalPaperActor.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/EngineTypes.h"

ASkeletalPaperActor::ASkeletalPaperActor()
{
	SkeletalMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("SKELETAL_MESH"));
	SetRootComponent(SkeletalMesh);
	SkeletalMesh->bReceivesDecals = false;
	PrimaryActorTick.bCanEverTick = false;
	Mesh = SkeletalMesh;
}

void ASkeletalPaperActor::OnDrawn_Implementation(FDrawEvent&)
{
}

bool ASkeletalPaperActor::Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint)
{
	// Checked before anything changes, so a refused pickup leaves simulation, attachment and
	// Holder as they were.
	if (!IsLiveController(InController) || !IsValid(AttachPoint))
	{
		return false;
	}
	SkeletalMesh->SetSimulatePhysics(true);
	// KeepWorld holds the actor at its present offset from the hand instead of snapping it to the
	// attach point.
	AttachToComponent(AttachPoint, FAttachmentTransformRules(EAttachmentRule::KeepWorld, false));
	Holder = InController;
	return true;
}

bool ASkeletalPaperActor::Drop_Implementation(ANativeMotionController*)
{
	SkeletalMesh->SetSimulatePhysics(true);
	DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	Holder = nullptr;
	return true;
}

USkeletalMeshComponent* ASkeletalPaperActor::GetSkeletalMesh() const
{
	return SkeletalMesh;
}
