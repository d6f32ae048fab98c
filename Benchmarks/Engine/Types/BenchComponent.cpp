/*
 * Opts the component into ticking, while its tick only forwards to the base class.
 */
#include "BenchComponent.h"

UBenchComponent::UBenchComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UBenchComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}
