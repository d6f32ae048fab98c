/*
 * Takes an actor from spawn to destruction. PostSpawnInitialize places it, registers its
 * components, runs construction and initialization, and starts play if the world is already
 * playing; Destroyed leads back through RouteEndPlay. Nearly every step calls code that may
 * destroy the actor, so IsPendingKillPending is tested again between steps. ActorHasBegunPlay and
 * bActorInitialized record how far the actor got, and decide what has to be undone.
 */
#include "GameFramework/Actor.h"

#include "ComponentSnapshot.h"
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "TimerManager.h"

// Spawning: placement and registration, construction, initialization, then play.

void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator)
{
	// Creation time, owner and instigator are set before anything else, so component callbacks and
	// construction can already read them.
	UWorld* World = GetWorld();
	CreationTime = World != nullptr ? World->GetTimeSeconds() : 0.f;
	SetOwner(InOwner);
	Instigator = InInstigator;

	if (RootComponent != nullptr)
	{
		// The root's own default transform applies within the spawn transform.
		const FTransform RootTransform = RootComponent->GetRelativeTransform();
		// The left transform applies first: with a root default of (0, 0, 50) and an unrotated,
		// unscaled spawn at (100, 0, 0), the root ends at (100, 0, 50).
		RootComponent->SetWorldTransform(RootTransform * SpawnTransform, false, nullptr, ETeleportType::ResetPhysics);
	}

	const FComponentSnapshot Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		if (!Component->HasBeenCreated())
		{
			Component->OnComponentCreated();
		}
	}
	RegisterAllComponents();
	FinishSpawning(SpawnTransform);
}

void AActor::FinishSpawning(const FTransform& SpawnTransform)
{
	// Construction gets the place the root really has, which differs from SpawnTransform when the
	// root has a default transform of its own.
	ExecuteConstruction(RootComponent != nullptr ? RootComponent->GetComponentTransform() : SpawnTransform);
	if (!IsPendingKillPending())
	{
		PostActorConstruction();
	}
}

void AActor::ExecuteConstruction(const FTransform& Transform)
{
	UserConstructionScript();
	if (IsPendingKillPending())
	{
		return;
	}
	OnConstruction(Transform);
	if (!IsPendingKillPending())
	{
		// Components made by the construction are registered with the others.
		RegisterAllComponents();
	}
}

void AActor::PostActorConstruction()
{
	PreInitializeComponents();
	InitializeComponents();
	if (IsPendingKillPending())
	{
		return;
	}
	PostInitializeComponents();
	// RouteEndPlay ends play and uninitializes components only if this is set.
	bActorInitialized = true;

	UWorld* World = GetWorld();
	// In a world that has not begun play the actor stays initialized but idle until
	// DispatchBeginPlay is called for it.
	if (!IsPendingKillPending() && World != nullptr && World->HasBegunPlay())
	{
		DispatchBeginPlay();
	}
}

void AActor::OnConstruction(const FTransform&)
{
}

void AActor::PreInitializeComponents()
{
}

void AActor::PostInitializeComponents()
{
}

void AActor::InitializeComponents()
{
	const FComponentSnapshot Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		if (!Component->IsRegistered())
		{
			continue;
		}
		// Activation comes before InitializeComponent, so a component that starts active is
		// already active when it initializes.
		if (Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
		if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::UninitializeComponents()
{
	const FComponentSnapshot Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

// Play.

void AActor::DispatchBeginPlay()
{
	if (ActorHasBegunPlay != EActorBeginPlayState::HasNotBegunPlay || IsPendingKillPending() || GetWorld() == nullptr)
	{
		return;
	}
	ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
	BeginPlay();
	// BeginPlay normally makes this change itself; this covers an override that does not call up.
	// If the actor was destroyed meanwhile, EndPlay has reset the state, and the test keeps it
	// from being marked as playing again.
	if (ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay)
	{
		ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
	}
	if (!IsPendingKillPending())
	{
		// Overlaps present at registration are reported now, so handlers bound in BeginPlay hear them.
		UpdateOverlaps();
	}
}

void AActor::BeginPlay()
{
	// A subclass that destroyed the actor before calling up has ended its play already.
	if (IsPendingKillPending())
	{
		return;
	}
	RegisterActorTickFunctions(true);

	const FComponentSnapshot Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		if (Component->IsRegistered() && !Component->HasBegunPlay() && !Component->IsPendingKill())
		{
			// The tick is registered first, so a component can still switch it off in its own
			// BeginPlay.
			Component->RegisterComponentTickFunctions(true);
			Component->BeginPlay();
		}
		// The component's BeginPlay may have destroyed the actor; the remaining components must
		// not begin play after that.
		if (IsPendingKillPending())
		{
			return;
		}
	}
	ReceiveBeginPlay();
	if (ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay)
	{
		ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
	}
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// An actor destroyed inside its own BeginPlay is still beginning play: its play ends all the same.
	if (ActorHasBegunPlay != EActorBeginPlayState::HasNotBegunPlay)
	{
		// Reset before the handlers run, so one that leads back here finds play already over and
		// nothing is reported twice.
		ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
		ReceiveEndPlay(EndPlayReason);
		OnEndPlay.Broadcast(this, EndPlayReason);

		const FComponentSnapshot Components(OwnedComponents);
		for (UActorComponent* Component : Components)
		{
			if (Component->HasBegunPlay())
			{
				Component->EndPlay(EndPlayReason);
			}
		}
	}
	if (UWorld* World = GetWorld())
	{
		// Comes last, so timers that the handlers above set for this actor are cleared too.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (bActorInitialized)
	{
		if (ActorHasBegunPlay != EActorBeginPlayState::HasNotBegunPlay)
		{
			EndPlay(EndPlayReason);
		}
		UninitializeComponents();
	}
	RegisterActorTickFunctions(false);
}

void AActor::Tick(float DeltaSeconds)
{
	// The script event is skipped for classes without script functions, which saves a call per
	// actor and frame.
	if (GetClass()->HasScriptFunctions())
	{
		ReceiveTick(DeltaSeconds);
	}
}

void AActor::TickActor(float DeltaTime, ELevelTick, FActorTickFunction&)
{
	if (!IsPendingKillPending())
	{
		Tick(DeltaTime);
	}
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
	// Only registering depends on bCanEverTick. Unregistering goes through regardless, so a tick
	// function registered earlier is removed even if the flag was cleared since.
	if (bRegister && !PrimaryActorTick.bCanEverTick)
	{
		return;
	}
	PrimaryActorTick.RegisterTickFunction(bRegister);
}

// Destruction.

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	if (!IsPendingKillPending())
	{
		if (UWorld* World = GetWorld())
		{
			World->DestroyActor(this, bNetForce, bShouldModifyLevel);
		}
		else
		{
			// Without a world there is no level to leave and no play to end, so the actor is only
			// marked and Destroyed is not called.
			bActorIsBeingDestroyed = true;
			MarkPendingKill();
		}
	}
	// Also true for an actor whose destruction began earlier.
	return IsPendingKillPending();
}

void AActor::Destroyed()
{
	// Play ends before the destroy events, so their handlers see an actor that is no longer
	// playing but still has its components.
	RouteEndPlay(EEndPlayReason::Destroyed);
	ReceiveDestroyed();
	OnDestroyed.Broadcast(this);
}
