/*
 * Runs the player program as a child process and judges it by its output, exit code and the SVG
 * map it writes. RunPlayer starts the program through the shell and gathers the result; the other
 * helpers build map paths, look for texts in order and drop the line that differs between runs.
 * The tests cover the full demo, repeatable seeds, the content of the map, bad options and the
 * registry listing. Map files go to one output folder, so the tests use different file names.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
	// What one run left behind. ExitCode stays -1 when the program could not be started or did not
	// exit normally.
	struct FRun
	{
		std::string Output;
		int ExitCode = -1;
	};

	/** Runs the player with Arguments; standard error joins the output when asked. */
	FRun RunPlayer(const std::string& Arguments, bool bWithErrors = false)
	{
		// The quotes keep a program path with spaces in one piece. Arguments go to the shell as
		// they are, so callers quote their own paths. Without bWithErrors, error output is dropped
		// and cannot disturb comparisons of the log.
		const std::string Command = std::string("'") + QM_PLAYER_PROGRAM + "' " + Arguments + (bWithErrors ? " 2>&1" : " 2>/dev/null");
		FRun Run;
		FILE* Pipe = popen(Command.c_str(), "r");
		if (Pipe == nullptr)
		{
			return Run;
		}
		std::array<char, 4096> Buffer;
		size_t Read = 0;
		// Reads until the pipe closes, before pclose waits for the child; a child with much output
		// could otherwise block on a full pipe.
		while ((Read = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0)
		{
			Run.Output.append(Buffer.data(), Read);
		}
		const int Status = pclose(Pipe);
		// pclose returns a wait status, not the exit code. A player ended by a signal has no exit
		// code and gives -1, which no test accepts as success.
		Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
		return Run;
	}

	std::string MapPath(const char* Name)
	{
		return std::string(QM_PLAYER_OUTPUT_DIR) + "/" + Name;
	}

	/** The position of each expected text in the log, searched in order from the previous one; npos when missing. */
	size_t FindInOrder(const std::string& Log, const std::vector<std::string>& Texts, std::string& OutMissing)
	{
		size_t At = 0;
		for (const std::string& Text : Texts)
		{
			const size_t Found = Log.find(Text, At);
			if (Found == std::string::npos)
			{
				OutMissing = Text;
				return std::string::npos;
			}
			// Continues after the match, so a text listed twice must occur twice: in "a b a" the
			// list {a, a} matches at 0 and 4.
			At = Found + Text.size();
		}
		return At;
	}

	/** The log without the map line, which names the file. */
	std::string WithoutMapLine(const std::string& Log)
	{
		std::istringstream In(Log);
		std::string Line;
		std::string Out;
		while (std::getline(In, Line))
		{
			// Matches the summary's label with its padding, so an event line that merely contains
			// the word is kept.
			if (Line.find("  map  ") == std::string::npos)
			{
				Out += Line + "\n";
			}
		}
		return Out;
	}
}

TEST(HeadlessPlayer, TheDemoWalksTheMainRoadInOrderAndSolvesThePuzzle)
{
	const FRun Run = RunPlayer("--map '" + MapPath("road.svg") + "'");
	EXPECT_EQ(Run.ExitCode, 0) << Run.Output;
	std::string Missing;
	// Milestones, not the full log: other lines may stand between them, and entries that end in an
	// underscore or a space leave the rest open. The teleport text comes twice, so a second
	// teleport must follow the erased stroke.
	const std::vector<std::string> Road = {
		"teleport: the player stands at",
		"right hand takes BP_DemoPencil_0 from the pencil's scrap",
		"stroke begun: BP_DemoLine_",
		"on PuzzleSheet",
		"stroke ended: BP_DemoLine_",
		"detector Detector: done",
		"panel: GESCHAFFT!",
		"right hand lets go of BP_DemoPencil_0",
		"scrap PencilScrap fetches BP_DemoPencil_0",
		"glue: UpperSheet glued to LowerSheet",
		"right hand takes Scissors",
		"cut: UpperSheet into ",
		"glue: BP_DemoGlueBlob_0 now holds ",
		"right hand takes Eraser",
		"stroke erased: BP_DemoLine_2 from LowerSheet",
		"teleport: the player stands at",
		"Summary",
		"puzzle               done",
		"panel showed         GESCHAFFT!",
	};
	EXPECT_NE(FindInOrder(Run.Output, Road, Missing), std::string::npos) << "missing in order: " << Missing << "\n" << Run.Output;
}

