#include "Actors/Paper/PaperActor.h"

#include "Actors/Player/NativeMotionController.h"
#include "Components/MeshComponent.h"
#include "Components/SceneComponent.h"
#include "PaperGamemode.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"

void APaperActor::Grabbed_Implementation(ANativeMotionController* GrabbingController)
{
	const APaperGamemode* GameMode = GetPaperGamemode();
	if (GameMode != nullptr && Mesh != nullptr)
	{
		const ECollisionChannel Channel = GameMode->GetTeleportTraceChannel();
		// A re-grab finds the channel ignored already: the response of the first grab is the one to give back.
		if (!bTeleportTraceResponseRecorded)
		{
			bBlockedTeleportTraceChannel = Mesh->GetCollisionResponseToChannel(Channel) == ECR_Block;
			bTeleportTraceResponseRecorded = true;
		}
		Mesh->SetCollisionResponseToChannel(Channel, ECR_Ignore);
	}
	if (Mesh != nullptr && GrabbingController != nullptr && ShouldOverrideGrabMass())
	{
		Mesh->SetMassOverrideInKg(NAME_None, GrabbingController->GetGrabbedObjectMass(), true);
	}
}

void APaperActor::Released_Implementation(ANativeMotionController*)
{
	const APaperGamemode* GameMode = GetPaperGamemode();
	if (GameMode != nullptr && Mesh != nullptr && bBlockedTeleportTraceChannel)
	{
		Mesh->SetCollisionResponseToChannel(GameMode->GetTeleportTraceChannel(), ECR_Block);
	}
	bBlockedTeleportTraceChannel = false;
	bTeleportTraceResponseRecorded = false;
	if (Mesh != nullptr && ShouldOverrideGrabMass())
	{
		Mesh->SetMassOverrideInKg(NAME_None, 1.f, false);
	}
}

bool APaperActor::ShouldOverrideGrabMass() const
{
	return true;
}

ANativeMotionController* APaperActor::GetValidHolder() const
{
	return IsValid(Holder) ? Holder : nullptr;
}

bool APaperActor::IsLiveController(const ANativeMotionController* Controller)
{
	return IsValid(Controller) && !Controller->IsActorBeingDestroyed();
}

bool APaperActor::ConnectToPhysicsHandle(UPrimitiveComponent* Component, ANativeMotionController* Controller, USceneComponent* AttachPoint)
{
	// A dead hand takes nothing: a grab by a handle that nothing ticks or releases would hang the object for good.
	UPhysicsHandleComponent* Handle = IsLiveController(Controller) ? Controller->GetPhysicsHandle() : nullptr;
	if (Component == nullptr || Handle == nullptr || !Handle->CanGrab() || !IsValid(AttachPoint))
	{
		return false;
	}
	ANativeMotionController* EarlierHolder = GetValidHolder();
	if (EarlierHolder != nullptr && EarlierHolder != Controller)
	{
		EarlierHolder->ReleaseActor();
	}
	// Whatever the hands' own records say, one handle grips the object from now on.
	UPhysicsHandleComponent::ReleaseComponentFromAllHandles(Component, Handle);
	if (bGrabRotation)
	{
		Handle->GrabComponentAtLocationWithRotation(Component, NAME_None, AttachPoint->GetComponentLocation(),
			AttachPoint->GetComponentRotation());
	}
	else
	{
		Handle->GrabComponentAtLocation(Component, NAME_None, AttachPoint->GetComponentLocation());
	}
	Holder = Controller;
	OnGrab.Broadcast(this, Controller);
	return true;
}

void APaperActor::DisconnectFromPhysicsHandle(UPrimitiveComponent* Component)
{
	ANativeMotionController* ReleasingHolder = GetValidHolder();
	if (ReleasingHolder == nullptr)
	{
		// The holder is gone: a grip it left behind has nobody to end it.
		if (Holder != nullptr)
		{
			UPhysicsHandleComponent::ReleaseComponentFromAllHandles(Component);
		}
		Holder = nullptr;
		return;
	}
	UPhysicsHandleComponent* Handle = ReleasingHolder->GetPhysicsHandle();
	// The handle may hold another object by now; that grab is not this object's to end.
	if (Handle != nullptr && Component != nullptr && Handle->GetGrabbedComponent() == Component)
	{
		Handle->ReleaseComponent();
	}
	OnRelease.Broadcast(this, ReleasingHolder);
	if (Holder == ReleasingHolder)
	{
		Holder = nullptr;
	}
}

ANativeMotionController* APaperActor::GetHoldingActor_Implementation() const
{
	return GetValidHolder();
}

bool APaperActor::Drop_Implementation(ANativeMotionController*)
{
	return false;
}

bool APaperActor::Pickup_Implementation(ANativeMotionController*, USceneComponent*)
{
	return false;
}
