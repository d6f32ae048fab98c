/*
 * Keeps cut and teleport arguments and logs room events as text.
 */
#include "QuillmoorTestListener.h"

#include "RoomActor.h"

void UQuillmoorTestListener::OnCut(APaperActor* CutActor, const FCutEvent& Arguments)
{
	check(CutActor == Arguments.Original);
	Cuts.Add(Arguments);
}

void UQuillmoorTestListener::OnTeleport(const FTeleportArguments& Old, const FTeleportArguments& New)
{
	// Each teleport takes two elements, old then new: teleport n sits at 2n and 2n + 1.
	Teleports.Add(Old);
	Teleports.Add(New);
}

void UQuillmoorTestListener::OnRoomEnter(ARoomActor* Room)
{
	RoomLog.Add(FString(TEXT("OnRoomEnter:")) + (Room != nullptr ? Room->GetName() : FString(TEXT("none"))));
	// Called after logging, so the callback finds its own event already in RoomLog.
	if (OnRoomEvent)
	{
		OnRoomEvent(Room);
	}
}

void UQuillmoorTestListener::OnRoomExit(ARoomActor* Room)
{
	RoomLog.Add(FString(TEXT("OnRoomExit:")) + (Room != nullptr ? Room->GetName() : FString(TEXT("none"))));
	if (OnRoomEvent)
	{
		OnRoomEvent(Room);
	}
}