TEST(HeadlessPlayer, OneSeedPrintsTheSameLogAndAnotherStillSolvesThePuzzle)
{
	// The two runs write to different files, which is why the map line has to be removed before
	// their logs are compared.
	const FRun First = RunPlayer("--seed 5 --map '" + MapPath("seed5a.svg") + "'");
	const FRun Second = RunPlayer("--seed 5 --map '" + MapPath("seed5b.svg") + "'");
	ASSERT_EQ(First.ExitCode, 0);
	EXPECT_EQ(WithoutMapLine(First.Output), WithoutMapLine(Second.Output));
	EXPECT_NE(First.Output.find("detector Detector: done"), std::string::npos);

	const FRun Other = RunPlayer("--seed 4242 --map '" + MapPath("seed4242.svg") + "'");
	EXPECT_EQ(Other.ExitCode, 0);
	EXPECT_NE(Other.Output.find("panel: GESCHAFFT!"), std::string::npos) << Other.Output;
	// Guards against a seed that is accepted but has no effect, which the equality check above
	// would not notice.
	EXPECT_NE(WithoutMapLine(Other.Output), WithoutMapLine(First.Output)) << "the seed moves the player's hands";
}

TEST(HeadlessPlayer, QuietPrintsTheSummaryAndTheMapNamesEveryPaperObject)
{
	const std::string Map = MapPath("quiet.svg");
	// Removes a map left by an earlier test run, so the file read below must come from this one. A
	// missing file is no problem, as the result is ignored.
	std::remove(Map.c_str());
	const FRun Run = RunPlayer("--quiet --map '" + Map + "'");
	EXPECT_EQ(Run.ExitCode, 0);
	EXPECT_EQ(Run.Output.find("stroke begun"), std::string::npos);
	EXPECT_NE(Run.Output.find("map                  " + Map), std::string::npos) << Run.Output;

	std::ifstream File(Map);
	ASSERT_TRUE(File.good());
	std::stringstream Text;
	Text << File.rdbuf();
	const std::string Svg = Text.str();
	// Well-formed: every element that opens closes, in order.
	std::vector<std::string> Open;
	// Walks the tags with a stack of open element names. An opening tag pushes its name, and a
	// closing tag must match the top.
	for (size_t At = Svg.find('<'); At != std::string::npos; At = Svg.find('<', At + 1))
	{
		const size_t End = Svg.find('>', At);
		ASSERT_NE(End, std::string::npos);
		const std::string Tag = Svg.substr(At + 1, End - At - 1);
		// Declarations and self-closing elements have no closing tag, so they must not go on the
		// stack.
		if (Tag.empty() || Tag[0] == '?' || Tag.back() == '/')
		{
			continue;
		}
		// The name runs from after a leading slash to the next space or slash. The search starts
		// at 1 to pass that leading slash: "g class=..." and "/g" both give "g".
		const std::string Name = Tag.substr(Tag[0] == '/' ? 1 : 0, Tag.find_first_of(" /", 1) - (Tag[0] == '/' ? 1 : 0));
		if (Tag[0] == '/')
		{
			ASSERT_FALSE(Open.empty()) << "</" << Name << "> closes nothing";
			// Only the element opened last may close, so crossed tags such as <g><text></g> fail
			// here.
			ASSERT_EQ(Open.back(), Name);
			Open.pop_back();
		}
		else
		{
			Open.push_back(Name);
		}
	}
	EXPECT_TRUE(Open.empty());
	// Every paper object of the room is named, a cut one by its pieces instead.
	std::vector<std::string> Papers = { "PuzzleSheet", "LowerSheet", "UpperSheet", "GlueTube", "Eraser", "Scissors", "Plant", "BP_DemoPencil_0" };
	// The quiet run prints no events, so a second run supplies the cut lines. This relies on both
	// runs, started without a seed, making the same cuts and naming the pieces alike.
	const FRun Log = RunPlayer("--map '" + MapPath("quiet-log.svg") + "'");
	std::istringstream Lines(Log.Output);
	std::string Line;
	while (std::getline(Lines, Line))
	{
		const size_t Cut = Line.find("cut: ");
		const size_t Into = Line.find(" into ");
		// Searched from " into " onwards, so an " and " earlier in the line is not taken for the
		// one between the pieces.
		const size_t And = Line.find(" and ", Into == std::string::npos ? 0 : Into);
		if (Cut == std::string::npos || Into == std::string::npos || And == std::string::npos)
		{
			continue;
		}
		// The offsets are the lengths of "cut: " (5), " into " (6) and " and " (5). For "cut: A
		// into B and C" the finds are 0, 6 and 13, which gives A, then B from 12 and C from 18.
		const std::string Whole = Line.substr(Cut + 5, Into - Cut - 5);
		// Lines are handled in log order, so a piece that is cut again is itself replaced by its
		// own pieces.
		std::erase(Papers, Whole);
		EXPECT_EQ(Svg.find("data-name=\"" + Whole + "\""), std::string::npos) << Whole << " was cut";
		Papers.push_back(Line.substr(Into + 6, And - Into - 6));
		Papers.push_back(Line.substr(And + 5));
	}
	for (const std::string& Paper : Papers)
	{
		EXPECT_NE(Svg.find("data-name=\"" + Paper + "\""), std::string::npos) << Paper;
	}
	EXPECT_NE(Svg.find("data-name=\"TeleportPath\""), std::string::npos);
	EXPECT_NE(Svg.find("data-name=\"PencilScrap\""), std::string::npos) << "the pencil scrap's track";
	EXPECT_NE(Svg.find("<polyline class=\"stroke\""), std::string::npos) << "the puzzle's line";
	const size_t NavMesh = Svg.find("<g class=\"navmesh\"");
	// Must hold before the next line, which searches from this position.
	ASSERT_NE(NavMesh, std::string::npos);
	// Looks right behind the group's opening tag: the 7 characters there must be a line break and
	// the start of a rect, so an empty group fails.
	EXPECT_EQ(Svg.compare(Svg.find('>', NavMesh) + 1, 7, "\n<rect "), 0) << "the navigation mesh has cells";
}

