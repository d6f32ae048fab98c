#include "Components/PrimitiveComponent.h"
#include "Containers/Set.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"

// The frame's physics step: the scene steps, simulated components follow their bodies, then hit, overlap, sleep
// and wake events are dispatched (handlers may change collision or destroy actors).

namespace
{
	UPrimitiveComponent* GetLiveComponent(void* UserData)
	{
		UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(UserData);
		return IsValid(Component) && Component->IsRegistered() ? Component : nullptr;
	}

	/** Moves each simulated component to its body; the bodies stay where the step left them. */
	void MoveSimulatedComponents(const FPhysicsStepEvents& Events, TArray<UPrimitiveComponent*>& OutMoved)
	{
		// A component with several bodies is listed once, in the order of its first body.
		TSet<UPrimitiveComponent*> Listed;
		Listed.Reserve(Events.MovedBodies.Num());
		OutMoved.Reserve(Events.MovedBodies.Num());
		for (const FPhysicsBodyPose& Pose : Events.MovedBodies)
		{
			if (UPrimitiveComponent* Component = GetLiveComponent(Pose.UserData))
			{
				Component->SyncComponentToRBPhysics();
				bool bAlreadyListed = false;
				Listed.Add(Component, &bAlreadyListed);
				if (!bAlreadyListed)
				{
					OutMoved.Add(Component);
				}
			}
		}
	}

	/** One side of a contact begin: NotifyHit on the owner, then OnComponentHit. */
	void DispatchContactHit(FPhysScene& Scene, FPhysicsBodyHandle MyBody, void* OtherUserData, const FPhysicsContactEvent& Contact,
		const FVector& Normal, const FVector& NormalImpulse)
	{
		// The body that asked for notifications hears it, welded shapes included.
		UPrimitiveComponent* MyComponent = GetLiveComponent(Scene.GetUserData(MyBody));
		if (MyComponent == nullptr)
		{
			return;
		}
		UPrimitiveComponent* OtherComponent = static_cast<UPrimitiveComponent*>(OtherUserData);
		if (!IsValid(OtherComponent))
		{
			OtherComponent = nullptr;
		}
		AActor* OtherActor = OtherComponent != nullptr ? OtherComponent->GetOwner() : nullptr;

		FHitResult Hit(OtherActor, OtherComponent, Contact.ImpactPoint, Normal);
		Hit.bBlockingHit = true;
		Hit.Item = INDEX_NONE;
		Hit.FaceIndex = INDEX_NONE;

		if (AActor* MyActor = MyComponent->GetOwner())
		{
			MyActor->NotifyHit(MyComponent, OtherActor, OtherComponent, true, Hit.Location, Hit.Normal, NormalImpulse, Hit);
		}
		if (IsValid(MyComponent))
		{
			MyComponent->OnComponentHit.Broadcast(MyComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
		}
	}

	void DispatchHits(FPhysScene& Scene, const FPhysicsStepEvents& Events)
	{
		for (const FPhysicsContactEvent& Contact : Events.Contacts)
		{
			// The normal points from Body1 to Body0: towards the side that was hit.
			if (Contact.bNotify0)
			{
				DispatchContactHit(Scene, Contact.Body0, Contact.UserData1, Contact, Contact.Normal, Contact.NormalImpulse);
			}
			if (Contact.bNotify1)
			{
				DispatchContactHit(Scene, Contact.Body1, Contact.UserData0, Contact, -Contact.Normal, -Contact.NormalImpulse);
			}
		}
	}

	void UpdateMovedOverlaps(const TArray<UPrimitiveComponent*>& Moved)
	{
		for (UPrimitiveComponent* Component : Moved)
		{
			if (IsValid(Component) && Component->IsRegistered())
			{
				Component->UpdateOverlaps();
			}
		}
	}

	void DispatchSleepEvents(const FPhysicsStepEvents& Events)
	{
		for (const FPhysicsSleepEvent& Event : Events.SleepEvents)
		{
			if (UPrimitiveComponent* Component = GetLiveComponent(Event.UserData))
			{
				Component->DispatchWakeEvents(Event.bAwake ? ESleepEvent::SET_Wakeup : ESleepEvent::SET_Sleep, NAME_None);
			}
		}
	}

	void StepWorldPhysics(UWorld& World, float DeltaSeconds)
	{
		FPhysScene* Scene = World.GetPhysicsScene();
		if (Scene == nullptr)
		{
			return;
		}
		Scene->Step(DeltaSeconds);
		// Handlers may call into the scene: work from a copy of the step's events.
		const FPhysicsStepEvents Events = Scene->GetStepEvents();
		TArray<UPrimitiveComponent*> Moved;
		MoveSimulatedComponents(Events, Moved);
		DispatchHits(*Scene, Events);
		UpdateMovedOverlaps(Moved);
		DispatchSleepEvents(Events);
	}

	/** The physics step runs in every world's frame, from the start of the module. */
	struct FPhysicsFrameStepRegistration
	{
		FPhysicsFrameStepRegistration()
		{
			FWorldDelegates::AddFrameHook(EWorldFrameStep::Physics, &StepWorldPhysics);
		}
	};

	const FPhysicsFrameStepRegistration PhysicsFrameStepRegistration;
}
