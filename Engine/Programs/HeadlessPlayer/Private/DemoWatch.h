#pragma once

#include "CoreMinimal.h"

class AActor;
class AGlueBlop;
class APaperActor;
class AStroke;
class FDemoLog;
struct FDemoRoom;

/**
 * Watches the demo room after every frame and tells the log what changed: teleports, grabs and releases,
 * strokes begun, ended and erased, the detector's state, glue, the pencil scrap's fetching, the debug panel's
 * lines. It also keeps the tracks that the map draws.
 */
class FDemoWatch
{
public:
	FDemoWatch(FDemoRoom& InRoom, FDemoLog& InLog);

	void Observe(int32 Frame);

	/** Counts for the summary. */
	int32 Teleports = 0;
	int32 StrokesBegun = 0;
	int32 StrokesErased = 0;
	int32 Glued = 0;
	int32 Fetches = 0;
	int32 Cuts = 0;
	int32 DoneFrame = -1;
	FString PanelLines;
	/** Every line the panel has shown, in the order first shown. */
	TArray<FString> PanelShown;

	/** The player's standing points, one per teleport, and the scraps' tracks, for the map. */
	TArray<FVector> TeleportPath;
	TArray<TArray<FVector>> ScrapTracks;

private:
	struct FStrokeState
	{
		AStroke* Stroke;
		FString Name;
		FString Sheet;
		bool bEnded;
	};

	FDemoRoom& Room;
	FDemoLog& Log;
	AActor* HeldLeft = nullptr;
	AActor* HeldRight = nullptr;
	bool bTeleporting = false;
	bool bAiming = false;
	bool bDone = false;
	bool bScrapHolding = false;
	bool bScrapFetching = false;
	TArray<FStrokeState> Strokes;
	TArray<AGlueBlop*> Blobs;
	/** The paper objects in the room and their names, as of the last frame. */
	TArray<TPair<APaperActor*, FString>> Papers;
	TArray<bool> BlobGlued;
	/** The pair each blob holds, as last told. */
	TArray<FString> BlobPairs;
};
