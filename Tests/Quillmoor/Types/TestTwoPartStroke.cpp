/*
 * Adds a 200 by 200 by 4 box that overlaps every channel and so blocks nothing.
 */
#include "TestTwoPartStroke.h"

#include "Components/BoxComponent.h"

ATestTwoPartStroke::ATestTwoPartStroke()
{
	Cover = CreateDefaultSubobject<UBoxComponent>(TEXT("Cover"));
	Cover->SetupAttachment(GetRootComponent());
	Cover->InitBoxExtent(FVector(100.f, 100.f, 2.f));
	Cover->SetCollisionResponseToAllChannels(ECR_Overlap);
}
