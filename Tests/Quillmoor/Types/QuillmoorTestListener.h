#pragma once

#include "CoreMinimal.h"
#include "QuillmoorTypes.h"
#include "UObject/Object.h"

#include "QuillmoorTestListener.generated.h"

class APaperActor;
class ARoomActor;

/** Records what the module's delegates deliver to a handler bound by name. */
UCLASS()
class UQuillmoorTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnCut(APaperActor* CutActor, const FCutEvent& Arguments);

	UFUNCTION()
	void OnTeleport(const FTeleportArguments& Old, const FTeleportArguments& New);

	UFUNCTION()
	void OnRoomEnter(ARoomActor* Room);

	UFUNCTION()
	void OnRoomExit(ARoomActor* Room);

	TArray<FCutEvent> Cuts;
	TArray<FTeleportArguments> Teleports;

	/** Room events in order, as "OnRoomEnter:<room>" and "OnRoomExit:<room>". */
	TArray<FString> RoomLog;

	/** Runs after a room event is logged. */
	TFunction<void(ARoomActor*)> OnRoomEvent;
};
