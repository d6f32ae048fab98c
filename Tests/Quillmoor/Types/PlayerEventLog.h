#pragma once

#include "CoreMinimal.h"
#include "QuillmoorTypes.h"
#include "UObject/Object.h"

#include "PlayerEventLog.generated.h"

class ANativeMotionController;
class APaperActor;
class ATeleportationPortalActor;

/** Records the player's delegates, bound by name, in one ordered log ("Grabbed:<hand>:<object>" and so on). */
UCLASS()
class UPlayerEventLog : public UObject
{
	GENERATED_BODY()

public:
	/** Binds the grab and release handlers to a hand's delegates. */
	void ListenToHand(ANativeMotionController* Hand);

	UFUNCTION()
	void OnActorGrabbed(const ANativeMotionController* Controller, const APaperActor* Actor);

	UFUNCTION()
	void OnActorReleased(const ANativeMotionController* Controller, const APaperActor* Actor);

	UFUNCTION()
	void OnTeleport(const FTeleportArguments& Old, const FTeleportArguments& New);

	UFUNCTION()
	void OnUse(ATeleportationPortalActor* Portal, const FVector& FinalActorLocation);

	/** Adds an entry, for script events and native hooks of the test. */
	void Add(const FString& Entry)
	{
		Log.Add(Entry);
	}

	TArray<FString> Log;
	TArray<FTeleportArguments> TeleportsOld;
	TArray<FTeleportArguments> TeleportsNew;
	TArray<FVector> UseLocations;
};
