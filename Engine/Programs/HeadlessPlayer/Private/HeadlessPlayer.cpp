/*
 * Runs the game module without a display, either to print its registered types or to play the demo
 * room at a fixed frame rate. Each frame the simulated player acts, the world ticks and the watch
 * observes; the watch's counts then feed the summary. The process returns 0 on success, 1 when the
 * module, its package or the map file fails, 2 for bad options and 3 when the demo ends
 * unfinished.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DemoLog.h"
#include "DemoPlayer.h"
#include "DemoRoom.h"
#include "DemoWatch.h"
#include "Actors/Puzzles/StrokeDetector.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "PackageReport.h"
#include "PlayerOptions.h"
#include "RoomMap.h"
#include "SimulatedHMD.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
	// The frame limit in PlayDemo and the watch's track sampling also count on 90 frames a second,
	// so a new rate must be changed there too.
	constexpr float FrameSeconds = 1.f / 90.f;
	/** Game seconds the room runs on after the player is done, for the scraps to settle. */
	constexpr double SettleSeconds = 1.0;

	IModuleInterface* LoadGameModule()
	{
		// Registers the compiled-in classes before the module is loaded, so that its types exist
		// when it starts.
		ProcessNewlyLoadedUObjects();
		IModuleInterface* GameModule = FModuleManager::Get().LoadModule(FName(FApp::GetProjectName()));
		if (GameModule == nullptr || !GameModule->IsGameModule())
		{
			std::fprintf(stderr, "No primary game module is registered.\n");
			return nullptr;
		}
		return GameModule;
	}

	int PrintRegistry()
	{
		const FName GameName(FApp::GetProjectName());
		// Native types live in a package named "/Script/" plus the module's name, which exists
		// only after LoadGameModule has run.
		const FString PackageName = FString(TEXT("/Script/")) + GameName.ToString();
		UPackage* Package = FindPackage(nullptr, *PackageName);
		if (Package == nullptr)
		{
			std::fprintf(stderr, "The game module registers no package %s.\n", *PackageName);
			return 1;
		}
		std::printf("Game module %s\n%s", *GameName.ToString(), *FPackageReport(Package).ToString());
		return 0;
	}

	int PlayDemo(const FPlayerOptions& Options)
	{
		// Rand and SRand draw from separate generators, so both are seeded for a run to repeat.
		FMath::RandInit(static_cast<int32>(Options.Seed));
		FMath::SRandInit(static_cast<int32>(Options.Seed));
		FSimulatedHMD::Get().Reset();
		FDemoLog Log(stdout, Options.bQuiet);
		Log.Summary("Quillmoor demo room, seed %u, at most %.2f s of game time at 90 frames a second", Options.Seed, Options.Seconds);

		int Result = 0;
		{
			// The inner block destroys the watch, the player and the world before the headset is
			// reset below; Log stands outside it and outlives them all.
			FTestWorld Level(false);
			FDemoRoom Room;
			Room.Build(Level);
			FDemoPlayer Player(Room, Log, Options.Seed);
			FDemoWatch Watch(Room, Log);

			int32 Frame = 0;
			double DoneAt = -1.0;
			// Rounds to the nearest whole frame: 0.01 s gives 0.9 + 0.5 = 1.4, hence 1 frame.
			const int32 MaxFrames = static_cast<int32>(Options.Seconds * 90.0 + 0.5);
			while (Frame < MaxFrames)
			{
				// Set before acting and again after the tick, so the player's events carry the
				// frame they start from and the watch's events the frame just completed.
				Log.SetClock(Frame, Level.GetTimeSeconds());
				Player.Act();
				Level.Tick(FrameSeconds);
				++Frame;
				Log.SetClock(Frame, Level.GetTimeSeconds());
				Watch.Observe(Frame);
				// A negative DoneAt means not done yet; the time is taken once, and the settling
				// second runs from it unless MaxFrames comes first.
				if (Player.IsDone() && DoneAt < 0.0)
				{
					DoneAt = Level.GetTimeSeconds();
				}
				if (DoneAt >= 0.0 && Level.GetTimeSeconds() >= DoneAt + SettleSeconds)
				{
					break;
				}
			}

			// Written while the world still lives, as the map is drawn from the room and the
			// watch. A failure does not stop the summary.
			const bool bMapWritten = WriteRoomMap(Options.MapFile, Room, Watch);
			Log.Summary("Summary");
			Log.Summary("  frames played        %d (%.3f s of game time)", Frame, Level.GetTimeSeconds());
			Log.Summary("  player's steps       %d of %d%s%s", Player.GetStepsDone(), Player.GetStepCount(),
				Player.HasGivenUp() ? ", gave up at: " : "", Player.HasGivenUp() ? Player.GetStepName() : "");
			Log.Summary("  teleports            %d", Watch.Teleports);
			Log.Summary("  strokes              %d begun, %d erased", Watch.StrokesBegun, Watch.StrokesErased);
			Log.Summary("  puzzle               %s", Watch.DoneFrame >= 0 ? "done" : "not done");
			if (Watch.DoneFrame >= 0)
			{
				Log.Summary("  puzzle done at frame %d", Watch.DoneFrame);
			}
			FString Shown;
			for (const FString& Line : Watch.PanelShown)
			{
				Shown += Shown.IsEmpty() ? Line : TEXT(", ") + Line;
			}
			Log.Summary("  panel showed         %s", Shown.IsEmpty() ? "nothing" : *Shown);
			Log.Summary("  panel at the end     %s", Watch.PanelLines.IsEmpty() ? "(empty)" : *Watch.PanelLines);
			Log.Summary("  glued pairs          %d", Watch.Glued);
			Log.Summary("  cuts                 %d", Watch.Cuts);
			Log.Summary("  scrap fetches        %d", Watch.Fetches);
			Log.Summary("  events               %d", Log.GetEventCount());
			if (bMapWritten)
			{
				Log.Summary("  map                  %s", Options.MapFile.c_str());
			}
			else
			{
				std::fprintf(stderr, "QuillmoorPlayer: cannot write the map to %s\n", Options.MapFile.c_str());
				Result = 1;
			}
			if (Watch.DoneFrame < 0 || !Player.IsDone() || Player.HasGivenUp())
			{
				std::fprintf(stderr, "QuillmoorPlayer: the demo ended before the player was done (%s: %s)\n",
					Player.HasGivenUp() ? "gave up at" : "still at", Player.GetStepName());
				// An earlier map failure keeps its code 1; 3 is given only when nothing else went
				// wrong.
				Result = Result != 0 ? Result : 3;
			}
		}
		FSimulatedHMD::Get().Reset();
		std::fflush(stdout);
		return Result;
	}
}

int main(int argc, char** argv)
{
	const std::vector<std::string> Arguments(argv + 1, argv + argc);
	const FPlayerOptionsResult Parsed = ParsePlayerOptions(Arguments);
	// Bad options and the help text are dealt with before the game module is loaded, so neither
	// depends on it.
	if (!Parsed.IsValid())
	{
		std::fprintf(stderr, "QuillmoorPlayer: %s\nTry 'QuillmoorPlayer --help' for the options.\n", Parsed.Error.c_str());
		return 2;
	}
	if (Parsed.Options.bHelp)
	{
		std::fputs(GetPlayerUsage(), stdout);
		return 0;
	}
	if (LoadGameModule() == nullptr)
	{
		return 1;
	}
	return Parsed.Options.bRegistry ? PrintRegistry() : PlayDemo(Parsed.Options);
}
