/*
 * Records the actors that begin to overlap a box, and whether the first was heard after BeginPlay
 * had finished.
 */
#include "OverlapVolumeTestActor.h"

#include "Components/BoxComponent.h"

AOverlapVolumeTestActor::AOverlapVolumeTestActor()
{
	Volume = CreateDefaultSubobject<UBoxComponent>(TEXT("Volume"));
	Volume->InitBoxExtent(FVector(50.f));
	SetRootComponent(Volume);
}

void AOverlapVolumeTestActor::BeginPlay()
{
	Super::BeginPlay();
	Volume->OnComponentBeginOverlap.AddDynamic(this, &AOverlapVolumeTestActor::OnVolumeBeginOverlap);
	// Set last, so an overlap heard while BeginPlay still runs counts as early.
	bBeginPlayDone = true;
}

void AOverlapVolumeTestActor::OnVolumeBeginOverlap(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&)
{
	// The list is still empty only for the first overlap, so this check must come before the Add.
	if (EnteredActors.Num() == 0)
	{
		bFirstOverlapAfterBeginPlay = bBeginPlayDone;
	}
	EnteredActors.Add(OtherActor);
}
