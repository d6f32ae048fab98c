/*
 * Turns the room's state into events by polling: each call of Observe compares what it sees with
 * what the previous call stored, logs the differences and stores the new state. The constructor
 * needs a room that is already built, and Observe should run once after each world tick, because a
 * change that comes and goes between two calls is not seen. Names are copied while strokes and
 * papers are alive, so that their end can still be told by name.
 */
#include "DemoWatch.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Player/NativeMotionController.h"
#include "Actors/Player/PaperPawn.h"
#include "Actors/Puzzles/StrokeDetector.h"
#include "Actors/Scraps/GenericScrap.h"
#include "Actors/Scraps/ToolScrap.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/Drawer.h"
#include "Actors/Tools/GlueBlop.h"
#include "Actors/Tools/Tool.h"
#include "DemoLog.h"
#include "DemoRoom.h"
#include "DrawingLevel.h"
#include "EngineUtils.h"

#include <string>

namespace
{
	std::string NameOf(const AActor* Actor)
	{
		// The string is returned by value, so callers take c_str() within the same Log.Event call,
		// where the temporary still lives.
		return Actor != nullptr ? std::string(*Actor->GetName()) : std::string("nothing");
	}

	// Makes one string of the panel's lines, so that a single comparison detects a change: "a" and
	// "b" give "a | b", and no lines give an empty string.
	FString JoinLines(const TArray<FString>& Lines)
	{
		FString Joined;
		for (const FString& Line : Lines)
		{
			Joined += Joined.IsEmpty() ? Line : TEXT(" | ") + Line;
		}
		return Joined;
	}
}

FDemoWatch::FDemoWatch(FDemoRoom& InRoom, FDemoLog& InLog)
	: Room(InRoom)
	, Log(InLog)
{
	// The path opens with the starting position, so it holds one point more than Teleports counts.
	TeleportPath.Add(Room.Pawn->GetActorLocation());
	// One track for each entry of Tracked in Observe; the two sizes must stay equal.
	ScrapTracks.SetNum(3);
}

