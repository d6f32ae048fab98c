/*
 * Marks a box where navigation is wanted, telling the world's navigation system, if there is one,
 * when the actor's components are registered and unregistered, and having that system created when
 * play begins.
 */
#include "AI/Navigation/NavMeshBoundsVolume.h"

#include "AI/Navigation/NavigationSystem.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"

ANavMeshBoundsVolume::ANavMeshBoundsVolume()
{
	BrushComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BrushComponent"));
	BrushComponent->InitBoxExtent(FVector(100.f, 100.f, 100.f));
	BrushComponent->SetCollisionProfileName(TEXT("NoCollision"));
	BrushComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	BrushComponent->SetGenerateOverlapEvents(false);
	BrushComponent->SetCanEverAffectNavigation(false);
	BrushComponent->Mobility = EComponentMobility::Static;
	RootComponent = BrushComponent;
	PrimaryActorTick.bCanEverTick = false;
}

void ANavMeshBoundsVolume::PostRegisterAllComponents()
{
	Super::PostRegisterAllComponents();
	if (UNavigationSystem* NavSys = UNavigationSystem::GetCurrent(GetWorld()))
	{
		NavSys->OnNavigationBoundsAdded(this);
	}
}

void ANavMeshBoundsVolume::PostUnregisterAllComponents()
{
	Super::PostUnregisterAllComponents();
	if (UNavigationSystem* NavSys = UNavigationSystem::GetCurrent(GetWorld()))
	{
		NavSys->OnNavigationBoundsRemoved(this);
	}
}

void ANavMeshBoundsVolume::BeginPlay()
{
	Super::BeginPlay();
	// Does nothing outside game worlds and keeps an existing system, so several volumes can each
	// make this call.
	UNavigationSystem::CreateNavigationSystem(GetWorld());
}

FBox ANavMeshBoundsVolume::GetNavigationBounds() const
{
	// This box is aligned to the world axes: the default 100 extent turned 45 degrees about Z
	// reaches about 141 along X and Y.
	return BrushComponent->Bounds.GetBox();
}
