/*
 * Holds a component's body at a moving target by means of a grab in its physics scene. Grabbing
 * records the component, the bone and the place of the hold, while the scene grab itself is made
 * or renewed by UpdateSceneGrab, which each update goes through. A tick moves CurrentTransform
 * towards TargetTransform and sends it to the scene with the drive settings. GrabScene and
 * SceneGrab are set and cleared together, and can be empty while GrabbedComponent is still set;
 * the next update then tries to take hold again.
 */
#include "PhysicsEngine/PhysicsHandleComponent.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"
#include "PhysicsEngine/BodyInstance.h"
#include "UObject/UObjectIterator.h"

namespace
{
	/** Stiffness of a hard (not soft) drive, in 1/s^2: the body reaches the target within a substep or two. */
	constexpr float HardStiffness = 1.e6f;

	/** Damping of a hard drive, in 1/s: critical for HardStiffness. */
	constexpr float HardDamping = 2.e3f;

	/** The body of a component's bone (its own even when welded: the scene holds the body it is welded into). */
	FBodyInstance* GetGrabbableBody(UPrimitiveComponent* Component, FName BoneName)
	{
		for (const bool bGetWelded : {false, true})
		{
			FBodyInstance* Body = Component->GetBodyInstance(BoneName, bGetWelded);
			if (Body != nullptr && Body->IsValidBodyInstance())
			{
				return Body;
			}
		}
		return nullptr;
	}
}

UPhysicsHandleComponent::UPhysicsHandleComponent()
	: GrabbedComponent(nullptr)
	, bSoftAngularConstraint(true)
	, bSoftLinearConstraint(true)
	, bInterpolateTarget(true)
	, LinearDamping(200.f)
	, LinearStiffness(750.f)
	, AngularDamping(500.f)
	, AngularStiffness(1500.f)
	, InterpolationSpeed(50.f)
	, bRotationConstrained(false)
	, GrabScene(nullptr)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Ticking before physics lets the frame's scene step use the target set in the same frame.
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void UPhysicsHandleComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Only a destroyed component ends the grab here. One that is merely unregistered stays
	// recorded, and UpdateSceneGrab drops just the scene's side of it.
	if (GrabbedComponent != nullptr && (!IsValid(GrabbedComponent) || GrabbedComponent->IsBeingDestroyed()))
	{
		ReleaseComponent();
	}
	// The transform is moved first so that the scene receives this tick's position, not the
	// previous one.
	InterpolateCurrentTransform(DeltaTime);
	UpdateHandleTransform();
}

void UPhysicsHandleComponent::GrabComponentAtLocation(UPrimitiveComponent* Component, FName InBoneName, FVector GrabLocation)
{
	// With rotation left free, the zero rotation only gives the target frame its starting axes.
	GrabComponentImp(Component, InBoneName, GrabLocation, FRotator::ZeroRotator, false);
}

void UPhysicsHandleComponent::GrabComponentAtLocationWithRotation(UPrimitiveComponent* Component, FName InBoneName, FVector Location, FRotator Rotation)
{
	GrabComponentImp(Component, InBoneName, Location, Rotation, true);
}

void UPhysicsHandleComponent::ReleaseComponent()
{
	if (GrabbedComponent == nullptr)
	{
		return;
	}
	ReleaseSceneGrab();
	// Woken only after the scene has let go, so a body that came to rest while held can move
	// again.
	if (IsValid(GrabbedComponent))
	{
		GrabbedComponent->WakeRigidBody(GrabbedBoneName);
	}
	GrabbedComponent = nullptr;
	GrabbedBoneName = NAME_None;
	bRotationConstrained = false;
}

bool UPhysicsHandleComponent::CanGrab() const
{
	const AActor* Owner = GetOwner();
	// A handle without an owner may grab; one whose owner is being destroyed may not.
	return IsValid(this) && IsRegistered() && !IsBeingDestroyed() && (Owner == nullptr || (IsValid(Owner) && !Owner->IsActorBeingDestroyed()));
}

