/*
 * Turns command-line arguments into run options, or into one message for the first argument that
 * is wrong. ParsePlayerOptions walks the arguments from left to right, splits each into name and
 * value, and passes numeric values to ReadSeconds and ReadSeed, which write their output only on
 * success. The usage text repeats the limits and defaults by hand, so it must change together with
 * them.
 */
#include "PlayerOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace
{
	/** The longest game time a run may ask for: an hour of frames. */
	constexpr double MaxSeconds = 3600.0;

	bool ReadSeconds(const std::string& Text, double& OutSeconds)
	{
		if (Text.empty())
		{
			return false;
		}
		char* End = nullptr;
		errno = 0;
		const double Value = std::strtod(Text.c_str(), &End);
		// NaN slips through both range comparisons, so isfinite has to reject it; the test of *End
		// refuses trailing text such as the "s" in "60s".
		if (errno != 0 || End == Text.c_str() || *End != '\0' || !std::isfinite(Value) || Value <= 0.0 || Value > MaxSeconds)
		{
			return false;
		}
		OutSeconds = Value;
		return true;
	}

	bool ReadSeed(const std::string& Text, uint32_t& OutSeed)
	{
		// strtoull accepts a sign and negates in unsigned arithmetic, so a signed seed is turned
		// away before conversion.
		if (Text.empty() || Text[0] == '-' || Text[0] == '+')
		{
			return false;
		}
		char* End = nullptr;
		errno = 0;
		const unsigned long long Value = std::strtoull(Text.c_str(), &End, 10);
		if (errno != 0 || *End != '\0' || Value > 0xffffffffull)
		{
			return false;
		}
		OutSeed = static_cast<uint32_t>(Value);
		return true;
	}
}

const char* GetPlayerUsage()
{
	return "Usage: QuillmoorPlayer [options]\n"
		   "Plays the demo room headless with a scripted player and prints what happens.\n"
		   "\n"
		   "  --seconds S   play at most S seconds of game time (0 < S <= 3600; default 60)\n"
		   "  --seed N      seed of the random draws (0 to 4294967295; default 1)\n"
		   "  --map FILE    write the room's top-down SVG map to FILE (default quillmoor-map.svg)\n"
		   "  --quiet       print the summary only\n"
		   "  --registry    print what the game module registers, and play nothing\n"
		   "  --help        print this text\n";
}

FPlayerOptionsResult ParsePlayerOptions(const std::vector<std::string>& Arguments)
{
	FPlayerOptionsResult Result;
	FPlayerOptions& Options = Result.Options;
	// A repeated option overwrites its earlier value, and an error later in the list still wins
	// over --help.
	for (size_t Index = 0; Index < Arguments.size(); ++Index)
	{
		std::string Name = Arguments[Index];
		std::string Value;
		bool bHasValue = false;
		// The first '=' is the one that splits, so "--map=a=b" gives the file name "a=b".
		const size_t Equals = Name.find('=');
		if (Name.rfind("--", 0) == 0 && Equals != std::string::npos)
		{
			Value = Name.substr(Equals + 1);
			Name = Name.substr(0, Equals);
			bHasValue = true;
		}
		const bool bTakesValue = Name == "--seconds" || Name == "--seed" || Name == "--map";
		if (bTakesValue && !bHasValue)
		{
			if (Index + 1 >= Arguments.size())
			{
				Result.Error = "option " + Name + " needs a value";
				return Result;
			}
			// Takes the next argument whatever it looks like and moves Index past it, so it isn't
			// read as an option as well.
			Value = Arguments[++Index];
		}
		else if (!bTakesValue && bHasValue)
		{
			Result.Error = "option " + Name + " takes no value";
			return Result;
		}

		if (Name == "--help" || Name == "-h")
		{
			Options.bHelp = true;
		}
		else if (Name == "--quiet")
		{
			Options.bQuiet = true;
		}
		else if (Name == "--registry")
		{
			Options.bRegistry = true;
		}
		else if (Name == "--seconds")
		{
			if (!ReadSeconds(Value, Options.Seconds))
			{
				Result.Error = "--seconds wants a number of seconds above 0 and at most 3600, not '" + Value + "'";
				return Result;
			}
		}
		else if (Name == "--seed")
		{
			if (!ReadSeed(Value, Options.Seed))
			{
				Result.Error = "--seed wants a whole number from 0 to 4294967295, not '" + Value + "'";
				return Result;
			}
		}
		else if (Name == "--map")
		{
			if (Value.empty())
			{
				Result.Error = "--map wants a file name";
				return Result;
			}
			Options.MapFile = Value;
		}
		else
		{
			Result.Error = "unknown option '" + Arguments[Index] + "'";
			return Result;
		}
	}
	return Result;
}
