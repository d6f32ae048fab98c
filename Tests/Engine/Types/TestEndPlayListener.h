#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"

#include "TestEndPlayListener.generated.h"

class AActor;

/**
 * Hears actors end play (bound to OnEndPlay by name), logs "<Name>.Heard.<Actor>" and keeps the reasons, and may
 * destroy an actor when it does. Ping is a timer callback bound by object.
 */
UCLASS()
class ENGINETESTTYPES_API UTestEndPlayListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);

	/** Logs "<Name>.Ping". */
	UFUNCTION()
	void Ping();

	/** Destroyed by the first call. */
	UPROPERTY()
	AActor* ActorToDestroy = nullptr;

	TArray<EEndPlayReason::Type> Reasons;
};
