/*
 * Gives the grab capsules fixed sizes and exposes the inherited arc and cut handler.
 */
#include "TestPlayerHand.h"

#include "Actors/Paper/PaperActor.h"
#include "Components/CapsuleComponent.h"
#include "Components/SplineMeshComponent.h"

ATestPlayerHand::ATestPlayerHand()
{
	// A half-height equal to the radius makes this capsule a sphere.
	GrabCollision->SetCapsuleSize(10.f, 10.f);
	RemoteGrabCollision->SetCapsuleSize(30.f, 200.f);
}

int32 ATestPlayerHand::CountVisibleSegments() const
{
	int32 Visible = 0;
	for (const USplineMeshComponent* Segment : SplineMeshes)
	{
		// Null entries in the array count as hidden.
		Visible += Segment != nullptr && Segment->IsVisible() ? 1 : 0;
	}
	return Visible;
}

void ATestPlayerHand::BindCutOf(APaperActor* Object)
{
	Object->OnCutEvent.AddDynamic(this, &ATestPlayerHand::OnAttachedActorCut);
}