// Walks all handle objects, not just those of one world or actor. A null Except spares none of
// them.
void UPhysicsHandleComponent::ReleaseComponentFromAllHandles(const UPrimitiveComponent* Component, const UPhysicsHandleComponent* Except)
{
	if (Component == nullptr)
	{
		return;
	}
	for (TObjectIterator<UPhysicsHandleComponent> It; It; ++It)
	{
		if (*It != Except && It->GrabbedComponent == Component)
		{
			It->ReleaseComponent();
		}
	}
}

UPrimitiveComponent* UPhysicsHandleComponent::GetGrabbedComponent() const
{
	return IsValid(GrabbedComponent) ? GrabbedComponent : nullptr;
}

// Only stores the target; the scene hears of it through the following ticks, at the interpolation
// speed.
void UPhysicsHandleComponent::SetTargetLocation(FVector NewLocation)
{
	TargetTransform.SetTranslation(NewLocation);
}

void UPhysicsHandleComponent::SetTargetRotation(FRotator NewRotation)
{
	TargetTransform.SetRotation(NewRotation.Quaternion());
}

void UPhysicsHandleComponent::SetTargetLocationAndRotation(FVector NewLocation, FRotator NewRotation)
{
	TargetTransform = FTransform(NewRotation, NewLocation);
}

void UPhysicsHandleComponent::GetTargetLocationAndRotation(FVector& TargetLocation, FRotator& TargetRotation) const
{
	TargetLocation = TargetTransform.GetTranslation();
	TargetRotation = TargetTransform.Rotator();
}

// Like the other drive setters, this sends the new value to the scene at once instead of waiting
// for the tick.
void UPhysicsHandleComponent::SetLinearDamping(float NewLinearDamping)
{
	LinearDamping = NewLinearDamping;
	UpdateHandleTransform();
}

void UPhysicsHandleComponent::SetLinearStiffness(float NewLinearStiffness)
{
	LinearStiffness = NewLinearStiffness;
	UpdateHandleTransform();
}

void UPhysicsHandleComponent::SetAngularDamping(float NewAngularDamping)
{
	AngularDamping = NewAngularDamping;
	UpdateHandleTransform();
}

void UPhysicsHandleComponent::SetAngularStiffness(float NewAngularStiffness)
{
	AngularStiffness = NewAngularStiffness;
	UpdateHandleTransform();
}

void UPhysicsHandleComponent::SetInterpolationSpeed(float NewInterpolationSpeed)
{
	InterpolationSpeed = NewInterpolationSpeed;
}

void UPhysicsHandleComponent::OnUnregister()
{
	// The hold is given up while the component is still registered, before the base class takes it
	// out.
	ReleaseComponent();
	Super::OnUnregister();
}

void UPhysicsHandleComponent::GrabComponentImp(UPrimitiveComponent* Component, FName InBoneName, const FVector& Location, const FRotator& Rotation,
	bool bInConstrainRotation)
{
	// The previous hold ends even if the new grab is then refused.
	ReleaseComponent();
	if (!IsValid(Component) || !CanGrab())
	{
		return;
	}
	GrabbedComponent = Component;
	GrabbedBoneName = InBoneName;
	bRotationConstrained = bInConstrainRotation;
	TargetTransform = FTransform(Rotation, Location);
	CurrentTransform = TargetTransform;
	// Kept relative to the component so that a lost grab can be retaken at the same spot. Without
	// rotation or scale, a component at X = 100 grabbed at X = 110 stores 10; if it has moved to X
	// = 300 by then, the hold is retaken at X = 310.
	GrabInComponent = TargetTransform.GetRelativeTransform(Component->GetComponentTransform());
	UpdateHandleTransform();
}

