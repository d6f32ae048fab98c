#pragma once

#include <cstdint>
#include <string>
#include <vector>

/** What the headless player was asked to do, read from its command line. */
struct FPlayerOptions
{
	/** Longest game time to play, in seconds; the demo ends earlier when its player is done. */
	double Seconds = 60.0;
	/** Seed of the game's random generator and of the player's hand tremor. */
	uint32_t Seed = 1;
	/** File the room's top-down map is written to. */
	std::string MapFile = "quillmoor-map.svg";
	/** Summary only, no event lines. */
	bool bQuiet = false;
	/** Print the game module's registry instead of playing. */
	bool bRegistry = false;
	/** Print the usage and stop. */
	bool bHelp = false;
};

/** The outcome of reading a command line: the options, or the message that explains why they are wrong. */
struct FPlayerOptionsResult
{
	FPlayerOptions Options;
	std::string Error;

	bool IsValid() const
	{
		return Error.empty();
	}
};

/** Reads the arguments after the program's name. */
FPlayerOptionsResult ParsePlayerOptions(const std::vector<std::string>& Arguments);

/** The text of --help. */
const char* GetPlayerUsage();
