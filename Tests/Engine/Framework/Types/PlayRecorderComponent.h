#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayRecorderComponent.generated.h"

/** A component that counts its BeginPlay and EndPlay calls. */
UCLASS(Blueprintable)
class ENGINEFRAMEWORKTESTTYPES_API UPlayRecorderComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Runs at the end of BeginPlay. */
	TFunction<void(UPlayRecorderComponent&)> OnBeginPlay;

	int32 NumBeginPlays = 0;
	TArray<EEndPlayReason::Type> EndPlayReasons;
};
