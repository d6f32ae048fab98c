/*
 * Brings actors into the world and takes them out again. Both SpawnActor forms end in the
 * transform one, which makes the object inside a level, lists it there and runs
 * PostSpawnInitialize, so construction and perhaps BeginPlay are over before the caller gets the
 * pointer. DestroyActor works in a fixed order: play ends, ties to other actors are cut, then the
 * components and the actor are marked pending kill.
 */
#include "Engine/World.h"

#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	const FTransform Transform(Rotation != nullptr ? *Rotation : FRotator::ZeroRotator, Location != nullptr ? *Location : FVector::ZeroVector);
	return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* UserTransformPtr, const FActorSpawnParameters& SpawnParameters)
{
	if (Class == nullptr || Class->HasAnyClassFlags(CLASS_Abstract) || !Class->IsChildOf(AActor::StaticClass()) || bIsTearingDown)
	{
		return nullptr;
	}
	ULevel* LevelToSpawnIn = SpawnParameters.OverrideLevel != nullptr ? SpawnParameters.OverrideLevel : PersistentLevel;
	// NewObject given a name already in use in that outer would not make a separate object, so a
	// taken name fails here. NAME_None asks for a generated name.
	if (SpawnParameters.Name != NAME_None && StaticFindObjectFast(nullptr, LevelToSpawnIn, SpawnParameters.Name) != nullptr)
	{
		return nullptr;
	}

	AActor* Actor = NewObject<AActor>(LevelToSpawnIn, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags);
	if (Actor == nullptr)
	{
		return nullptr;
	}
	if (SpawnParameters.SpawnCollisionHandlingOverride != ESpawnActorCollisionHandlingMethod::Undefined)
	{
		Actor->SpawnCollisionHandlingMethod = SpawnParameters.SpawnCollisionHandlingOverride;
	}
	LevelToSpawnIn->AddActor(Actor);

	const FTransform UserTransform = UserTransformPtr != nullptr ? *UserTransformPtr : FTransform::Identity;
	Actor->PostSpawnInitialize(UserTransform, SpawnParameters.Owner, SpawnParameters.Instigator);
	// Construction or BeginPlay may destroy the new actor; with bNoFail the caller still gets that
	// pointer.
	if (Actor->IsPendingKillPending() && !SpawnParameters.bNoFail)
	{
		return nullptr;
	}
	return Actor;
}

bool UWorld::DestroyActor(AActor* ThisActor, bool, bool)
{
	check(ThisActor != nullptr);
	if (ThisActor->IsPendingKillPending())
	{
		return true;
	}
	// Set before any callback, so a Destroy call made from inside Destroyed does not start a
	// second destruction.
	ThisActor->bActorIsBeingDestroyed = true;

	// Play ends first, while the actor is still whole.
	ThisActor->Destroyed();

	ThisActor->DetachAttachedActors();
	if (USceneComponent* RootComponent = ThisActor->GetRootComponent())
	{
		RootComponent->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	if (ThisActor->GetOwner() != nullptr)
	{
		// SetOwner refuses an actor that is pending kill, so this must come before
		// MarkPendingKill, or the owner's Children would keep the entry.
		ThisActor->SetOwner(nullptr);
	}
	RemoveTickFirstActor(ThisActor);

	if (ULevel* Level = ThisActor->GetLevel())
	{
		Level->RemoveActor(ThisActor);
	}
	ThisActor->UnregisterAllComponents();
	ThisActor->RegisterActorTickFunctions(false);
	for (UActorComponent* Component : ThisActor->GetComponents())
	{
		Component->OnComponentDestroyed(true);
		Component->MarkPendingKill();
	}
	ThisActor->MarkPendingKill();
	return true;
}
