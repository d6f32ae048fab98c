/*
 * Opts the actor into ticking and chains two components, so a frame measures tick dispatch rather
 * than work.
 */
#include "BenchActor.h"

#include "BenchComponent.h"

ABenchActor::ABenchActor()
{
	PrimaryActorTick.bCanEverTick = true;
	First = CreateDefaultSubobject<UBenchComponent>(TEXT("First"));
	RootComponent = First;
	Second = CreateDefaultSubobject<UBenchComponent>(TEXT("Second"));
	Second->SetupAttachment(First);
}

void ABenchActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}
