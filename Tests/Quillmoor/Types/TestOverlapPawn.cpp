/*
 * Builds the two spheres; with radii of 10 and centres 30 apart, a gap of 10 separates them.
 */
#include "TestOverlapPawn.h"

#include "Components/SphereComponent.h"

ATestOverlapPawn::ATestOverlapPawn()
{
	Head = CreateDefaultSubobject<USphereComponent>(TEXT("Head"));
	Head->SetSphereRadius(10.f);
	SetRootComponent(Head);
	Hand = CreateDefaultSubobject<USphereComponent>(TEXT("Hand"));
	Hand->SetSphereRadius(10.f);
	Hand->SetupAttachment(Head);
	Hand->SetRelativeLocation(FVector(0.f, 30.f, 0.f));
}
