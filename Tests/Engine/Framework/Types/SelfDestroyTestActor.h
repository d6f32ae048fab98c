#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "SelfDestroyTestActor.generated.h"

class UPlayRecorderComponent;

/** When a self-destroying test actor destroys itself during its BeginPlay. */
enum class ESelfDestroyMoment : uint8
{
	Never,
	BeforeSuperBeginPlay,
	InFirstComponentBeginPlay,
	AfterSuperBeginPlay,
};

/**
 * An actor that may destroy itself during its own BeginPlay, at a chosen moment, and counts its EndPlay calls. Its
 * components "First" and "Second" (in that order, after the scene root) count theirs.
 */
UCLASS(Blueprintable)
class ENGINEFRAMEWORKTESTTYPES_API ASelfDestroyTestActor : public AActor
{
	GENERATED_BODY()

public:
	ASelfDestroyTestActor();

	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** The first recorder: destroys its owner in its BeginPlay at the moment InFirstComponentBeginPlay. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	UPlayRecorderComponent* First;

	/** The second recorder. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	UPlayRecorderComponent* Second;

	ESelfDestroyMoment Moment = ESelfDestroyMoment::Never;
	TArray<EEndPlayReason::Type> EndPlayReasons;

protected:
	void BeginPlay() override;
};
