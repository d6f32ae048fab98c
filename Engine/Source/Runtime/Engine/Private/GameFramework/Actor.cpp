/*
 * Holds the actor's basic state and the queries built on it. An actor knows its world only through
 * the level that is its outer, and time, game instance and timers are all reached through that
 * world. Owner and Children mirror each other and are changed together in SetOwner. Changes to
 * visibility and collision are stored on the actor first and then passed on to its components.
 */
#include "GameFramework/Actor.h"

#include "ComponentSnapshot.h"
#include "Components/ActorComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "TimerManager.h"

AActor::AActor()
	: SpawnCollisionHandlingMethod(ESpawnActorCollisionHandlingMethod::AlwaysSpawn)
	, bHidden(false)
	, CreationTime(0.f)
	, InputComponent(nullptr)
	, RootComponent(nullptr)
	, Owner(nullptr)
	, Instigator(nullptr)
	, LevelIndex(INDEX_NONE)
	, bActorEnableCollision(true)
	, bActorIsBeingDestroyed(false)
	, bActorInitialized(false)
	, bTicksFirst(false)
	, ActorHasBegunPlay(EActorBeginPlayState::HasNotBegunPlay)
{
	PrimaryActorTick.Target = this;
}

UWorld* AActor::GetWorld() const
{
	// A class default object is a template and belongs to no world, so callers must expect null
	// here.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	const ULevel* Level = GetLevel();
	return Level != nullptr ? Level->OwningWorld : nullptr;
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

float AActor::GetGameTimeSinceCreation() const
{
	const UWorld* World = GetWorld();
	// TimeSeconds stands still during a pause, so paused time does not count: created at 10 and
	// asked at 12, the actor is 2 seconds old.
	return World != nullptr ? World->GetTimeSeconds() - CreationTime : 0.f;
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	if (PrimaryActorTick.bCanEverTick && !IsTemplate())
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved, FVector HitLocation,
	FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
	ReceiveHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
}

void AActor::UpdateOverlaps(bool bDoNotifies)
{
	if (RootComponent != nullptr)
	{
		RootComponent->UpdateOverlaps(bDoNotifies);
	}
	// Components outside the root's attachment tree keep overlaps of their own.
	const FComponentSnapshot Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
		if (SceneComponent == nullptr || SceneComponent == RootComponent || !SceneComponent->IsRegistered()
			|| (RootComponent != nullptr && SceneComponent->IsAttachedTo(RootComponent)))
		{
			continue;
		}
		const USceneComponent* Parent = SceneComponent->GetAttachParent();
		// A component below another of this actor's components is left to that parent. Only the
		// top of a separate tree, or a component attached to another actor, is updated from here.
		if (Parent == nullptr || Parent->GetOwner() != this)
		{
			SceneComponent->UpdateOverlaps(bDoNotifies);
		}
	}
}

void AActor::SetOwner(AActor* NewOwner)
{
	if (Owner == NewOwner || IsPendingKill())
	{
		return;
	}
	// Walks up from the new owner to refuse a cycle. If this actor already owns NewOwner, the walk
	// arrives at this and the old owner stays; passing the actor itself fails on the first step.
	for (const AActor* Test = NewOwner; Test != nullptr; Test = Test->Owner)
	{
		if (Test == this)
		{
			return;
		}
	}
	if (Owner != nullptr)
	{
		Owner->Children.RemoveSingle(this);
	}
	Owner = NewOwner;
	if (Owner != nullptr)
	{
		Owner->Children.Add(this);
	}
}

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	if (static_cast<bool>(bHidden) != bNewHidden)
	{
		bHidden = bNewHidden;
		MarkComponentsRenderStateDirty();
	}
}

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
	if (static_cast<bool>(bActorEnableCollision) == bNewActorEnableCollision)
	{
		return;
	}
	// Stored before the components are told, so one that asks the actor from its handler reads the
	// new value.
	bActorEnableCollision = bNewActorEnableCollision;
	const FComponentSnapshot Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		Component->OnActorEnableCollisionChanged();
	}
}

bool AActor::GetActorEnableCollision() const
{
	return bActorEnableCollision;
}

// A null actor gives 0, the same as an actor on the same spot. For an offset of (3, 4, 12) the
// distance is 13, the squared distance 169, the horizontal distance 5 and the vertical one 12.
float AActor::GetDistanceTo(const AActor* OtherActor) const
{
	return OtherActor != nullptr ? FVector::Dist(GetActorLocation(), OtherActor->GetActorLocation()) : 0.f;
}

float AActor::GetSquaredDistanceTo(const AActor* OtherActor) const
{
	return OtherActor != nullptr ? FVector::DistSquared(GetActorLocation(), OtherActor->GetActorLocation()) : 0.f;
}

float AActor::GetHorizontalDistanceTo(const AActor* OtherActor) const
{
	return OtherActor != nullptr ? (GetActorLocation() - OtherActor->GetActorLocation()).Size2D() : 0.f;
}

float AActor::GetVerticalDistanceTo(const AActor* OtherActor) const
{
	return OtherActor != nullptr ? FMath::Abs(GetActorLocation().Z - OtherActor->GetActorLocation().Z) : 0.f;
}

UGameInstance* AActor::GetGameInstance() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetGameInstance() : nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	UWorld* World = GetWorld();
	// Returns a reference, so there is no way to report a missing world; callers that may run on a
	// default object must test GetWorld first.
	checkf(World != nullptr, TEXT("%s has no world"), *GetName());
	return World->GetTimerManager();
}

bool AActor::ActorHasTag(FName Tag) const
{
	// NAME_None never matches, even if Tags holds it.
	return Tag != NAME_None && Tags.Contains(Tag);
}
