/*
 * Enables ticking, makes the skeletal mesh component the root, and logs each actor tick after the
 * base class has run.
 */
#include "FrameworkTestSkeletalActor.h"

#include "Components/SkeletalMeshComponent.h"
#include "TestEventLog.h"

AFrameworkTestSkeletalActor::AFrameworkTestSkeletalActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
	RootComponent = Mesh;
}

void AFrameworkTestSkeletalActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	FTestEventLog::Add(TEXT("Skeletal.Tick"));
}
