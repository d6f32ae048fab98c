/*
 * Destroys the actor at the point of BeginPlay that Moment selects, and records the reasons passed
 * to EndPlay. Moment must be set before play begins.
 */
#include "SelfDestroyTestActor.h"

#include "Components/SceneComponent.h"
#include "PlayRecorderComponent.h"

ASelfDestroyTestActor::ASelfDestroyTestActor()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	First = CreateDefaultSubobject<UPlayRecorderComponent>(TEXT("First"));
	Second = CreateDefaultSubobject<UPlayRecorderComponent>(TEXT("Second"));
	// The callback reads Moment when it runs, not when it is installed, so a value set after
	// construction counts.
	First->OnBeginPlay = [](UPlayRecorderComponent& Component)
	{
		ASelfDestroyTestActor* Owner = Cast<ASelfDestroyTestActor>(Component.GetOwner());
		if (Owner != nullptr && Owner->Moment == ESelfDestroyMoment::InFirstComponentBeginPlay)
		{
			Owner->Destroy();
		}
	};
}

void ASelfDestroyTestActor::BeginPlay()
{
	if (Moment == ESelfDestroyMoment::BeforeSuperBeginPlay)
	{
		Destroy();
	}
	// This runs even when Destroy was called just above.
	Super::BeginPlay();
	if (Moment == ESelfDestroyMoment::AfterSuperBeginPlay)
	{
		Destroy();
	}
}

void ASelfDestroyTestActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	EndPlayReasons.Add(EndPlayReason);
	Super::EndPlay(EndPlayReason);
}
