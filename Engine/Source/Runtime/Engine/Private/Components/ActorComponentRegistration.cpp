/*
 * Takes a component through its life: creation, registration, initialisation, play, and back to
 * destruction. RegisterComponentWithWorld carries it as far as its owner has already got, and
 * DestroyComponent leaves play, initialisation and registration in reverse order. Flags record the
 * stages reached, so that repeated calls do not run a stage twice.
 */
#include "Components/ActorComponent.h"

#include "AI/Navigation/NavigationSystem.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

void UActorComponent::RegisterComponent()
{
	AActor* MyOwner = GetOwner();
	UWorld* MyOwnerWorld = MyOwner != nullptr ? MyOwner->GetWorld() : nullptr;
	if (ensureMsgf(MyOwnerWorld != nullptr, TEXT("RegisterComponent: %s has no owner in a world"), *GetName()))
	{
		RegisterComponentWithWorld(MyOwnerWorld);
	}
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	if (bRegistered || bIsBeingDestroyed || IsPendingKill() || InWorld == nullptr)
	{
		return;
	}
	AActor* MyOwner = GetOwner();
	if (MyOwner != nullptr && MyOwner->IsPendingKillPending())
	{
		return;
	}
	// Stays set across unregistering, so registering again does not repeat the creation step.
	if (!bHasBeenCreated)
	{
		OnComponentCreated();
	}

	// Must precede OnRegister, so that GetWorld already returns this world during registration and
	// activation.
	WorldPrivate = InWorld;
	OnRegister();
	if (ShouldCreatePhysicsState())
	{
		OnCreatePhysicsState();
	}
	UNavigationSystem::OnComponentRegistered(this);

	// Without an owner there is no actor to follow, so the component is initialised at once and
	// BeginPlay is not called here.
	if (MyOwner == nullptr)
	{
		if (bWantsInitializeComponent && !bHasBeenInitialized)
		{
			InitializeComponent();
		}
		return;
	}
	if (bWantsInitializeComponent && !bHasBeenInitialized && MyOwner->IsActorInitialized())
	{
		InitializeComponent();
	}
	// Lets a component added to an actor already in play catch up; otherwise play does not begin
	// here.
	if ((MyOwner->HasActorBegunPlay() || MyOwner->IsActorBeginningPlay()) && !bHasBegunPlay)
	{
		RegisterComponentTickFunctions(true);
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	UNavigationSystem::OnComponentUnregistered(this);
	RegisterComponentTickFunctions(false);
	if (bPhysicsStateCreated)
	{
		OnDestroyPhysicsState();
	}
	OnUnregister();
	// Cleared last, so the steps above can still reach the world.
	WorldPrivate = nullptr;
}

void UActorComponent::DestroyComponent(bool)
{
	if (bIsBeingDestroyed)
	{
		return;
	}
	// Set before anything else, so that a nested DestroyComponent call returns at once and
	// RegisterComponentWithWorld refuses the component.
	bIsBeingDestroyed = true;

	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	UnregisterComponent();
	if (AActor* MyOwner = GetOwner())
	{
		MyOwner->RemoveOwnedComponent(this);
	}
	OnComponentDestroyed(false);
	MarkPendingKill();
}

void UActorComponent::OnComponentCreated()
{
	bHasBeenCreated = true;
}

void UActorComponent::OnComponentDestroyed(bool)
{
	bHasBeenCreated = false;
}

void UActorComponent::OnRegister()
{
	checkf(!bRegistered, TEXT("%s is registered already"), *GetName());
	bRegistered = true;
	UpdateComponentToWorld();

	AActor* MyOwner = GetOwner();
	// If the owner is not initialised yet, activation is not done here.
	if (bAutoActivate && (MyOwner == nullptr || MyOwner->IsActorInitialized()))
	{
		Activate(true);
	}
}

void UActorComponent::UpdateComponentToWorld(EUpdateTransformFlags, ETeleportType)
{
}

void UActorComponent::OnUnregister()
{
	bRegistered = false;
}

void UActorComponent::InitializeComponent()
{
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
	bHasBegunPlay = true;
	ReceiveBeginPlay();
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	ReceiveEndPlay(EndPlayReason);
	bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*)
{
	if (GetClass()->HasScriptFunctions())
	{
		ReceiveTick(DeltaTime);
	}
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	// Only registering depends on bCanEverTick; unregistering goes through even if ticking was
	// disallowed in the meantime.
	if (bRegister && !PrimaryComponentTick.bCanEverTick)
	{
		return;
	}
	PrimaryComponentTick.RegisterTickFunction(bRegister);
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	if (PrimaryComponentTick.bCanEverTick && !IsTemplate())
	{
		PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
	}
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}