void FDemoWatch::Observe(int32 Frame)
{
	APaperPawn* Pawn = Room.Pawn;

	// Teleports.
	ANativeMotionController* Hands[] = { Pawn->LeftController, Pawn->RightController };
	// Either hand may aim, and a missing controller counts as not aiming.
	const bool bAimingNow = (Hands[0] != nullptr && Hands[0]->bIsTeleportActive) || (Hands[1] != nullptr && Hands[1]->bIsTeleportActive);
	if (bAimingNow != bAiming)
	{
		bAiming = bAimingNow;
		if (bAiming)
		{
			Log.Event("teleport aim begins");
		}
	}
	if (Pawn->IsTeleporting() != bTeleporting)
	{
		bTeleporting = Pawn->IsTeleporting();
		const FVector At = Pawn->GetActorLocation();
		if (bTeleporting)
		{
			Log.Event("teleport: the screen fades out");
		}
		else
		{
			// Counted when the teleport ends, so one that is still under way when the run stops is
			// left out.
			++Teleports;
			TeleportPath.Add(At);
			Log.Event("teleport: the player stands at (%.0f, %.0f)", At.X, At.Y);
		}
	}

	// Grabs and releases.
	AActor** Held[] = { &HeldLeft, &HeldRight };
	const char* HandNames[] = { "left", "right" };
	for (int32 Index = 0; Index < 2; ++Index)
	{
		AActor* Now = Hands[Index] != nullptr ? Hands[Index]->GetHeldActor() : nullptr;
		// A hand that swaps one actor for another between two frames gives both events, the
		// release first.
		if (Now != *Held[Index])
		{
			if (*Held[Index] != nullptr)
			{
				Log.Event("%s hand lets go of %s", HandNames[Index], NameOf(*Held[Index]).c_str());
			}
			if (Now != nullptr)
			{
				const bool bFromScrap = Now == Room.PencilScrap->GetAssociatedTool();
				Log.Event("%s hand takes %s%s", HandNames[Index], NameOf(Now).c_str(), bFromScrap ? " from the pencil's scrap" : "");
			}
			*Held[Index] = Now;
		}
	}

	// The pencil's scrap.
	if (Room.PencilScrap->IsFetchingTool() != bScrapFetching)
	{
		bScrapFetching = Room.PencilScrap->IsFetchingTool();
		if (bScrapFetching)
		{
			++Fetches;
			Log.Event("scrap %s fetches %s", NameOf(Room.PencilScrap).c_str(), NameOf(Room.PencilScrap->GetAssociatedTool()).c_str());
		}
	}
	if (Room.PencilScrap->IsHoldingTool() != bScrapHolding)
	{
		bScrapHolding = Room.PencilScrap->IsHoldingTool();
		Log.Event("scrap %s %s %s", NameOf(Room.PencilScrap).c_str(), bScrapHolding ? "holds" : "lets go of",
			NameOf(Room.PencilScrap->GetAssociatedTool()).c_str());
	}

	// Strokes: new ones, ended ones (their drawer moved on) and erased ones.
	for (TActorIterator<AStroke> It(Room.Pawn->GetWorld()); It; ++It)
	{
		AStroke* Stroke = *It;
		// Strokes are told apart by pointer; an entry stays until its stroke is no longer valid.
		if (!Strokes.ContainsByPredicate([Stroke](const FStrokeState& State) { return State.Stroke == Stroke; }))
		{
			++StrokesBegun;
			const FString Sheet = Stroke->GetDrawnOnActor() != nullptr ? Stroke->GetDrawnOnActor()->GetName() : FString(TEXT("nothing"));
			Strokes.Add({ Stroke, Stroke->GetName(), Sheet, false });
			Log.Event("stroke begun: %s on %s", *Stroke->GetName(), *Sheet);
		}
	}
	for (FStrokeState& State : Strokes)
	{
		// A stroke has ended once its drawer is gone or has another current stroke, or none.
		// bEnded latches, so the end is told once; a stroke that is already invalid is marked
		// silently and left to the erase loop below.
		if (!State.bEnded && (!IsValid(State.Stroke) || State.Stroke->GetDrawer() == nullptr
				|| State.Stroke->GetDrawer()->GetCurrentStroke() != State.Stroke))
		{
			State.bEnded = true;
			if (IsValid(State.Stroke))
			{
				Log.Event("stroke ended: %s, %d points", *State.Name, State.Stroke->GetLocations().Num());
			}
		}
	}
	// Walks backwards, so RemoveAt shifts only entries that were already visited.
	for (int32 Index = Strokes.Num() - 1; Index >= 0; --Index)
	{
		if (!IsValid(Strokes[Index].Stroke))
		{
			++StrokesErased;
			Log.Event("stroke erased: %s from %s", *Strokes[Index].Name, *Strokes[Index].Sheet);
			Strokes.RemoveAt(Index);
		}
	}

	// Paper objects: a cut takes one away and brings its pieces in the same frame.
	TArray<FString> Gone;
	for (int32 Index = Papers.Num() - 1; Index >= 0; --Index)
	{
		if (!IsValid(Papers[Index].Key))
		{
			// Inserting at the front undoes the backward walk: if A and C vanish from A, B, C, the
			// loop meets C first, yet Gone ends as A, C.
			Gone.Insert(Papers[Index].Value, 0);
			Papers.RemoveAt(Index);
		}
	}
	TArray<FString> Pieces;
	for (TActorIterator<APaperActor> It(Room.Pawn->GetWorld()); It; ++It)
	{
		APaperActor* Paper = *It;
		if (IsValid(Paper) && !Papers.ContainsByPredicate([Paper](const TPair<APaperActor*, FString>& Known) { return Known.Key == Paper; }))
		{
			Papers.Add(TPair<APaperActor*, FString>(Paper, Paper->GetName()));
			// Frame 1 is the first call, and the papers found then belong to the room's layout:
			// they are remembered but not announced.
			if (Frame > 1)
			{
				Pieces.Add(Paper->GetName());
			}
		}
	}
	// A cut is inferred from the counts alone. Two cuts in one frame give two gone and four new,
	// which fall to the plain events below and leave Cuts unchanged.
	if (Gone.Num() == 1 && Pieces.Num() == 2)
	{
		++Cuts;
		Log.Event("cut: %s into %s and %s", *Gone[0], *Pieces[0], *Pieces[1]);
	}
	else
	{
		for (const FString& Name : Gone)
		{
			Log.Event("paper object gone: %s", *Name);
		}
		for (const FString& Name : Pieces)
		{
			Log.Event("paper object appears: %s", *Name);
		}
	}

	// The detector.
	if (Room.Detector->IsDone() != bDone)
	{
		bDone = Room.Detector->IsDone();
		// Keeps the first completion, even if the detector later goes back and forth.
		if (bDone && DoneFrame < 0)
		{
			DoneFrame = Frame;
		}
		Log.Event("detector %s: %s", NameOf(Room.Detector).c_str(), bDone ? "done" : "not done");
	}

	// Glue blobs.
	for (TActorIterator<AGlueBlop> It(Room.Pawn->GetWorld()); It; ++It)
	{
		if (!Blobs.Contains(*It))
		{
			// Blobs, BlobGlued and BlobPairs are parallel arrays: they grow together here and
			// nothing is removed, so one index serves all three.
			Blobs.Add(*It);
			BlobGlued.Add(false);
			BlobPairs.Add(FString());
			Log.Event("glue blob %s on %s", NameOf(*It).c_str(), NameOf(It->GetOwner()).c_str());
		}
	}
	for (int32 Index = 0; Index < Blobs.Num(); ++Index)
	{
		AGlueBlop* Blob = Blobs[Index];
		// A blob glues only while it is valid and both its actors are set; with one actor it
		// merely sits on a sheet.
		const bool bGluedNow = IsValid(Blob) && Blob->ActorOne != nullptr && Blob->ActorTwo != nullptr;
		const FString Pair = bGluedNow ? Blob->ActorOne->GetName() + TEXT(" and ") + Blob->ActorTwo->GetName() : FString();
		if (bGluedNow && !BlobGlued[Index])
		{
			// Counts each change from unglued to glued, so a blob that is torn apart and glued
			// again counts twice, while a mere change of partner does not count.
			++Glued;
			Log.Event("glue: %s glued to %s%s", NameOf(Blob->ActorOne).c_str(), NameOf(Blob->ActorTwo).c_str(),
				Blob->IsConstrained() ? " (constrained)" : "");
		}
		else if (bGluedNow && Pair != BlobPairs[Index])
		{
			// A cut hands the blob to the piece on its side.
			Log.Event("glue: %s now holds %s", NameOf(Blob).c_str(), *Pair);
		}
		else if (!bGluedNow && BlobGlued[Index])
		{
			Log.Event("glue: %s torn apart", NameOf(Blob).c_str());
		}
		// Stored only after the comparisons above, which need the previous frame's values.
		BlobPairs[Index] = Pair;
		BlobGlued[Index] = bGluedNow;
	}

	// The debug panel.
	const FString Lines = JoinLines(DrawingLevel::ShownLines());
	if (Lines != PanelLines)
	{
		PanelLines = Lines;
		for (const FString& Line : DrawingLevel::ShownLines())
		{
			PanelShown.AddUnique(Line);
		}
		Log.Event("panel: %s", Lines.IsEmpty() ? "(empty)" : *Lines);
	}

	// Tracks, ten a second.
	if (Frame % 9 == 0)
	{
		// The order fixes the meaning of ScrapTracks: 0 is the pencil's scrap, 1 the wanderer, 2
		// the stroke walker. An invalid actor adds no point, so the tracks can differ in length.
		const AActor* Tracked[] = { Room.PencilScrap, Room.Wanderer, Room.StrokeWalker };
		for (int32 Index = 0; Index < 3; ++Index)
		{
			if (IsValid(Tracked[Index]))
			{
				ScrapTracks[Index].Add(Tracked[Index]->GetActorLocation());
			}
		}
	}
}
