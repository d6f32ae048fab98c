#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "SteamVRChaperoneComponent.generated.h"

/** The play area the player set up around the headset. */
UCLASS(ClassGroup = SteamVR, meta = (BlueprintSpawnableComponent))
class STEAMVR_API USteamVRChaperoneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** The corners of the play area in tracking space, in cm; empty without a headset or a play area. */
	UFUNCTION(BlueprintCallable, Category = "SteamVR")
	TArray<FVector> GetBounds() const;
};