TEST(HeadlessPlayer, BadOptionsExitNonZeroWithAMessage)
{
	struct FCase
	{
		const char* Arguments;
		const char* Message;
	};
	// Covers an unknown name, a missing value, text in place of a number, values out of range, an
	// empty file name and a value given to a plain switch.
	const FCase Cases[] = {
		{ "--frobnicate", "unknown option '--frobnicate'" },
		{ "--seconds", "option --seconds needs a value" },
		{ "--seconds abc", "--seconds wants a number" },
		{ "--seconds -3", "--seconds wants a number" },
		{ "--seconds 1e9", "--seconds wants a number" },
		{ "--seed -1", "--seed wants a whole number" },
		{ "--seed 99999999999", "--seed wants a whole number" },
		{ "--map ''", "--map wants a file name" },
		{ "--quiet=yes", "option --quiet takes no value" },
	};
	for (const FCase& Case : Cases)
	{
		// Joins error output to the rest, so the message is found on whichever stream it is
		// printed.
		const FRun Run = RunPlayer(Case.Arguments, true);
		EXPECT_EQ(Run.ExitCode, 2) << Case.Arguments;
		EXPECT_NE(Run.Output.find(Case.Message), std::string::npos) << Case.Arguments << ": " << Run.Output;
	}
	const FRun Help = RunPlayer("--help");
	EXPECT_EQ(Help.ExitCode, 0);
	EXPECT_NE(Help.Output.find("--registry"), std::string::npos);
	// The folder does not exist, so writing the map must fail. The code is only required to be
	// non-zero here, unlike the exact 2 for bad options.
	const FRun Unwritable = RunPlayer("--quiet --seconds 1 --map /nonexistent/dir/map.svg", true);
	EXPECT_NE(Unwritable.ExitCode, 0);
	EXPECT_NE(Unwritable.Output.find("cannot write the map"), std::string::npos);
	// Too short a run is no success either.
	const FRun Short = RunPlayer("--quiet --seconds 2 --map '" + MapPath("short.svg") + "'", true);
	// Differs from the 2 for bad options, so a script can tell an unfinished demo from a wrong
	// call.
	EXPECT_EQ(Short.ExitCode, 3);
	EXPECT_NE(Short.Output.find("the demo ended before the player was done"), std::string::npos) << Short.Output;
}

TEST(HeadlessPlayer, RegistryPrintsWhatTheModuleRegisters)
{
	const FRun Run = RunPlayer("--registry");
	EXPECT_EQ(Run.ExitCode, 0);
	// With a start position of 0, rfind can match only at the very beginning, so this checks a
	// prefix without searching the whole output.
	EXPECT_EQ(Run.Output.rfind("Game module Quillmoor\nPackage /Script/Quillmoor\n", 0), 0u) << Run.Output.substr(0, 200);
	EXPECT_NE(Run.Output.find("PaperGamemode"), std::string::npos);
}
