#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

/** The event log on an output stream: one line per event, stamped with the frame and the game time. */
class FDemoLog
{
public:
	FDemoLog(FILE* InOut, bool bInQuiet)
		: Out(InOut)
		, bQuiet(bInQuiet)
	{
	}

	/** The frame and game time that the next events are stamped with. */
	void SetClock(int32_t InFrame, double InSeconds)
	{
		Frame = InFrame;
		Seconds = InSeconds;
	}

	/** An event line, unless quiet. */
	void Event(const char* Format, ...) __attribute__((format(printf, 2, 3)))
	{
		++EventCount;
		if (bQuiet)
		{
			return;
		}
		std::fprintf(Out, "%6d %8.3fs  ", Frame, Seconds);
		va_list Arguments;
		va_start(Arguments, Format);
		std::vfprintf(Out, Format, Arguments);
		va_end(Arguments);
		std::fputc('\n', Out);
	}

	/** A line of the summary, always printed. */
	void Summary(const char* Format, ...) __attribute__((format(printf, 2, 3)))
	{
		va_list Arguments;
		va_start(Arguments, Format);
		std::vfprintf(Out, Format, Arguments);
		va_end(Arguments);
		std::fputc('\n', Out);
	}

	int32_t GetEventCount() const
	{
		return EventCount;
	}

private:
	FILE* Out;
	bool bQuiet;
	int32_t Frame = 0;
	double Seconds = 0.0;
	int32_t EventCount = 0;
};