void UPhysicsHandleComponent::InterpolateCurrentTransform(float DeltaTime)
{
	if (!bInterpolateTarget)
	{
		CurrentTransform = TargetTransform;
		return;
	}
	// The share of the remaining distance covered in this tick. At the default speed of 50, a tick
	// of 0.01 s gives 0.5, and one of 0.02 s or longer gives 1, which lands on the target; the
	// clamp prevents overshooting it.
	const float Alpha = FMath::Clamp(DeltaTime * InterpolationSpeed, 0.f, 1.f);
	const FVector Location = FMath::Lerp(CurrentTransform.GetTranslation(), TargetTransform.GetTranslation(), Alpha);
	const FQuat Rotation = FQuat::Slerp(CurrentTransform.GetRotation().GetNormalized(), TargetTransform.GetRotation().GetNormalized(), Alpha);
	CurrentTransform = FTransform(Rotation, Location);
}

void UPhysicsHandleComponent::UpdateHandleTransform()
{
	// A non-null result guarantees that GrabScene and SceneGrab refer to a live grab, so both are
	// used below without another check.
	if (UpdateSceneGrab() != nullptr)
	{
		GrabScene->SetGrabSettings(SceneGrab, MakeSettings());
		GrabScene->SetGrabTarget(SceneGrab, CurrentTransform.GetTranslation(), CurrentTransform.GetRotation());
	}
}

FBodyInstance* UPhysicsHandleComponent::UpdateSceneGrab()
{
	if (!IsValid(GrabbedComponent) || !GrabbedComponent->IsRegistered())
	{
		ReleaseSceneGrab();
		return nullptr;
	}
	FBodyInstance* Body = GetGrabbableBody(GrabbedComponent, GrabbedBoneName);
	FPhysScene* Scene = Body != nullptr ? Body->GetPhysicsScene() : nullptr;
	// A body that is not simulating cannot be pulled. The component stays recorded, so the hold
	// returns at the first update after simulation starts again.
	if (Scene == nullptr || !Scene->IsSimulating(Body->GetPhysicsBodyHandle()))
	{
		ReleaseSceneGrab();
		return nullptr;
	}
	// The existing grab is kept only if scene, grab and body all still match; a body that was
	// recreated has to be grabbed anew.
	if (Scene == GrabScene && Scene->IsValidGrab(SceneGrab) && Scene->GetGrabbedBody(SceneGrab) == Body->GetPhysicsBodyHandle())
	{
		return Body;
	}

	// A new grab, or the body was made again: take hold where the component was grabbed.
	ReleaseSceneGrab();
	// Turns the stored component-space frame back into world space at the component's present
	// transform.
	const FTransform GrabFrame = GrabInComponent * GrabbedComponent->GetComponentTransform();
	const FPhysicsGrabHandle NewGrab = Scene->GrabBody(Body->GetPhysicsBodyHandle(), GrabFrame.GetTranslation(), GrabFrame.GetRotation(),
		bRotationConstrained, MakeSettings());
	// On failure the members stay cleared by the release above, and a later update makes a new
	// attempt.
	if (!Scene->IsValidGrab(NewGrab))
	{
		return nullptr;
	}
	GrabScene = Scene;
	SceneGrab = NewGrab;
	return Body;
}

void UPhysicsHandleComponent::ReleaseSceneGrab()
{
	if (GrabScene != nullptr)
	{
		GrabScene->ReleaseGrab(SceneGrab);
	}
	GrabScene = nullptr;
	SceneGrab.Invalidate();
}

FPhysicsHandleSettings UPhysicsHandleComponent::MakeSettings() const
{
	FPhysicsHandleSettings Settings;
	// Each soft flag picks between the editable values and the hard constants. The hard pair is
	// critically damped: 2 * sqrt(1000000) = 2000.
	Settings.LinearStiffness = bSoftLinearConstraint ? LinearStiffness : HardStiffness;
	Settings.LinearDamping = bSoftLinearConstraint ? LinearDamping : HardDamping;
	Settings.AngularStiffness = bSoftAngularConstraint ? AngularStiffness : HardStiffness;
	Settings.AngularDamping = bSoftAngularConstraint ? AngularDamping : HardDamping;
	// The component moves the target at InterpolationSpeed itself.
	Settings.bInterpolateTarget = false;
	return Settings;
}
