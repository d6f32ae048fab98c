/*
 * Records begin and end of play, and lets a test run its own callback during BeginPlay.
 */
#include "PlayRecorderComponent.h"

void UPlayRecorderComponent::BeginPlay()
{
	Super::BeginPlay();
	++NumBeginPlays;
	if (OnBeginPlay)
	{
		OnBeginPlay(*this);
	}
}

void UPlayRecorderComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	EndPlayReasons.Add(EndPlayReason);
	Super::EndPlay(EndPlayReason);
}
